#include "app/local_clock.h"

#include <ctime>

#include <algorithm>

namespace crepomante {

namespace {

constexpr std::time_t kQuarterHour = 15 * 60;
constexpr std::time_t kDay = 24 * 60 * 60;

std::time_t floorTo(std::time_t seconds, std::time_t unit)
{
    const std::time_t rest = seconds % unit;
    return seconds - (rest < 0 ? rest + unit : rest);
}

}  // namespace

float LocalClock::secondsSinceMidnight()
{
    std::timespec now;
    if (now_ != nullptr) {
        now = now_();
    } else {
        clock_gettime(CLOCK_REALTIME, &now);
    }
    if (now.tv_sec >= offsetValidUntil_ || now.tv_sec < offsetValidFrom_)
        refreshOffset(now.tv_sec);

    // One integer count of nanoseconds and one conversion: the shortest chain from the reading to
    // the reseed that waits for it.
    const long long nanoseconds =
        static_cast<long long>(now.tv_sec - dayStart_) * 1'000'000'000LL + now.tv_nsec;
    return static_cast<float>(nanoseconds) * 1e-9f;
}

void LocalClock::refreshOffset(std::time_t utcSeconds)
{
    // tzset picks up a changed time zone; localtime_r alone need not.
    tzset();
    std::tm local{};
    localtime_r(&utcSeconds, &local);
    const std::time_t localSeconds = utcSeconds + local.tm_gmtoff;
    dayStart_ = floorTo(localSeconds, kDay) - local.tm_gmtoff;
    // An offset that is no multiple of a quarter hour puts midnight inside a quarter hour.
    const std::time_t quarterStart = floorTo(utcSeconds, kQuarterHour);
    offsetValidFrom_ = std::max(quarterStart, dayStart_);
    offsetValidUntil_ = std::min(quarterStart + kQuarterHour, dayStart_ + kDay);
}

}  // namespace crepomante
