// A code read back gives the code that was written, whatever its value; a text that is no code
// is refused with its fault, and a typing error in a code with its check symbol is caught.
#include "codes/character_code.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace crepomante::codes {
namespace {

// Checks readCode against codes written by groupedCode and textOf, and against texts as people
// type them. A reading holds either a code or a fault, so the tests assert that the code is there
// before they dereference it. Tables of rows cover the written form, accepted spellings and
// refusals; the last tests mistype a generated table of codes in many ways and also read them
// without their check group.
TEST(CodeRoundTrip, EveryPartSurvivesWritingAndReading)
{
    // The values sit at the edges of each part: all zero, the last offered clan and generation
    // with the widest seed, and the unoffered pair. The last seed has mixed bits, masked because
    // only the bits of kSeedMask can be written.
    for (const CharacterCode code : {CharacterCode{0, 0, 0}, CharacterCode{6, 9, kSeedMask},
                                     CharacterCode{kUnofferedClan, kUnofferedGeneration, 12345},
                                     CharacterCode{3, 4, 0x0123456789ABCDEFULL & kSeedMask}}) {
        const CodeReading read = readCode(textOf(groupedCode(code)));
        ASSERT_TRUE(read.code);
        EXPECT_EQ(*read.code, code);
    }
}

struct Written {
    const char* name;
    CharacterCode code;
    std::string grouped;
};

// Cases named by their rows in test names and failures.
template <typename Row>
requires requires(const Row& row)
{
    row.name;
}
// GoogleTest finds this through the row's namespace and prints the name. The constraint leaves
// types without a name member to GoogleTest's own printing.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

class CodeWritingTest : public testing::TestWithParam<Written> {};

// Worked out by hand from Crockford's rule: the value modulo 37, 32 to 36 written * ~ $ = U.
TEST_P(CodeWritingTest, EndsInCrockfordsCheckSymbolAsAGroupOfItsOwn)
{
    EXPECT_EQ(textOf(groupedCode(GetParam().code)), GetParam().grouped);
}

// For example, 36 is 1 * 32 + 4, so the last group is 00014, and 36 modulo 37 stays 36, written U.
// With every bit set the value is 2^64 - 1, which leaves 11, written B. The parts stand from the
// top as clan, generation, seed: 6 and 9 are 110 and 1001, whose first four bits, 1101, give D,
// and the remaining 001 with two seed bits gives 7.
INSTANTIATE_TEST_SUITE_P(Codes, CodeWritingTest,
                         testing::Values(Written{"zero", {0, 0, 0}, "0000-0000-00000-0"},
                                         Written{
                                             "check_32_is_a_star", {0, 0, 32}, "0000-0000-00010-*"},
                                         Written{"check_36_is_u", {0, 0, 36}, "0000-0000-00014-U"},
                                         Written{"last_offered_parts_and_the_widest_seed",
                                                 {6, 9, kSeedMask},
                                                 "D7ZZ-ZZZZ-ZZZZZ-2"},
                                         Written{"every_bit_set",
                                                 {kUnofferedClan, kUnofferedGeneration, kSeedMask},
                                                 "FZZZ-ZZZZ-ZZZZZ-B"}),
                         rowName);

struct Spelled {
    const char* name;
    std::string text;
};

class CodeSpelledTest : public testing::TestWithParam<Spelled> {};

// 01AB-CD0E-1FGH1-H, and 0000-0000-00014-U for the check symbol's own letters.
TEST_P(CodeSpelledTest, ReadsAsPeopleTypeIt)
{
    // Picks the code to compare with by the digits 14, which only the rows for U contain. A new
    // spelling of the other code must not contain them, or it would be compared with the wrong
    // one.
    const bool checkU = GetParam().text.find("14") != std::string::npos;
    const std::string canonical = checkU ? "0000-0000-00014-U" : "01AB-CD0E-1FGH1-H";
    const CodeReading expected = readCode(canonical);
    ASSERT_TRUE(expected.code);
    const CodeReading read = readCode(GetParam().text);
    ASSERT_TRUE(read.code) << static_cast<int>(read.fault.kind);
    EXPECT_EQ(*read.code, *expected.code);
}

INSTANTIATE_TEST_SUITE_P(Texts, CodeSpelledTest,
                         testing::Values(Spelled{"printed", "01AB-CD0E-1FGH1-H"},
                                         Spelled{"without_the_check_group_as_printed_before",
                                                 "01AB-CD0E-1FGH1"},
                                         Spelled{"lower_case_check", "01ab-cd0e-1fgh1-h"},
                                         Spelled{"en_dashes", "01AB\u2013CD0E\u20131FGH1\u2013H"},
                                         Spelled{"em_dashes", "01AB\u2014CD0E\u20141FGH1\u2014H"},
                                         Spelled{"blanks_and_tabs", " 01AB CD0E\t1FGH1 H\t"},
                                         Spelled{"no_break_spaces", "01AB\u00A0CD0E\u00A01FGH1 H"},
                                         Spelled{"all_run_together", "01ABCD0E1FGH1H"},
                                         Spelled{"check_u_in_capitals", "0000-0000-00014-U"},
                                         Spelled{"check_u_in_lower_case", "0000-0000-00014-u"}),
                         rowName);

struct Refused {
    const char* name;
    std::string text;
    CodeFault::Kind fault;
    std::string character = {};  // as typed
    // The count of symbols for WrongLength and the generation read for UnusedGeneration; 0 for the
    // other faults.
    unsigned number = 0;
};

class CodeRefusedTest : public testing::TestWithParam<Refused> {};

TEST_P(CodeRefusedTest, SaysWhy)
{
    const CodeReading read = readCode(GetParam().text);
    EXPECT_FALSE(read.code);
    EXPECT_EQ(read.fault.kind, GetParam().fault);
    // Compared in every row, so a fault that concerns no single character must leave this empty,
    // just as the number must stay 0 where it has no use.
    EXPECT_EQ(read.fault.character, GetParam().character);
    EXPECT_EQ(read.fault.number, GetParam().number);
}

using Fault = CodeFault::Kind;

// A code has 13 symbols, or 14 with its check symbol; separators do not count. 01AB-CD0E-1FG1-H
// has 13 and could pass for a code without a check group, but its hyphens show that a symbol is
// missing. In 18AB the bits 0001 01000 give clan 0 and generation 1010, which is 10. The literals
// are split after \x98 and the like because the C and D that follow are hex digits and would
// extend the escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodeRefusedTest,
    testing::Values(
        Refused{"too_short", "01AB-CD0E-1FGH", Fault::WrongLength, "", 12},
        Refused{"too_long", "01AB-CD0E-1FGH1-HH", Fault::WrongLength, "", 15},
        Refused{"check_symbol_does_not_match", "01AB-CD0E-1FGH1-J", Fault::CheckMismatch},
        Refused{"printed_layout_with_a_symbol_left_out", "01AB-CD0E-1FG1-H", Fault::SymbolLeftOut},
        Refused{"check_only_letter_before_the_end", "01AB-CD0E-1FGHU", Fault::CheckSymbolInside,
                "U"},
        Refused{"check_only_sign_before_the_end", "01*B-CD0E-1FGH1-H", Fault::CheckSymbolInside,
                "*"},
        Refused{"non_ascii_character_whole",
                "01AB\xC3\x98"
                "CD0E-1FGH1",
                Fault::ForeignCharacter, "\xC3\x98"},
        Refused{"invalid_bytes_as_typed",
                "01AB\xE2\x80"
                "CD0E-1FGH1",
                Fault::ForeignCharacter, "\xE2\x80"},
        Refused{"control_byte",
                "01AB\x1B"
                "CD0E-1FGH1",
                Fault::ForeignCharacter, "\x1B"},
        Refused{"first_character_past_f", "G1AB-CD0E-1FGH1", Fault::FirstAboveF},
        Refused{"unused_generation_part", "18AB-CD0E-1FGH1", Fault::UnusedGeneration, "", 10}),
    rowName);

// Codes whose check symbols take every value 0 to 36, and codes with every part in use.
std::vector<CharacterCode> typoTable()
{
    std::vector<CharacterCode> codes;
    // With clan and generation 0 the whole value is the seed, so the seeds 0 to 36 are their own
    // remainders and give each check symbol once.
    for (std::uint64_t seed = 0; seed < 37; ++seed)
        codes.push_back({0, 0, seed});
    // A fixed start and unsigned arithmetic, which wraps modulo 2^64, give the same seeds on each
    // run, so a failure can be repeated.
    std::uint64_t mixed = 0x243F6A8885A308D3ULL;
    for (unsigned k = 0; k < 40; ++k) {
        mixed = mixed * 6364136223846793005ULL + 1442695040888963407ULL;
        // Generations run from 0 to 9, except that k = 10, 21 and 32 take the unoffered one.
        // Values between the two would not do, since readCode refuses 10 as unused.
        codes.push_back({k % 8, k % 11 == 10 ? kUnofferedGeneration : k % 10, mixed & kSeedMask});
    }
    return codes;
}

// What a typing error must never do: read as another character. It is refused, or, where it only
// hit a separator or wrote a symbol in another spelling (1 as l, lower case), reads as the code.
void expectCaughtOrHarmless(const std::string& typed, const CharacterCode& code)
{
    const CodeReading read = readCode(typed);
    EXPECT_TRUE(!read.code || *read.code == code) << '"' << typed << "\" reads as another code";
}

// One wrong symbol changes the value by d * 32^i with d between 1 and 31 either way, and swapping
// neighbours a and b changes it by 31 * (a - b) * 32^i. The prime 37 divides neither unless the
// symbols are equal, so the check symbol no longer matches.
TEST(CodeCheckSymbol, CatchesEveryMistypedSymbolNeighbourSwapAndLeftOutSymbol)
{
    const std::string typeable = "0123456789ABCDEFGHJKMNPQRSTVWXYZ*~$=Uabcxyzilo";
    std::set<char> checks;
    for (const CharacterCode& code : typoTable()) {
        const std::string printed(textOf(groupedCode(code)));
        checks.insert(printed.back());
        // The hyphens are mistyped too: a symbol in place of one makes 15 symbols, which is too
        // long, while leaving one out or swapping it with its neighbour only moves a separator.
        for (std::size_t at = 0; at < printed.size(); ++at) {
            for (const char symbol : typeable) {
                std::string typed = printed;
                typed[at] = symbol;
                expectCaughtOrHarmless(typed, code);
            }
            // Without one of its symbols the text has 13, as many as a code without a check group,
            // so the check symbol alone cannot catch this and the layout must.
            expectCaughtOrHarmless(std::string(printed).erase(at, 1), code);
            if (at + 1 < printed.size()) {
                std::string swapped = printed;
                std::swap(swapped[at], swapped[at + 1]);
                expectCaughtOrHarmless(swapped, code);
            }
        }
    }
    // Guards the table itself: if its codes changed and some remainder went missing, the loops
    // above would still pass while testing less.
    EXPECT_EQ(checks.size(), 37u) << "the table holds every check symbol";
}

TEST(CodeCheckSymbol, ACodeWithoutItsCheckGroupReadsAsPrintedBefore)
{
    for (const CharacterCode& code : typoTable()) {
        const std::string printed(textOf(groupedCode(code)));
        // Cuts the last hyphen and the check symbol, leaving the 13 symbols that carry the value.
        const CodeReading read = readCode(printed.substr(0, printed.size() - 2));
        ASSERT_TRUE(read.code);
        EXPECT_EQ(*read.code, code);
    }
}

}  // namespace
}  // namespace crepomante::codes
