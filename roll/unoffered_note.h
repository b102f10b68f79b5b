#pragma once

#include "roll/roll_request.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace crepomante::roll {

// The distinct texts of a setting that are not offered, in the order first given: the first few,
// to name, and how many there are.
struct DistinctTexts {
    static constexpr std::size_t kNamed = 5;
    std::vector<std::string_view> named;
    std::size_t count = 0;
};

// A note for when a setting text is none of those the settings screen offers: the generator
// accepts any text, but such sheets stay partly empty. It refers to the request's texts.
struct UnofferedNote {
    DistinctTexts clans;
    DistinctTexts generations;
    bool oneSheet = false;  // the run rolls one character, known before it starts
};

// The note, or nothing when every text is offered. One pass with a set, since a command line
// may hold tens of thousands of texts.
std::optional<UnofferedNote> unofferedNote(const RollRequest& request);

}  // namespace crepomante::roll
