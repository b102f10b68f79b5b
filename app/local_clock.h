#pragma once

#include <ctime>

#include "generator/clock.h"

namespace crepomante {

// The local time of day from the system's real-time clock. A reading costs one clock_gettime and
// a subtraction: the UTC offset is looked up only when a reading leaves the quarter hour (in UTC)
// of the last lookup, or passes local midnight, so a change of daylight-saving time, which falls
// on a quarter hour, is followed.
class LocalClock final : public Clock {
public:
    using TimeSource = std::timespec (*)();  // the UTC time since the epoch

    LocalClock() = default;  // reads CLOCK_REALTIME
    explicit LocalClock(TimeSource now)
        : now_(now)
    {}

    // Seconds since local midnight, with fraction, in [0, 86400).
    float secondsSinceMidnight() override;

private:
    void refreshOffset(std::time_t utcSeconds);

    TimeSource now_ = nullptr;
    std::time_t dayStart_ = 0;         // UTC second of the local midnight that began the day
    std::time_t offsetValidFrom_ = 0;  // dayStart_ holds for readings in [from, until)
    std::time_t offsetValidUntil_ = 0;
};

}  // namespace crepomante
