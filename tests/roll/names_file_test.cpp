// A names file's text: which lines are names, and the problem of one that is not.
#include "roll/names_file.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace crepomante::roll {
namespace {

// A row with names expects success and its last two fields are not looked at; a row without names
// expects the problem and line given there.
struct Names {
    const char* name;
    std::string text;
    std::vector<std::string> names;
    Problem::Kind problem = Problem::Kind::NoNames;  // when names is empty
    // Stays 0 for a problem of the whole text, such as NoNames or NamesTooLarge, which belongs to
    // no single line.
    long line = 0;
};

class NamesOfTest : public testing::TestWithParam<Names> {};

TEST_P(NamesOfTest, GivesItsNamesInOrderOrTheProblem)
{
    const Outcome<std::vector<std::string>> names = namesOf(GetParam().text);
    if (!GetParam().names.empty()) {
        ASSERT_TRUE(names) << static_cast<int>(names.problem().kind);
        EXPECT_EQ(*names, GetParam().names);
        // Leaves before the checks below, which ask for a problem that a successful reading does
        // not have.
        return;
    }
    ASSERT_FALSE(names);
    EXPECT_EQ(names.problem().kind, GetParam().problem);
    EXPECT_EQ(names.problem().line, GetParam().line);
}

// A name of exactly kMaxNameBytes passes and one byte more fails. In "Velocit\xC3\n" the byte C3
// opens a two-byte UTF-8 sequence that the line end cannot complete. The too_large row is also a
// single overlong line, yet the size of the whole text is the problem told.
INSTANTIATE_TEST_SUITE_P(
    Texts, NamesOfTest,
    testing::Values(
        Names{"in_the_files_order_each_once",
              "Lucia Rossi\nAldo Moro\nLucia Rossi\n",
              {"Lucia Rossi", "Aldo Moro"}},
        Names{"mark_crlf_blanks_and_comments",
              "\xEF\xBB\xBF# elenco\r\n\r\n A B \r\n#C D\n",
              {"A B"}},
        Names{"a_comment_after_a_name",
              "Lucia Rossi # la barista\n#Aldo\nAldo Moro#\n",
              {"Lucia Rossi", "Aldo Moro"}},
        Names{"cr_alone_ends_a_line", "A B\rC D\r\rE F", {"A B", "C D", "E F"}},
        Names{"longest_name", std::string(kMaxNameBytes, 'a'), {std::string(kMaxNameBytes, 'a')}},
        Names{"a_name_too_long",
              "A B\n" + std::string(kMaxNameBytes + 1, 'a'),
              {},
              Problem::Kind::NameTooLong,
              2},
        Names{"not_utf8", "A B\nC D\nVelocit\xC3\n", {}, Problem::Kind::NameNotUtf8, 3},
        Names{"only_comments", "# uno\n\n", {}, Problem::Kind::NoNames},
        Names{"too_large", std::string(kMaxNamesBytes + 1, 'a'), {}, Problem::Kind::NamesTooLarge}),
    rowName);

// Every faulty line is told in one run: the first few by their lines, then how many more.
TEST(NamesOf, NamesTheFirstFaultyLinesAndCountsTheRest)
{
    std::string text = "Lucia Rossi\n";
    // Fault i stands on line i + 2, after the good first line; even ones are too long, odd ones
    // not UTF-8. A single faulty line keeps its own kind in the table above, but several are
    // gathered under FaultyNameLines.
    for (int i = 0; i < 8; ++i)
        text += i % 2 == 0 ? std::string(kMaxNameBytes + 1, 'a') + "\n" : "Velocit\xC3\n";
    const Outcome<std::vector<std::string>> names = namesOf(text);
    ASSERT_FALSE(names);
    const Problem& problem = names.problem();
    EXPECT_EQ(problem.kind, Problem::Kind::FaultyNameLines);
    // The total of faulty lines, including those listed in `lines`, not just the ones left over.
    EXPECT_EQ(problem.count, 8);
    ASSERT_EQ(problem.lines.size(), kNamedLines);
    EXPECT_EQ(problem.lines[0].kind, Problem::Kind::NameTooLong);
    EXPECT_EQ(problem.lines[0].line, 2);
    EXPECT_EQ(problem.lines[1].kind, Problem::Kind::NameNotUtf8);
    EXPECT_EQ(problem.lines[4].line, 6);
}

}  // namespace
}  // namespace crepomante::roll
