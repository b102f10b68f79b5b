// A code read back gives the code that was written, whatever its value; a text that is no code
// is refused with a reason.
#include "codes/character_code.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

namespace crepomante::codes {
namespace {

TEST(CodeRoundTrip, EveryPartSurvivesWritingAndReading)
{
    for (const CharacterCode code : {CharacterCode{0, 0, 0}, CharacterCode{6, 9, kSeedMask},
                                     CharacterCode{kUnofferedClan, kUnofferedGeneration, 12345},
                                     CharacterCode{3, 4, 0x0123456789ABCDEFULL & kSeedMask}}) {
        std::string problem;
        const auto read = readCode(textOf(groupedCode(code)), problem);
        ASSERT_TRUE(read) << problem;
        EXPECT_EQ(*read, code);
    }
}

struct Refused {
    const char* name;
    std::string text;
    std::string problemHolds;
};

class CodeRefusedTest : public testing::TestWithParam<Refused> {};

TEST_P(CodeRefusedTest, SaysWhy)
{
    std::string problem;
    EXPECT_FALSE(readCode(GetParam().text, problem));
    EXPECT_NE(problem.find(GetParam().problemHolds), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CodeRefusedTest,
    testing::Values(Refused{"too_short", "01AB-CD0E-1FGH", "non 12"},
                    Refused{"letter_outside_the_alphabet", "01AB-CD0E-1FGHU", "\"U\""},
                    Refused{"non_ascii_character_shown_whole",
                            "01AB\xE2\x80\x94"
                            "CD0E-1FGH1",
                            "\"\xE2\x80\x94\""},
                    Refused{"control_byte_escaped",
                            "01AB\x1B"
                            "CD0E-1FGH1",
                            "\"\\x1B\""},
                    Refused{"first_character_past_f", "G1AB-CD0E-1FGH1", "da 0 a F"},
                    Refused{"unused_generation_part", "18AB-CD0E-1FGH1", "generazione"}),
    rowName);

}  // namespace
}  // namespace crepomante::codes
