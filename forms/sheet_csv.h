#pragma once

#include "text/language.h"

#include <string>
#include <string_view>
#include <vector>

namespace crepomante {
struct CharacterSheet;
struct NpcPersona;
}  // namespace crepomante

namespace crepomante::forms {

// Writes sheets as CSV, one row per sheet, for spreadsheets and scripts: UTF-8 without a
// byte-order mark, rows ended by CR LF, fields separated by commas; a field that holds a quote,
// a comma, a CR or an LF is put in quotes, its quotes doubled. The columns, in order:
//   code, name, clan, generation, bloodPoints, For, Dex, Cos, Car, Pers, Asp, Per, Int, Sag,
//   Armi da Fuoco, Comb. C.a C., Empatia, Investigare, Nascondersi, Occulto, Schivare,
//   Sesto Senso, Rissa, discipline1, rating1, …, discipline6, rating6, manner, want
// (the JSON form's keys, whose abilities are named by their captions; the slots numbered from
// 1). Every value is the sheet's or the persona's text, "" for an empty field, no name or hook,
// or no code; a byte that is not valid UTF-8 comes out as U+FFFD, as in the JSON form. The header
// names columns for scripts, as the JSON's keys do, so it is the same in every language; in
// English the discipline names are English (forms/english_words.h).
//
// A character with a note (only characters rolled from notes have one) gets it as one cell more
// at the end of its row, past the header's columns, and a character without one a row of the
// header's columns as always. The header goes out before the first character is known: a run
// from notes reads them as it writes, from a pipe too, so no header could know whether a later
// character has a note; and a run without notes stays byte for byte what it was. A spreadsheet
// shows the note as one more column to the right of "want".
//
// A spreadsheet takes a cell that begins with = + - @, a tab or a CR for a formula, and runs it;
// such a cell is written with a ' before it, which a spreadsheet shows as text. So that every text
// reads back as it was, a text that begins with ' and would be such a cell without its ' and
// those after it ('=, ''+) gets one ' more too; unguardedCell takes exactly that ' off again.
class SheetCsvWriter {
public:
    explicit SheetCsvWriter(text::Language language = text::Language::Italian)
        : language_(language)
    {}

    // The header row of those column names, with its CR LF: written once, before the first row.
    static std::string_view header();

    // The sheet as one row, with its CR LF; valid until the next call. It never holds the
    // header.
    std::string_view write(const CharacterSheet& sheet, const NpcPersona& persona,
                           std::string_view code);

private:
    text::Language language_;
    std::string row_;
};

// What readCsvRecord made of a text.
enum class CsvRead {
    Record,     // the text was one whole record: the cells hold it
    OpenQuote,  // the text ends inside a quoted cell, whose line end it holds: the record goes on
                // in the next line
    Broken,     // not a record as RFC 4180 writes one: a quoted cell followed by anything but a
                // comma or the record's end, or a line end outside quotes before the text's end
};

// Reads one record of the CSV that SheetCsvWriter writes, or that a spreadsheet saves, into its
// cells, left to right: RFC 4180's quotes (a quoted cell may hold commas, doubled quotes and line
// ends), each cell's guard ' taken off as unguardedCell does. The text is one line, with or
// without its line end (CR LF, LF or CR); a record one of whose cells holds a line end spans
// lines, and readCsvRecord answers OpenQuote to its first line until it is given the lines joined
// as they were read, line ends included. A quote inside an unquoted cell is taken as a letter, as
// spreadsheets do; a blank line is a record without cells. The bytes are given back as they are:
// a byte-order mark before the first line, as some spreadsheets write one, is the caller's to
// skip. Cells is cleared first, and holds the cells read only for Record.
CsvRead readCsvRecord(std::string_view text, std::vector<std::string>& cells);

// A cell's text without the ' that the writer put before it against formulas: the cell less its
// first ', when that is followed by nothing but more of them and then one of = + - @, a tab or a
// CR; otherwise the cell as it is (so "'Pia" stays "'Pia").
std::string_view unguardedCell(std::string_view cell);

}  // namespace crepomante::forms
