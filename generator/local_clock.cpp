/*
 * Gives the local time of day from the system clock or a supplied time source. The UTC offset is
 * cached per quarter hour, so most readings need only arithmetic.
 */
#include "generator/local_clock.h"

#include <time.h>

namespace crepomante {

namespace {

constexpr std::time_t kQuarterHour = 15 * 60;
constexpr long long kDay = 24 * 60 * 60;

// Rounds down below zero as well, where % leaves a negative rest: -1 with unit 900 gives -900.
std::time_t floorTo(std::time_t seconds, std::time_t unit) {
    const std::time_t rest = seconds % unit;
    return seconds - (rest < 0 ? rest + unit : rest);
}

}  // namespace

float LocalClock::secondsSinceMidnight() {
    std::timespec now;
    if (now_ != nullptr) {
        now = now_();
    } else {
        clock_gettime(CLOCK_REALTIME, &now);
    }
    // The lower bound catches a clock set back.
    if (now.tv_sec >= offsetValidUntil_ || now.tv_sec < offsetValidFrom_) refreshOffset(now.tv_sec);

    long long local = (static_cast<long long>(now.tv_sec) + utcOffset_) % kDay;
    // Times before 1970 can leave a negative remainder: -3600 becomes 82800, or 23:00.
    if (local < 0) local += kDay;
    return static_cast<float>(static_cast<double>(local) + static_cast<double>(now.tv_nsec) * 1e-9);
}

void LocalClock::refreshOffset(std::time_t utcSeconds) {
    // tzset picks up a changed time zone; localtime_r alone need not.
    tzset();
    std::tm local{};
    localtime_r(&utcSeconds, &local);
    utcOffset_ = local.tm_gmtoff;
    offsetValidFrom_ = floorTo(utcSeconds, kQuarterHour);
    offsetValidUntil_ = offsetValidFrom_ + kQuarterHour;
}

}  // namespace crepomante
