#pragma once

#include <memory>
#include <string_view>

namespace crepomante {
struct CharacterSheet;
}

namespace crepomante::forms {

// Writes sheets as JSON lines, one object per sheet, keys always in this order:
//   {"clan":…,"generation":…,"bloodPoints":…,
//    "attributes":{"For","Dex","Cos","Car","Pers","Asp","Per","Int","Sag"},
//    "abilities":{"Armi da Fuoco","Comb. C.a C.","Empatia","Investigare","Nascondersi",
//                 "Occulto","Schivare","Sesto Senso","Rissa"},
//    "disciplines":[{"name":…,"rating":…} × 6],"code":…}
// The keys are the sheet vocabulary's. Every value is the sheet's text ("" for an empty field),
// spelled as nlohmann's dump() spells it: \" \\ \b \f \n \r \t, other control characters as
// lowercase \u00xx, "/" and non-ASCII as they are; a byte that is not valid UTF-8 comes out as
// U+FFFD, so every line is valid JSON whatever the texts.
class SheetJsonWriter {
public:
    SheetJsonWriter();
    ~SheetJsonWriter();
    SheetJsonWriter(const SheetJsonWriter&) = delete;
    SheetJsonWriter& operator=(const SheetJsonWriter&) = delete;

    // The sheet as one line, with its line end; valid until the next call. The "code" key is
    // left out when the code is empty.
    std::string_view write(const CharacterSheet& sheet, std::string_view code);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace crepomante::forms
