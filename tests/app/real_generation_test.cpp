// Many runs with the program's real random source and clock: every text a run writes has the
// form the sheet shows, and every value a band can give does turn up.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/local_clock.h"
#include "generator/character_sheet.h"
#include "generator/clan_stage.h"
#include "generator/discipline_names.h"
#include "generator/generate_sheet.h"
#include "generator/generation_state.h"
#include "generator/sheet_vocabulary.h"
#include "generator/xoshiro_random_source.h"

namespace crepomante {
namespace {

// A whole number from 0 to 20 written as its plain decimal digits, or -1.
int plainNumber(const std::string& text)
{
    // The limit of two characters also keeps std::stoi below from ever overflowing.
    if (text.empty() || text.size() > 2)
        return -1;
    // Looked at before the conversion, because std::stoi would also take "+5" or " 5" and stop
    // quietly at the "x" of "5x".
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    // "07" is refused, while "0" alone is a plain number.
    if (text.size() == 2 && text[0] == '0')
        return -1;
    const int value = std::stoi(text);
    return value <= 20 ? value : -1;
}

struct Range {
    // The ends start crossed over, so the first value added sets both. A range that got no value
    // stays 1000..-1000 and equals none of the expected ones.
    int lowest = 1000;
    int highest = -1000;
    void add(int v)
    {
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // Both ends must match, so a band fails when a value falls outside and also when its lowest or
    // highest value never turns up.
    bool operator==(const Range&) const = default;
};

// GoogleTest uses this for its messages, so a failed comparison reads like 1..4 against 1..3.
std::ostream& operator<<(std::ostream& out, const Range& r)
{
    return out << r.lowest << ".." << r.highest;
}

// What the runs of one band showed.
struct BandSeen {
    Range abilities;
    Range primaryTotal, secondaryTotal, tertiaryTotal;
    Range rating;
};

// What each band can give: abilities, the three triple totals and the discipline ratings
// (the in-clan ones of generations 5 and 6 may gain one from the elder bonus).
struct BandExpected {
    // The generations that share one row of limits; nullptr fills the second place when there is
    // only one.
    const char* generations[2];
    Range abilities;
    Range primaryTotal, secondaryTotal, tertiaryTotal;
    Range rating;
};

// Each range covers both generations of the row and every clan together, so no single generation
// or clan has to reach both ends. A change to what the generator can draw has to be repeated here.
const std::vector<BandExpected> kBands{
    {{"14", "13"}, {0, 3}, {3, 8}, {3, 6}, {3, 4}, {1, 2}},
    {{"12", "11"}, {0, 4}, {4, 9}, {3, 8}, {3, 6}, {1, 4}},
    {{"10", "9"}, {0, 4}, {5, 10}, {4, 9}, {3, 8}, {1, 3}},
    {{"8", "7"}, {1, 4}, {7, 15}, {5, 10}, {4, 9}, {1, 4}},
    {{"6", "5"}, {1, 5}, {7, 15}, {7, 15}, {5, 10}, {1, 6}},
    {{"4", nullptr}, {2, 5}, {12, 15}, {12, 15}, {12, 15}, {1, 6}},
};

int total(const std::array<std::int16_t, 3>& t)
{
    return t[0] + t[1] + t[2];
}

TEST(RealGeneration, EveryClanAndGenerationWritesPlainNumbersAndTheProgramsNames)
{
    // One source serves all the runs, so each goes on from where the one before it stopped.
    XoshiroRandomSource random;
    LocalClock clock;
    // The comparisons at the end need both extremes of every range to be drawn. Fewer runs would
    // make it likelier that a rare one is missed and the test fails by chance.
    constexpr int kRunsPerCase = 300;

    for (const BandExpected& band : kBands) {
        BandSeen seen;
        for (const char* generation : band.generations) {
            if (generation == nullptr)
                continue;
            for (const ClanTemplate& clan : kClanTemplates) {
                for (int run = 0; run < kRunsPerCase; ++run) {
                    SCOPED_TRACE(std::string(clan.name) + " " + generation);
                    // Sheet and state are new for each run; text left from an earlier one could
                    // pass for output or spoil the checks for empty slots.
                    CharacterSheet sheet;
                    GenerationState state;
                    generateSheet({clan.name, generation}, sheet, state, random, clock);

                    // plainNumber gives -1 for any text of the wrong form, so this one comparison
                    // checks both form and range.
                    ASSERT_GE(plainNumber(sheet.Label27), 0) << '"' << sheet.Label27 << '"';
                    for (const SheetField& field : fieldsIn(FieldGroup::Attributes)) {
                        const std::string& text = sheet.*field.text;
                        ASSERT_GE(plainNumber(text), 0) << field.name << " \"" << text << '"';
                    }
                    for (const SheetField& field : fieldsIn(FieldGroup::Abilities)) {
                        const std::string& text = sheet.*field.text;
                        ASSERT_GE(plainNumber(text), 0) << field.name << " \"" << text << '"';
                        seen.abilities.add(plainNumber(text));
                    }
                    // The totals come from the state and not from the sheet, where the three
                    // values of a triple are not kept together.
                    seen.primaryTotal.add(total(state.primaryTriple));
                    seen.secondaryTotal.add(total(state.secondaryTriple));
                    seen.tertiaryTotal.add(total(state.tertiaryTriple));

                    for (std::size_t k = 0; k < 3; ++k) {
                        // The first three slots hold the clan's own disciplines in the clan's
                        // order. Only their ratings go into seen.rating.
                        ASSERT_EQ(sheet.Labeld1[k], clan.disciplines[k]);
                        ASSERT_GE(plainNumber(sheet.Labelg1[k]), 1) << sheet.Labelg1[k];
                        seen.rating.add(plainNumber(sheet.Labelg1[k]));
                    }
                    // Extras: slot 4 only with slot 3, names from the list, the last one drawn
                    // never one of the clan's own; slot 5 never written.
                    const bool three = !sheet.Labeld1[3].empty();
                    const bool four = !sheet.Labeld1[4].empty();
                    // Reads as "four implies three": the second extra may not be there without the
                    // first.
                    ASSERT_TRUE(three || !four);
                    for (std::size_t k : {3u, 4u}) {
                        if (sheet.Labeld1[k].empty())
                            continue;
                        const auto* name = std::find(kDisciplineNames.begin(),
                                                     kDisciplineNames.end(), sheet.Labeld1[k]);
                        ASSERT_NE(name, kDisciplineNames.end()) << sheet.Labeld1[k];
                        const int rating = plainNumber(sheet.Labelg1[k]);
                        ASSERT_GE(rating, 1);
                        // Extras are held to the cap of the run itself and not to the band's
                        // rating range, whose top may include the elder bonus.
                        ASSERT_LE(rating, state.disciplineCap);
                    }
                    if (three) {
                        // With two extras only the second is checked against the clan's list, with
                        // one extra it is that one.
                        const std::string& last = four ? sheet.Labeld1[4] : sheet.Labeld1[3];
                        // redrawIndexes holds positions in kDisciplineNames, so the name is turned
                        // back into its position. It is sure to be found, as the loop above has
                        // already asserted it.
                        const auto index =
                            std::find(kDisciplineNames.begin(), kDisciplineNames.end(), last) -
                            kDisciplineNames.begin();
                        ASSERT_EQ(
                            std::count(clan.redrawIndexes.begin(), clan.redrawIndexes.end(), index),
                            0)
                            << last;
                    }
                    ASSERT_TRUE(sheet.Labeld1[5].empty() && sheet.Labelg1[5].empty());
                    ASSERT_FALSE(state.retryFlag);
                }
            }
        }
        SCOPED_TRACE(band.generations[0]);
        // Inside the runs ASSERT stops at the first bad sheet instead of reporting thousands. Here
        // EXPECT lets all five ranges of a band, and the bands after it, be reported together.
        EXPECT_EQ(seen.abilities, band.abilities);
        EXPECT_EQ(seen.primaryTotal, band.primaryTotal);
        EXPECT_EQ(seen.secondaryTotal, band.secondaryTotal);
        EXPECT_EQ(seen.tertiaryTotal, band.tertiaryTotal);
        EXPECT_EQ(seen.rating, band.rating);
    }
}

}  // namespace
}  // namespace crepomante
