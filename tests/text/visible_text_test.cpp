// A user's text as the written forms show it: valid UTF-8, every control character visible and
// one character wide.
#include "tests/support/named_rows.h"
#include "text/visible_text.h"

#include <gtest/gtest.h>

namespace crepomante::text {
namespace {

// Runs appendVisible over typed texts under two rules, one for a terminal and one for Markdown,
// and compares the result with the text expected. Each row carries its own rule, so the same
// control can be expected as a picture under one and as a blank or itself under the other. The
// single parameterized test reads the row, and rowName names the case after it.
struct Shown {
    const char* name;
    // A text holding a NUL needs its length given, as in the row with 5, or the string would end
    // before it.
    std::string typed;
    VisibleText rule;
    std::string shown;
};

class VisibleTextTest : public testing::TestWithParam<Shown> {};

TEST_P(VisibleTextTest, ShowsEveryControlAsOneVisibleCharacter)
{
    // Starts with a character already in place, so a call that overwrote the output instead of
    // appending to it would fail.
    std::string out = "<";
    appendVisible(out, GetParam().typed, GetParam().rule);
    EXPECT_EQ(out, "<" + GetParam().shown);
}

// With the defaults, tabs and line ends become pictures too: 0x0A is expected as U+240A, which is
// 0x2400 plus the code.
constexpr VisibleText kTerminal{};
// A CR LF pair counts as one line end and gives one blank, while U+2028 followed by U+2029 gives
// two.
constexpr VisibleText kMarkdown{.lineEndAsBlank = true, .keepTab = true};

INSTANTIATE_TEST_SUITE_P(
    Texts, VisibleTextTest,
    testing::Values(
        Shown{"printable_text_as_it_is", "Velocit\u00E0 \U0001F987 ~", kTerminal,
              "Velocit\u00E0 \U0001F987 ~"},
        Shown{"escape_and_nul_as_pictures", std::string("\x1B[2J\0", 5), kTerminal,
              "\u241B[2J\u2400"},
        Shown{"line_ends_and_tab_as_pictures", "a\r\nb\tc", kTerminal, "a\u240D\u240Ab\u2409c"},
        Shown{"delete_as_its_picture", "a\x7F", kTerminal, "a\u2421"},
        Shown{"c1_controls_as_replacement", "\u0085\u009B", kTerminal, "\uFFFD\uFFFD"},
        Shown{"invalid_parts_as_replacement", "a\xFF\xE2\x82z", kTerminal, "a\uFFFD\uFFFDz"},
        Shown{"markdown_line_ends_as_one_blank_each", "a\r\nb\rc\nd", kMarkdown, "a b c d"},
        Shown{"markdown_keeps_the_tab", "a\tb\x1B", kMarkdown, "a\tb\u241B"},
        // No picture exists for what turns a text around or breaks its line: U+FFFD, as for C1.
        Shown{"override_cannot_reverse_what_follows", "Abc \u202Eolleh Rossi", kTerminal,
              "Abc \uFFFDolleh Rossi"},
        Shown{"every_embedding_and_override", "\u202A\u202B\u202C\u202D\u202E", kTerminal,
              "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        Shown{"every_isolate", "a\u2066b\u2067c\u2068d\u2069", kTerminal,
              "a\uFFFDb\uFFFDc\uFFFDd\uFFFD"},
        Shown{"line_and_paragraph_separators", "a\u2028b\u2029c", kTerminal, "a\uFFFDb\uFFFDc"},
        Shown{"markdown_separators_as_one_blank_each", "a\u2028\u2029b", kMarkdown, "a  b"},
        Shown{"markdown_direction_controls_as_replacement", "\u2067x\u202E", kMarkdown,
              "\uFFFDx\uFFFD"},
        Shown{"neighbours_of_the_controls_as_they_are", "\u2027\u2029\u202F\u2065\u206A\u200F",
              kTerminal, "\u2027\uFFFD\u202F\u2065\u206A\u200F"}),
    rowName);

}  // namespace
}  // namespace crepomante::text
