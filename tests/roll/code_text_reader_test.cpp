// The codes of a text read a piece at a time: found in order with their lines however the text is
// cut into reads, however long its lines, and a failed read is a problem, not the text's end.
#include "roll/code_text_reader.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace crepomante::roll {
namespace {

// Hands out the text at most `piece` bytes a read, then fails with `error` if it is not 0.
class TrickleSource final : public TextSource {
public:
    // `piece` must be above 0: a piece of 0 would make every read return no bytes, which without
    // an error is how this source shows its end.
    TrickleSource(std::string text, std::size_t piece, int error = 0)
        : text_(std::move(text))
        , piece_(piece)
        , error_(error)
    {}

    Read read(std::span<char> buffer) override
    {
        // The smallest of the three limits wins: a text of 10 bytes with a piece of 7 comes as 7,
        // 3 and then 0. at_ never passes the text's size, so the subtraction cannot wrap.
        const std::size_t bytes = std::min({buffer.size(), piece_, text_.size() - at_});
        // The error waits until the text is used up, so the reader gets every byte before it, and
        // each later read gives the error again.
        if (bytes == 0 && error_ != 0)
            return {0, error_};
        text_.copy(buffer.data(), bytes, at_);
        at_ += bytes;
        return {bytes, 0};
    }

private:
    std::string text_;
    std::size_t piece_;
    int error_;
    // It only moves forward, so a source serves one reading and a second one needs a new source.
    std::size_t at_ = 0;
};

const std::string kFirst = "0NQ1-B1P1-KQ8NR-6";
const std::string kSecond = "28R8-FWMK-1QVJH-Y";

struct Read {
    std::vector<std::string> codes;  // grouped
    std::vector<long> lines;
    std::optional<Problem> problem;
};

// Drains the reader, then asks for its problem: only after next() has come back empty is it known
// how the text ended. Codes are regrouped into their printed form, so they compare with kFirst and
// kSecond however the text spelled them.
Read readAll(TextSource& source)
{
    CodeTextReader reader(source);
    Read read;
    while (const std::optional<FoundCode> found = reader.next()) {
        read.codes.emplace_back(codes::textOf(codes::groupedCode(found->code)));
        read.lines.push_back(found->line);
    }
    read.problem = reader.problem();
    return read;
}

struct Cut {
    const char* name;
    std::string text;
    std::vector<std::string> codes;
    // Runs parallel to codes: lines[i] is where codes[i] stands, counted from 1.
    std::vector<long> lines;
};

class CodeTextCutTest : public testing::TestWithParam<Cut> {};

TEST_P(CodeTextCutTest, FindsEveryCodeOnItsLineHoweverTheReadsCutIt)
{
    // One byte a read splits every code and line end, 7 cuts at shifting places, and 1 << 20
    // exceeds the longest text here, so that only the reader's own buffer limits a read.
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{7}, std::size_t{65536}, std::size_t{1} << 20}) {
        // Adds the piece size to any failure message, since all four sizes run inside the same
        // test.
        SCOPED_TRACE(piece);
        TrickleSource source(GetParam().text, piece);
        const Read read = readAll(source);
        EXPECT_EQ(read.codes, GetParam().codes);
        EXPECT_EQ(read.lines, GetParam().lines);
        EXPECT_FALSE(read.problem);
    }
}

// A code that stands across the first cut of a long line: the reader cuts at 64 KiB, after the
// last byte where a code cannot go on.
std::string codeAcrossTheCut()
{
    // After 65528 blanks the 17 characters of kFirst have 8 bytes before the 65536 mark and 9
    // after it, so a cut exactly there would lose the code.
    std::string line(65536 - 8, ' ');
    return line + kFirst + " e " + kSecond + '\n';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CodeTextCutTest,
    testing::Values(
        Cut{"lines_of_notes",
            "Serata\n\n- " + kFirst + " Lucia\n- " + kSecond + "\n",
            {kFirst, kSecond},
            {3, 4}},
        Cut{"no_last_line_end", kFirst + "\n" + kSecond, {kFirst, kSecond}, {1, 2}},
        Cut{"a_code_across_the_cut_of_a_long_line", codeAcrossTheCut(), {kFirst, kSecond}, {1, 1}},
        Cut{"a_long_line_of_words_then_a_code",
            std::string(300'000, 'a') + " " + kFirst + "\n" + kSecond,
            {kFirst, kSecond},
            {1, 2}},
        Cut{"a_code_at_the_end_of_a_long_run_is_part_of_it",
            std::string(200'000, 'Z') + "-" + kFirst + " " + kSecond,
            {kSecond},
            {1}},
        Cut{"a_long_run_then_a_blank_and_a_code",
            std::string(200'000, '-') + " " + kFirst,
            {kFirst},
            {1}}),
    rowName);

TEST(CodeTextReader, AFailedReadIsAProblemWithTheLinesReadSoFar)
{
    TrickleSource source(kFirst + "\n" + kSecond + "\n", 5, EIO);
    const Read read = readAll(source);
    EXPECT_EQ(read.codes, (std::vector<std::string>{kFirst, kSecond}));
    ASSERT_TRUE(read.problem);
    EXPECT_EQ(read.problem->kind, Problem::Kind::CodeTextReadFailed);
    EXPECT_EQ(read.problem->line, 2);
    EXPECT_EQ(read.problem->error, EIO);

    // With no text the very first read fails, which has a problem kind of its own.
    TrickleSource failing("", 5, EIO);
    EXPECT_EQ(readAll(failing).problem->kind, Problem::Kind::CodeTextReadFailedAtStart);
}

// One typing error costs one character, not the roster: the code is told and passed over.
TEST(CodeTextReader, AMistypedCodeIsToldAndPassedOver)
{
    const std::string text = kFirst + "\n\n0NQ1-B1P1-KQ8NR-7\n" + kSecond + "\n";
    StringSource source(text);
    std::vector<Problem> told;
    CodeTextReader reader(source, [&](const Problem& problem) { told.push_back(problem); });
    std::vector<long> lines;
    while (const auto found = reader.next())
        lines.push_back(found->line);
    EXPECT_EQ(lines, (std::vector<long>{1, 4}));
    // A code passed over is reported through the callback and the counter; it does not become the
    // reader's own problem.
    EXPECT_FALSE(reader.problem());
    EXPECT_EQ(reader.passedOver(), 1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, Problem::Kind::BadCode);
    EXPECT_EQ(told[0].line, 3);
    EXPECT_EQ(told[0].text, "0NQ1-B1P1-KQ8NR-7");
    EXPECT_EQ(told[0].fault.kind, codes::CodeFault::Kind::CheckMismatch);
}

struct Spelled {
    const char* name;
    std::string text;
    std::vector<std::string> codes;
    // Kinds in the order told; empty demands silence, which is how a word differs here from a
    // mistyped code.
    std::vector<Problem::Kind> told;
};

class CodeSpellingInTextTest : public testing::TestWithParam<Spelled> {};

TEST_P(CodeSpellingInTextTest, ReadsWhatIsSurelyACode)
{
    StringSource source(GetParam().text);
    std::vector<Problem::Kind> told;
    CodeTextReader reader(source, [&](const Problem& problem) { told.push_back(problem.kind); });
    std::vector<std::string> codes;
    while (const auto found = reader.next())
        codes.emplace_back(codes::textOf(codes::groupedCode(found->code)));
    EXPECT_EQ(codes, GetParam().codes);
    EXPECT_EQ(told, GetParam().told);
}

using K = Problem::Kind;

// Case decides how a doubtful spelling is treated. "casa-mare-sabbi-a" has a code's 4-4-5-1 shape,
// but in lower case a check that fails makes it a word, passed over silently; capitals with a
// wrong check are told as BadCode. Capitals without a check are still read, and two of them give a
// single UncheckedCode.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodeSpellingInTextTest,
    testing::Values(Spelled{"lower_case_with_its_check", "0nq1-b1p1-kq8nr-6 Lucia\n", {kFirst}, {}},
                    Spelled{"lower_case_words_that_look_like_a_code",
                            "casa-mare-sabbi-a e " + kSecond,
                            {kSecond},
                            {}},
                    Spelled{"lower_case_without_a_check_is_a_word",
                            "dado-dado-dadod e " + kSecond,
                            {kSecond},
                            {}},
                    Spelled{"capitals_without_a_check_are_told_once",
                            "0NQ1-B1P1-KQ8NR\n28R8-FWMK-1QVJH\n",
                            {kFirst, kSecond},
                            {K::UncheckedCode}},
                    Spelled{"capitals_that_do_not_read_are_told",
                            "0NQ1-B1P1-KQ8NR-7 " + kSecond,
                            {kSecond},
                            {K::BadCode}}),
    rowName);

TEST(CodeTextReader, APdfFileIsToldForWhatItIs)
{
    // A readable code follows the PDF header, so the problem cannot be explained by a text without
    // codes.
    const std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n" + kFirst;
    StringSource source(pdf);
    EXPECT_EQ(readAll(source).problem->kind, Problem::Kind::CodeTextIsPdf);
}

TEST(CodeTextReader, ATextWithoutACodeSaysSo)
{
    // The first two groups of kFirst alone do not make a code, so this text ends with a problem
    // just as the empty one does.
    StringSource source("appunti senza codici, solo 0NQ1-B1P1\n");
    ASSERT_TRUE(readAll(source).problem);
    StringSource empty("");
    EXPECT_EQ(readAll(empty).problem->kind, Problem::Kind::NoCodeInText);
}

}  // namespace
}  // namespace crepomante::roll
