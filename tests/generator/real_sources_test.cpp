/*
 * Checks the random source and the clock that real runs use. The generator is held to known
 * outputs, to an even spread, and to reseeding that mixes into the current state instead of
 * replacing it. The clock is read through a settable time under chosen time zones, so zone
 * offsets, summer time and midnight can be tested at exact seconds. Those tests change the
 * process-wide TZ variable, which their fixture saves and restores.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "generator/draw_forms.h"
#include "generator/local_clock.h"
#include "generator/xoshiro_random_source.h"

namespace crepomante {
namespace {

// Advances the generator it is given, so two calls on one object return consecutive stretches of
// its stream.
std::vector<float> draws(RandomSource& random, int n)
{
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        out.push_back(random.next());
    return out;
}

TEST(XoshiroRandomSource, MatchesThePublishedGenerator)
{
    // xoshiro256** from the state 1, 2, 3, 4.
    auto random = XoshiroRandomSource::fromState({1, 2, 3, 4});
    // The output comes from the second state word: 2 * 5 = 10, rotated left by 7 is 1280, times 9
    // is 11520. The step then turns that word into 2 ^ (3 ^ 1) = 0, which makes the next output 0.
    EXPECT_EQ(random.nextBits(), 11520u);
    EXPECT_EQ(random.nextBits(), 0u);
    EXPECT_EQ(random.nextBits(), 1509978240u);
    EXPECT_EQ(random.nextBits(), 1215971899390074240u);

    // A seed is expanded by splitmix64.
    const XoshiroRandomSource seeded(0);
    EXPECT_EQ(seeded.state(),
              (XoshiroRandomSource::State{0xe220a8397b1dcdafULL, 0x6e789e6aa1b965f4ULL,
                                          0x06c45d188009454fULL, 0xf88bb8a8724c81ecULL}));
}

TEST(XoshiroRandomSource, NextIsTheTop24BitsScaledIntoTheUnitInterval)
{
    XoshiroRandomSource random(12345);
    XoshiroRandomSource raw(12345);
    for (int i = 0; i < 1000; ++i) {
        // Shifting by 40 leaves 24 of the 64 bits, as many as a float holds exactly. The largest
        // result is therefore 1 - 2^-24, and rounding can never produce 1. Both generators share a
        // seed and advance in step.
        EXPECT_EQ(random.next(), std::ldexp(static_cast<float>(raw.nextBits() >> 40), -24));
    }
}

TEST(XoshiroRandomSource, DrawsAreUniformInZeroToOne)
{
    XoshiroRandomSource random(2024);
    constexpr int kDraws = 1'000'000;
    std::vector<int> buckets(101, 0);
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        sum += r;
        // This takes a draw of its own, so the mean and the buckets are fed by different draws.
        ++buckets[static_cast<std::size_t>(scaledDraw(random, 101, 0))];
    }
    // The mean of a million uniform draws has a standard deviation of about 0.0003, so the
    // tolerance is nearly seven of them. The fixed seed makes the outcome repeatable.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.002);
    double chiSquare = 0;
    const double expected = kDraws / 101.0;
    for (int count : buckets)
        chiSquare += (count - expected) * (count - expected) / expected;
    // The statistic should lie near 100 with a standard deviation of about 14.
    EXPECT_LT(chiSquare, 180.0);  // 100 degrees of freedom: far in the tail
}

TEST(XoshiroRandomSource, TheSameSeedAgainGoesOnInsteadOfRepeating)
{
    XoshiroRandomSource random(7);
    random.reseed(43210.5f);
    const std::vector<float> first = draws(random, 4);
    random.reseed(43210.5f);
    EXPECT_NE(draws(random, 4), first);
}

// Merely xoring the seed into the state would fail here, because the second xor would undo the
// first.
TEST(XoshiroRandomSource, TwoReseedsInARowWithTheSameSeedDoNotCancelOut)
{
    XoshiroRandomSource untouched(7), twice(7);
    twice.reseed(100.25f);
    twice.reseed(100.25f);
    EXPECT_NE(draws(twice, 4), draws(untouched, 4));
}

// b repeats a exactly, c differs only in the seed and d only in the starting state.
TEST(XoshiroRandomSource, AReseedDependsOnTheSeedAndTheStateItFinds)
{
    XoshiroRandomSource a(7), b(7), c(7), d(8);
    a.reseed(100.25f);
    b.reseed(100.25f);
    c.reseed(100.5f);
    d.reseed(100.25f);
    const std::vector<float> fromA = draws(a, 4);
    EXPECT_EQ(draws(b, 4), fromA);
    EXPECT_NE(draws(c, 4), fromA);
    EXPECT_NE(draws(d, 4), fromA);
}

TEST(XoshiroRandomSource, ASeedlessReseedMixesInOneReadingOfTheEntropySource)
{
    std::uint64_t reading = 1000;
    int readings = 0;
    // Captures by reference, so every generator below sees later changes to reading and adds to
    // the same count.
    auto entropy = [&] {
        ++readings;
        return reading;
    };
    XoshiroRandomSource a(7, entropy), b(7, entropy);
    a.reseed();
    b.reseed();
    // The count also covers construction, which must not take a reading.
    EXPECT_EQ(readings, 2);
    EXPECT_EQ(draws(a, 4), draws(b, 4));

    XoshiroRandomSource c(7, entropy), d(7, entropy);
    c.reseed();
    reading = 1001;
    d.reseed();
    EXPECT_NE(draws(c, 4), draws(d, 4));

    // The same reading twice in a row still moves the generator on.
    XoshiroRandomSource e(7, entropy);
    e.reseed();
    const std::vector<float> first = draws(e, 4);
    e.reseed();
    EXPECT_NE(draws(e, 4), first);
}

// A settable UTC time for LocalClock.
std::timespec gNow{};
// Stands in for the system time; at() sets gNow before each reading.
std::timespec settableNow()
{
    return gNow;
}

class LocalClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The text is copied because a later setenv may invalidate the pointer from getenv. An
        // empty optional records that TZ was not set, which differs from being set to an empty
        // string.
        if (const char* tz = std::getenv("TZ"))
            savedTz_ = tz;
    }
    void TearDown() override
    {
        if (savedTz_) {
            setenv("TZ", savedTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Makes the C library take up the restored zone, so that later tests in this process do
        // not run in the one chosen here.
        tzset();
    }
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
// POSIX rules count offsets westwards, so CET-1 is one hour ahead of UTC. Summer time runs from
// the last Sunday of March to the last Sunday of October. Written out in full, the rule needs no
// installed zone data.
const char* const kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST_F(LocalClockTest, AddsTheZonesOffsetAndKeepsTheFraction)
{
    useZone("UTC0");
    LocalClock utc(settableNow);
    EXPECT_FLOAT_EQ(at(utc, k2024March31At0059Utc, 250'000'000), 3540.25f);

    useZone("XST-2");
    LocalClock plusTwo(settableNow);
    EXPECT_FLOAT_EQ(at(plusTwo, k2024March31At0059Utc, 250'000'000), 3540.25f + 7200);

    useZone("YST5");
    LocalClock minusFive(settableNow);  // the day before, local time
    // 3540 - 18000 is -14460, and adding a day gives 71940, which is 19:59:00.
    EXPECT_FLOAT_EQ(at(minusFive, k2024March31At0059Utc), 3540.0f - 5 * 3600 + 86400);
}

TEST_F(LocalClockTest, FollowsTheChangeToSummerTimeAndBack)
{
    useZone(kCentralEurope);
    // One clock is kept across both changes, so an offset remembered from an earlier reading must
    // not outlive the change.
    LocalClock clock(settableNow);
    // 01:59:59 CET, then one second later 03:00:00 CEST.
    EXPECT_FLOAT_EQ(at(clock, k2024March31At0059Utc + 59, 500'000'000), 7199.5f);
    EXPECT_FLOAT_EQ(at(clock, k2024March31At0059Utc + 60, 500'000'000), 10800.5f);
    // 02:59:59 CEST, then 02:00:00 CET.
    EXPECT_FLOAT_EQ(at(clock, k2024October27At0059Utc + 59), 10799.0f);
    // One second later in UTC, the local reading falls by 3599 seconds.
    EXPECT_FLOAT_EQ(at(clock, k2024October27At0059Utc + 60), 7200.0f);
    // A clock set back to before the change is followed too.
    EXPECT_FLOAT_EQ(at(clock, k2024October27At0059Utc + 59), 10799.0f);
}

TEST_F(LocalClockTest, WrapsAtLocalMidnight)
{
    useZone("XST-2");
    LocalClock clock(settableNow);
    // Taking off 3540 seconds gives midnight UTC; 22 hours later it is midnight in a zone two
    // hours ahead.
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
    // If midnight falls between the two readings, expected may be 86399 and reading 0.5, a
    // difference of 86398.5.
    EXPECT_TRUE(difference < 2.0f || difference > 86398.0f) << reading << " vs " << expected;
}

}  // namespace
}  // namespace crepomante
