#pragma once

#include <string>
#include <string_view>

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
// or no code; a byte that is not valid UTF-8 comes out as U+FFFD, as in the JSON form.
class SheetCsvWriter {
public:
    // The header row of those column names, with its CR LF: written once, before the first row.
    static std::string_view header();

    // The sheet as one row, with its CR LF; valid until the next call. It never holds the
    // header.
    std::string_view write(const CharacterSheet& sheet, const NpcPersona& persona,
                           std::string_view code);

private:
    std::string row_;
};

}  // namespace crepomante::forms
