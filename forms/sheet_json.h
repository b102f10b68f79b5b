#pragma once

#include "text/language.h"

#include <memory>
#include <string_view>

namespace crepomante {
struct CharacterSheet;
struct NpcPersona;
}  // namespace crepomante

namespace crepomante::forms {

// Writes sheets as JSON lines, one object per sheet, keys always in this order:
//   {"name":…,"clan":…,"generation":…,"bloodPoints":…,
//    "attributes":{"For","Dex","Cos","Car","Pers","Asp","Per","Int","Sag"},
//    "abilities":{"Armi da Fuoco","Comb. C.a C.","Empatia","Investigare","Nascondersi",
//                 "Occulto","Schivare","Sesto Senso","Rissa"},
//    "disciplines":[{"name":…,"rating":…} × 6],"manner":…,"want":…,"note":…,"code":…}
// The keys are the sheet vocabulary's, and the persona's around them: the name first, the hook
// ("manner", "want") after the disciplines, and the note after the hook only where the character
// has one, so that a line without a note is what it always was. Every value is the sheet's or the
// persona's text
// ("" for an empty field, and for all three persona keys of a character without a name),
// spelled as nlohmann's dump() spells it: \" \\ \b \f \n \r \t, other control characters as
// lowercase \u00xx, "/" and non-ASCII as they are; a byte that is not valid UTF-8 comes out as
// U+FFFD, so every line is valid JSON whatever the texts. The keys are the same in every language;
// in English the discipline names are English (forms/english_words.h).
class SheetJsonWriter {
public:
    explicit SheetJsonWriter(text::Language language = text::Language::Italian);
    ~SheetJsonWriter();
    SheetJsonWriter(const SheetJsonWriter&) = delete;
    SheetJsonWriter& operator=(const SheetJsonWriter&) = delete;

    // The sheet as one line, with its line end; valid until the next call. The "code" key is
    // left out when the code is empty.
    std::string_view write(const CharacterSheet& sheet, const NpcPersona& persona,
                           std::string_view code);

private:
    struct Parts;
    text::Language language_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace crepomante::forms
