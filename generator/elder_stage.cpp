/*
 * Adds bonuses to the numbers the clan stage has just written, so it must run after it, and a
 * second call would add again. One percentage draw gates everything, a coin picks the attribute
 * pattern, then each rating gets its own draw.
 */
#include "generator/elder_stage.h"

#include <string>

#include "generator/character_sheet.h"
#include "generator/draw_forms.h"
#include "generator/generation_state.h"
#include "generator/number_text.h"

namespace crepomante {

namespace {

// Gives 0 to 100 inclusive, 101 values, so a "below 70" test passes for 70 of them.
std::int16_t percentageDraw(RandomSource& random, Clock& clock)
{
    reseedFromClock(random, clock);
    return static_cast<std::int16_t>(scaledDraw(random, 101, 0));
}

}  // namespace

void runElderStage(std::int16_t ratingBonusThreshold, CharacterSheet& sheet, GenerationState& state,
                   RandomSource& random, Clock& clock)
{
    // Compared as text: "05" or " 5" gets no bonus, though readNumber reads both as 5.
    if (sheet.Genelabel != "5" && sheet.Genelabel != "6")
        return;

    state.work = percentageDraw(random, clock);
    if (state.work >= 70)
        return;

    reseedFromClock(random, clock);
    state.work = static_cast<std::int16_t>(scaledDraw(random, 2, 0));
    if (state.work == 1) {
        addToField(sheet.Label78, 2);  // For
        addToField(sheet.Label70, 1);  // Sag
        addToField(sheet.Label89, 1);  // Pers
    } else {
        addToField(sheet.Label79, 1);  // Dex
        addToField(sheet.Label68, 2);  // Per
        addToField(sheet.Label89, 1);  // Pers
        addToField(sheet.Label80, 1);  // Cos
    }

    // work held the coin until here; reusing it as the index is fine only because the pattern is
    // already applied.
    for (state.work = 0; state.work <= 2; ++state.work) {
        state.bandIndex = percentageDraw(random, clock);
        // With a threshold of 55, draws 0 to 54 raise the rating.
        if (state.bandIndex < ratingBonusThreshold) {
            addToField(sheet.Labelg1[static_cast<std::size_t>(state.work)], 1);
        }
    }
}

}  // namespace crepomante
