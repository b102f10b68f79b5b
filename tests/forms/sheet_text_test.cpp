// The text form on a terminal: whatever the texts hold, what it writes is valid UTF-8 with no
// control character but its own line ends, so no typed text starts a line of a sheet, moves
// the cursor or changes the terminal's mode, and the columns still line up.
#include "forms/sheet_rows.h"
#include "forms/sheet_text.h"
#include "generator/character_sheet.h"
#include "generator/npc_persona.h"
#include "tests/forms/hostile_texts.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace crepomante::forms::test {
namespace {

constexpr std::string_view kCode = "0123-4567-89ABC";
constexpr std::size_t kValueColumn = 18;
constexpr std::size_t kDisciplineLine = kValueColumn + 12 + 2;  // caption, name, rating

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// A control character that would reach the terminal: C0 (the line end aside), DEL or C1, or one
// that would turn the text around or break its line (U+202A to U+202E, U+2066 to U+2069, U+2028,
// U+2029).
bool holdsControl(std::string_view text)
{
    while (!text.empty()) {
        const text::Utf8Step step = text::decodeUtf8(text);
        const char32_t c = step.character;
        if (step.valid && c != '\n' && (c < 0x20 || (c >= 0x7F && c <= 0x9F)))
            return true;
        if (step.valid && ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
                           c == 0x2028 || c == 0x2029))
            return true;
        text.remove_prefix(step.length);
    }
    return false;
}

class TextFormHostileTextTest : public testing::TestWithParam<HostileText> {};

TEST_P(TextFormHostileTextTest, WritesValidUtf8WithoutControlsInItsOwnLines)
{
    const std::string& typed = GetParam().text;
    const CharacterSheet sheet = sheetFilledWith(typed);
    const NpcPersona persona = personaFilledWith(typed);
    SheetTextWriter writer;
    std::string written(writer.write(sheet, persona, kCode));
    written += writer.write(sheet, persona, kCode);

    EXPECT_TRUE(text::isValidUtf8(written));
    EXPECT_FALSE(holdsControl(written));

    // Each line is one of the sheet's: a caption's, a further discipline's, or the blank line
    // between the two blocks.
    std::size_t clans = 0;
    std::size_t blanks = 0;
    for (const std::string_view line : linesOf(written)) {
        clans += line == "Clan" || line.starts_with("Clan ");
        blanks += line.empty();
        if (line.empty() || line.starts_with(std::string(kValueColumn, ' ')))
            continue;
        const bool captioned =
            std::ranges::any_of(
                kSheetRows, [&](const SheetRow& row) { return line.starts_with(row.caption); }) ||
            std::ranges::any_of(
                std::array{kDisciplinesCaption, kCodeCaption, kNameCaption, kMannerCaption,
                           kWantCaption},
                [&](std::string_view caption) { return line.starts_with(caption); });
        EXPECT_TRUE(captioned) << line.substr(0, 60);
    }
    EXPECT_EQ(clans, 2u);
    EXPECT_EQ(blanks, 1u);

    // A discipline whose name is shown narrower than its column keeps its rating in the rating
    // column: a control character shows as one character, as its picture.
    if (text::codePointCount(typed) < 12) {
        for (const std::string_view line : linesOf(written)) {
            if (line.size() > kValueColumn && line.ends_with(" 3")) {  // the fourth slot's rating
                EXPECT_EQ(text::codePointCount(line), kDisciplineLine) << line;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HostileTexts, TextFormHostileTextTest, testing::ValuesIn(hostileTexts()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace crepomante::forms::test
