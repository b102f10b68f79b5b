// A whole generateSheet run with the real random source and clock, one benchmark per band,
// beside its floor: the same number of draws and clock reads with nothing else around them.
// The run reuses one sheet and state from iteration to iteration, as "Ri&genera" does.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "app/local_clock.h"
#include "generator/character_sheet.h"
#include "generator/clock.h"
#include "generator/generate_sheet.h"
#include "generator/generation_state.h"
#include "generator/random_source.h"
#include "generator/xoshiro_random_source.h"

namespace crepomante {
namespace {

struct BandCase {
    const char* clan;
    const char* generation;
};

// One case for each band. countRun() finds its cache slot from a case's position here, and the
// registrations at the end pick cases by index.
constexpr std::array<BandCase, 6> kCases{{
    {"Brujah", "13"},
    {"Gangrel", "11"},
    {"Nosferatu", "9"},
    {"Malkavian", "7"},
    {"Toreador", "5"},
    {"Ventrue", "4"},
}};

// Passes every call on to the real source, so the rolls stay real, and counts the draws. Reseeding
// with a given seed is not counted; reseeding without one is, as a clock read. The inner source is
// held by reference and must outlive this.
class CountingRandomSource final : public RandomSource {
public:
    explicit CountingRandomSource(RandomSource& inner)
        : inner_(inner)
    {}
    float next() override
    {
        ++draws;
        return inner_.next();
    }
    void reseed(float seed) override { inner_.reseed(seed); }
    void reseed() override
    {
        ++seedlessReseeds;  // reads the system clock
        inner_.reseed();
    }
    std::uint64_t draws = 0;
    std::uint64_t seedlessReseeds = 0;

private:
    RandomSource& inner_;
};

class CountingClock final : public Clock {
public:
    explicit CountingClock(Clock& inner)
        : inner_(inner)
    {}
    float secondsSinceMidnight() override
    {
        ++readings;
        return inner_.secondsSinceMidnight();
    }
    std::uint64_t readings = 0;

private:
    Clock& inner_;
};

// Whole numbers, rounded from the means, because floorRun() uses them as loop counts.
struct RunCost {
    long draws;
    long clockReads;
};

// The mean number of draws and clock reads of one run of the case, over many runs.
RunCost countRun(const BandCase& c)
{
    static std::array<RunCost, kCases.size()> cache{};
    // The index is the distance from the start of kCases, so `c` must be an element of that array,
    // not a copy: &kCases[2] gives slot 2.
    RunCost& cost = cache[static_cast<std::size_t>(&c - kCases.data())];
    // Zero draws marks a slot not yet filled, so a case is counted once however often the library
    // calls floorRun() for it.
    if (cost.draws != 0)
        return cost;

    XoshiroRandomSource real;
    LocalClock realClock;
    CountingRandomSource random(real);
    CountingClock clock(realClock);
    CharacterSheet sheet;
    GenerationState state;
    constexpr int kRuns = 100'000;
    for (int i = 0; i < kRuns; ++i) {
        generateSheet({c.clan, c.generation, kLoadRatingBonusThreshold}, sheet, state, random,
                      clock);
    }
    // Rounded to nearest: 12,345,678 draws over 100,000 runs would be 123.46 a run, stored as 123.
    cost.draws = std::lround(static_cast<double>(random.draws) / kRuns);
    cost.clockReads =
        std::lround(static_cast<double>(clock.readings + random.seedlessReseeds) / kRuns);
    return cost;
}

void generateSheetRun(benchmark::State& s, const BandCase& c)
{
    XoshiroRandomSource random;
    LocalClock clock;
    CharacterSheet sheet;
    GenerationState state;
    const GenerationInputs inputs{c.clan, c.generation, kLoadRatingBonusThreshold};
    for (auto _ : s) {
        generateSheet(inputs, sheet, state, random, clock);
        // These two make the compiler treat the sheet as read and memory as changed, so it cannot
        // drop the writes of a run whose result is not used.
        benchmark::DoNotOptimize(sheet);
        benchmark::ClobberMemory();
    }
}

void floorRun(benchmark::State& s, const BandCase& c)
{
    // Counted before the timed loop, so the 100,000 counting runs stay out of the measured time.
    const RunCost cost = countRun(c);
    XoshiroRandomSource random;
    for (auto _ : s) {
        for (long i = 0; i < cost.draws; ++i)
            benchmark::DoNotOptimize(random.next());
        for (long i = 0; i < cost.clockReads; ++i) {
            std::timespec now;
            clock_gettime(CLOCK_REALTIME, &now);
            benchmark::DoNotOptimize(now);
        }
    }
    s.counters["draws"] = static_cast<double>(cost.draws);
    s.counters["clock_reads"] = static_cast<double>(cost.clockReads);
}

// The last number in each name is the generation that is run: band_12_11 takes kCases[1],
// generation 11. Each run stands next to its floor so the two rows can be compared.
BENCHMARK_CAPTURE(generateSheetRun, band_14_13, kCases[0]);
BENCHMARK_CAPTURE(floorRun, band_14_13, kCases[0]);
BENCHMARK_CAPTURE(generateSheetRun, band_12_11, kCases[1]);
BENCHMARK_CAPTURE(floorRun, band_12_11, kCases[1]);
BENCHMARK_CAPTURE(generateSheetRun, band_10_9, kCases[2]);
BENCHMARK_CAPTURE(floorRun, band_10_9, kCases[2]);
BENCHMARK_CAPTURE(generateSheetRun, band_8_7, kCases[3]);
BENCHMARK_CAPTURE(floorRun, band_8_7, kCases[3]);
BENCHMARK_CAPTURE(generateSheetRun, band_6_5, kCases[4]);
BENCHMARK_CAPTURE(floorRun, band_6_5, kCases[4]);
BENCHMARK_CAPTURE(generateSheetRun, band_4, kCases[5]);
BENCHMARK_CAPTURE(floorRun, band_4, kCases[5]);

}  // namespace
}  // namespace crepomante
