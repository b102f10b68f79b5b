/*
 * Builds one string per record from the sheet's field table and the state's members, so tests can
 * compare a dump taken before a stage with one taken after it.
 */
#pragma once

// Readable dumps of the generator's records, so a failed comparison shows which field differs.

#include <string>

#include "generator/character_sheet.h"
#include "generator/generation_state.h"
#include "generator/sheet_vocabulary.h"

namespace crepomante::testing {

inline std::string describe(const CharacterSheet& s)
{
    std::string out;
    // Quotes make blanks visible, such as the one that ends a discipline name. A field added to
    // kSheetFields appears here without further change.
    for (const SheetField& field : kSheetFields)
        out.append(field.name).append("=\"").append(s.*field.text).append("\"\n");
    // The discipline arrays are walked separately, with the name and rating of a slot on one line
    // because they share an index.
    for (std::size_t k = 0; k < CharacterSheet::kDisciplineSlots; ++k) {
        out += "Labeld1(" + std::to_string(k) + ")=\"" + s.Labeld1[k] + "\" Labelg1(" +
               std::to_string(k) + ")=\"" + s.Labelg1[k] + "\"\n";
    }
    return out;
}

// Members are listed by hand, so a new one stays out of the dump until it is added here.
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
