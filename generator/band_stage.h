#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace crepomante {

struct CharacterSheet;
struct GenerationState;
class RandomSource;
class Clock;

// How the three values of one attribute triple are drawn.
struct TripleRule {
    enum class Kind {
        Budgeted,   // first value by scaledDraw(n, k); the second and third share what is left of
                    // the budget
        Pattern,    // scaledDraw(n, k) picks one of kPatternTriples
        EachValue,  // every value is its own scaledDraw(n, k), each after its own clock reseed
    };
    Kind kind;
    int n;
    int k;
    std::int16_t budget = 0;
    int secondLo = 0;  // drawUntil bounds of the second value; secondLo 0 means a plain budgetDraw
    int secondHi = 0;
    bool budgetOrFallback = false;  // third value: budgetDraw only for 3 <= rem <= 5, else
                                    // the fallback scaledDraw(4, 2)
};

// The fixed tertiary triples of band 14/13, by pattern pick 0, 1, 2.
inline constexpr std::array<std::array<std::int16_t, 3>, 3> kPatternTriples{{
    {1, 1, 1},
    {1, 2, 1},
    {2, 1, 1},
}};

// One row of the band table: what a generation number gives.
struct GenerationBand {
    std::array<double, 2> generations;  // the numbers it matches (generation 4 lists 4 twice)
    std::string_view bloodPoints;       // written into Label27
    std::int16_t bandIndex;
    std::int16_t disciplineCap;
    std::array<TripleRule, 3> triples;  // primary, secondary, tertiary
    int abilityN;                       // every ability is scaledDraw(abilityN, abilityK)
    int abilityK;
};

namespace band_rules {
using K = TripleRule::Kind;
inline constexpr TripleRule plain(int n, int k, std::int16_t budget)
{
    return {K::Budgeted, n, k, budget};
}
inline constexpr TripleRule until(int n, int k, std::int16_t budget, int lo, int hi)
{
    return {K::Budgeted, n, k, budget, lo, hi};
}
inline constexpr TripleRule untilOrFallback(int n, int k, std::int16_t budget, int lo, int hi)
{
    return {K::Budgeted, n, k, budget, lo, hi, true};
}
inline constexpr TripleRule pattern{K::Pattern, 3, 0};
inline constexpr TripleRule eachValue{K::EachValue, 2, 4};
}  // namespace band_rules

// The six bands, in the order they are tested. Generation 4 has a discipline cap of its own (6).
inline constexpr std::array<GenerationBand, 6> kGenerationBands{{
    {{14, 13},
     "10",
     0,
     2,
     {band_rules::plain(5, 1, 7), band_rules::plain(4, 1, 5), band_rules::pattern},
     4,
     0},
    {{12, 11},
     "11",
     1,
     4,
     {band_rules::until(5, 1, 8, 2, 5), band_rules::plain(5, 1, 7), band_rules::plain(4, 1, 5)},
     5,
     0},
    {{10, 9},
     "13",
     2,
     3,
     {band_rules::until(4, 2, 9, 2, 5), band_rules::until(5, 1, 8, 2, 5),
      band_rules::plain(5, 1, 7)},
     5,
     0},
    {{8, 7},
     "15",
     2,
     4,
     {band_rules::untilOrFallback(3, 3, 10, 3, 5), band_rules::until(4, 2, 9, 2, 5),
      band_rules::until(5, 1, 8, 2, 5)},
     4,
     1},
    {{6, 5},
     "17",
     3,
     5,
     {band_rules::untilOrFallback(3, 3, 11, 3, 5), band_rules::untilOrFallback(3, 3, 10, 3, 5),
      band_rules::until(4, 2, 9, 2, 5)},
     5,
     1},
    {{4, 4},
     "20",
     99,
     6,
     {band_rules::eachValue, band_rules::eachValue, band_rules::eachValue},
     4,
     2},
}};

// The band whose generation numbers contain generation exactly, or nullptr (also for no number).
const GenerationBand* findGenerationBand(std::optional<double> generation);

// The band stage: for the matching band, writes Label27 and the nine abilities, sets bandIndex
// and disciplineCap and draws the three triples (work and retryFlag serve as scratch). With no
// matching band it writes nothing. Returns the band, or nullptr.
const GenerationBand* runBandStage(std::optional<double> generation, CharacterSheet& sheet,
                                   GenerationState& state, RandomSource& random, Clock& clock);

}  // namespace crepomante
