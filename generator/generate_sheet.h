#pragma once

#include <cstdint>
#include <string_view>

namespace crepomante {

struct CharacterSheet;
struct GenerationState;
class RandomSource;
class Clock;

// The elder stage's rating-bonus bound, set by the entry point of a run.
inline constexpr std::int16_t kLoadRatingBonusThreshold = 55;        // the sheet screen's creation
inline constexpr std::int16_t kRegenerateRatingBonusThreshold = 65;  // "Ri&genera"

// The settings as they stand when a run starts; both texts are copied into the sheet unchanged.
struct GenerationInputs {
    std::string_view clanText;
    std::string_view generationText;
    std::int16_t ratingBonusThreshold = kLoadRatingBonusThreshold;
};

// One run of character generation on an existing sheet and state: copies the two texts, rebuilds
// the discipline names, then runs the band, clan and elder stages. It clears nothing: every field
// the run does not write keeps what it held before.
void generateSheet(const GenerationInputs& inputs, CharacterSheet& sheet, GenerationState& state,
                   RandomSource& random, Clock& clock);

}  // namespace crepomante
