#pragma once

#include "codes/persona_roll.h"
#include "generator/character_sheet.h"
#include "generator/npc_persona.h"
#include "roll/roll_plan.h"
#include "text/language.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace crepomante::roll {

// What a run did, once it has ended.
struct RunReport {
    long characters = 0;      // the visitor took them all
    bool notedNames = false;  // notes gave some character its name, hook or note
    // For each setting, the text that the first character whose code's part names no offered
    // value took, when one did: in a code run, that part's one text.
    std::optional<std::string> unofferedClan{};
    std::optional<std::string> unofferedGeneration{};
};

// One character, as the run hands it over: its sheet, its name and hook, its code in its grouped
// form, and the plan's character it was rolled from. true takes it and asks for the next.
using CharacterVisitor =
    std::function<bool(const CharacterSheet& sheet, const NpcPersona& persona,
                       std::string_view code, const PlannedCharacter& character)>;

// Rolls every character of the plan, in its order: the sheet from the character's seed and
// setting texts, the name and hook as its code and its notes give them (rollPersonaOf, the hook
// in language), and its grouped code; each goes to visit as soon as it is rolled, so that a
// run's characters never sit in memory together. The run ends at the plan's end, at its problem
// (plan.problem() then says it), or at the first character that visit did not take.
RunReport runCharacters(RollPlan& plan, const codes::NameSource& names, text::Language language,
                        const CharacterVisitor& visit);

}  // namespace crepomante::roll
