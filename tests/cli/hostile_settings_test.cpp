// The texts that the settings screen's hostile-input test types and pastes, given to the roller as
// both settings: each comes back unchanged as "clan" and "generation" of a valid JSON line. The
// texts are the bytes the settings screen hands the generator — a lone surrogate already as '?'.
// Two of that test's texts cannot be arguments: a NUL ends an argument, and Linux refuses an
// argument of 128 KiB or more, so the megabyte is replaced by the longest one it passes.
#include "tests/cli/roller_process.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string_view>

namespace crepomante::cli::test {
namespace {

struct Setting {
    const char* name;
    std::string text;
};

void PrintTo(const Setting& row, std::ostream* os)
{
    *os << row.name;
}

std::string repeated(const std::string& part, std::size_t size)
{
    std::string text;
    while (text.size() < size)
        text += part;
    text.resize(size);
    return text;
}

std::string utf8(std::u8string_view text)
{
    return {text.begin(), text.end()};
}

constexpr std::size_t kLongestArgument = 128 * 1024 - 1;  // and its terminating NUL

class HostileSettingTest : public testing::TestWithParam<Setting> {};

TEST_P(HostileSettingTest, ComesBackUnchangedInValidJson)
{
    const std::string& text = GetParam().text;
    const RollerRun run = runRoller({"--clan", text, "--generation", text, "--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err.substr(0, 200);
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 1u);
    const nlohmann::json sheet = nlohmann::json::parse(lines[0]);  // throws on invalid JSON
    EXPECT_TRUE(sheet["clan"] == text);
    EXPECT_TRUE(sheet["generation"] == text);
}

INSTANTIATE_TEST_SUITE_P(
    Roller, HostileSettingTest,
    testing::Values(Setting{"empty", ""}, Setting{"blanks", "   "}, Setting{"tab", "\t"},
                    Setting{"blank_before_a_digit", " 5"}, Setting{"blank_after_a_digit", "5 "},
                    Setting{"leading_zero", "05"}, Setting{"decimal_point", "5.0"},
                    Setting{"decimal_comma", "5,0"}, Setting{"exponent", "1e1"},
                    Setting{"infinity", "inf"}, Setting{"not_a_number", "nan"},
                    Setting{"negative_zero", "-0"},
                    Setting{"digits_400", repeated("1234567890", 400)},
                    Setting{"longest_argument_of_one_digit", std::string(kLongestArgument, '7')},
                    Setting{"longest_argument_of_words_and_line_feeds",
                            repeated("Brujah Gangrel\nToreador ", kLongestArgument)},
                    Setting{"emoji", utf8(u8"\U0001F987 Brujah \U0001F9DB\u200D\u2642\uFE0F")},
                    Setting{"right_to_left_marks", utf8(u8"\u200F5\u200E \u202EBrujah\u202C")},
                    Setting{"combining_accents", utf8(u8"Bruja\u0301h e\u0301\u0323\u0302")},
                    Setting{"control_characters", utf8(u8"a\u0001b\u001Bc\u007Fd\u009Ce")},
                    Setting{"lone_surrogate_as_handed_over", "a?b"},
                    Setting{"line_breaks", "Bru\r\njah\n"},
                    Setting{"markup", "<b>x</b><img src=\"x.png\">&amp;"}),
    rowName);

}  // namespace
}  // namespace crepomante::cli::test
