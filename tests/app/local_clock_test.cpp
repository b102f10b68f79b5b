// The program's real clock: the local time of day, through changes of zone and daylight-saving
// time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "app/local_clock.h"

namespace crepomante {
namespace {

// A settable UTC time for LocalClock.
std::timespec gNow{};
// The function takes no argument, so the time it returns has to come from the global that at()
// sets.
std::timespec settableNow()
{
    return gNow;
}

class LocalClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ"))
            savedTz_ = tz;
    }
    void TearDown() override
    {
        // The zone belongs to the whole process. Putting it back, or removing it if it was not
        // set, lets the test of the real clock see the machine's own zone.
        if (savedTz_) {
            setenv("TZ", savedTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // tzset is needed after the change, because localtime_r is not bound to read TZ again by
    // itself.
    static void useZone(const char* tz)
    {
        setenv("TZ", tz, 1);
        tzset();
    }
    static float at(LocalClock& clock, std::time_t utcSeconds, long nanoseconds = 0)
    {
        gNow = {utcSeconds, nanoseconds};
        return clock.secondsSinceMidnight();
    }

private:
    std::optional<std::string> savedTz_;
};

constexpr std::time_t k2024March31At0059Utc = 1711846740;    // 00:59:00 UTC
constexpr std::time_t k2024October27At0059Utc = 1729990740;  // 00:59:00 UTC
// In this notation the offset counts westwards, so -1 is one hour ahead of UTC. Summer time runs
// from the last Sunday of March at 02:00, the default hour, to the last Sunday of October at
// 03:00. Written as a rule, it needs no zone database.
const char* const kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST_F(LocalClockTest, AddsTheZonesOffsetAndKeepsTheFraction)
{
    useZone("UTC0");
    LocalClock utc(settableNow);
    // 59 minutes are 3540 seconds, and a quarter of a second is exact in a float.
    EXPECT_FLOAT_EQ(at(utc, k2024March31At0059Utc, 250'000'000), 3540.25f);

    useZone("XST-2");
    LocalClock plusTwo(settableNow);
    EXPECT_FLOAT_EQ(at(plusTwo, k2024March31At0059Utc, 250'000'000), 3540.25f + 7200);

    useZone("YST5");
    LocalClock minusFive(settableNow);  // the day before, local time
    // 3540 - 18000 is below zero, so a day is added: 71940, which is 19:59 of the evening before.
    EXPECT_FLOAT_EQ(at(minusFive, k2024March31At0059Utc), 3540.0f - 5 * 3600 + 86400);
}

TEST_F(LocalClockTest, FollowsTheChangeToSummerTimeAndBack)
{
    useZone(kCentralEurope);
    LocalClock clock(settableNow);
    // 01:59:59 CET, then one second later 03:00:00 CEST.
    EXPECT_FLOAT_EQ(at(clock, k2024March31At0059Utc + 59, 500'000'000), 7199.5f);
    // 01:00:00 UTC is the moment of the change. One clock object serves all the readings, so an
    // offset kept from an earlier one would show.
    EXPECT_FLOAT_EQ(at(clock, k2024March31At0059Utc + 60, 500'000'000), 10800.5f);
    // 02:59:59 CEST, then 02:00:00 CET.
    EXPECT_FLOAT_EQ(at(clock, k2024October27At0059Utc + 59), 10799.0f);
    EXPECT_FLOAT_EQ(at(clock, k2024October27At0059Utc + 60), 7200.0f);
    // A clock set back to before the change is followed too.
    EXPECT_FLOAT_EQ(at(clock, k2024October27At0059Utc + 59), 10799.0f);
}

TEST_F(LocalClockTest, WrapsAtLocalMidnight)
{
    useZone("XST-2");
    LocalClock clock(settableNow);
    // Taking off 3540 gives midnight UTC, and 22 hours later it is midnight two hours to the east.
    const std::time_t localMidnight = k2024March31At0059Utc - 3540 + 22 * 3600;  // 22:00 UTC
    EXPECT_FLOAT_EQ(at(clock, localMidnight - 1, 0), 86399.0f);
    EXPECT_FLOAT_EQ(at(clock, localMidnight, 0), 0.0f);
}

TEST_F(LocalClockTest, TheRealClockAgreesWithTheLocalTime)
{
    LocalClock clock;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const float expected =
        static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
    const float reading = clock.secondsSinceMidnight();
    ASSERT_GE(reading, 0.0f);
    ASSERT_LT(reading, 86400.0f);
    // Within two seconds, or across midnight.
    const float difference = std::fabs(reading - expected);
    // The two readings are taken one after the other, so midnight may fall between them: 86399
    // against 0.5 differs by 86398.5 and is still right.
    EXPECT_TRUE(difference < 2.0f || difference > 86398.0f) << reading << " vs " << expected;
}

}  // namespace
}  // namespace crepomante
