#include "generator/random_source.h"

#include <cmath>

#include "generator/generation_state.h"

namespace crepomante {

int scaledDraw(RandomSource& random, int n, int k) {
    const double r = random.next();
    return static_cast<int>(std::floor(r * n + k));
}

int budgetDraw(RandomSource& random, std::int16_t budget) {
    const double r = random.next();
    return static_cast<int>(std::floor(static_cast<double>(budget) * r + 1.0));
}

std::int16_t drawUntil(RandomSource& random, GenerationState& state, std::int16_t& slot,
                       std::int16_t budget, int lo, int hi) {
    state.retryFlag = true;
    while (state.retryFlag) {
        // Every rejected draw is stored too: the slot always shows the latest one.
        slot = static_cast<std::int16_t>(budgetDraw(random, budget));
        if (lo <= slot && slot <= hi) state.retryFlag = false;
    }
    return slot;
}

}  // namespace crepomante
