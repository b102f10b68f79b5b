// The Markdown form read back by cmark: whatever the texts hold, each character stays one
// heading and one list of the same lines, and every text reads back as typed.
#include "forms/sheet_markdown.h"
#include "generator/character_sheet.h"
#include "generator/npc_persona.h"
#include "tests/forms/brujah_sheet.h"
#include "tests/forms/hostile_texts.h"
#include "tests/forms/read_back.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

namespace crepomante::forms::test {
namespace {

// Seed 33 is 1 * 32 + 1, written 11, and its check value 33 is written as a tilde, a character
// that some Markdown dialects read as markup.
constexpr std::string_view kCode = "0000-0000-00011-~";

CharacterSheet brujah()
{
    return brujahSheet({"Velocità", "Potenza", "Ascendente"});
}

TEST(MarkdownFormTest, BlocksReadAsStatBlocksABlankLineApart)
{
    SheetMarkdownWriter writer;
    std::string written(writer.write(
        brujah(), {"Giulia Ferri", "parla sempre sottovoce", "un posto alla corte"}, kCode));
    // Without a persona or a code, the name, the hook line and the code line disappear whole. The
    // blank line stands only between the blocks, none before the first or after the last.
    written += writer.write(brujah(), {}, "");
    EXPECT_EQ(written,
              "### Giulia Ferri · Brujah · Generazione 9\n"
              "- **Atteggiamento** parla sempre sottovoce · **Desiderio** un posto alla corte\n"
              "- **Punti Sangue** 13 · **For / Dex / Cos** 3 2 4 · **Car / Pers / Asp** 1 2 2 · "
              "**Per / Int / Sag** 3 1 1\n"
              "- Armi da Fuoco 0, Comb. C.a C. 3, Empatia 1, Investigare 2, Nascondersi 0, "
              "Occulto 1, Schivare 2, Sesto Senso 0, Rissa 3\n"
              "- **Discipline** Velocità 2, Potenza 1, Ascendente 1\n"
              "- **Codice** `0000-0000-00011-~`\n"
              "\n"
              "### Brujah · Generazione 9\n"
              "- **Punti Sangue** 13 · **For / Dex / Cos** 3 2 4 · **Car / Pers / Asp** 1 2 2 · "
              "**Per / Int / Sag** 3 1 1\n"
              "- Armi da Fuoco 0, Comb. C.a C. 3, Empatia 1, Investigare 2, Nascondersi 0, "
              "Occulto 1, Schivare 2, Sesto Senso 0, Rissa 3\n"
              "- **Discipline** Velocità 2, Potenza 1, Ascendente 1\n");
}

// What a reader sees of a typed text: repaired UTF-8, a line end as one blank, other control
// characters but the tab as their pictures, a C1 control as U+FFFD; U+2028 and U+2029 as a
// blank each, a bidirectional embedding, override or isolate as U+FFFD.
std::string seen(std::string_view typed)
{
    std::string repaired;
    text::appendValidUtf8(repaired, typed);
    std::string out;
    for (std::size_t i = 0; i < repaired.size(); ++i) {
        const auto c = static_cast<unsigned char>(repaired[i]);
        const std::string_view next = std::string_view(repaired).substr(i, 3);
        if (next == "\u2028" || next == "\u2029") {
            out += ' ', i += 2;
            continue;
        }
        if (next >= "\u202A" && next <= "\u202E") {
            out += "\uFFFD", i += 2;
            continue;
        }
        if (next >= "\u2066" && next <= "\u2069") {
            out += "\uFFFD", i += 2;
            continue;
        }
        if (c == '\r' && i + 1 < repaired.size() && repaired[i + 1] == '\n')
            continue;  // the LF that follows makes the blank
        if (c == '\r' || c == '\n')
            out += ' ';
        else if (c == 0xC2 && i + 1 < repaired.size() &&
                 static_cast<unsigned char>(repaired[i + 1]) <= 0x9F)
            out += "\uFFFD", ++i;  // a C1 control (U+0080 to U+009F) has no picture
        else if (c == 0x7F)
            out += "\u2421";
        else if (c < 0x20 && c != '\t')
            out += std::string{'\xE2', '\x90', static_cast<char>(0x80 + c)};  // U+2400 + c
        else
            out += static_cast<char>(c);
    }
    return out;
}

// Blanks at a line's end are no part of what Markdown reads.
std::string trimmedEnd(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

// Markdown drops blanks at the ends of a heading or a list item, so expected texts lose them too.
// Only blank and tab are cut: a no-break space is text.
std::string trimmed(std::string text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && blank(text[start]))
        ++start;
    return text.substr(start);
}

class MarkdownHostileTextTest : public testing::TestWithParam<HostileText> {};

TEST_P(MarkdownHostileTextTest, EachBlockStaysOneHeadingAndOneListOfItsLines)
{
    const std::string& typed = GetParam().text;
    const CharacterSheet sheet = sheetFilledWith(typed);
    const NpcPersona persona = personaFilledWith(typed);
    SheetMarkdownWriter writer;
    std::string written(writer.write(sheet, persona, kCode));
    written += writer.write(sheet, persona, "");

    const nlohmann::json blocks = markdownReadBack(written);
    ASSERT_EQ(blocks.size(), 4u) << blocks.dump();
    const std::string named = persona.name.empty() ? "" : seen(persona.name) + " · ";
    const std::string heading =
        trimmed(named + seen(sheet.Clanlabel) + " · Generazione " + seen(typed));
    for (const std::size_t at : {0u, 2u}) {
        EXPECT_EQ(blocks[at]["type"], "heading");
        EXPECT_EQ(blocks[at]["level"], 3);
        EXPECT_EQ(trimmed(blocks[at]["text"].get<std::string>()), heading);
        EXPECT_EQ(blocks[at + 1]["type"], "list");
    }
    // The hook is the first item, when there is one.
    const std::size_t hook = persona.manner.empty() ? 0 : 1;
    const nlohmann::json& items = blocks[1]["items"];
    ASSERT_EQ(items.size(), 4u + hook);
    EXPECT_EQ(blocks[3]["items"].size(), 3u + hook);
    if (hook) {
        EXPECT_EQ(items[0], "Atteggiamento " + seen(persona.manner) + " · Desiderio " +
                                trimmedEnd(seen(persona.want)));
    }
    const nlohmann::json withCode(items.begin() + static_cast<std::ptrdiff_t>(hook), items.end());

    // Every typed text reads back whole, in its place.
    const std::string value = seen(sheet.Label27);
    EXPECT_TRUE(withCode[0].get<std::string>().starts_with(trimmed("Punti Sangue " + value)));
    const std::string ability = seen(sheet.Labelcac);
    EXPECT_NE(withCode[1].get<std::string>().find("Comb. C.a C." +
                                                  (ability.empty() ? "" : " " + ability)),
              std::string::npos);
    EXPECT_NE(withCode[2].get<std::string>().find(seen(sheet.Labeld1[0])), std::string::npos);
    EXPECT_EQ(withCode[3], "Codice 0000-0000-00011-~");
}

INSTANTIATE_TEST_SUITE_P(HostileTexts, MarkdownHostileTextTest, testing::ValuesIn(hostileTexts()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace crepomante::forms::test
