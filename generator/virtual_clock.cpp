#include "generator/virtual_clock.h"

#include <cmath>

namespace crepomante {

VirtualClock::VirtualClock(std::uint64_t startNanoseconds, std::int64_t stepNanoseconds)
    : now_(static_cast<std::int64_t>(startNanoseconds % kDayNanoseconds))
    , step_(stepNanoseconds)
{}

float VirtualClock::secondsSinceMidnight()
{
    now_ += step_;
    if (now_ >= kDayNanoseconds)
        now_ -= kDayNanoseconds;
    // The same conversion as the local clock's; the last nanoseconds of a day would round up to
    // 86400 itself, which is past the end of the day.
    constexpr float kDaySeconds = 86400.0f;
    const float seconds = static_cast<float>(now_) * 1e-9f;
    return seconds < kDaySeconds ? seconds : std::nextafter(kDaySeconds, 0.0f);
}

}  // namespace crepomante
