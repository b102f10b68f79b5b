#pragma once

#include <array>
#include <string>

namespace crepomante {

// The generated character, held as the texts of the sheet screen's value labels. Each field bears
// the name of its label; the generator writes every value exactly as the label shows it (a whole
// number as its plain decimal digits) and reads some back as numbers. A new sheet is all empty.
struct CharacterSheet {
    std::string Clanlabel;  // "Clan": the settings' clan text, unchanged
    std::string Genelabel;  // "Generazione": the settings' generation text, unchanged
    std::string Label27;    // "Punti Sangue": blood points

    // Attribute rows, each in the order its caption names them.
    std::string Label78, Label79, Label80;  // physical: For / Dex / Cos
    std::string Label88, Label89, Label90;  // social:   Car / Pers / Asp
    std::string Label68, Label69, Label70;  // mental:   Per / Int / Sag

    // Abilities, in the order they are drawn.
    std::string Labelfuoco;  // "Armi da Fuoco"
    std::string Labelcac;    // "Comb. C.a C."
    std::string Labelem;     // "Empatia"
    std::string Labelinv;    // "Investigare"
    std::string Labelnas;    // "Nascondersi"
    std::string Labelocc;    // "Occulto"
    std::string Labelsch;    // "Schivare"
    std::string Labelss;     // "Sesto Senso"
    std::string Labelriss;   // "Rissa"

    static constexpr std::size_t kDisciplineSlots = 6;
    std::array<std::string, kDisciplineSlots> Labeld1;  // discipline names, slots 0 to 5
    std::array<std::string, kDisciplineSlots> Labelg1;  // their ratings

    bool operator==(const CharacterSheet&) const = default;
};

}  // namespace crepomante
