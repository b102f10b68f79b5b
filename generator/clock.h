#pragma once

namespace crepomante {

// The local time of day in seconds since midnight, with its fraction. The generation run reseeds
// from it before most draws, so a reading must be cheap.
class Clock {
public:
    virtual ~Clock() = default;
    virtual float secondsSinceMidnight() = 0;
};

}  // namespace crepomante
