#pragma once

#include <cstdint>

namespace crepomante {

struct CharacterSheet;
struct GenerationState;
class RandomSource;
class Clock;

// The elder stage, for a Genelabel of exactly "5" or "6" (else it draws and writes nothing):
// with a percentage draw below 70, adds one of two fixed attribute patterns, then raises each
// rating of slots 0 to 2 by one when its own percentage draw (kept in bandIndex) is below
// ratingBonusThreshold. Uses work as scratch and leaves it at 3 after the slot loop.
void runElderStage(std::int16_t ratingBonusThreshold, CharacterSheet& sheet, GenerationState& state,
                   RandomSource& random, Clock& clock);

}  // namespace crepomante
