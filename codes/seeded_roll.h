#pragma once

#include <cstdint>
#include <string_view>

namespace crepomante {
struct CharacterSheet;
}

namespace crepomante::codes {

// The time between two readings of the roller's clock: about what a reading and the draws around
// it take on the real clock.
inline constexpr std::int64_t kClockStepNanoseconds = 64;

// Rolls the character that the seed fixes, as the sheet screen's first run rolls it: on a new,
// empty sheet with its work state at the start values, threshold 55. Everything random comes
// from one splitmix64 stream from the seed: its first four outputs are the state of the random
// source, the fifth the clock's time of day at the start (modulo one day), and each later one
// the value that a reseed without a value mixes in. The same seed and texts give the same sheet
// on every machine.
CharacterSheet rollSeededCharacter(std::string_view clanText, std::string_view generationText,
                                   std::uint64_t seed);

}  // namespace crepomante::codes
