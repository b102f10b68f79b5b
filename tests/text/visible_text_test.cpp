// A user's text as the written forms show it: valid UTF-8, every control character visible and
// one character wide.
#include "tests/support/named_rows.h"
#include "text/visible_text.h"

#include <gtest/gtest.h>

namespace crepomante::text {
namespace {

struct Shown {
    const char* name;
    // A std::string, because a row may hold a NUL: the escape row passes its length, 5, to keep
    // the NUL at its end.
    std::string typed;
    VisibleText rule;
    std::string shown;
};

class VisibleTextTest : public testing::TestWithParam<Shown> {};

// The text goes after a "<" already in the string, which shows that appendVisible adds to what is
// there and does not replace it.
TEST_P(VisibleTextTest, ShowsEveryControlAsOneVisibleCharacter)
{
    std::string out = "<";
    appendVisible(out, GetParam().typed, GetParam().rule);
    EXPECT_EQ(out, "<" + GetParam().shown);
}

// With the default rule, line ends and tabs are shown as pictures like the other C0 controls.
constexpr VisibleText kTerminal{};
// Here CR LF, a lone CR and a lone LF each give one blank, and a tab passes through; other
// controls are still made visible, as ESC is in the last row.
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
        Shown{"markdown_keeps_the_tab", "a\tb\x1B", kMarkdown, "a\tb\u241B"}),
    rowName);

}  // namespace
}  // namespace crepomante::text
