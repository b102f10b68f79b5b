#pragma once

// A clock stopped at one reading, for every test program. Plain C++: usable from any test
// framework.

#include <cstddef>

#include "generator/clock.h"

namespace crepomante::testing {

// Reads the same seconds since midnight every time; counts how often it is read.
class FixedClock final : public Clock {
public:
    explicit FixedClock(float seconds = 43210.5f)
        : seconds_(seconds)
    {}
    float secondsSinceMidnight() override
    {
        ++readings_;
        return seconds_;
    }
    std::size_t readings() const { return readings_; }

private:
    float seconds_;
    std::size_t readings_ = 0;
};

}  // namespace crepomante::testing
