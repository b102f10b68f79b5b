// A user's text in a message: one short line, the terminal left as it was, no raw byte.
#include "tests/support/named_rows.h"
#include "tests/support/repeated_text.h"
#include "text/message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace crepomante::text {
namespace {

// Compares what quotedForMessage returns, quotes included, with the exact text expected for a
// table of inputs. Each row runs through the one parameterized test and lends it its case name by
// way of rowName. The rows go from text kept as it is, through bytes written as \xNN, to the cut
// at forty characters, and a separate test ends with an input far over that limit.
struct QuoteCase {
    std::string name;
    // Raw bytes, valid UTF-8 or not. A row splits its literal after a hex escape, as in "\x9b"
    // "1m", since the escape would otherwise take the 1 as one more digit.
    std::string text;
    std::string quoted;
};

class QuotedForMessage : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedForMessage, ShowsWhatATerminalCanShowAndCutsALongText)
{
    // An escape is never split by the cut: after 29 letters an override needs 3 bytes times 4, and
    // 29 + 12 = 41 passes 40, so the ellipsis replaces it whole.
    EXPECT_EQ(quotedForMessage(GetParam().text), GetParam().quoted);
}

// Exactly as long as kLongestQuote allows; one character more brings the ellipsis, which is not
// counted in the forty.
const std::string k40 = std::string(40, 'x');
// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, QuotedForMessage, ::testing::Values(
    QuoteCase{"plain_text_as_it_is", ":0.0", "\":0.0\""},
    QuoteCase{"letters_of_any_script_kept", "Città·Ζ –", "\"Città·Ζ –\""},
    QuoteCase{"empty_text_quoted", "", "\"\""},
    QuoteCase{"line_feed_cannot_start_a_line", "a\nb", "\"a\\x0Ab\""},
    QuoteCase{"escape_cannot_move_the_cursor", "\x1b[2J", "\"\\x1B[2J\""},
    QuoteCase{"delete_escaped", "a\x7f", "\"a\\x7F\""},
    QuoteCase{"c1_control_escaped_byte_by_byte", "a\xc2\x9b" "1m", "\"a\\xC2\\x9B1m\""},
    QuoteCase{"override_escaped_so_the_message_reads_in_order", "Abc \u202Eolleh",
              "\"Abc \\xE2\\x80\\xAEolleh\""},
    QuoteCase{"embedding_and_its_end_escaped", "\u202B\u202C",
              "\"\\xE2\\x80\\xAB\\xE2\\x80\\xAC\""},
    QuoteCase{"isolates_escaped", "\u2066\u2069", "\"\\xE2\\x81\\xA6\\xE2\\x81\\xA9\""},
    QuoteCase{"line_separator_cannot_break_the_line", "a\u2028b\u2029",
              "\"a\\xE2\\x80\\xA8b\\xE2\\x80\\xA9\""},
    QuoteCase{"right_to_left_mark_and_letters_kept", "\u200F\u05D0", "\"\u200F\u05D0\""},
    QuoteCase{"an_escaped_override_takes_twelve_characters", std::string(29, 'a') + "\u202E",
              "\"" + std::string(29, 'a') + "…\""},
    QuoteCase{"no_break_space_is_shown", "a\xc2\xa0" "b", "\"a\xc2\xa0" "b\""},
    QuoteCase{"byte_that_is_not_utf8", "a\xff", "\"a\\xFF\""},
    QuoteCase{"sequence_cut_short", "\xe2\x82", "\"\\xE2\\x82\""},
    QuoteCase{"overlong_form", "\xc0\xaf", "\"\\xC0\\xAF\""},
    QuoteCase{"surrogate", "\xed\xa0\x80", "\"\\xED\\xA0\\x80\""},
    QuoteCase{"forty_characters_whole", k40, "\"" + k40 + "\""},
    QuoteCase{"longer_text_cut_at_forty", k40 + "yz", "\"" + k40 + "…\""},
    QuoteCase{"characters_counted_not_bytes", repeated("è", 41), "\"" + repeated("è", 40) + "…\""},
    QuoteCase{"cut_between_characters_never_inside_one", std::string(39, 'a') + "àà",
              "\"" + std::string(39, 'a') + "à…\""},
    QuoteCase{"an_escaped_byte_takes_its_four_characters", std::string(37, 'a') + "\x1B\x1B",
              "\"" + std::string(37, 'a') + "…\""}),
    rowName);
// clang-format on

TEST(QuotedForMessageLength, ATextOf128KiBStaysShort)
{
    // Ten escapes of four characters fill the forty, and the eleventh stops the loop.
    EXPECT_EQ(quotedForMessage(std::string(128 * 1024, '\x1B')),
              '"' + repeated("\\x1B", 10) + "…\"");
}

}  // namespace
}  // namespace crepomante::text
