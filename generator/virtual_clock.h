#pragma once

#include <cstdint>

#include "generator/clock.h"

namespace crepomante {

// A clock that runs on its own time: it starts at a given time of day and moves on by a fixed
// step at every reading, as the system's clock moves on between the readings of one run. Runs
// that read it in the same order see the same times, on any machine.
class VirtualClock final : public Clock {
public:
    static constexpr std::int64_t kDayNanoseconds = 86'400'000'000'000;

    // start is taken modulo one day; step should be well under a second.
    VirtualClock(std::uint64_t startNanoseconds, std::int64_t stepNanoseconds);

    // Seconds since midnight, with fraction, in [0, 86400): the time after one more step.
    float secondsSinceMidnight() override;

private:
    std::int64_t now_;  // nanoseconds since midnight
    std::int64_t step_;
};

}  // namespace crepomante
