/*
 * Writes characters as CSV rows and splits CSV records back into cells. forEachColumn fixes the
 * column order once: header() takes the names from it and write() the texts, so the two cannot
 * drift apart. Both go through appendField, which quotes and guards a cell; readCsvRecord undoes
 * the quoting and has unguardedCell take off the guard. needsGuard decides for both directions, so
 * a guarded text comes back without its guard.
 */
#include "forms/sheet_csv.h"

#include "forms/english_words.h"
#include "forms/sheet_rows.h"
#include "generator/character_sheet.h"
#include "generator/npc_persona.h"
#include "generator/sheet_vocabulary.h"
#include "text/utf8.h"

#include <algorithm>
#include <utility>

namespace crepomante::forms {
namespace {

constexpr std::string_view kRowEnd = "\r\n";
constexpr char kGuard = '\'';
// What starts a formula in a spreadsheet's cell, or is dropped before one that then does.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// A text that reads as a formula, or that would once its first ' were taken off as a guard.
bool needsGuard(std::string_view text)
{
    // Leading ' characters are skipped, so '=1 needs a guard too: it is written ''=1 and read back
    // as '=1. Unguarded, the reader would take off the text's own quote.
    const std::size_t start = text.find_first_not_of(kGuard);
    return start != std::string_view::npos &&
           kFormulaStarts.find(text[start]) != std::string_view::npos;
}

void appendField(std::string& row, std::string_view text)
{
    const bool guarded = needsGuard(text);
    if (text.find_first_of("\",\r\n") == std::string_view::npos) {
        if (guarded)
            row += kGuard;
        text::appendValidUtf8(row, text);
        return;
    }
    // The guard goes inside the quotes, where the reader finds it once the cell is unquoted:
    // =A1,"x" becomes "'=A1,""x""".
    row += '"';
    if (guarded)
        row += kGuard;
    for (std::size_t from = 0;;) {
        const std::size_t quote = text.find('"', from);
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
                   text::Language language, Field field)
{
    field("code", code);
    field(kNameKey, persona.name);
    for (const SheetField& column : kSheetFields)
        field(column.key, sheet ? std::string_view(sheet->*column.text) : "");
    for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot) {
        const std::string number = std::to_string(slot + 1);
        field("discipline" + number, sheet ? wordIn(language, sheet->Labeld1[slot]) : "");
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
        // With no sheet each text is empty and only the names are used; they are keys, the same in
        // either language, so one header serves all writers.
        forEachColumn(nullptr, NpcPersona{}, "", text::Language::Italian,
                      [&names](std::string_view name, std::string_view) {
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
    // A flag, not row_.empty(), because an empty first field must still be followed by its comma.
    bool first = true;
    forEachColumn(&sheet, persona, code, language_,
                  [this, &first](std::string_view, std::string_view text) {
                      if (!first)
                          row_ += ',';
                      first = false;
                      appendField(row_, text);
                  });
    // The note has no header column: it is one extra cell at the end, left out when empty.
    if (!persona.note.empty()) {
        row_ += ',';
        appendField(row_, persona.note);
    }
    row_ += kRowEnd;
    // The view looks into row_, which the next write() clears, so use or copy it before then.
    return row_;
}

std::string_view unguardedCell(std::string_view cell)
{
    // A ' that guards nothing stays: 'abc is returned whole, '=1 as =1.
    if (cell.starts_with(kGuard) && needsGuard(cell.substr(1)))
        cell.remove_prefix(1);
    return cell;
}

CsvRead readCsvRecord(std::string_view text, std::vector<std::string>& cells)
{
    // Cells are gathered in a local list and moved over at the end, so a failed read leaves the
    // caller's list empty.
    cells.clear();
    // The record's own line end, when the text has one; any other is inside quotes or out of place.
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n') || text.ends_with('\r'))
        text.remove_suffix(1);
    if (text.empty())
        return CsvRead::Record;

    std::vector<std::string> read;
    std::string cell;
    std::size_t at = 0;
    for (;;) {
        cell.clear();
        if (at < text.size() && text[at] == '"') {
            for (++at;;) {
                const std::size_t quote = text.find('"', at);
                if (quote == std::string_view::npos)
                    return CsvRead::OpenQuote;
                cell += text.substr(at, quote - at);
                at = quote + 1;
                if (at < text.size() && text[at] == '"') {
                    cell += '"';  // a doubled quote is one quote of the cell
                    ++at;
                    continue;
                }
                break;
            }
            // After a closing quote only a comma or the end may follow: "a"b is Broken.
            if (at < text.size() && text[at] != ',')
                return CsvRead::Broken;
        } else {
            const std::size_t end = std::min(text.find(',', at), text.size());
            cell = text.substr(at, end - at);
            if (cell.find_first_of("\r\n") != std::string::npos)
                return CsvRead::Broken;
            at = end;
        }
        read.emplace_back(unguardedCell(cell));
        // Tested before the comma is skipped, so "a," goes round once more and yields a second,
        // empty cell.
        if (at == text.size())
            break;
        ++at;  // the comma
    }
    cells = std::move(read);
    return CsvRead::Record;
}

}  // namespace crepomante::forms
