#pragma once

#include "generator/clock.h"
#include "generator/random_source.h"

namespace crepomante {

// The reseed that begins most steps of a run: the clock's reading mixed into the generator.
inline void reseedFromClock(RandomSource& random, Clock& clock)
{
    random.reseed(clock.secondsSinceMidnight());
}

}  // namespace crepomante
