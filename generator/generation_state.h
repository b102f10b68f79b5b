#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace crepomante {

// The sheet screen's work variables. They live as long as the sheet and carry over from one run
// to the next; several are reused by the stages for unrelated purposes, which later runs can see.
struct GenerationState {
    std::int16_t bandIndex = 0;      // band stage's index; the elder stage's last percentage draw
    std::int16_t counter = 0;        // loop counter and last drawn discipline index
    std::int16_t disciplineCap = 0;  // highest rating a discipline draw can give
    std::array<std::string, 10> disciplineNames{};  // rebuilt at the start of every run
    std::int16_t work = 0;                          // scratch shared by all stages
    std::array<std::int16_t, 3> primaryTriple{};
    std::array<std::int16_t, 3> secondaryTriple{};
    std::array<std::int16_t, 3> tertiaryTriple{};
    bool retryFlag = false;  // raised while a draw-until loop runs

    bool operator==(const GenerationState&) const = default;
};

}  // namespace crepomante
