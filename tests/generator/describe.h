#pragma once

// Readable dumps of the generator's records, so a failed comparison shows which field differs.

#include <string>

#include "generator/character_sheet.h"
#include "generator/generation_state.h"

namespace crepomante::testing {

inline std::string describe(const CharacterSheet& s)
{
    std::string out;
    auto add = [&out](const char* name, const std::string& value) {
        out += name;
        out += "=\"" + value + "\"\n";
    };
    add("Clanlabel", s.Clanlabel);
    add("Genelabel", s.Genelabel);
    add("Label27", s.Label27);
    add("Label78", s.Label78), add("Label79", s.Label79), add("Label80", s.Label80);
    add("Label88", s.Label88), add("Label89", s.Label89), add("Label90", s.Label90);
    add("Label68", s.Label68), add("Label69", s.Label69), add("Label70", s.Label70);
    add("Labelfuoco", s.Labelfuoco), add("Labelcac", s.Labelcac), add("Labelem", s.Labelem);
    add("Labelinv", s.Labelinv), add("Labelnas", s.Labelnas), add("Labelocc", s.Labelocc);
    add("Labelsch", s.Labelsch), add("Labelss", s.Labelss), add("Labelriss", s.Labelriss);
    for (std::size_t k = 0; k < CharacterSheet::kDisciplineSlots; ++k) {
        out += "Labeld1(" + std::to_string(k) + ")=\"" + s.Labeld1[k] + "\" Labelg1(" +
               std::to_string(k) + ")=\"" + s.Labelg1[k] + "\"\n";
    }
    return out;
}

inline std::string describe(const GenerationState& s)
{
    auto triple = [](const std::array<std::int16_t, 3>& t) {
        return std::to_string(t[0]) + "," + std::to_string(t[1]) + "," + std::to_string(t[2]);
    };
    std::string out =
        "bandIndex=" + std::to_string(s.bandIndex) + " counter=" + std::to_string(s.counter) +
        " disciplineCap=" + std::to_string(s.disciplineCap) + " work=" + std::to_string(s.work) +
        " primary=" + triple(s.primaryTriple) + " secondary=" + triple(s.secondaryTriple) +
        " tertiary=" + triple(s.tertiaryTriple) + " retryFlag=" + (s.retryFlag ? "true" : "false") +
        " names=";
    for (const std::string& name : s.disciplineNames)
        out += "\"" + name + "\"";
    return out;
}

}  // namespace crepomante::testing
