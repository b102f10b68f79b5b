#pragma once

#include <cstdint>

namespace crepomante {

// The program's one source of randomness.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A single-precision value r with 0 <= r < 1, uniformly distributed.
    virtual float next() = 0;

    // Mixes the seed into the state it finds: reseeding twice with the same value does not
    // repeat the output that followed the first reseed.
    virtual void reseed(float seed) = 0;

    // Seeds the generator from the system clock.
    virtual void reseed() = 0;
};

// Int(r * n + k): a whole number from k to k + n - 1, each equally likely.
int scaledDraw(RandomSource& random, int n, int k);

// Int(b * r + 1): a whole number from 1 to b for b >= 1, and 1 for b = 0.
int budgetDraw(RandomSource& random, std::int16_t budget);

struct GenerationState;

// Draws budgetDraw(budget) into slot until lo <= value <= hi, with no reseed between draws; raises
// state.retryFlag while it runs and leaves it lowered. Ends as long as lo <= budget.
std::int16_t drawUntil(RandomSource& random, GenerationState& state, std::int16_t& slot,
                       std::int16_t budget, int lo, int hi);

}  // namespace crepomante
