#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/character_sheet.h"
#include "generator/generate_sheet.h"
#include "generator/generation_state.h"
#include "tests/generator/describe.h"
#include "tests/generator/scripted_random_source.h"
#include "tests/support/named_rows.h"
#include "tests/support/sheet_fields.h"

namespace crepomante {
namespace {

using testing::describe;
using testing::fieldsOf;
using testing::FixedClock;
using testing::rFor;
using testing::ScriptedRandomSource;

constexpr float kHalf = 0.5f;
// Draws of band 6/5 when every r is 0.5: nine triple values and nine abilities.
constexpr std::size_t kBand65DrawsAtHalf = 18;

const std::array<std::string, 10> kExpectedNames{
    "Animalit\xC3\xA0 ", "Ascendente",  "Auspex",     "Dominazione", "Oscurazione",
    "Potenza",           "Proteiforme", "Robustezza", "Taumaturgia", "Velocit\xC3\xA0"};

// A whole regenerate run of a Toreador of generation "5", every draw chosen, against the sheet
// worked out by hand.
TEST(GenerateSheet, AWholeRunDrawsEveryStageInOrder)
{
    ScriptedRandomSource random;
    // Band 6/5. Primary: 5, then 6 rejected and 4; remainder 2 takes the fallback: 3.
    random.then({rFor(5, 3, 3), rFor(6, 6, 1), rFor(4, 6, 1), rFor(3, 4, 2)});
    // Secondary: 3, then 5; remainder 2 takes the fallback: 2.
    random.then({rFor(3, 3, 3), rFor(5, 7, 1), rFor(2, 4, 2)});
    // Tertiary: 2, then 1 rejected and 5; remainder 2 is a plain budget: 2.
    random.then({rFor(2, 4, 2), rFor(1, 7, 1), rFor(5, 7, 1), rFor(2, 2, 1)});
    for (int ability : {1, 2, 3, 4, 5, 1, 2, 3, 4})
        random.then({rFor(ability, 5, 1)});
    // Clan: coin 1 puts the secondary triple on the physical row; ratings 5, 1, 3; chance 19
    // beats Toreador's threshold 18 at bandIndex 3; count draw 34 gives two extras; the first
    // pass ends on Toreador's own 9 and is drawn again.
    random.then(
        {rFor(1, 2), rFor(5, 5, 1), rFor(1, 5, 1), rFor(3, 5, 1), rFor(19, 101), rFor(34, 101)});
    random.then({rFor(0, 10), rFor(4, 5, 1), rFor(9, 10), rFor(2, 5, 1)});
    random.then({rFor(5, 10), rFor(1, 5, 1), rFor(3, 10), rFor(5, 5, 1)});
    // Elder: chance 69, coin 0, slot draws 64 (raised on regenerate), 65 (kept), 0 (raised).
    random.then({rFor(69, 101), rFor(0, 2), rFor(64, 101), rFor(65, 101), rFor(0, 101)});
    FixedClock clock(3600.5f);
    CharacterSheet sheet;
    sheet.Labeld1[5] = "Potenza";
    sheet.Labelg1[5] = "4";
    GenerationState state;

    generateSheet({"Toreador", "5", kRegenerateRatingBonusThreshold}, sheet, state, random, clock);

    CharacterSheet expected;
    expected.Clanlabel = "Toreador";
    expected.Genelabel = "5";
    expected.Label27 = "17";
    expected.Label78 = "3", expected.Label79 = "6", expected.Label80 = "3";  // 3,5,2 + Dex, Cos
    expected.Label88 = "5", expected.Label89 = "5", expected.Label90 = "3";  // 5,4,3 + Pers
    expected.Label68 = "4", expected.Label69 = "5", expected.Label70 = "2";  // 2,5,2 + Per 2
    expected.Labelfuoco = "1", expected.Labelcac = "2", expected.Labelem = "3";
    expected.Labelinv = "4", expected.Labelnas = "5", expected.Labelocc = "1";
    expected.Labelsch = "2", expected.Labelss = "3", expected.Labelriss = "4";
    expected.Labeld1 = {"Auspex",  "Velocit\xC3\xA0", "Ascendente",
                        "Potenza", "Dominazione",     "Potenza"};
    expected.Labelg1 = {"6", "1", "4", "1", "5", "4"};
    EXPECT_EQ(describe(sheet), describe(expected));

    GenerationState expectedState;
    expectedState.bandIndex = 0;  // the last slot draw of the elder stage
    expectedState.counter = 3;    // the name index drawn last
    expectedState.disciplineCap = 5;
    std::copy(kExpectedNames.begin(), kExpectedNames.end(), expectedState.disciplineNames.begin());
    expectedState.work = 3;
    expectedState.primaryTriple = {5, 4, 3};
    expectedState.secondaryTriple = {3, 5, 2};
    expectedState.tertiaryTriple = {2, 5, 2};
    EXPECT_EQ(describe(state), describe(expectedState));

    EXPECT_EQ(random.trace(), "cdddd"
                              "cddd"
                              "cdddd"
                              "cdcdcdcdcdsdcdcdsd"  // band stage
                              "cd"
                              "cdcdcd"
                              "cd"
                              "cd"
                              "cddcdd"
                              "cddcdd"  // clan stage
                              "cd"
                              "cd"
                              "cdcdcd");  // elder stage
    EXPECT_EQ(random.remaining(), 0u);
    for (float seed : random.seeds())
        EXPECT_EQ(seed, 3600.5f);
}

TEST(GenerateSheet, CopiesTheTextsAndRebuildsTheNamesClearingOnlyTheClansFields)
{
    ScriptedRandomSource random;
    FixedClock clock;
    CharacterSheet sheet;
    sheet.Clanlabel = "Brujah";
    sheet.Genelabel = "13";
    sheet.Label27 = "10";
    sheet.Label78 = "4";
    sheet.Labeld1[4] = "Potenza";
    GenerationState state;
    state.disciplineNames.fill("stale");
    state.disciplineNames[0] = "Animalismo";

    generateSheet({"Nessun clan", "Nessuna"}, sheet, state, random, clock);

    CharacterSheet expected = sheet;
    expected.Clanlabel = "Nessun clan";
    expected.Genelabel = "Nessuna";
    expected.Label78.clear();  // the clan matched none: no attributes, no disciplines
    expected.Labeld1[4].clear();
    EXPECT_EQ(describe(sheet), describe(expected));
    for (std::size_t i = 0; i < kExpectedNames.size(); ++i) {
        EXPECT_EQ(state.disciplineNames[i], kExpectedNames[i]) << i;
    }
    EXPECT_EQ(random.trace(), "");
}

struct TextCase {
    std::string name;
    std::string text;
};

// A sheet and state that an earlier run of band 10/9 left.
class InheritedRunTest : public ::testing::TestWithParam<TextCase> {
protected:
    InheritedRunTest()
    {
        sheet.Label27 = "13";
        for (std::string* ability : fieldsOf(sheet, FieldGroup::Abilities))
            *ability = "2";
        sheet.Labeld1.fill("old");
        sheet.Labelg1.fill("old");
        state.bandIndex = 2;
        state.disciplineCap = 3;
        state.primaryTriple = {1, 2, 3};
        state.secondaryTriple = {4, 5, 6};
        state.tertiaryTriple = {7, 8, 9};
    }

    CharacterSheet sheet;
    GenerationState state;
    ScriptedRandomSource random;
    FixedClock clock;
};

using NoBandTest = InheritedRunTest;

TEST_P(NoBandTest, KeepsTheEarlierBandAndPlacesTheInheritedTriples)
{
    // Only clan draws: coin 0, three ratings, a chance draw of 0 (no extras at bandIndex 2).
    random.then({rFor(0, 2), kHalf, kHalf, kHalf, rFor(0, 101)});

    generateSheet({"Brujah", GetParam().text}, sheet, state, random, clock);

    EXPECT_EQ(sheet.Genelabel, GetParam().text);
    EXPECT_EQ(sheet.Label27, "13");
    for (std::string* ability : fieldsOf(sheet, FieldGroup::Abilities))
        EXPECT_EQ(*ability, "2");
    EXPECT_EQ(state.bandIndex, 2);
    EXPECT_EQ(state.disciplineCap, 3);
    EXPECT_EQ(sheet.Label78 + sheet.Label79 + sheet.Label80, "123");
    EXPECT_EQ(sheet.Label88 + sheet.Label89 + sheet.Label90, "456");
    EXPECT_EQ(sheet.Label68 + sheet.Label69 + sheet.Label70, "789");
    EXPECT_EQ(sheet.Labelg1[0], "2");  // budgetDraw(3) at 0.5: the inherited cap
    EXPECT_EQ(random.trace(), "cdcdcdcdcd");
}

INSTANTIATE_TEST_SUITE_P(
    Generations, NoBandTest,
    ::testing::Values(TextCase{"fifteen", "15"}, TextCase{"three", "3"},
                      TextCase{"two_and_a_half", "2.5"}, TextCase{"zero", "0"},
                      TextCase{"minus_five", "-5"}, TextCase{"letters", "abc"},
                      TextCase{"empty", ""}, TextCase{"exponent", "1e1"},
                      TextCase{"infinity", "inf"}, TextCase{"not_a_number", "nan"},
                      TextCase{"hexadecimal", "0x5"}, TextCase{"inner_blank", "1 3"},
                      TextCase{"overflow_of_400_digits", std::string(400, '9')},
                      TextCase{"a_mebibyte_of_text", std::string(1 << 20, 'x')}),
    rowName);

using OtherSpellingOfFiveTest = InheritedRunTest;

TEST_P(OtherSpellingOfFiveTest, TakesBand65ButNoElderBonus)
{
    random.then(kHalf, kBand65DrawsAtHalf).then({kHalf, kHalf, kHalf, kHalf, rFor(0, 101)});

    generateSheet({"Brujah", GetParam().text}, sheet, state, random, clock);

    EXPECT_EQ(sheet.Label27, "17");
    EXPECT_EQ(state.bandIndex, 3);
    // An elder stage would have drawn past the end of the script.
    EXPECT_EQ(random.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Generations, OtherSpellingOfFiveTest,
    ::testing::Values(TextCase{"leading_zero", "05"}, TextCase{"blanks_around", " 5 "},
                      TextCase{"plus_sign", "+5"}, TextCase{"decimal_point", "5.0"},
                      TextCase{"decimal_comma", "5,0"}, TextCase{"trailing_point", "5."}),
    rowName);

// The elder stage would add to the attributes; with no clan it finds them empty and adds nothing.
TEST_F(InheritedRunTest, AClanThatMatchesNoneEmptiesAttributesAndDisciplinesAndGetsNoElderBonus)
{
    for (std::string* field : fieldsOf(sheet, FieldGroup::Attributes))
        *field = "5";
    sheet.Labelg1[0] = "3";
    random.then(kHalf, kBand65DrawsAtHalf);  // the band stage alone

    generateSheet({"brujah", "5"}, sheet, state, random, clock);

    EXPECT_EQ(sheet.Label27, "17");
    for (std::string* field : fieldsOf(sheet, FieldGroup::Attributes))
        EXPECT_EQ(*field, "");
    EXPECT_EQ(sheet.Labeld1[0], "");
    EXPECT_EQ(sheet.Labelg1[0], "");
    EXPECT_EQ(random.remaining(), 0u);
}

}  // namespace
}  // namespace crepomante
