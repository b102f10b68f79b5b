/*
 * Checks the real random source against known outputs, by the statistics of a million draws, and
 * by what reseeding does to the sequence. Seeds, states and entropy readings are fixed here, so
 * each run sees the same numbers and a failure can be repeated. The reseed tests compare stretches
 * of four values from draws(), which advances the generator it is given. Together they show that a
 * reseed mixes into the current state instead of replacing it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "generator/draw_forms.h"
#include "generator/xoshiro_random_source.h"

namespace crepomante {
namespace {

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
    // An output is rotl(s1 * 5, 7) * 9, so s1 = 2 gives 10 * 128 * 9 = 11520. The step then leaves
    // s1 = 2 ^ (3 ^ 1) = 0, hence the 0 that follows.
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
        // Both generators stay in step only if next() takes exactly one nextBits(). The 24 bits
        // left by the shift fit a float exactly, so the largest result is 1 - 2^-24, never 1.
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
        ++buckets[static_cast<std::size_t>(scaledDraw(random, 101, 0))];
    }
    // The mean of a million uniform draws has a standard deviation of about 0.0003, so 0.002
    // leaves wide room.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.002);
    double chiSquare = 0;
    const double expected = kDraws / 101.0;
    for (int count : buckets)
        chiSquare += (count - expected) * (count - expected) / expected;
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

// A plain XOR of the seed into the state would undo itself the second time.
TEST(XoshiroRandomSource, TwoReseedsInARowWithTheSameSeedDoNotCancelOut)
{
    XoshiroRandomSource untouched(7), twice(7);
    twice.reseed(100.25f);
    twice.reseed(100.25f);
    EXPECT_NE(draws(twice, 4), draws(untouched, 4));
}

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
    // Captured by reference: each generator's copy of the lambda shares the counter and sees a
    // later change of reading.
    auto entropy = [&] {
        ++readings;
        return reading;
    };
    XoshiroRandomSource a(7, entropy), b(7, entropy);
    a.reseed();
    b.reseed();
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

}  // namespace
}  // namespace crepomante
