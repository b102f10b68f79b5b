/*
 * Turns a character into a CSV row, and the column names into the header row, by one shared walk
 * over the columns. The walk hands each column's name and text to a callback: the header keeps the
 * names, a row the texts, so their order and number cannot drift apart. Both go through the same
 * quoting step.
 */
#include "forms/sheet_csv.h"

#include "forms/sheet_rows.h"
#include "generator/character_sheet.h"
#include "generator/npc_persona.h"
#include "generator/sheet_vocabulary.h"
#include "text/utf8.h"

namespace crepomante::forms {
namespace {

constexpr std::string_view kRowEnd = "\r\n";

void appendField(std::string& row, std::string_view text)
{
    if (text.find_first_of("\",\r\n") == std::string_view::npos) {
        text::appendValidUtf8(row, text);
        return;
    }
    row += '"';
    // Copies the runs between quotes, doubling each quote: a"b becomes "a""b".
    for (std::size_t from = 0;;) {
        const std::size_t quote = text.find('"', from);
        // With no quote left the count runs past the end, and substr cuts it to the remaining
        // text.
        text::appendValidUtf8(row, text.substr(from, quote - from));
        if (quote == std::string_view::npos)
            break;
        row += "\"\"";
        from = quote + 1;
    }
    row += '"';
}

// Every row has the same columns, in the header's order; `field` takes each one's text.
template <typename Field>
void forEachColumn(const CharacterSheet* sheet, const NpcPersona& persona, std::string_view code,
                   Field field)
{
    field("code", code);
    field(kNameKey, persona.name);
    // The sheet is null only for the header, which ignores the texts.
    for (const SheetField& column : kSheetFields)
        field(column.key, sheet ? std::string_view(sheet->*column.text) : "");
    for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot) {
        const std::string number = std::to_string(slot + 1);
        field("discipline" + number, sheet ? std::string_view(sheet->Labeld1[slot]) : "");
        field("rating" + number, sheet ? std::string_view(sheet->Labelg1[slot]) : "");
    }
    field(kMannerKey, persona.manner);
    field(kWantKey, persona.want);
}

}  // namespace

std::string_view SheetCsvWriter::header()
{
    static const std::string row = [] {
        std::string names;
        forEachColumn(nullptr, NpcPersona{}, "", [&names](std::string_view name, std::string_view) {
            if (!names.empty())
                names += ',';
            appendField(names, name);
        });
        return names += kRowEnd;
    }();
    return row;
}

std::string_view SheetCsvWriter::write(const CharacterSheet& sheet, const NpcPersona& persona,
                                       std::string_view code)
{
    row_.clear();
    // An empty row cannot mark the first column here, as it can in the header: an empty code
    // leaves the row empty, and its comma would be lost.
    bool first = true;
    forEachColumn(&sheet, persona, code, [this, &first](std::string_view, std::string_view text) {
        if (!first)
            row_ += ',';
        first = false;
        appendField(row_, text);
    });
    row_ += kRowEnd;
    return row_;
}

}  // namespace crepomante::forms
