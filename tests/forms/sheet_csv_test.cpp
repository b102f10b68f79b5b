// The CSV form read back by Python's csv module: whatever the texts hold, every row keeps its
// columns and every field its text (repaired to UTF-8 where it was not).
#include "forms/sheet_csv.h"
#include "generator/character_sheet.h"
#include "generator/sheet_vocabulary.h"
#include "tests/forms/hostile_texts.h"
#include "tests/forms/read_back.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace crepomante::forms::test {
namespace {

constexpr std::string_view kCode = "0123-4567-89ABC-A";

// The header is an interface of its own: scripts select columns by these names.
const std::vector<std::string> kColumns = {
    "code",        "name",        "clan",          "generation",   "bloodPoints", "For",
    "Dex",         "Cos",         "Car",           "Pers",         "Asp",         "Per",
    "Int",         "Sag",         "Armi da Fuoco", "Comb. C.a C.", "Empatia",     "Investigare",
    "Nascondersi", "Occulto",     "Schivare",      "Sesto Senso",  "Rissa",       "discipline1",
    "rating1",     "discipline2", "rating2",       "discipline3",  "rating3",     "discipline4",
    "rating4",     "discipline5", "rating5",       "discipline6",  "rating6",     "manner",
    "want"};

// The text as a reader should get it back: JSON strings hold only valid UTF-8, so the raw bytes
// could not be compared.
std::string repaired(std::string_view text)
{
    std::string out;
    text::appendValidUtf8(out, text);
    return out;
}

// What a spreadsheet reads of a typed text: a text that would start a formula, or would once its
// first ' were taken off, gets one ' before it.
std::string guarded(std::string_view text)
{
    std::string out = repaired(text);
    const std::size_t start = out.find_first_not_of('\'');
    if (start != std::string::npos &&
        std::string_view("=+-@\t\r").find(out[start]) != std::string_view::npos)
        out.insert(0, 1, '\'');
    return out;
}

std::vector<std::string> expectedRow(const CharacterSheet& sheet, const NpcPersona& persona,
                                     std::string_view code)
{
    std::vector<std::string> row = {std::string(code), guarded(persona.name)};
    for (const SheetField& field : kSheetFields)
        row.push_back(guarded(sheet.*field.text));
    for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot) {
        row.push_back(guarded(sheet.Labeld1[slot]));
        row.push_back(guarded(sheet.Labelg1[slot]));
    }
    row.push_back(guarded(persona.manner));
    row.push_back(guarded(persona.want));
    return row;
}

// The row's cells as the roller's own reader gives them back: the texts as typed, repaired.
std::vector<std::string> typedRow(const CharacterSheet& sheet, const NpcPersona& persona,
                                  std::string_view code)
{
    std::vector<std::string> row = expectedRow(sheet, persona, code);
    for (std::string& cell : row)
        cell = std::string(unguardedCell(cell));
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
    EXPECT_EQ(writer.write(sheet, {"Lo Russo, Nives", "parla piano", "un nome"}, kCode),
              "0123-4567-89ABC-A,\"Lo Russo, Nives\",Brujah,9,13,,,,,,,,,,,,,,,,,,,Velocità,2,,,,,,"
              ",,,,,parla piano,un nome\r\n");
    EXPECT_EQ(writer.write(sheet, {}, ""),
              ",,Brujah,9,13,,,,,,,,,,,,,,,,,,,Velocità,2,,,,,,,,,,,,\r\n");
    EXPECT_EQ(SheetCsvWriter::header().substr(0, 5), "code,");  // no byte-order mark
    EXPECT_TRUE(SheetCsvWriter::header().ends_with("rating6,manner,want\r\n"));
}

class CsvHostileTextTest : public testing::TestWithParam<HostileText> {};

TEST_P(CsvHostileTextTest, PythonReadsBackHeaderAndEveryField)
{
    const CharacterSheet sheet = sheetFilledWith(GetParam().text);
    const NpcPersona persona = personaFilledWith(GetParam().text);
    SheetCsvWriter writer;
    std::string written(SheetCsvWriter::header());
    for (const std::string_view code : {kCode, std::string_view()}) {
        const std::string_view row = writer.write(sheet, persona, code);
        EXPECT_TRUE(row.ends_with("\r\n"));
        written += row;
    }
    const nlohmann::json rows = csvReadBack(written);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].get<std::vector<std::string>>(), kColumns);
    EXPECT_EQ(rows[1].get<std::vector<std::string>>(), expectedRow(sheet, persona, kCode));
    EXPECT_EQ(rows[2].get<std::vector<std::string>>(), expectedRow(sheet, persona, ""));
}

// The roller reads its notes back line by line: a row whose cell holds a line end is open until
// its last line, and then gives every text back as it was typed.
TEST_P(CsvHostileTextTest, TheRollersReaderGetsEveryTextBackLineByLine)
{
    const CharacterSheet sheet = sheetFilledWith(GetParam().text);
    const NpcPersona persona = personaFilledWith(GetParam().text);
    SheetCsvWriter writer;
    std::string_view row = writer.write(sheet, persona, kCode);
    std::string record;
    std::vector<std::string> cells;
    CsvRead read = CsvRead::OpenQuote;
    // Each line read again from the record's start: the mebibyte's sixty thousand lines are
    // given at once.
    if (GetParam().text.size() > 4096) {
        record = row;
        row = {};
        read = readCsvRecord(record, cells);
    }
    while (!row.empty()) {
        ASSERT_EQ(read, CsvRead::OpenQuote) << "read whole before its last line";
        const std::size_t end = std::min(row.find_first_of("\r\n"), row.size());
        const std::size_t lineEnd = row.substr(end).starts_with("\r\n") ? 2 : 1;
        record += row.substr(0, std::min(end + lineEnd, row.size()));
        row.remove_prefix(std::min(end + lineEnd, row.size()));
        read = readCsvRecord(record, cells);
    }
    ASSERT_EQ(read, CsvRead::Record);
    EXPECT_EQ(cells, typedRow(sheet, persona, kCode));
    // The header reads back as the column names.
    EXPECT_EQ(readCsvRecord(SheetCsvWriter::header(), cells), CsvRead::Record);
    EXPECT_EQ(cells, kColumns);
}

INSTANTIATE_TEST_SUITE_P(HostileTexts, CsvHostileTextTest, testing::ValuesIn(hostileTexts()),
                         [](const auto& info) { return std::string(info.param.name); });

struct RecordCase {
    const char* name;
    std::string text;
    CsvRead read;
    std::vector<std::string> cells;  // for a record
};

class CsvRecordTest : public testing::TestWithParam<RecordCase> {};

TEST_P(CsvRecordTest, ReadsRfc4180QuotesAndTakesTheGuardOff)
{
    std::vector<std::string> cells = {"left over"};
    EXPECT_EQ(readCsvRecord(GetParam().text, cells), GetParam().read);
    EXPECT_EQ(cells, GetParam().cells);
}

using Cells = std::vector<std::string>;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Records, CsvRecordTest, testing::Values(
    RecordCase{"bare_cells_with_crlf", "a,b c,d\r\n", CsvRead::Record, Cells{"a", "b c", "d"}},
    RecordCase{"lf_or_cr_alone_ends_it_too", "a,b\n", CsvRead::Record, Cells{"a", "b"}},
    RecordCase{"cr_alone", "a,b\r", CsvRead::Record, Cells{"a", "b"}},
    RecordCase{"without_a_line_end", "a,b", CsvRead::Record, Cells{"a", "b"}},
    RecordCase{"empty_cells_kept", ",a,,", CsvRead::Record, Cells{"", "a", "", ""}},
    RecordCase{"blank_line_has_no_cells", "\r\n", CsvRead::Record, Cells{}},
    RecordCase{"quoted_comma_and_doubled_quote", "\"Lo Russo, \"\"Nives\"\"\",x",
               CsvRead::Record, Cells{"Lo Russo, \"Nives\"", "x"}},
    RecordCase{"quoted_empty_cell", "\"\",\"\"", CsvRead::Record, Cells{"", ""}},
    RecordCase{"quoted_line_ends_kept", "\"a\r\nb\rc\nd\"\r\n", CsvRead::Record,
               Cells{"a\r\nb\rc\nd"}},
    RecordCase{"a_quote_inside_a_bare_cell_is_a_letter", "a\"b,c", CsvRead::Record,
               Cells{"a\"b", "c"}},
    RecordCase{"guard_taken_off", "'=1+1,'+39,'-2,'@x,\"'\t=1\",\"'\r=1\"", CsvRead::Record,
               Cells{"=1+1", "+39", "-2", "@x", "\t=1", "\r=1"}},
    RecordCase{"one_guard_taken_off_of_several", "'''=1", CsvRead::Record, Cells{"''=1"}},
    RecordCase{"an_apostrophe_that_guards_nothing_stays", "'Pia,',''", CsvRead::Record,
               Cells{"'Pia", "'", "''"}},
    RecordCase{"a_formula_left_unguarded_reads_as_it_is", "=1", CsvRead::Record, Cells{"=1"}},
    RecordCase{"open_quote_goes_on_in_the_next_line", "a,\"Bru\r\n", CsvRead::OpenQuote,
               Cells{}},
    RecordCase{"doubled_quote_at_the_end_leaves_it_open", "\"a\"\"", CsvRead::OpenQuote,
               Cells{}},
    RecordCase{"text_after_a_closing_quote", "\"a\"b,c", CsvRead::Broken, Cells{}},
    RecordCase{"a_line_end_before_the_end", "a\nb,c", CsvRead::Broken, Cells{}},
    RecordCase{"two_records", "a,b\r\nc,d\r\n", CsvRead::Broken, Cells{}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace crepomante::forms::test
