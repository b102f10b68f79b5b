/*
 * Runs runClanStage on scripted draws and a fixed clock, then checks the sheet, the state and the
 * draws it used. The fixture starts from the leftovers of an earlier run, so that a field the
 * stage leaves alone can be told from one it writes. A test queues its draws before the run, in
 * the order the stage takes them: the coin, three in-clan ratings, a percentage and, when extras
 * follow, a count and then a name and a rating for each extra. The case tables hold the edges:
 * both coin results per clan, the draws on either side of a threshold, and names that force a
 * repeated pass.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "generator/character_sheet.h"
#include "generator/clan_stage.h"
#include "generator/discipline_names.h"
#include "generator/generation_state.h"
#include "tests/generator/describe.h"
#include "tests/generator/scripted_random_source.h"
#include "tests/support/named_rows.h"
#include "tests/support/sheet_fields.h"

namespace crepomante {
namespace {

using testing::fieldsOf;
using testing::FixedClock;
using testing::kLargestR;
using testing::rFor;
using testing::ScriptedRandomSource;

// A middle draw for steps whose outcome the test at hand does not check, such as the in-clan
// ratings in the placement tests.
constexpr float kHalf = 0.5f;
// Neither a rating nor a discipline name reads like this, so a slot that still holds it was not
// written by the run.
const std::string kOld = "old";

// A sheet and state as an earlier run left them: every field "old", distinct triple values.
class ClanStageTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test and each row, so nothing one run writes
    // reaches the next.
    ClanStageTest()
    {
        for (std::string* field : fieldsOf(sheet, FieldGroup::Attributes))
            *field = kOld;
        // Slots 0 to 2 take the in-clan disciplines and slots 3 and 4 the extras; marking them all
        // shows which ones a run wrote.
        sheet.Labeld1.fill(kOld);
        sheet.Labelg1.fill(kOld);
        for (std::size_t i = 0; i < kDisciplineNames.size(); ++i) {
            state.disciplineNames[i] = kDisciplineNames[i];
        }
        // Nine different digits, so a check shows both which triple landed on a row and that its
        // inner order was kept.
        state.primaryTriple = {1, 2, 3};
        state.secondaryTriple = {4, 5, 6};
        state.tertiaryTriple = {7, 8, 9};
        // With a cap of 3 the top draw gives "3", the number the tests of extras expect.
        state.disciplineCap = 3;
        // At band 0 a percentage of 0 brings no extras and 100 does, for all seven clans tested.
        // The tests choose their path through the stage that way.
        state.bandIndex = 0;
    }

    // Sets the clan first, because the stage picks its clan from Clanlabel. The result tells
    // whether that text matched one.
    bool run(const std::string& clan)
    {
        sheet.Clanlabel = clan;
        return runClanStage(sheet, state, random, clock);
    }

    // Joins three fields so that one failed check shows the whole row: 1, 2 and 3 read "1,2,3".
    static std::string row(const std::string& a, const std::string& b, const std::string& c)
    {
        return a + "," + b + "," + c;
    }
    std::string physical() const { return row(sheet.Label78, sheet.Label79, sheet.Label80); }
    std::string social() const { return row(sheet.Label88, sheet.Label89, sheet.Label90); }
    std::string mental() const { return row(sheet.Label68, sheet.Label69, sheet.Label70); }

    // Coin, the three in-clan ratings and a first percentage draw of pct.
    void scriptUpToExtrasDraw(int coin, int pct)
    {
        // Five draws, enough for a run without extras. The percentage has 101 outcomes, 0 to 100,
        // hence the 101.
        random.then({rFor(coin, 2), kHalf, kHalf, kHalf, rFor(pct, 101)});
    }
    // The count draw and name draws for extras, each name followed by a rating at r.
    void scriptExtras(int countPct, const std::vector<int>& names, float ratingR = kHalf)
    {
        // Call after scriptUpToExtrasDraw, since the queue is used in order. The count is drawn
        // once even when a pass is repeated, so names may hold several passes on end: {2, 9, 4, 6}
        // with two extras is the pass 2, 9 followed by the pass 4, 6.
        random.then({rFor(countPct, 101)});
        for (int name : names)
            random.then({rFor(name, 10), ratingR});
    }

    CharacterSheet sheet;
    GenerationState state;
    ScriptedRandomSource random;
    // A float holds 777.25 exactly, so the seeds can be compared with it for equality.
    FixedClock clock{777.25f};
};

// One clan with one coin result. Coin 0 puts the secondary triple on the social row, or on the
// mental row where social already holds the primary; coin 1 swaps secondary and tertiary. For
// Toreador with coin 0, social reads 1,2,3, mental 4,5,6 and physical 7,8,9.
struct PlacementCase {
    const char* clan;
    int coin;
    const char* physical;
    const char* social;
    const char* mental;
    std::array<const char*, 3> disciplines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlacementCase; without it a failure would print the row as raw bytes.
void PrintTo(const PlacementCase& row, std::ostream* out)
{
    *out << row.clan << " coin " << row.coin;
}

// The fixture is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class ClanPlacementTest : public ClanStageTest,
                          public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ClanPlacementTest, PlacesPrimaryOnItsRowAndTheOthersByTheCoin)
{
    const PlacementCase& c = GetParam();
    // A percentage of 0 ends the run before the extras, which is why slots 3 to 5 must still hold
    // the old text.
    scriptUpToExtrasDraw(c.coin, 0);

    EXPECT_TRUE(run(c.clan));

    EXPECT_EQ(physical(), c.physical);
    EXPECT_EQ(social(), c.social);
    EXPECT_EQ(mental(), c.mental);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(sheet.Labeld1[k], c.disciplines[k]) << k;
    for (std::size_t k = 3; k < 6; ++k)
        EXPECT_EQ(sheet.Labeld1[k], kOld) << k;
    // All five scripted draws were taken, so the stage stopped neither early nor before the
    // percentage.
    EXPECT_EQ(random.remaining(), 0u);
}

// primaryTriple is 1,2,3; secondaryTriple 4,5,6; tertiaryTriple 7,8,9.
INSTANTIATE_TEST_SUITE_P(
    Clans, ClanPlacementTest,
    ::testing::Values(
        PlacementCase{
            "Brujah", 0, "1,2,3", "4,5,6", "7,8,9", {"Velocità", "Potenza", "Ascendente"}},
        PlacementCase{
            "Brujah", 1, "1,2,3", "7,8,9", "4,5,6", {"Velocità", "Potenza", "Ascendente"}},
        PlacementCase{
            "Gangrel", 0, "1,2,3", "4,5,6", "7,8,9", {"Animalismo", "Proteiforme", "Robustezza"}},
        PlacementCase{
            "Gangrel", 1, "1,2,3", "7,8,9", "4,5,6", {"Animalismo", "Proteiforme", "Robustezza"}},
        PlacementCase{
            "Nosferatu", 0, "1,2,3", "4,5,6", "7,8,9", {"Animalismo", "Potenza", "Oscurazione"}},
        PlacementCase{
            "Nosferatu", 1, "1,2,3", "7,8,9", "4,5,6", {"Animalismo", "Potenza", "Oscurazione"}},
        PlacementCase{
            "Malkavian", 0, "7,8,9", "4,5,6", "1,2,3", {"Auspex", "Dominazione", "Oscurazione"}},
        PlacementCase{
            "Malkavian", 1, "4,5,6", "7,8,9", "1,2,3", {"Auspex", "Dominazione", "Oscurazione"}},
        PlacementCase{
            "Tremere", 0, "7,8,9", "4,5,6", "1,2,3", {"Auspex", "Dominazione", "Taumaturgia"}},
        PlacementCase{
            "Tremere", 1, "4,5,6", "7,8,9", "1,2,3", {"Auspex", "Dominazione", "Taumaturgia"}},
        PlacementCase{
            "Ventrue", 0, "7,8,9", "4,5,6", "1,2,3", {"Dominazione", "Ascendente", "Robustezza"}},
        PlacementCase{
            "Ventrue", 1, "4,5,6", "7,8,9", "1,2,3", {"Dominazione", "Ascendente", "Robustezza"}},
        PlacementCase{
            "Toreador", 0, "7,8,9", "1,2,3", "4,5,6", {"Auspex", "Velocità", "Ascendente"}},
        PlacementCase{
            "Toreador", 1, "4,5,6", "1,2,3", "7,8,9", {"Auspex", "Velocità", "Ascendente"}}),
    [](const auto& info) {
        return std::string(info.param.clan) + "_coin_" + std::to_string(info.param.coin);
    });

class UnknownClanTest : public ClanStageTest, public ::testing::WithParamInterface<const char*> {};

// A Tremere's numbers, left by an earlier run, must not stand under a clan that matched none.
TEST_P(UnknownClanTest, MatchesNoneDrawsNothingAndEmptiesTheClansFields)
{
    // Copied before the call, so that a change made on the way to refusing the clan would show.
    const GenerationState stateBefore = state;
    sheet.Clanlabel = GetParam();
    sheet.Label27 = "12";
    sheet.Labelem = "3";
    for (std::string* field :
         {&sheet.Label78, &sheet.Label79, &sheet.Label80, &sheet.Label88, &sheet.Label89,
          &sheet.Label90, &sheet.Label68, &sheet.Label69, &sheet.Label70})
        *field = "4";
    sheet.Labeld1 = {"Auspex", "Dominazione", "Taumaturgia", "Potenza", "Velocità", "Oscurare"};
    sheet.Labelg1 = {"3", "2", "2", "1", "1", "1"};
    // The expectation is the sheet as it stands, less the nine attribute texts and both discipline
    // arrays. Label27 and Labelem keep their "12" and "3", as they are not the clan's fields.
    CharacterSheet expected = sheet;
    for (std::string* field : {&expected.Label78, &expected.Label79, &expected.Label80,
                               &expected.Label88, &expected.Label89, &expected.Label90,
                               &expected.Label68, &expected.Label69, &expected.Label70})
        field->clear();
    expected.Labeld1 = {};
    expected.Labelg1 = {};

    // Called directly and not through run, because Clanlabel had to be in place before expected
    // was copied from the sheet.
    EXPECT_FALSE(runClanStage(sheet, state, random, clock));

    EXPECT_EQ(testing::describe(sheet), testing::describe(expected));
    EXPECT_TRUE(state == stateBefore);
    // An empty trace rules out clock reseeds as well as draws, so a refused clan does not shift
    // the random sequence.
    EXPECT_EQ(random.trace(), "");
}

// Near misses in case, blanks and length. The match is on the exact text: neither "Torea" nor
// "Toreadors" passes for Toreador.
INSTANTIATE_TEST_SUITE_P(Texts, UnknownClanTest,
                         ::testing::Values("brujah", "BRUJAH", " Brujah", "Brujah ", "",
                                           "Toreadors", "Torea"),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // be unique. The index keeps them apart where two texts would clean
                             // to the same name, and the empty text becomes "text_4_".
                             std::string name;
                             for (const char* c = info.param; *c != '\0'; ++c) {
                                 // isalnum is undefined for negative values other than EOF, which
                                 // a plain char can hold; hence the cast.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return "text_" + std::to_string(info.index) + "_" + name;
                         });

// In the trace c is a clock reseed and d a draw. This run has eight reseeds and ten draws, because
// an extra's rating is drawn straight after its name on the same seed, which gives "cdd".
TEST_F(ClanStageTest, DrawsInOrderWithAClockReseedBeforeEachButTheExtrasRatings)
{
    // 100 lies above the threshold, and the count draw of 0 asks for two extras. Neither 3 nor 4
    // is Brujah's own, so one pass is enough.
    scriptUpToExtrasDraw(0, 100);
    scriptExtras(0, {3, 4});

    run("Brujah");

    // coin, three ratings, chance, count, then name + rating for each of two extras
    EXPECT_EQ(random.trace(), "cd"
                              "cdcdcd"
                              "cd"
                              "cd"
                              "cdd"
                              "cdd");
    // Equal numbers mean that no clock reading is taken without a reseed.
    EXPECT_EQ(clock.readings(), random.clockReseeds());
    for (float seed : random.seeds())
        EXPECT_EQ(seed, 777.25f);
}

struct RatingCase {
    const char* name;
    std::int16_t cap;
    float r;
    const char* expected;
};

class RatingTest : public ClanStageTest, public ::testing::WithParamInterface<RatingCase> {};

// Ratings start at 1, not 0: with a cap of 2 the lowest draw gives 1 and the top draw 2. A cap of
// 0 still gives 1.
TEST_P(RatingTest, InClanRatingsRunFromOneToTheCap)
{
    state.disciplineCap = GetParam().cap;
    // The coin, the three ratings under test, and a percentage of 0 that ends the run without
    // extras.
    random.then({kHalf, GetParam().r, GetParam().r, GetParam().r, 0.0f});

    run("Nosferatu");

    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(sheet.Labelg1[k], GetParam().expected) << k;
}

INSTANTIATE_TEST_SUITE_P(Caps, RatingTest,
                         ::testing::Values(RatingCase{"cap_0_always_1", 0, kLargestR, "1"},
                                           RatingCase{"cap_2_lowest_1", 2, 0.0f, "1"},
                                           RatingCase{"cap_2_highest_2", 2, kLargestR, "2"},
                                           RatingCase{"cap_6_highest_6", 6, kLargestR, "6"}),
                         rowName);

struct ChanceCase {
    const char* name;
    const char* clan;
    std::int16_t bandIndex;
    int pct;
    bool extras;
};

class ExtrasChanceTest : public ClanStageTest, public ::testing::WithParamInterface<ChanceCase> {};

// The comparison is strict: a draw equal to the threshold brings none. Without extras the script
// holds five draws, so an empty queue at the end fits both outcomes.
TEST_P(ExtrasChanceTest, ExtrasOnlyAboveTheThreshold)
{
    const ChanceCase& c = GetParam();
    state.bandIndex = c.bandIndex;
    scriptUpToExtrasDraw(0, c.pct);
    // 50 is at or above 35, so one extra follows, and name 6 is Proteiforme, which belongs to none
    // of the clans in these rows.
    if (c.extras)
        scriptExtras(50, {6});

    run(c.clan);

    EXPECT_EQ(sheet.Labeld1[3], c.extras ? "Proteiforme" : kOld);
    EXPECT_EQ(sheet.Labeld1[4], kOld);
    EXPECT_EQ(state.bandIndex, c.bandIndex);
    EXPECT_EQ(random.remaining(), 0u);
}

// The rows fit a threshold of 83 - 15 * band for Brujah and Malkavian and 78 - 20 * band for
// Toreador: band 3 gives 38 and 18. The index is not clamped. For Brujah 99 gives 83 - 1485 =
// -1402, so even a draw of 0 passes, while -1 gives 98 and leaves just 99 and 100.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, ExtrasChanceTest,
    ::testing::Values(
        ChanceCase{"Brujah_band_0_draw_83_none", "Brujah", 0, 83, false},
        ChanceCase{"Brujah_band_0_draw_84_extras", "Brujah", 0, 84, true},
        ChanceCase{"Toreador_band_0_draw_78_none", "Toreador", 0, 78, false},
        ChanceCase{"Toreador_band_0_draw_79_extras", "Toreador", 0, 79, true},
        ChanceCase{"Brujah_band_3_draw_38_none", "Brujah", 3, 38, false},
        ChanceCase{"Brujah_band_3_draw_39_extras", "Brujah", 3, 39, true},
        ChanceCase{"Toreador_band_3_draw_18_none", "Toreador", 3, 18, false},
        ChanceCase{"Toreador_band_3_draw_19_extras", "Toreador", 3, 19, true},
        ChanceCase{"Malkavian_band_2_draw_53_none", "Malkavian", 2, 53, false},
        ChanceCase{"Malkavian_band_2_draw_54_extras", "Malkavian", 2, 54, true},
        ChanceCase{"Brujah_band_99_draw_0_extras", "Brujah", 99, 0, true},
        ChanceCase{"Toreador_elder_draw_100_left_draw_0_extras", "Toreador", 100, 0, true},
        ChanceCase{"Brujah_negative_index_threshold_98_draw_98_none", "Brujah", -1, 98, false},
        ChanceCase{"Brujah_negative_index_threshold_98_draw_99_extras", "Brujah", -1, 99, true}),
    rowName);

struct CountCase {
    const char* name;
    int countPct;
    bool two;
};

class ExtrasCountTest : public ClanStageTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ExtrasCountTest, TwoExtrasBelow35OneFrom35)
{
    scriptUpToExtrasDraw(0, 100);
    if (GetParam().two) {
        // The top draw shows that an extra's rating reaches the cap of 3, as the in-clan ratings
        // do.
        scriptExtras(GetParam().countPct, {3, 4}, kLargestR);
    } else {
        scriptExtras(GetParam().countPct, {3}, kLargestR);
    }

    run("Brujah");

    EXPECT_EQ(sheet.Labeld1[3], "Dominazione");
    EXPECT_EQ(sheet.Labelg1[3], "3");
    // A slot this run does not draw keeps the earlier run's text; slot 5 is never written.
    EXPECT_EQ(sheet.Labeld1[4], GetParam().two ? "Oscurazione" : kOld);
    EXPECT_EQ(sheet.Labelg1[4], GetParam().two ? "3" : kOld);
    EXPECT_EQ(sheet.Labeld1[5], kOld);
    EXPECT_EQ(sheet.Labelg1[5], kOld);
    EXPECT_EQ(random.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Counts, ExtrasCountTest,
                         ::testing::Values(CountCase{"draw_0_two", 0, true},
                                           CountCase{"draw_34_two", 34, true},
                                           CountCase{"draw_35_one", 35, false},
                                           CountCase{"draw_100_one", 100, false}),
                         rowName);

// The name indexes run from 0 to 9 over the discipline names. Slot 3 takes the first name of the
// last pass and slot 4 the second.
struct RedrawCase {
    const char* name;
    const char* clan;
    bool two;
    std::vector<int> names;  // every name index drawn, pass after pass
    const char* slot3;
    const char* slot4;  // "old" when only one extra
};

class ExtrasRedrawTest : public ClanStageTest, public ::testing::WithParamInterface<RedrawCase> {};

// Only the last name of a pass is tested. With {5, 3} Brujah keeps its own Potenza in slot 3
// because 3 is not its own; with {2, 9, 4, 6} the 9, its own Velocità, throws away the 2 as well.
TEST_P(ExtrasRedrawTest, RepeatsThePassWhileTheLastNameIsTheClansOwn)
{
    const RedrawCase& c = GetParam();
    scriptUpToExtrasDraw(0, 100);
    // A count draw of 0 asks for two extras and 50 for one, which sets how many names make a pass.
    scriptExtras(c.two ? 0 : 50, c.names);

    run(c.clan);

    EXPECT_EQ(sheet.Labeld1[3], c.slot3);
    EXPECT_EQ(sheet.Labeld1[4], c.slot4);
    EXPECT_FALSE(state.retryFlag);
    // The counter is left at the last index drawn, the one that ended the repetition.
    EXPECT_EQ(state.counter, c.names.back());
    EXPECT_EQ(random.remaining(), 0u);
}

// Index 0 counts as Gangrel's and Nosferatu's own although the extras spell it "Animalità " and
// the in-clan slot "Animalismo": comparing the two texts would miss it.
INSTANTIATE_TEST_SUITE_P(
    Passes, ExtrasRedrawTest,
    ::testing::Values(
        RedrawCase{
            "index_0_shows_Animalita_with_its_blank", "Brujah", false, {0}, "Animalità ", "old"},
        RedrawCase{"Gangrel_own_0_and_6_redrawn_then_2_kept",
                   "Gangrel",
                   false,
                   {0, 6, 2},
                   "Auspex",
                   "old"},
        RedrawCase{
            "Nosferatu_own_0_redrawn", "Nosferatu", false, {0, 4, 5, 1}, "Ascendente", "old"},
        RedrawCase{
            "Toreador_own_9_1_2_redrawn", "Toreador", false, {9, 1, 2, 0}, "Animalità ", "old"},
        RedrawCase{"two_extras_first_may_be_own", "Brujah", true, {5, 3}, "Potenza", "Dominazione"},
        RedrawCase{
            "two_extras_may_be_the_same", "Brujah", true, {3, 3}, "Dominazione", "Dominazione"},
        RedrawCase{"two_extras_own_last_repeats_the_whole_pass",
                   "Brujah",
                   true,
                   {2, 9, 4, 6},
                   "Oscurazione",
                   "Proteiforme"},
        RedrawCase{"Tremere_own_8_last_repeats",
                   "Tremere",
                   true,
                   {0, 8, 8, 0},
                   "Taumaturgia",
                   "Animalità "},
        RedrawCase{"Ventrue_own_7_last_repeats", "Ventrue", false, {7, 8}, "Taumaturgia", "old"},
        RedrawCase{
            "Malkavian_own_4_last_repeats", "Malkavian", false, {4, 3, 2, 9}, "Velocità", "old"}),
    rowName);

TEST_F(ClanStageTest, ARedrawnPassDrawsItsRatingsAnew)
{
    scriptUpToExtrasDraw(0, 100);
    // One extra: name 1 is Brujah's own Ascendente, drawn with the lowest rating, then name 2 with
    // the top one. A "3" in the slot shows that the rating of the dropped pass was not kept.
    random.then({rFor(50, 101), rFor(1, 10), 0.0f, rFor(2, 10), kLargestR});

    run("Brujah");

    EXPECT_EQ(sheet.Labeld1[3], "Auspex");
    EXPECT_EQ(sheet.Labelg1[3], "3");
}

}  // namespace
}  // namespace crepomante
