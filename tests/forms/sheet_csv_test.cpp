// The CSV form read back by Python's csv module: whatever the texts hold, every row keeps its
// columns and every field its text (repaired to UTF-8 where it was not).
#include "forms/sheet_csv.h"
#include "generator/character_sheet.h"
#include "generator/sheet_vocabulary.h"
#include "tests/forms/hostile_texts.h"
#include "tests/forms/read_back.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace crepomante::forms::test {
namespace {

constexpr std::string_view kCode = "0123-4567-89ABC-A";

// The header is an interface of its own: scripts select columns by these names.
const std::vector<std::string> kColumns = {
    "code",        "clan",          "generation",   "bloodPoints", "For",         "Dex",
    "Cos",         "Car",           "Pers",         "Asp",         "Per",         "Int",
    "Sag",         "Armi da Fuoco", "Comb. C.a C.", "Empatia",     "Investigare", "Nascondersi",
    "Occulto",     "Schivare",      "Sesto Senso",  "Rissa",       "discipline1", "rating1",
    "discipline2", "rating2",       "discipline3",  "rating3",     "discipline4", "rating4",
    "discipline5", "rating5",       "discipline6",  "rating6"};

// The text as a reader should get it back: JSON strings hold only valid UTF-8, so the raw bytes
// could not be compared.
std::string repaired(std::string_view text)
{
    std::string out;
    text::appendValidUtf8(out, text);
    return out;
}

// The fields in the order of kColumns: the code, the 21 of kSheetFields, then name and rating for
// each of the six discipline slots, 34 in all. An empty code still takes its column.
std::vector<std::string> expectedRow(const CharacterSheet& sheet, std::string_view code)
{
    std::vector<std::string> row = {std::string(code)};
    for (const SheetField& field : kSheetFields)
        row.push_back(repaired(sheet.*field.text));
    for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot) {
        row.push_back(repaired(sheet.Labeld1[slot]));
        row.push_back(repaired(sheet.Labelg1[slot]));
    }
    return row;
}

TEST(CsvFormTest, PlainRowIsBareCommaSeparatedFieldsEndedByCrLf)
{
    CharacterSheet sheet;
    sheet.Clanlabel = "Brujah";
    sheet.Genelabel = "9";
    sheet.Label27 = "13";
    sheet.Labeld1[0] = "Velocità";
    sheet.Labelg1[0] = "2";
    SheetCsvWriter writer;
    // Unset fields are empty, without quotes: 18 between the blood points and the first discipline
    // for the attributes and abilities, then ten for the five unused slots.
    EXPECT_EQ(writer.write(sheet, kCode),
              "0123-4567-89ABC-A,Brujah,9,13,,,,,,,,,,,,,,,,,,,Velocità,2,,,,,,,,,,\r\n");
    EXPECT_EQ(SheetCsvWriter::header().substr(0, 5), "code,");  // no byte-order mark
    EXPECT_TRUE(SheetCsvWriter::header().ends_with("rating6\r\n"));
}

class CsvHostileTextTest : public testing::TestWithParam<HostileText> {};

TEST_P(CsvHostileTextTest, PythonReadsBackHeaderAndEveryField)
{
    const CharacterSheet sheet = sheetFilledWith(GetParam().text);
    SheetCsvWriter writer;
    std::string written(SheetCsvWriter::header());
    // One writer writes both rows, with a code and without, so anything kept from the first call
    // would show in the second row.
    for (const std::string_view code : {kCode, std::string_view()}) {
        const std::string_view row = writer.write(sheet, code);
        EXPECT_TRUE(row.ends_with("\r\n"));
        // Each row is copied before the writer is used again.
        written += row;
    }
    const nlohmann::json rows = csvReadBack(written);
    // One header and two rows: a line end in a text that got out of its quotes would add rows.
    // ASSERT, since the rows are indexed below and a failed parser gives an empty array.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].get<std::vector<std::string>>(), kColumns);
    EXPECT_EQ(rows[1].get<std::vector<std::string>>(), expectedRow(sheet, kCode));
    EXPECT_EQ(rows[2].get<std::vector<std::string>>(), expectedRow(sheet, ""));
}

INSTANTIATE_TEST_SUITE_P(HostileTexts, CsvHostileTextTest, testing::ValuesIn(hostileTexts()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace crepomante::forms::test
