/*
 * Rebuilds a sheet from its two setting texts and a seed: one stream feeds both the random source
 * and the virtual clock.
 */
#include "codes/seeded_roll.h"

#include "codes/seed_mixing.h"

#include "generator/character_sheet.h"
#include "generator/generate_sheet.h"
#include "generator/generation_state.h"
#include "generator/virtual_clock.h"
#include "generator/xoshiro_random_source.h"

namespace crepomante::codes {

CharacterSheet rollSeededCharacter(std::string_view clanText, std::string_view generationText,
                                   std::uint64_t seed)
{
    SplitMix64 stream(seed);
    // Braces evaluate the four calls from left to right, which keeps the state the same for a
    // seed.
    const XoshiroRandomSource::State state{
        stream.next(), stream.next(), stream.next(),
        stream.next()};  // never all zero: four outputs of a bijection
    VirtualClock clock(stream.next(), kClockStepNanoseconds);
    // The lambda holds stream by reference and continues after the clock's fifth output.
    XoshiroRandomSource random =
        XoshiroRandomSource::fromState(state, [&stream] { return stream.next(); });

    CharacterSheet sheet;
    GenerationState work;
    const GenerationInputs inputs{clanText, generationText, kLoadRatingBonusThreshold};
    generateSheet(inputs, sheet, work, random, clock);
    return sheet;
}

}  // namespace crepomante::codes
