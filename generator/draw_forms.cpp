#include "generator/random_source.h"

#include "generator/generation_state.h"

namespace crepomante {

namespace {

// Int(x), the greatest whole number not above x. Every draw of a run has x >= 0, where a plain
// truncation is the whole part: the draw that follows a reseed waits on this, so it is kept short.
int wholePart(double x) {
    const int truncated = static_cast<int>(x);
    if (x >= 0) return truncated;
    return truncated - (x < truncated ? 1 : 0);
}

}  // namespace

int scaledDraw(RandomSource& random, int n, int k) {
    const double r = random.next();
    return wholePart(r * n + k);
}

int budgetDraw(RandomSource& random, std::int16_t budget) {
    const double r = random.next();
    return wholePart(static_cast<double>(budget) * r + 1.0);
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
