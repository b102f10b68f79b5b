// What a batch reads from its clan and generation texts as people type them: letter case, comma
// lists, ranges and "tutti".
#include "roll/roll_request.h"
#include "tests/support/named_rows.h"
#include "tests/support/texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace crepomante::roll {
namespace {

using crepomante::joined;
using crepomante::Texts;
// References, so the "tutti" rows expect whatever the shared lists hold, in their order; a change
// there must match what readRequest offers.
const Texts& kAllClans = crepomante::kReferenceClans;
const Texts& kAllGenerations = crepomante::kReferenceGenerations;

// The last two members are the expected values. Both are checked in every row, so a row about
// clans also shows that its generation came through unchanged.
struct Typed {
    const char* name;
    RequestTexts texts;
    Texts clans;
    Texts generations;
};

void PrintTo(const Typed& row, std::ostream* os)
{
    *os << row.name;
}

class SettingValuesTest : public ::testing::TestWithParam<Typed> {};

TEST_P(SettingValuesTest, EachRequestGivesItsValuesInOrder)
{
    const Outcome<RollRequest> request = readRequest(GetParam().texts);
    ASSERT_TRUE(request);
    // Throws std::bad_variant_access, which fails the row, if the texts made another kind of
    // request.
    const auto& batch = std::get<Batch>(*request);
    EXPECT_EQ(batch.clans, GetParam().clans);
    EXPECT_EQ(batch.generations, GetParam().generations);
}

// Rows of clans beside --generation 9, and of generations beside --clan Brujah.
Typed clans(const char* name, const Texts& typed, const Texts& values)
{
    // The inner braces fill RequestTexts by position, clans first and generations second, so the
    // order of those two fields matters here.
    return {name, {typed, {"9"}}, values, {"9"}};
}

Typed generations(const char* name, const Texts& typed, const Texts& values)
{
    return {name, {{"Brujah"}, typed}, {"Brujah"}, values};
}

// A comma list splits only when each part is offered or is "tutti" or "tutte"; otherwise the whole
// text stays one value, commas and blanks included. Blanks around the parts of a list are dropped,
// but " Brujah" alone keeps its blank and so is not matched. Duplicates stay, since each listing
// counts.
INSTANTIATE_TEST_SUITE_P(
    Clans, SettingValuesTest,
    ::testing::Values(
        clans("offered_as_offered", {"Brujah"}, {"Brujah"}),
        clans("lower_case_is_the_offered_spelling", {"brujah"}, {"Brujah"}),
        clans("capitals_are_the_offered_spelling", {"TREMERE"}, {"Tremere"}),
        clans("comma_list_is_repeated_options", {"Brujah,Gangrel"}, {"Brujah", "Gangrel"}),
        clans("list_in_any_case_with_blanks", {"brujah, GANGREL"}, {"Brujah", "Gangrel"}),
        clans("tutti_is_every_clan", {"tutti"}, kAllClans),
        clans("tutte_in_capitals_too", {"TUTTE"}, kAllClans),
        clans("tutti_in_a_list_counts_its_clans_beside_the_others", {"Tremere,tutti"},
              joined({"Tremere"}, kAllClans)),
        clans("a_clan_listed_twice_counts_twice", {"Brujah,brujah"}, {"Brujah", "Brujah"}),
        clans("lists_and_repeated_options_add_up", {"Ventrue", "Brujah,Gangrel"},
              {"Ventrue", "Brujah", "Gangrel"}),
        clans("a_list_with_an_unoffered_part_is_one_text", {"Brujah,Lasombra"},
              {"Brujah,Lasombra"}),
        clans("a_clan_text_with_a_comma_is_one_text", {"Bru,jah"}, {"Bru,jah"}),
        clans("an_empty_part_makes_one_text", {"Brujah,"}, {"Brujah,"}),
        clans("a_text_alone_keeps_its_blanks", {" Brujah"}, {" Brujah"}),
        clans("no_ranges_of_clans", {"Brujah-Tremere"}, {"Brujah-Tremere"}),
        clans("an_unoffered_text_as_it_is", {"lasombra"}, {"lasombra"})),
    rowName);

INSTANTIATE_TEST_SUITE_P(
    Generations, SettingValuesTest,
    ::testing::Values(generations("offered", {"9"}, {"9"}),
                      generations("range", {"8-10"}, {"8", "9", "10"}),
                      generations("range_downwards_is_the_same", {"10-8"}, {"8", "9", "10"}),
                      generations("range_with_an_en_dash", {"8\u201310"}, {"8", "9", "10"}),
                      generations("range_of_one", {"7-7"}, {"7"}),
                      generations("comma_list", {"12,5"}, {"12", "5"}),
                      generations("ranges_inside_a_list", {"5, 8-10"}, {"5", "8", "9", "10"}),
                      generations("tutte_is_every_generation", {"tutte"}, kAllGenerations),
                      generations("tutti_too", {"Tutti"}, kAllGenerations),
                      generations("a_range_past_the_offered_is_one_text", {"4-8"}, {"4-8"}),
                      generations("a_number_with_a_decimal_comma_is_one_text", {"5,0"}, {"5,0"}),
                      generations("a_negative_number_is_one_text", {"-5"}, {"-5"}),
                      generations("a_text_alone_keeps_its_blanks", {" 9"}, {" 9"})),
    rowName);

TEST(SettingValues, ACodeTakesOneTextEvenWhenAListMakesIt)
{
    // E1AB-CD0E-1FGH1-9 has the clan part 7, which needs its one text beside it.
    RequestTexts texts;
    texts.codes = {"E1AB-CD0E-1FGH1-9"};
    // Neither part is an offered clan, so the comma does not split this and it counts as the
    // single text the code needs.
    texts.clans = {"a,b"};
    const Outcome<RollRequest> listed = readRequest(texts);
    ASSERT_TRUE(listed);
    EXPECT_EQ(std::get<CodeList>(*listed).clan, "a,b");
    // One typed word, but it expands to the whole list of clans before the texts are counted, so
    // the same code is now refused. The count that matters is the one after expansion.
    texts.clans = {"tutti"};
    const Outcome<RollRequest> every = readRequest(texts);
    ASSERT_FALSE(every);
    EXPECT_EQ(every.problem().kind, Problem::Kind::CodesWithManyTexts);
}

}  // namespace
}  // namespace crepomante::roll
