/*
 * Tests runElderStage, which adds bonuses to a sheet whose generation text is exactly 5 or 6. A
 * chance draw decides whether there is a bonus, a coin picks one of two attribute patterns, and
 * three more percentage draws decide separately on the ratings in slots 0 to 2. The stage also
 * overwrites work and bandIndex in the state, so the tests pin down what those hold afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "generator/character_sheet.h"
#include "generator/elder_stage.h"
#include "generator/generate_sheet.h"
#include "generator/generation_state.h"
#include "tests/generator/describe.h"
#include "tests/generator/scripted_random_source.h"
#include "tests/support/named_rows.h"
#include "tests/support/sheet_fields.h"

namespace crepomante {
namespace {

using testing::fieldsOf;
using testing::FixedClock;
using testing::rFor;
using testing::ScriptedRandomSource;

// Lies above both rating thresholds, 55 and 65, so a slot drawn with it keeps its value.
constexpr float kNoRatingBonus = rFor(100, 101);  // a percentage draw of 100

// A sheet as the clan stage of the same run leaves it: every attribute 5, ratings 2.
class ElderStageTest : public ::testing::Test {
protected:
    // Equal starting values let an expected string show the bonus directly: 6 means 1 was added, 7
    // means 2.
    ElderStageTest()
    {
        sheet.Genelabel = "5";
        for (std::string* field : fieldsOf(sheet, FieldGroup::Attributes))
            *field = "5";
        for (std::size_t k = 0; k < 5; ++k)
            sheet.Labelg1[k] = "2";
    }

    // The load threshold is the default; a test of the regenerate threshold passes its own.
    void run(std::int16_t threshold = kLoadRatingBonusThreshold)
    {
        runElderStage(threshold, sheet, state, random, clock);
    }

    // physical, social and mental rows as "For,Dex,Cos Car,Pers,Asp Per,Int,Sag"
    std::string attributes() const
    {
        return sheet.Label78 + "," + sheet.Label79 + "," + sheet.Label80 + " " + sheet.Label88 +
               "," + sheet.Label89 + "," + sheet.Label90 + " " + sheet.Label68 + "," +
               sheet.Label69 + "," + sheet.Label70;
    }

    CharacterSheet sheet;
    GenerationState state;
    ScriptedRandomSource random;
    FixedClock clock;
};

struct GateCase {
    const char* name;
    const char* generation;
    bool runs;
};

class ElderGateTest : public ElderStageTest, public ::testing::WithParamInterface<GateCase> {};

// The sheet stays the same in both outcomes, because a chance draw of 70 adds nothing. The trace
// tells a stage that ran from one that was skipped.
TEST_P(ElderGateTest, OnlyTheExactTexts5And6)
{
    sheet.Genelabel = GetParam().generation;
    if (GetParam().runs)
        random.then({rFor(70, 101)});  // a chance draw that ends the stage
    const CharacterSheet before = sheet;

    run();

    EXPECT_EQ(random.trace(), GetParam().runs ? "cd" : "");
    EXPECT_EQ(testing::describe(sheet), testing::describe(before));
}

// The text counts, not its value: 05, 5.0 and +6 would pass a numeric comparison but are refused
// here.
INSTANTIATE_TEST_SUITE_P(
    Texts, ElderGateTest,
    ::testing::Values(GateCase{"five", "5", true}, GateCase{"six", "6", true},
                      GateCase{"leading_zero", "05", false}, GateCase{"leading_blank", " 5", false},
                      GateCase{"trailing_blank", "6 ", false}, GateCase{"decimal", "5.0", false},
                      GateCase{"plus_sign", "+6", false}, GateCase{"four", "4", false},
                      GateCase{"seven", "7", false}, GateCase{"empty", "", false}),
    rowName);

TEST_F(ElderStageTest, ChanceDraw70EndsTheStageWithNoBonus)
{
    random.then({rFor(70, 101)});
    state.bandIndex = 3;

    run();

    EXPECT_EQ(attributes(), "5,5,5 5,5,5 5,5,5");
    // work keeps the chance draw when the stage ends this early; after a full run it is 3.
    EXPECT_EQ(state.work, 70);
    // The rating draws would overwrite the band index, so it survives here because none were made.
    EXPECT_EQ(state.bandIndex, 3);
}

struct PatternCase {
    const char* name;
    int chance;
    int coin;
    const char* attributes;
};

class ElderPatternTest : public ElderStageTest,
                         public ::testing::WithParamInterface<PatternCase> {};

// Pers gains 1 with either coin. The totals differ: coin 1 adds 2 + 1 + 1 = 4 points, coin 0 adds
// 1 + 2 + 1 + 1 = 5.
TEST_P(ElderPatternTest, AddsThePatternOfTheCoin)
{
    random.then({rFor(GetParam().chance, 101), rFor(GetParam().coin, 2), kNoRatingBonus,
                 kNoRatingBonus, kNoRatingBonus});

    run();

    EXPECT_EQ(attributes(), GetParam().attributes);
    // Five reseeded draws: the chance, the coin and one for each of the three rating slots.
    EXPECT_EQ(random.trace(), "cdcdcdcdcd");
    EXPECT_EQ(state.work, 3);
}

// Car, Asp and Int are never touched; For can rise past any cap.
INSTANTIATE_TEST_SUITE_P(
    Coins, ElderPatternTest,
    ::testing::Values(PatternCase{"coin_1_For_2_Sag_1_Pers_1", 0, 1, "7,5,5 5,6,5 5,5,6"},
                      PatternCase{"coin_0_Dex_1_Per_2_Pers_1_Cos_1", 0, 0, "5,6,6 5,6,5 7,5,5"},
                      PatternCase{"chance_69_still_gives_a_bonus", 69, 1, "7,5,5 5,6,5 5,5,6"}),
    rowName);

struct RatingBonusCase {
    const char* name;
    std::int16_t threshold;
    int draw;
    bool raised;
};

class ElderRatingTest : public ElderStageTest,
                        public ::testing::WithParamInterface<RatingBonusCase> {};

TEST_P(ElderRatingTest, RaisesASlotWhoseDrawIsBelowTheThreshold)
{
    const float r = rFor(GetParam().draw, 101);
    // The two zeros give a chance of 0, which is below 70, and coin 0. The three slots then get
    // the same draw.
    random.then({0.0f, 0.0f, r, r, r});

    run(GetParam().threshold);

    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(sheet.Labelg1[k], GetParam().raised ? "3" : "2");
    EXPECT_EQ(sheet.Labelg1[3], "2");
    EXPECT_EQ(sheet.Labelg1[4], "2");
    // The last percentage draw replaces the band index, so code that needs the band must read it
    // before this stage runs.
    EXPECT_EQ(state.bandIndex, GetParam().draw);
}

// The comparison is strict: with the load threshold 54 raises and 55 does not, with the regenerate
// one 64 raises and 65 does not. A draw of 64 gives different results through the threshold alone.
INSTANTIATE_TEST_SUITE_P(
    Draws, ElderRatingTest,
    ::testing::Values(
        RatingBonusCase{"load_54_raised", kLoadRatingBonusThreshold, 54, true},
        RatingBonusCase{"load_55_kept", kLoadRatingBonusThreshold, 55, false},
        RatingBonusCase{"load_64_kept", kLoadRatingBonusThreshold, 64, false},
        RatingBonusCase{"regenerate_55_raised", kRegenerateRatingBonusThreshold, 55, true},
        RatingBonusCase{"regenerate_64_raised", kRegenerateRatingBonusThreshold, 64, true},
        RatingBonusCase{"regenerate_65_kept", kRegenerateRatingBonusThreshold, 65, false}),
    rowName);

TEST_F(ElderStageTest, EachSlotIsDecidedByItsOwnDraw)
{
    // Against the load threshold of 55, draws 0 and 54 raise their slots and 100 does not. The
    // middle slot starts at 4, so its kept value cannot be confused with a neighbour's.
    random.then({0.0f, 0.0f, rFor(0, 101), rFor(100, 101), rFor(54, 101)});
    sheet.Labelg1[1] = "4";

    run();

    EXPECT_EQ(sheet.Labelg1[0], "3");
    EXPECT_EQ(sheet.Labelg1[1], "4");
    EXPECT_EQ(sheet.Labelg1[2], "3");
    // The third slot's draw is the one that remains, not the first or the largest.
    EXPECT_EQ(state.bandIndex, 54);
    EXPECT_EQ(state.work, 3);
}

}  // namespace
}  // namespace crepomante
