#pragma once

#include <cstdint>

#include "generator/clock.h"
#include "generator/random_source.h"

namespace crepomante {

// The reseed that begins most steps of a run: the clock's reading mixed into the generator.
inline void reseedFromClock(RandomSource& random, Clock& clock)
{
    random.reseed(clock.secondsSinceMidnight());
}

namespace draw_detail {
// Int(x), the greatest whole number not above x. Every draw of a run has x >= 0, where a plain
// truncation is the whole part.
inline int wholePart(double x)
{
    const int truncated = static_cast<int>(x);
    if (x >= 0)
        return truncated;
    return truncated - (x < truncated ? 1 : 0);
}
}  // namespace draw_detail

// Int(r * n + k): a whole number from k to k + n - 1, each equally likely.
// (Defined here so that a run's constant n and k fold into the draw: it is on the hot path.)
inline int scaledDraw(RandomSource& random, int n, int k)
{
    const double r = random.next();
    return draw_detail::wholePart(r * n + k);
}

// Int(b * r + 1): a whole number from 1 to b for b >= 1, and 1 for b = 0.
inline int budgetDraw(RandomSource& random, std::int16_t budget)
{
    const double r = random.next();
    return draw_detail::wholePart(static_cast<double>(budget) * r + 1.0);
}

struct GenerationState;

// Draws budgetDraw(budget) into slot until lo <= value <= hi, with no reseed between draws; raises
// state.retryFlag while it runs and leaves it lowered. Ends as long as lo <= budget.
std::int16_t drawUntil(RandomSource& random, GenerationState& state, std::int16_t& slot,
                       std::int16_t budget, int lo, int hi);

}  // namespace crepomante
