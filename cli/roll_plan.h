#pragma once

#include "cli/roll_options.h"
#include "codes/character_code.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace crepomante::cli {

// One character of a run: its setting texts and its code, whose seed rolls it.
struct PlannedCharacter {
    std::string_view clanText;
    std::string_view generationText;
    codes::CharacterCode code;
};

// Which character comes where in a run. A batch's character k has the seed characterSeed(batch
// seed, k) and takes the clan and the generation that pickOf gives from that seed; its code
// records the picked texts' places in the lists. A run of codes takes each code as it is. The
// options must outlive the plan.
class RollPlan {
public:
    RollPlan(const RollOptions& options, std::uint64_t batchSeed);

    long size() const { return options_.characters(); }
    PlannedCharacter at(long k) const;

private:
    const RollOptions& options_;
    std::uint64_t batchSeed_;
    std::vector<unsigned> clanParts_;  // the code's part for each given text
    std::vector<unsigned> generationParts_;
};

}  // namespace crepomante::cli
