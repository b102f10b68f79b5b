#pragma once

#include "cli/roll_options.h"
#include "codes/character_code.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crepomante::cli {

class CodeText;

// One character of a run: its setting texts and its code, whose seed rolls it.
struct PlannedCharacter {
    std::string_view clanText;
    std::string_view generationText;
    codes::CharacterCode code;
};

// Which character comes where in a run, one after the other. A batch's character k has the seed
// characterSeed(batch seed, k) and takes the clan and the generation that pickOf gives from that
// seed; its code records the picked texts' places in the lists. A run of codes takes each code
// as it is, from the options or from a --codes text as it is read. The options and the text must
// outlive the plan.
class RollPlan {
public:
    RollPlan(const RollOptions& options, std::uint64_t batchSeed, CodeText* codeText = nullptr);

    // How many characters the run has; nothing for a --codes text, which tells only at its end.
    std::optional<long> size() const;

    // The next character, or nothing at the end of the run, or at a problem of the --codes text
    // (problem() then says what, in one line).
    std::optional<PlannedCharacter> next();
    const std::string& problem() const { return problem_; }

private:
    PlannedCharacter ofCode(const codes::CharacterCode& code) const;

    const RollOptions& options_;
    std::uint64_t batchSeed_;
    CodeText* codeText_;
    long next_ = 0;
    std::vector<unsigned> clanParts_;  // the code's part for each given text
    std::vector<unsigned> generationParts_;
    std::string problem_;
};

}  // namespace crepomante::cli
