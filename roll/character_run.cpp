/*
 * Drives a roll plan to its end, building each planned character from its seed, setting texts and
 * code, and handing it to the visitor while a report gathers what the run met.
 */
#include "roll/character_run.h"

#include "codes/character_code.h"
#include "codes/seeded_roll.h"

namespace crepomante::roll {

RunReport runCharacters(RollPlan& plan, const codes::NameSource& names, text::Language language,
                        const CharacterVisitor& visit)
{
    RunReport report;
    NpcPersona persona;  // one for the run, so that its strings keep their room
    while (const std::optional<PlannedCharacter> character = plan.next()) {
        const CharacterSheet sheet = codes::rollSeededCharacter(
            character->clanText, character->generationText, character->code.seed);
        if (rollPersonaOf(*character, names, persona, language))
            report.notedNames = true;
        if (character->code.clan == codes::kUnofferedClan && !report.unofferedClan)
            report.unofferedClan.emplace(character->clanText);
        if (character->code.generation == codes::kUnofferedGeneration &&
            !report.unofferedGeneration)
            report.unofferedGeneration.emplace(character->generationText);
        // The report's notes and unoffered texts are set before this call, so they also cover a
        // character that visit refuses; the count leaves it out, so refusing the third gives 2.
        if (!visit(sheet, persona, codes::textOf(codes::groupedCode(character->code)), *character))
            break;
        ++report.characters;
    }
    return report;
}

}  // namespace crepomante::roll
