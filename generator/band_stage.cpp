/*
 * Turns a generation number into the part of a character that depends on it: blood points, a band
 * index, a discipline cap, three attribute triples and nine abilities. The band is looked up
 * first, and its row in the table then supplies the rules for the draws that follow. Triples go
 * into the GenerationState and not onto the sheet, because the clan stage decides later which row
 * each one fills, so this stage has to run before that one. All draws share one random source, so
 * their order and the reseeds between them are part of the result.
 */
#include "generator/band_stage.h"

#include <string>

#include "generator/character_sheet.h"
#include "generator/draw_forms.h"
#include "generator/generation_state.h"
#include "generator/number_text.h"

namespace crepomante {

namespace {

struct AbilityField {
    std::string CharacterSheet::*field;
    bool seedless;  // reseeded without a value instead of with the clock
};

// The order here is the order of the draws; moving an entry changes which values the abilities
// get.
constexpr std::array<AbilityField, 9> kAbilityFields{{
    {&CharacterSheet::Labelfuoco, false},
    {&CharacterSheet::Labelcac, false},
    {&CharacterSheet::Labelem, false},
    {&CharacterSheet::Labelinv, false},
    {&CharacterSheet::Labelnas, false},
    {&CharacterSheet::Labelocc, true},
    {&CharacterSheet::Labelsch, false},
    {&CharacterSheet::Labelss, false},
    {&CharacterSheet::Labelriss, true},
}};

std::int16_t toField(int value)
{
    return static_cast<std::int16_t>(value);
}

// One reseed serves all three values. With a budget of 7 and a first value of 3, the second is
// drawn against 4; if it comes out as 2, the third is drawn against the remaining 2.
void drawBudgetedTriple(const TripleRule& rule, std::array<std::int16_t, 3>& triple,
                        GenerationState& state, RandomSource& random, Clock& clock)
{
    reseedFromClock(random, clock);
    triple[0] = toField(scaledDraw(random, rule.n, rule.k));
    state.work = toField(rule.budget - triple[0]);
    if (rule.secondLo != 0) {
        drawUntil(random, state, triple[1], state.work, rule.secondLo, rule.secondHi);
    } else {
        triple[1] = toField(budgetDraw(random, state.work));
    }
    state.work = toField(rule.budget - triple[0] - triple[1]);
    // With a budget of 10, values 3 and 4 leave 3, which fits; 5 and 4 leave 1, so a rule with the
    // fallback ignores the remainder.
    const bool budgetFits = state.work >= 3 && state.work <= 5;
    if (rule.budgetOrFallback && !budgetFits) {
        triple[2] = toField(scaledDraw(random, 4, 2));
    } else {
        triple[2] = toField(budgetDraw(random, state.work));
    }
}

void drawTriple(const TripleRule& rule, std::array<std::int16_t, 3>& triple, GenerationState& state,
                RandomSource& random, Clock& clock)
{
    switch (rule.kind) {
    case TripleRule::Kind::Budgeted: drawBudgetedTriple(rule, triple, state, random, clock); break;
    case TripleRule::Kind::Pattern:
        reseedFromClock(random, clock);
        state.work = toField(scaledDraw(random, rule.n, rule.k));
        // The draw is used directly as an index, so a pattern rule's n and k must keep it within 0
        // to 2.
        triple = kPatternTriples[static_cast<std::size_t>(state.work)];
        break;
    case TripleRule::Kind::EachValue:
        for (std::int16_t& value : triple) {
            reseedFromClock(random, clock);
            value = toField(scaledDraw(random, rule.n, rule.k));
        }
        break;
    }
}

}  // namespace

const GenerationBand* findGenerationBand(std::optional<double> generation)
{
    if (!generation)
        return nullptr;
    for (const GenerationBand& band : kGenerationBands) {
        // The comparison is exact: 13 matches the first band, 13.5 matches none.
        if (*generation == band.generations[0] || *generation == band.generations[1])
            return &band;
    }
    return nullptr;
}

const GenerationBand* runBandStage(std::optional<double> generation, CharacterSheet& sheet,
                                   GenerationState& state, RandomSource& random, Clock& clock)
{
    const GenerationBand* band = findGenerationBand(generation);
    // Leaving before the first write keeps the sheet and state as they were.
    if (band == nullptr)
        return nullptr;

    sheet.Label27.assign(band->bloodPoints);
    state.bandIndex = band->bandIndex;
    state.disciplineCap = band->disciplineCap;

    drawTriple(band->triples[0], state.primaryTriple, state, random, clock);
    drawTriple(band->triples[1], state.secondaryTriple, state, random, clock);
    drawTriple(band->triples[2], state.tertiaryTriple, state, random, clock);

    for (const AbilityField& ability : kAbilityFields) {
        if (ability.seedless) {
            random.reseed();
        } else {
            reseedFromClock(random, clock);
        }
        writeWholeNumber(sheet.*ability.field, scaledDraw(random, band->abilityN, band->abilityK));
    }
    return band;
}

}  // namespace crepomante
