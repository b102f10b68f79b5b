// A names file's text: which lines are names, and the problem of one that is not.
#include "roll/names_file.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace crepomante::roll {
namespace {

struct Names {
    const char* name;
    std::string text;
    std::vector<std::string> names;
    Problem::Kind problem = Problem::Kind::NoNames;  // when names is empty
    long line = 0;
};

class NamesOfTest : public testing::TestWithParam<Names> {};

TEST_P(NamesOfTest, GivesItsNamesInOrderOrTheProblem)
{
    const Outcome<std::vector<std::string>> names = namesOf(GetParam().text);
    if (!GetParam().names.empty()) {
        ASSERT_TRUE(names) << static_cast<int>(names.problem().kind);
        EXPECT_EQ(*names, GetParam().names);
        return;
    }
    ASSERT_FALSE(names);
    EXPECT_EQ(names.problem().kind, GetParam().problem);
    EXPECT_EQ(names.problem().line, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NamesOfTest,
    testing::Values(
        Names{"in_the_files_order_each_once",
              "Lucia Rossi\nAldo Moro\nLucia Rossi\n",
              {"Lucia Rossi", "Aldo Moro"}},
        Names{"mark_crlf_blanks_and_comments",
              "\xEF\xBB\xBF# elenco\r\n\r\n A B \r\n#C D\n",
              {"A B"}},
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

}  // namespace
}  // namespace crepomante::roll
