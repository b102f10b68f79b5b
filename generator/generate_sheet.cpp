#include "generator/generate_sheet.h"

#include <cstring>
#include <string_view>
#include <utility>

#include "generator/band_stage.h"
#include "generator/character_sheet.h"
#include "generator/clan_stage.h"
#include "generator/discipline_names.h"
#include "generator/elder_stage.h"
#include "generator/generation_state.h"
#include "generator/number_text.h"

namespace crepomante {

namespace {

// Rewriting a name that is already in place would change nothing but the run's cost; one name
// at a time with its length known when compiling, so each check is a couple of instructions.
template <std::size_t I>
void rebuildDisciplineName(GenerationState& state)
{
    constexpr std::string_view name = kDisciplineNames[I];
    std::string& slot = state.disciplineNames[I];
    if (slot.size() != name.size() || std::memcmp(slot.data(), name.data(), name.size()) != 0) {
        slot.assign(name);
    }
}

template <std::size_t... I>
void rebuildDisciplineNames(GenerationState& state, std::index_sequence<I...>)
{
    (rebuildDisciplineName<I>(state), ...);
}

}  // namespace

void generateSheet(const GenerationInputs& inputs, CharacterSheet& sheet, GenerationState& state,
                   RandomSource& random, Clock& clock)
{
    sheet.Clanlabel.assign(inputs.clanText);
    sheet.Genelabel.assign(inputs.generationText);
    rebuildDisciplineNames(state, std::make_index_sequence<kDisciplineNames.size()>{});

    runBandStage(readNumber(sheet.Genelabel), sheet, state, random, clock);
    const bool clanMatched = runClanStage(sheet, state, random, clock);
    // Without a clan written in this run the elder bonus would pile onto older values run after
    // run, so it needs one.
    if (clanMatched)
        runElderStage(inputs.ratingBonusThreshold, sheet, state, random, clock);
}

}  // namespace crepomante
