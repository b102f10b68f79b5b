// A user's text in a message: one line, the terminal left as it was, no raw byte.
#include "tests/support/named_rows.h"
#include "text/message_text.h"

#include <gtest/gtest.h>

namespace crepomante::text {
namespace {

struct Shown {
    const char* name;
    std::string text;
    std::string message;
};

class QuotedForMessageTest : public testing::TestWithParam<Shown> {};

TEST_P(QuotedForMessageTest, ShowsPrintableTextAsItIsAndEscapesTheRest)
{
    EXPECT_EQ(quotedForMessage(GetParam().text), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedForMessageTest,
    testing::Values(Shown{"plain", "Lasombra", "\"Lasombra\""},
                    Shown{"accents_and_dashes", "Velocit\xC3\xA0 \xE2\x80\x93",
                          "\"Velocit\xC3\xA0 \xE2\x80\x93\""},
                    Shown{"escape_and_line_end", "\x1B[2J\n", "\"\\x1B[2J\\x0A\""},
                    Shown{"delete", "a\x7F", "\"a\\x7F\""},
                    Shown{"c1_control",
                          "\xC2\x9B"
                          "31m",
                          "\"\\xC2\\x9B31m\""},
                    Shown{"invalid_byte",
                          "a\xFF"
                          "b",
                          "\"a\\xFFb\""},
                    Shown{"cut_sequence", "\xE2\x80", "\"\\xE2\\x80\""},
                    Shown{"forty_characters_stay_whole", std::string(40, 'a'),
                          '"' + std::string(40, 'a') + '"'},
                    Shown{"a_longer_text_is_cut_to_forty_and_an_ellipsis", std::string(41, 'a'),
                          '"' + std::string(40, 'a') + "\u2026\""},
                    Shown{"cut_between_characters_never_inside_one",
                          std::string(39, 'a') + "\xC3\xA0\xC3\xA0",
                          '"' + std::string(39, 'a') + "\xC3\xA0\u2026\""},
                    Shown{"an_escaped_byte_takes_its_four_characters",
                          std::string(37, 'a') + "\x1B\x1B",
                          '"' + std::string(37, 'a') + "\u2026\""}),
    rowName);

TEST(QuotedForMessage, ATextOf128KiBStaysShort)
{
    std::string tenEscapes;
    for (int i = 0; i < 10; ++i)
        tenEscapes += "\\x1B";
    EXPECT_EQ(quotedForMessage(std::string(128 * 1024, '\x1B')), '"' + tenEscapes + "\u2026\"");
}

}  // namespace
}  // namespace crepomante::text
