// The text form: one block per character with the sheet screen's captions, values in columns,
// a blank line between blocks, and the setting texts as a terminal can show them.
#include "tests/cli/roller_process.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <regex>

namespace crepomante::cli::test {
namespace {

// Each sheet's lines, without blank lines, each block ending with its code line.
std::vector<std::vector<std::string>> blocksOf(const std::string& out)
{
    std::vector<std::vector<std::string>> blocks;
    // Starting as true makes the first filled line open a block, so blocks.back() is never called
    // on an empty vector.
    bool ended = true;
    for (const std::string& line : linesOf(out)) {
        if (line.empty())
            continue;
        if (ended)
            blocks.emplace_back();
        blocks.back().push_back(line);
        // The code line, not the blank line, closes a block. A sheet that lost its code line would
        // run into the next one and show up in the number of blocks.
        ended = line.starts_with("Codice");
    }
    return blocks;
}

// "Codice" and twelve blanks fill the 18 caption columns. The check group is required here, and
// its symbol may also be one of * ~ $ =.
const std::regex kCodeLine("Codice {12}[0-9A-F][0-9A-Z]{3}-[0-9A-Z]{4}-[0-9A-Z]{5}-[0-9A-Z*~$=]");

// Captions fill 18 columns; numbers are right-aligned in two columns, one blank apart.
std::regex row(const std::string& caption, int numbers)
{
    // The dots of captions such as "Comb. C.a C." are escaped, or each would match any character.
    std::string pattern = std::regex_replace(caption, std::regex(R"([.])"), R"(\.)");
    // A caption may have at most 18 characters, as the difference is unsigned and would wrap
    // round. "Punti Sangue" has 12 and gets 6 blanks.
    pattern += std::string(18 - caption.size(), ' ');
    // For three numbers the pattern is one two-column field and two more with a blank before each,
    // so it accepts " 3 10  4" after the caption.
    for (int i = 0; i < numbers; ++i)
        pattern += i == 0 ? R"([ \d]\d)" : R"( [ \d]\d)";
    return std::regex(pattern);
}

const std::regex kNameLine("Nome {14}[^ ].* [^ ].*");  // a given name and a surname

// Row i is matched against line i of a block, so the order here is the order on the sheet. The
// first entry copies kNameLine, which has to be defined above, since objects in one file are
// initialised from top to bottom.
const std::vector<std::regex> kRows = {
    kNameLine,
    std::regex("Clan {14}Brujah"),
    std::regex("Generazione {7}9"),
    row("Punti Sangue", 1),
    row("For / Dex / Cos", 3),
    row("Car / Pers / Asp", 3),
    row("Per / Int / Sag", 3),
    row("Armi da Fuoco", 1),
    row("Comb. C.a C.", 1),
    row("Empatia", 1),
    row("Investigare", 1),
    row("Nascondersi", 1),
    row("Occulto", 1),
    row("Schivare", 1),
    row("Sesto Senso", 1),
    row("Rissa", 1),
};

// The hook's two lines come after the disciplines, just before the code.
const std::regex kMannerLine("Atteggiamento {5}[^ ].*");
const std::regex kWantLine("Desiderio {9}[^ ].*");

// A discipline name is padded to twelve characters ("Velocità" is eight, in nine bytes).
const std::regex kFirstDiscipline(R"(Discipline {8}(.+?) *[ \d]\d)");
// Later disciplines leave the caption columns blank. The lazy group stops as early as it can, so
// the padding falls to the blanks after it and not to the name.
const std::regex kNextDiscipline(R"( {18}(.+?) *[ \d]\d)");

std::size_t characters(const std::string& text)
{
    std::size_t count = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the nine bytes
    // of "Velocità" give 8.
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    return count;
}

TEST(RollerText, BlocksHaveTheSheetCaptionsAndAlignedValues)
{
    const RollerRun run = runRoller({"--clan", "Brujah", "--generation", "9", "--count", "25"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    ASSERT_EQ(run.out.back(), '\n');
    // Two line ends in a row are the one blank line between blocks; three would be two blank
    // lines.
    EXPECT_EQ(run.out.find("\n\n\n"), std::string::npos);
    const auto blocks = blocksOf(run.out);
    ASSERT_EQ(blocks.size(), 25u);
    for (const auto& block : blocks) {
        // The three closing lines are the two of the hook and the code, so a larger block has at
        // least one discipline. This also keeps the indices below in range.
        ASSERT_GT(block.size(), kRows.size() + 3) << "a Brujah has disciplines";
        for (std::size_t i = 0; i < kRows.size(); ++i)
            EXPECT_TRUE(std::regex_match(block[i], kRows[i])) << block[i];
        const std::size_t hook = block.size() - 3;
        EXPECT_TRUE(std::regex_match(block[hook], kMannerLine)) << block[hook];
        EXPECT_TRUE(std::regex_match(block[hook + 1], kWantLine)) << block[hook + 1];
        EXPECT_TRUE(std::regex_match(block.back(), kCodeLine)) << block.back();
        for (std::size_t i = kRows.size(); i < hook; ++i) {
            const std::string& line = block[i];
            std::smatch match;
            EXPECT_TRUE(std::regex_match(line, match,
                                         i == kRows.size() ? kFirstDiscipline : kNextDiscipline))
                << line;
            EXPECT_EQ(characters(line), 32u) << line;  // 18 + 12 + the rating's two columns
        }
    }
}

TEST(RollerText, EmptyFieldsLeaveTheirCaptionsWithoutTrailingBlanks)
{
    const RollerRun run = runRoller({"--clan", "Lasombra", "--generation", "15"});
    ASSERT_EQ(run.exitStatus, 0);
    const auto lines = blocksOf(run.out).at(0);
    // The 16 rows of kRows, one "Discipline" line, the hook's two lines and the code make 20. The
    // fixed indices below rely on this count.
    ASSERT_EQ(lines.size(), 20u) << run.out;  // no filled discipline: one "Discipline" line
    // Compared whole, not by pattern, so that padding left after an empty caption fails.
    EXPECT_EQ(lines[3], "Punti Sangue");
    EXPECT_EQ(lines[7], "Armi da Fuoco");
    EXPECT_EQ(lines[16], "Discipline");
    EXPECT_TRUE(std::regex_match(lines[19], kCodeLine)) << lines[19];
    for (const std::string& line : linesOf(run.out))
        EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
}

struct Raw {
    const char* name;
    std::string text;
    std::string shown;  // on the sheet's clan line
};

void PrintTo(const Raw& row, std::ostream* os)
{
    *os << row.name;
}

class RawTextTest : public testing::TestWithParam<Raw> {};

TEST_P(RawTextTest, ReachesTheSheetAsValidUtf8WithNoControlCharacter)
{
    const RollerRun run = runRoller({"--clan", GetParam().text, "--generation", "9"});
    ASSERT_EQ(run.exitStatus, 0);
    // The line ends on both sides tie the match to one complete line, so a line end inside the
    // clan text cannot start a line of its own on the sheet.
    EXPECT_NE(run.out.find("\nClan              " + GetParam().shown + "\n"), std::string::npos)
        << run.out;
}

// Each byte that is not part of valid UTF-8 becomes one U+FFFD: three for the encoded surrogate,
// two for the overlong slash. Control characters below 0x20 and delete become their visible
// symbols, as 0x1B becomes U+241B, while the two-byte control U+009B becomes a single U+FFFD. "2J"
// stands in a literal of its own because a hex escape takes in every hex digit that follows it,
// and the 2 would be read as part of \x9b.
INSTANTIATE_TEST_SUITE_P(
    Roller, RawTextTest,
    testing::Values(Raw{"invalid_bytes", "Bru\xff\xfejah", "Bru\uFFFD\uFFFDjah"},
                    Raw{"encoded_surrogate", "\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
                    Raw{"overlong_slash", "\xc0\xaf", "\uFFFD\uFFFD"},
                    Raw{"cut_sequence", "Velocit\xc3", "Velocit\uFFFD"},
                    Raw{"four_byte_character", "\xf0\x9f\xa6\x87", "\xf0\x9f\xa6\x87"},
                    Raw{"accented", "Velocit\xc3\xa0", "Velocit\xc3\xa0"},
                    Raw{"screen_clearing_escape", "\x1b[2J", "\u241B[2J"},
                    Raw{"forged_sheet_line", "X\nGenerazione       5",
                        "X\u240AGenerazione       5"},
                    Raw{"c1_control_sequence_introducer",
                        "\xc2\x9b"
                        "2J",
                        "\uFFFD"
                        "2J"},
                    Raw{"tab_and_delete", "a\tb\x7f", "a\u2409b\u2421"}),
    rowName);

}  // namespace
}  // namespace crepomante::cli::test
