#pragma once

#include "forms/sheet_captions.h"
#include "text/language.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace crepomante {
struct CharacterSheet;
struct NpcPersona;
}  // namespace crepomante

namespace crepomante::forms {

// Writes sheets for reading, one block per sheet with the sheet screen's captions, values in
// aligned columns; a blank line separates each block from the one before.
//
//   Nome              Efisio Barone
//   Clan              Brujah
//   Generazione       9
//   Punti Sangue      13
//   For / Dex / Cos    3  2  4
//   …
//   Rissa              3
//   Discipline        Velocità     2
//                     Potenza      1
//   Atteggiamento     stringe la mano troppo forte
//   Desiderio         cerca la chiave di una cripta
//   Nota              gli deve un favore dal 1994
//   Codice            0123-4567-89ABC-A
//
// Only the filled discipline slots are listed; the name, hook, note and code lines only when
// the character has them (the desktop program's characters have none of them). Texts are written as
// a terminal can show them (text/visible_text.h): valid UTF-8, each control character as a
// visible picture, so that no typed text starts a line or moves the cursor. In English the
// captions and the discipline names are English (forms/english_words.h), the values aligned
// after the longest English caption.
class SheetTextWriter {
public:
    explicit SheetTextWriter(text::Language language = text::Language::Italian);

    // The sheet's block, with its line ends; valid until the next call.
    std::string_view write(const CharacterSheet& sheet, const NpcPersona& persona,
                           std::string_view code);

private:
    text::Language language_;
    SheetCaptions captions_;
    std::size_t valueColumn_;
    std::string text_;
    std::string shown_;  // one text as it is shown, before it is laid out
    bool first_ = true;
};

}  // namespace crepomante::forms
