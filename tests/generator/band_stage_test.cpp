/*
 * Runs runBandStage against a scripted random source and a fixed clock, then compares what it left
 * in the sheet and the state with expected values. The stage turns a generation number into a
 * band, which decides bandIndex, disciplineCap, the three triples and the range of the nine
 * abilities. The script supplies values in the order the stage asks for them (primary triple,
 * secondary, tertiary, then abilities), so a changed draw order shifts the later results. The
 * recorded trace spells that order out: c is a reseed from the clock, s a reseed without a seed, d
 * a draw.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "generator/band_stage.h"
#include "generator/character_sheet.h"
#include "generator/generation_state.h"
#include "generator/sheet_vocabulary.h"
#include "tests/generator/scripted_random_source.h"
#include "tests/support/named_rows.h"

namespace crepomante {
namespace {

using testing::FixedClock;
using testing::kLargestR;
using testing::rFor;
using testing::ScriptedRandomSource;

// The reseeds of the nine ability draws: with the clock but for Labelocc and Labelriss.
const std::string kAbilityTrace = "cdcdcdcdcdsdcdcdsd";
// A triple whose draws all pass at once: reseed, first, second and third value.
const std::string kTripleTrace = "cddd";

// Counts the d marks, so a test can script exactly as many values as its expected trace consumes:
// 18 for kBudgetedBandTrace, 16 for kBand1413Trace.
std::size_t drawsIn(const std::string& trace)
{
    std::size_t n = 0;
    for (char c : trace)
        n += c == 'd' ? 1 : 0;
    return n;
}

struct BandRow {
    const char* name;
    const char* generation;
    const char* bloodPoints;
    // Not unique per band: 10-9 and 8-7 share index 2, and generation 4 has 99.
    std::int16_t bandIndex;
    std::int16_t disciplineCap;
    std::string trace;  // with every r at 0.5, which every draw-until loop accepts at once
};

class BandRowTest : public ::testing::TestWithParam<BandRow> {};

TEST_P(BandRowTest, WritesItsValuesWithTenClockReseedsOrSixteenInGeneration4)
{
    const BandRow& row = GetParam();
    ScriptedRandomSource random(std::vector<float>(drawsIn(row.trace), 0.5f));
    FixedClock clock(51234.75f);
    CharacterSheet sheet;
    GenerationState state;

    // The assertion is fatal, so a generation that matches no band stops here instead of adding a
    // failure for each unwritten value.
    ASSERT_NE(runBandStage(std::stod(row.generation), sheet, state, random, clock), nullptr);

    EXPECT_EQ(sheet.Label27, row.bloodPoints);
    EXPECT_EQ(state.bandIndex, row.bandIndex);
    EXPECT_EQ(state.disciplineCap, row.disciplineCap);
    EXPECT_FALSE(state.retryFlag);
    EXPECT_EQ(random.trace(), row.trace);
    EXPECT_EQ(random.seedlessReseeds(), 2u);
    // Ties clock readings to clock reseeds. A stage that read the clock once and reused the value
    // would fail here, although the fixed clock gives the same seed each time.
    EXPECT_EQ(clock.readings(), random.clockReseeds());
    // 51234.75 has an exact float form, so plain equality holds unless the reading is altered on
    // its way to the reseed.
    for (float seed : random.seeds())
        EXPECT_EQ(seed, 51234.75f);
}

// Strings at namespace scope are initialised in the order of their definitions, so these sums must
// stay below kTripleTrace and kAbilityTrace. Three clock reseeds for the triples and seven for the
// abilities make the ten in the test's name.
const std::string kBudgetedBandTrace = kTripleTrace + kTripleTrace + kTripleTrace + kAbilityTrace;
// The tertiary triple is a single pick among fixed patterns in this band, so one cd stands where
// the other bands have a third cddd.
const std::string kBand1413Trace = kTripleTrace + kTripleTrace + "cd" + kAbilityTrace;
// Each of the nine triple values has its own reseed here, which gives 9 + 7 = 16 clock reseeds.
// The number of draws stays at 18, as in the budgeted bands.
std::string band4Trace()
{
    std::string trace;
    for (int i = 0; i < 9; ++i)
        trace += "cd";
    return trace + kAbilityTrace;
}

// Both generations of each two-generation band appear, so a shifted band edge shows up. The cap
// does not rise steadily: it is 4 for 12-11, 3 for 10-9 and 4 again for 8-7.
INSTANTIATE_TEST_SUITE_P(
    Generations, BandRowTest,
    ::testing::Values(
        BandRow{"gen_14_band_14_13", "14", "10", 0, 2, kBand1413Trace},
        BandRow{"gen_13_band_14_13", "13", "10", 0, 2, kBand1413Trace},
        BandRow{"gen_12_band_12_11", "12", "11", 1, 4, kBudgetedBandTrace},
        BandRow{"gen_11_band_12_11", "11", "11", 1, 4, kBudgetedBandTrace},
        BandRow{"gen_10_band_10_9_cap_below_12_11", "10", "13", 2, 3, kBudgetedBandTrace},
        BandRow{"gen_9_band_10_9", "9", "13", 2, 3, kBudgetedBandTrace},
        BandRow{"gen_8_band_8_7_same_index_as_10_9", "8", "15", 2, 4, kBudgetedBandTrace},
        BandRow{"gen_7_band_8_7", "7", "15", 2, 4, kBudgetedBandTrace},
        BandRow{"gen_6_band_6_5", "6", "17", 3, 5, kBudgetedBandTrace},
        BandRow{"gen_5_band_6_5", "5", "17", 3, 5, kBudgetedBandTrace},
        BandRow{"gen_4_own_cap_6_and_one_reseed_per_value", "4", "20", 99, 6, band4Trace()}),
    rowName);

struct AbilityRow {
    const char* name;
    double generation;
    // 3 + 3 + 1 = 7 in band 14-13, 9 in the others. A wrong number would push 0.5 into the
    // abilities or the tested r into the triples.
    std::size_t tripleDraws;  // with r at 0.5
    const char* lowest;
    const char* highest;
};

class AbilityFormTest : public ::testing::TestWithParam<AbilityRow> {};

// Runs the stage twice, with the nine ability draws at the lowest r and then at the largest, to
// reach both ends of the range: 1 and 4 in band 8-7, for example.
TEST_P(AbilityFormTest, EveryAbilitySpansTheBandsRange)
{
    const AbilityRow& row = GetParam();
    for (const auto& [r, expected] :
         {std::pair{0.0f, row.lowest}, std::pair{kLargestR, row.highest}}) {
        // Source, sheet and state are built anew in each pass, so the second one cannot pass on
        // values left by the first.
        ScriptedRandomSource random;
        random.then(0.5f, row.tripleDraws).then(r, 9);
        FixedClock clock;
        CharacterSheet sheet;
        GenerationState state;
        runBandStage(row.generation, sheet, state, random, clock);
        for (const SheetField& ability : fieldsIn(FieldGroup::Abilities))
            EXPECT_EQ(sheet.*ability.text, expected) << ability.name << " r=" << r;
        // Nothing left over means that the stage did not take fewer than tripleDraws + 9 values.
        EXPECT_EQ(random.remaining(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Bands, AbilityFormTest,
                         ::testing::Values(AbilityRow{"band_14_13_from_0_to_3", 13, 7, "0", "3"},
                                           AbilityRow{"band_12_11_from_0_to_4", 11, 9, "0", "4"},
                                           AbilityRow{"band_10_9_from_0_to_4", 9, 9, "0", "4"},
                                           AbilityRow{"band_8_7_from_1_to_4", 7, 9, "1", "4"},
                                           AbilityRow{"band_6_5_from_1_to_5", 5, 9, "1", "5"},
                                           AbilityRow{"band_4_from_2_to_5", 4, 9, "2", "5"}),
                         rowName);

struct TripleCase {
    const char* name;
    double generation;
    std::vector<float> leading;  // the first draws of the stage; 0.5 for every later one
    int triple;                  // 0 primary, 1 secondary, 2 tertiary
    std::array<std::int16_t, 3> expected;
};

class TripleRuleTest : public ::testing::TestWithParam<TripleCase> {};

TEST_P(TripleRuleTest, DrawsTheTriple)
{
    const TripleCase& c = GetParam();
    // Rejected draws take up script values too, so a case with a draw-until loop lists more than
    // three for one triple.
    ScriptedRandomSource random(c.leading);
    random.thenRepeat(0.5f);
    FixedClock clock;
    CharacterSheet sheet;
    GenerationState state;

    runBandStage(c.generation, sheet, state, random, clock);

    const std::array<std::array<std::int16_t, 3>, 3> triples{
        state.primaryTriple, state.secondaryTriple, state.tertiaryTriple};
    EXPECT_EQ(triples[static_cast<std::size_t>(c.triple)], c.expected);
    // A loop that rejected draws must have lowered the flag again by the time the stage returns.
    EXPECT_FALSE(state.retryFlag);
}

// Fills the draws ahead of the triple under test: three of them lead to the secondary triple, six
// to the tertiary.
const float kHalf = 0.5f;

// Later values draw on what the earlier ones leave of a budget. Band 14-13 primary has 7: after 5
// the second ranges to 2, and 5 + 2 leave 0, which still gives 1. Band 12-11 primary has 8: after
// 1 the second ranges to 7, 1 and 6 are refused, 2 is kept, and 8 - 1 - 2 = 5 caps the third. In
// band 8-7 primary, 5 + 5 use up 10, so the third comes from 2 to 5 instead. Band 6-5 primary has
// 11: a remainder of 2 falls back likewise, 3 is used.
INSTANTIATE_TEST_SUITE_P(
    Rules, TripleRuleTest,
    ::testing::Values(
        TripleCase{"band_14_13_primary_5_and_2_leave_budget_0_so_third_is_1",
                   13,
                   {rFor(5, 5, 1), rFor(2, 2, 1), kLargestR},
                   0,
                   {5, 2, 1}},
        TripleCase{"band_14_13_primary_first_1_lets_second_reach_6",
                   14,
                   {rFor(1, 5, 1), kLargestR, kLargestR},
                   0,
                   {1, 6, 1}},
        TripleCase{"band_14_13_secondary_budget_5",
                   14,
                   {kHalf, kHalf, kHalf, rFor(1, 4, 1), kLargestR, kLargestR},
                   1,
                   {1, 4, 1}},
        TripleCase{"band_14_13_tertiary_pattern_0",
                   13,
                   {kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, rFor(0, 3)},
                   2,
                   {1, 1, 1}},
        TripleCase{"band_14_13_tertiary_pattern_1",
                   13,
                   {kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, rFor(1, 3)},
                   2,
                   {1, 2, 1}},
        TripleCase{"band_14_13_tertiary_pattern_2",
                   13,
                   {kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, rFor(2, 3)},
                   2,
                   {2, 1, 1}},
        TripleCase{"band_12_11_primary_draw_until_rejects_1_and_6",
                   11,
                   {0.0f, rFor(1, 7, 1), rFor(6, 7, 1), rFor(2, 7, 1), kLargestR},
                   0,
                   {1, 2, 5}},
        TripleCase{"band_12_11_secondary_second_reaches_6",
                   12,
                   {kHalf, kHalf, kHalf, 0.0f, kLargestR, kLargestR},
                   1,
                   {1, 6, 1}},
        TripleCase{
            "band_10_9_primary_first_from_2", 10, {0.0f, rFor(5, 7, 1), kLargestR}, 0, {2, 5, 2}},
        TripleCase{"band_10_9_tertiary_second_reaches_6",
                   9,
                   {kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, 0.0f, kLargestR, 0.0f},
                   2,
                   {1, 6, 1}},
        TripleCase{"band_8_7_primary_rem_0_falls_back_to_2_never_1",
                   7,
                   {rFor(5, 3, 3), rFor(5, 5, 1), 0.0f},
                   0,
                   {5, 5, 2}},
        TripleCase{"band_8_7_primary_rem_0_fallback_reaches_5",
                   8,
                   {rFor(5, 3, 3), rFor(5, 5, 1), kLargestR},
                   0,
                   {5, 5, 5}},
        TripleCase{"band_8_7_primary_draw_until_rejects_2_below_3",
                   7,
                   {0.0f, rFor(2, 7, 1), rFor(6, 7, 1), rFor(3, 7, 1), 0.0f},
                   0,
                   {3, 3, 1}},
        TripleCase{
            "band_8_7_tertiary_rem_2_is_plain_budget",
            7,
            {kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, rFor(1, 5, 1), rFor(5, 7, 1), kLargestR},
            2,
            {1, 5, 2}},
        TripleCase{"band_6_5_primary_rem_2_falls_back",
                   5,
                   {rFor(4, 3, 3), rFor(5, 7, 1), 0.0f},
                   0,
                   {4, 5, 2}},
        TripleCase{"band_6_5_primary_rem_3_takes_the_budget_and_can_give_1",
                   5,
                   {0.0f, rFor(5, 8, 1), 0.0f},
                   0,
                   {3, 5, 1}},
        TripleCase{"band_6_5_primary_rem_5_takes_the_budget",
                   6,
                   {0.0f, rFor(3, 8, 1), 0.0f},
                   0,
                   {3, 3, 1}},
        TripleCase{"band_6_5_secondary_rem_1_falls_back",
                   6,
                   {kHalf, kHalf, kHalf, rFor(4, 3, 3), rFor(5, 6, 1), kLargestR},
                   1,
                   {4, 5, 5}},
        TripleCase{"band_4_each_value_4_or_5", 4, {0.0f, kLargestR, 0.0f}, 0, {4, 5, 4}}),
    rowName);

struct UnmatchedRow {
    const char* name;
    // An empty optional reaches the stage as it is, so text that is no number needs no reserved
    // numeric value.
    std::optional<double> generation;  // as the generation text reads as a number, if it does
};

class UnmatchedGenerationTest : public ::testing::TestWithParam<UnmatchedRow> {};

// Sheet and state are filled beforehand, so a stage that cleared or reset them before looking for
// a band would fail as well.
TEST_P(UnmatchedGenerationTest, WritesNothingAndDrawsNothing)
{
    ScriptedRandomSource random;
    FixedClock clock;
    CharacterSheet sheet;
    sheet.Label27 = "13";
    sheet.Labelocc = "2";
    GenerationState state;
    state.bandIndex = 2;
    state.disciplineCap = 3;
    state.primaryTriple = {1, 2, 3};
    const CharacterSheet sheetBefore = sheet;
    const GenerationState stateBefore = state;

    EXPECT_EQ(runBandStage(GetParam().generation, sheet, state, random, clock), nullptr);
    EXPECT_TRUE(sheet == sheetBefore);
    EXPECT_TRUE(state == stateBefore);
    // Even a reseed would appear in the trace, so the random source must stay untouched when no
    // band matches.
    EXPECT_EQ(random.trace(), "");
}

// Covers both sides of the span from 4 to 14, a value between whole generations, a negative one,
// and no number.
INSTANTIATE_TEST_SUITE_P(NoBand, UnmatchedGenerationTest,
                         ::testing::Values(UnmatchedRow{"generation_15_above_14", 15},
                                           UnmatchedRow{"generation_3_below_4", 3},
                                           UnmatchedRow{"generation_2_5_not_whole", 2.5},
                                           UnmatchedRow{"generation_minus_5", -5},
                                           UnmatchedRow{"text_that_reads_as_no_number",
                                                        std::nullopt}),
                         rowName);

}  // namespace
}  // namespace crepomante
