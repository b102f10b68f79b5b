#include "generator/generate_sheet.h"

#include "generator/band_stage.h"
#include "generator/character_sheet.h"
#include "generator/clan_stage.h"
#include "generator/discipline_names.h"
#include "generator/elder_stage.h"
#include "generator/generation_state.h"
#include "generator/number_text.h"

namespace crepomante {

void generateSheet(const GenerationInputs& inputs, CharacterSheet& sheet, GenerationState& state,
                   RandomSource& random, Clock& clock) {
    sheet.Clanlabel.assign(inputs.clanText);
    sheet.Genelabel.assign(inputs.generationText);
    for (std::size_t i = 0; i < kDisciplineNames.size(); ++i) {
        // Rewriting a name that is already in place would change nothing but the run's cost.
        if (state.disciplineNames[i] != kDisciplineNames[i]) {
            state.disciplineNames[i].assign(kDisciplineNames[i]);
        }
    }

    runBandStage(readNumber(sheet.Genelabel), sheet, state, random, clock);
    const bool clanMatched = runClanStage(sheet, state, random, clock);
    // Without a clan written in this run the elder bonus would pile onto older values run after
    // run, so it needs one.
    if (clanMatched) runElderStage(inputs.ratingBonusThreshold, sheet, state, random, clock);
}

}  // namespace crepomante
