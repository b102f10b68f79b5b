// The JSON writer writes most texts as they are, between quotes, but must spell every text
// exactly as nlohmann's dump() did when the form was first written (and as its readers' fixtures
// expect), whatever bytes the texts hold.
#include "forms/sheet_json.h"
#include "generator/character_sheet.h"
#include "generator/sheet_vocabulary.h"
#include "tests/forms/hostile_texts.h"
#include "text/utf8.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace crepomante::forms::test {
namespace {

using Json = nlohmann::ordered_json;

// The line as nlohmann writes it from a tree of the same keys.
std::string nlohmannLine(const CharacterSheet& sheet, const NpcPersona& persona,
                         const std::string& code)
{
    Json object;
    object["name"] = persona.name;
    for (const SheetField& field : kSheetFields) {
        Json& node = field.group == FieldGroup::Sheet ? object[field.key]
                                                      : object[groupKey(field.group)][field.key];
        node = sheet.*field.text;
    }
    Json& disciplines = object[kDisciplinesKey] = Json::array();
    for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot)
        disciplines.push_back({{"name", sheet.Labeld1[slot]}, {"rating", sheet.Labelg1[slot]}});
    object["manner"] = persona.manner;
    object["want"] = persona.want;
    if (!code.empty())
        object["code"] = code;
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

class JsonSpellingTest : public testing::TestWithParam<HostileText> {};

TEST_P(JsonSpellingTest, LineIsNlohmannsDumpByteForByte)
{
    const CharacterSheet sheet = sheetFilledWith(GetParam().text);
    SheetJsonWriter writer;
    for (const NpcPersona& persona : {personaFilledWith(GetParam().text), NpcPersona{}})
        for (const std::string code : {"0123-4567-89ABC-A", ""})
            EXPECT_EQ(writer.write(sheet, persona, code), nlohmannLine(sheet, persona, code))
                << "code \"" << code << "\", persona " << (persona.empty() ? "empty" : "filled");
}

// The CSV and Markdown forms repair text with their own function: it must agree with the JSON
// form on what a broken text becomes.
TEST_P(JsonSpellingTest, RepairedTextIsWhatTheJsonLineReadsBackAs)
{
    const std::string& text = GetParam().text;
    std::string repaired;
    text::appendValidUtf8(repaired, text);
    const std::string readBack =
        Json::parse(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace))
            .get<std::string>();
    EXPECT_EQ(repaired, readBack);
    EXPECT_EQ(text::isValidUtf8(text), repaired == text);
}

// A text is read a word at a time, its last word overlapping the one before, and a text shorter
// than a word as overlapping halves: a byte to escape, or one of broken UTF-8, is found wherever
// it stands in a text of any length, and the bytes around it (a space, "!" and "#" beside the
// quote, "[" and "]" beside the backslash, DEL) are told from it.
TEST(JsonSpellingOfALongText, EveryByteIsSpelledWhereverItStands)
{
    const CharacterSheet sheet = sheetFilledWith("x");
    SheetJsonWriter writer;
    for (const int byte :
         {0x00, 0x01, 0x1f, 0x20, 0x21, 0x22, 0x23, 0x5b, 0x5c, 0x5d, 0x7f, 0x80, 0xc3, 0xff})
        for (std::size_t length = 1; length <= 19; ++length)
            for (std::size_t at = 0; at < length; ++at) {
                std::string text = std::string("abcdefghijklmnopqrs").substr(0, length);
                text[at] = static_cast<char>(byte);
                const NpcPersona persona = personaFilledWith(text);
                EXPECT_EQ(writer.write(sheet, persona, ""), nlohmannLine(sheet, persona, ""))
                    << "byte " << byte << " at " << at << " of " << length;
            }
}

INSTANTIATE_TEST_SUITE_P(HostileTexts, JsonSpellingTest, testing::ValuesIn(hostileTexts()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace crepomante::forms::test
