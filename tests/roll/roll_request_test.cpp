// What a request reads from the texts a front end was given: each refusal as the typed problem it
// is (its kind and its facts, never its sentence), and each kind of request with what it holds.
#include "codes/seed_mixing.h"
#include "roll/roll_request.h"
#include "tests/roll/known_codes.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace crepomante::roll {
namespace {

using Kind = Problem::Kind;
using Fault = codes::CodeFault::Kind;

using namespace test;

// Every fact a problem carries, as one value that compares and prints.
auto factsOf(const Problem& problem)
{
    // Every member is copied out, with the fault flattened into its three fields, so two problems
    // are equal here when all nine values are. A fact added to Problem has to be added to this
    // list too, or neither the refused rows nor the warning test will notice when it is wrong.
    return std::tuple(problem.kind, problem.setting, problem.source, problem.text, problem.code,
                      problem.line, problem.fault.kind, problem.fault.character,
                      problem.fault.number);
}

// Facts a row leaves out of its problem keep their defaults and are compared all the same, so
// leaving one out is a claim too. The CodesWithBatchSetting rows show it: with typed codes they
// omit source, with a codes text they must name CodeSource::Text.
struct Refused {
    const char* name;
    RequestTexts texts;
    Problem problem;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Refused. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const Refused& row, std::ostream* os)
{
    *os << row.name;
}

class RefusedRequestTest : public testing::TestWithParam<Refused> {};

TEST_P(RefusedRequestTest, IsTheProblemWithItsFacts)
{
    const Outcome<RollRequest> request = readRequest(GetParam().texts);
    // Ends the row if the texts were accepted, as there is then no problem for the next line to
    // compare.
    ASSERT_FALSE(request);
    EXPECT_EQ(factsOf(request.problem()), factsOf(GetParam().problem));
}

// Several rows fix which text a problem quotes. A bad code in a comma list is quoted as its own
// part, so kCode + ", x" gives "x" without the blank; " , " has no code to quote, so it comes back
// whole with a length of 0. An offered clan comes back in its offered spelling, "brujah" as
// "Brujah". Of two codes, the one named is the one that clashes, not the first: kUnofferedClanCode
// can take "Lasombra", but kCode has a clan of its own.
INSTANTIATE_TEST_SUITE_P(
    Requests, RefusedRequestTest,
    testing::Values(
        Refused{"batch_without_a_clan",
                {.generations = {"9"}},
                {.kind = Kind::MissingSetting, .setting = Setting::Clan}},
        Refused{"batch_without_a_generation",
                {.clans = {"Brujah"}},
                {.kind = Kind::MissingSetting, .setting = Setting::Generation}},
        Refused{"count_of_none",
                {.clans = {"Brujah"}, .generations = {"9"}, .count = "0"},
                {.kind = Kind::BadCount, .setting = Setting::Count, .text = "0"}},
        Refused{"count_with_a_sign",
                {.clans = {"Brujah"}, .generations = {"9"}, .count = "-3"},
                {.kind = Kind::BadCount, .setting = Setting::Count, .text = "-3"}},
        Refused{"from_of_none",
                {.clans = {"Brujah"}, .generations = {"9"}, .from = "0"},
                {.kind = Kind::BadFrom, .setting = Setting::From, .text = "0"}},
        Refused{"from_past_its_limit",
                {.clans = {"Brujah"}, .generations = {"9"}, .from = "100001"},
                {.kind = Kind::BadFrom, .setting = Setting::From, .text = "100001"}},
        Refused{"from_with_a_sign",
                {.clans = {"Brujah"}, .generations = {"9"}, .from = "+3"},
                {.kind = Kind::BadFrom, .setting = Setting::From, .text = "+3"}},
        Refused{"from_that_is_no_number",
                {.clans = {"Brujah"}, .generations = {"9"}, .from = "13a"},
                {.kind = Kind::BadFrom, .setting = Setting::From, .text = "13a"}},
        Refused{"code_with_a_from",
                {.codes = {kCode}, .from = "2"},
                {.kind = Kind::CodesWithBatchSetting, .setting = Setting::From}},
        Refused{"codes_text_with_a_from",
                {.codeText = true, .from = "2"},
                {.kind = Kind::CodesWithBatchSetting,
                 .setting = Setting::From,
                 .source = CodeSource::Text}},
        Refused{"code_with_a_mistyped_symbol",
                {.codes = {"01AB-CD0E-1FCH1-H"}},
                {.kind = Kind::BadCode,
                 .text = "01AB-CD0E-1FCH1-H",
                 .fault = {.kind = Fault::CheckMismatch}}},
        Refused{"bad_code_in_a_comma_list_is_its_part",
                {.codes = {kCode + ", x"}},
                {.kind = Kind::BadCode, .text = "x", .fault = {.kind = Fault::FirstAboveF}}},
        Refused{"comma_list_of_no_code_is_told_as_typed",
                {.codes = {" , "}},
                {.kind = Kind::BadCode,
                 .text = " , ",
                 .fault = {.kind = Fault::WrongLength, .number = 0}}},
        Refused{"codes_and_a_codes_text",
                {.codes = {kCode}, .codeText = true},
                {.kind = Kind::CodesWithCodeText}},
        Refused{"code_with_a_count",
                {.count = "2", .codes = {kCode}},
                {.kind = Kind::CodesWithBatchSetting, .setting = Setting::Count}},
        Refused{"codes_text_with_a_seed",
                {.seed = "s", .codeText = true},
                {.kind = Kind::CodesWithBatchSetting,
                 .setting = Setting::Seed,
                 .source = CodeSource::Text}},
        Refused{"code_with_two_clans",
                {.clans = {"A", "B"}, .codes = {kUnofferedClanCode}},
                {.kind = Kind::CodesWithManyTexts, .setting = Setting::Clan}},
        Refused{"codes_text_with_a_range_of_generations",
                {.generations = {"8-9"}, .codeText = true},
                {.kind = Kind::CodesWithManyTexts,
                 .setting = Setting::Generation,
                 .source = CodeSource::Text}},
        Refused{"clan_beside_a_code_of_a_list_that_has_its_own",
                {.clans = {"Lasombra"}, .codes = {kUnofferedClanCode + "," + kCode}},
                {.kind = Kind::TextBesideCompleteCode,
                 .setting = Setting::Clan,
                 .text = "Lasombra",
                 .code = kCode}},
        Refused{"unoffered_generation_part_without_its_text",
                {.codes = {kUnofferedGenerationCode}},
                {.kind = Kind::CodePartWithoutText,
                 .setting = Setting::Generation,
                 .code = kUnofferedGenerationCode}},
        Refused{"unoffered_clan_part_given_an_offered_clan_in_any_case",
                {.clans = {"brujah"}, .codes = {kUnofferedClanCode}},
                {.kind = Kind::CodePartTextOffered,
                 .setting = Setting::Clan,
                 .text = "Brujah",
                 .code = kUnofferedClanCode}},
        Refused{"codes_text_beside_an_offered_generation",
                {.generations = {"9"}, .codeText = true},
                {.kind = Kind::CodeTextTextOffered, .setting = Setting::Generation, .text = "9"}}),
    rowName);

// The request is written as the Batch, CodeList or CodeText itself and converts to the variant, so
// a row fixes the kind of request along with its contents. Trailing members a row omits, such as a
// batch's from, are expected at their defaults.
struct Accepted {
    const char* name;
    RequestTexts texts;
    RollRequest request;
    // Empty for a codes text, whose request holds just the clan and generation texts and cannot
    // tell how many codes will come. For typed codes it is how many there are. For a batch it is
    // the count alone, not multiplied by the values listed: three clans and three generations with
    // a count of 10000000 still give 10000000.
    std::optional<long> characters;
    // In this table false only for the batch without a seed; a seed, typed codes or a codes text
    // each make it true.
    bool repeats;
};

void PrintTo(const Accepted& row, std::ostream* os)
{
    *os << row.name;
}

// A fixture of its own because the row type differs. Both tables can use the prefix Requests,
// since a prefix has to be unique only within one suite.
class AcceptedRequestTest : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedRequestTest, HoldsWhatTheTextsAskFor)
{
    const Outcome<RollRequest> request = readRequest(GetParam().texts);
    // The streamed part is evaluated only when the assertion fails, so problem() is asked only of
    // a refused request. The kind shows as its number in the enum.
    ASSERT_TRUE(request) << static_cast<int>(request.problem().kind);
    // This asks only for operator==, so a failure does not show the two requests and the row's
    // name has to tell them apart. Variants holding different kinds are unequal whatever their
    // contents.
    EXPECT_TRUE(*request == GetParam().request);
    EXPECT_EQ(characterCount(*request), GetParam().characters);
    EXPECT_EQ(repeats(*request), GetParam().repeats);
}

// In the second row "Brujah,gangrel" splits into two clans, "Lasombra" is not offered and stays as
// typed, and "10-8" rises to 8, 9, 10. The largest count and from are typed as digits but expected
// as constants, so changing either constant fails a row. The comma after kGangrel12 adds no code,
// which leaves three. "0nq1 b1p1 kq8nr" reads as the code of kBrujah9 and is kept as typed; the
// later code without its check symbol is not.
INSTANTIATE_TEST_SUITE_P(
    Requests, AcceptedRequestTest,
    testing::Values(Accepted{"batch_of_one_without_a_seed",
                             {.clans = {"Brujah"}, .generations = {"9"}},
                             Batch{{"Brujah"}, {"9"}, 1, std::nullopt},
                             1,
                             false},
                    Accepted{"batch_of_lists_with_the_largest_count_and_a_seed",
                             {.clans = {"Brujah,gangrel", "Lasombra"},
                              .generations = {"10-8"},
                              .count = "10000000",
                              .seed = "s"},
                             Batch{{"Brujah", "Gangrel", "Lasombra"},
                                   {"8", "9", "10"},
                                   kMaxCount,
                                   codes::batchSeedOf("s")},
                             kMaxCount,
                             true},
                    Accepted{"batch_from_its_furthest_character",
                             {.clans = {"Brujah"},
                              .generations = {"9"},
                              .count = "12",
                              .seed = "s",
                              .from = "100000"},
                             Batch{{"Brujah"}, {"9"}, 12, codes::batchSeedOf("s"), kMaxFrom},
                             12,
                             true},
                    Accepted{"codes_one_by_one_and_in_comma_lists_in_their_order",
                             {.codes = {kBrujah9 + ", " + kGangrel12 + ",", kCode}},
                             CodeList{{codeOf(kBrujah9), codeOf(kGangrel12), codeOf(kCode)}},
                             3,
                             true},
                    Accepted{"code_with_the_text_of_its_unoffered_part",
                             {.clans = {"Lasombra"}, .codes = {kUnofferedClanCode}},
                             CodeList{{codeOf(kUnofferedClanCode)}, "Lasombra", std::nullopt},
                             1,
                             true},
                    Accepted{"codes_without_their_check_symbol_keep_the_first",
                             {.codes = {kCode, "0nq1 b1p1 kq8nr", "28R8-FWMK-1QVJH"}},
                             CodeList{{codeOf(kCode), codeOf(kBrujah9), codeOf(kGangrel12)},
                                      std::nullopt,
                                      std::nullopt,
                                      "0nq1 b1p1 kq8nr"},
                             3,
                             true},
                    Accepted{"codes_text_with_unoffered_texts",
                             {.clans = {"Lasombra"}, .generations = {"4"}, .codeText = true},
                             CodeText{"Lasombra", "4"},
                             std::nullopt,
                             true}),
    rowName);

// The warning is one for the run, and only typed codes give it: a codes text's reader tells its
// own, with the line.
TEST(UncheckedCodeWarning, NamesTheFirstCodeTypedWithoutItsCheckSymbol)
{
    // Two codes lack their check symbol, one inside a comma list and one as a text of its own. The
    // warning has to quote the first part alone, without kCode and the comma before it.
    const Outcome<RollRequest> typed =
        readRequest({.codes = {kCode + ",0NQ1-B1P1-KQ8NR", "28R8-FWMK-1QVJH"}});
    ASSERT_TRUE(typed);
    const std::optional<Problem> warning = uncheckedCodeWarning(*typed);
    // An ASSERT, because dereferencing an empty optional on the next line would be undefined.
    ASSERT_TRUE(warning);
    EXPECT_EQ(factsOf(*warning), factsOf({.kind = Kind::UncheckedCode, .text = "0NQ1-B1P1-KQ8NR"}));

    // A code with its check symbol, a batch and a codes text all give no warning. Each element
    // names RequestTexts because the loop could not deduce a type from bare braces.
    for (const RequestTexts& texts :
         {RequestTexts{.codes = {kCode}}, RequestTexts{.clans = {"Brujah"}, .generations = {"9"}},
          RequestTexts{.codeText = true}}) {
        const Outcome<RollRequest> request = readRequest(texts);
        ASSERT_TRUE(request);
        EXPECT_FALSE(uncheckedCodeWarning(*request));
    }
}

}  // namespace
}  // namespace crepomante::roll
