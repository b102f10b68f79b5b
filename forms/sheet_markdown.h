#pragma once

#include "forms/sheet_captions.h"
#include "text/language.h"

#include <string>
#include <string_view>

namespace crepomante {
struct CharacterSheet;
struct NpcPersona;
}  // namespace crepomante

namespace crepomante::forms {

// Writes sheets as compact Markdown stat blocks, for pasting into a chat or notes; a blank line
// separates each block from the one before.
//
//   ### Efisio Barone · Brujah · Generazione 9
//   - **Atteggiamento** stringe la mano troppo forte · **Desiderio** cerca la chiave di una cripta
//   - **Nota** gli deve un favore dal 1994
//   - **Punti Sangue** 13 · **For / Dex / Cos** 3 2 4 · **Car / Pers / Asp** 1 2 2 · …
//   - Armi da Fuoco 0, Comb. C.a C. 3, Empatia 1, … Rissa 3
//   - **Discipline** Velocità 2, Potenza 1, Ascendente 1
//   - **Codice** `0123-4567-89ABC-A`
//
// Each line below the heading is a list item, so that every Markdown reader keeps the lines
// apart (plain lines would run into one paragraph) and chats that show Markdown as typed show
// short dashes. Only the filled discipline slots are listed; the name, the hook's parts, the note
// and the code line only when the character has them (the desktop program's characters have none).
//
// Every value is written so that it reads as typed and cannot change the block: Markdown's
// markup characters \ ` * _ [ ] < > # | ~ & $ get a backslash; a line end (CR, LF or CR LF)
// becomes one blank, so the heading stays one heading; any other control character but the tab
// becomes its visible Unicode picture (U+2400 to U+241F, U+2421 for DEL), and a C1 control
// U+FFFD; a byte that is not valid UTF-8 comes out as U+FFFD, as in the JSON form. The text
// form shows texts by the same rule (text/visible_text.h). In English the captions and the
// discipline names are English (forms/english_words.h).
class SheetMarkdownWriter {
public:
    explicit SheetMarkdownWriter(text::Language language = text::Language::Italian);

    // The sheet's block, with its line ends; valid until the next call.
    std::string_view write(const CharacterSheet& sheet, const NpcPersona& persona,
                           std::string_view code);

private:
    void appendValue(std::string_view text);

    text::Language language_;
    SheetCaptions captions_;
    std::string text_;
    std::string repaired_;
    bool first_ = true;
};

}  // namespace crepomante::forms
