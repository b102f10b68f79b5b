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
std::string nlohmannLine(const CharacterSheet& sheet, const std::string& code)
{
    Json object;
    for (const SheetField& field : kSheetFields) {
        Json& node = field.group == FieldGroup::Sheet ? object[field.key]
                                                      : object[groupKey(field.group)][field.key];
        node = sheet.*field.text;
    }
    Json& disciplines = object[kDisciplinesKey] = Json::array();
    for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot)
        disciplines.push_back({{"name", sheet.Labeld1[slot]}, {"rating", sheet.Labelg1[slot]}});
    if (!code.empty())
        object["code"] = code;
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

class JsonSpellingTest : public testing::TestWithParam<HostileText> {};

TEST_P(JsonSpellingTest, LineIsNlohmannsDumpByteForByte)
{
    const CharacterSheet sheet = sheetFilledWith(GetParam().text);
    SheetJsonWriter writer;
    for (const std::string code : {"0123-4567-89ABC-A", ""})
        EXPECT_EQ(writer.write(sheet, code), nlohmannLine(sheet, code)) << "code \"" << code << '"';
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

INSTANTIATE_TEST_SUITE_P(HostileTexts, JsonSpellingTest, testing::ValuesIn(hostileTexts()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace crepomante::forms::test
