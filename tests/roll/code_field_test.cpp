// Codes read as fields hold them (the page's Codice and Note): the codes of a text apart at its
// separators, a code that does not read told and passed over, and the setting texts standing
// beside the codes, taken only by a code whose part names no offered value.
#include "roll/roll_request.h"
#include "tests/roll/known_codes.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace crepomante::roll {
namespace {

using Kind = Problem::Kind;
using Fault = codes::CodeFault::Kind;

using namespace test;

// Copies the compared fields into a tuple of values, so that one EXPECT_EQ settles two problems.
// Of the fault only its kind takes part, and the problem's line is left out, so a row need not
// state either.
auto factsOf(const Problem& problem)
{
    return std::tuple(problem.kind, problem.setting, problem.source, problem.text, problem.code,
                      problem.fault.kind);
}

struct Field {
    const char* name;
    RequestTexts texts;
    // The alternative held chooses what the test demands: a RollRequest means that reading must
    // succeed with an equal request, a Problem that it must fail with the same facts.
    std::variant<RollRequest, Problem> read;
    // Left empty, it demands that nothing is told, since the sizes are compared too.
    std::vector<Problem> passedOver{};  // in the order told
};

// googletest finds this overload by argument-dependent lookup when it prints a parameter; without
// it a failing row would show as raw bytes.
void PrintTo(const Field& row, std::ostream* os)
{
    *os << row.name;
}

class CodeFieldTest : public testing::TestWithParam<Field> {};

TEST_P(CodeFieldTest, ReadsTheCodesItCanAndTellsTheOthers)
{
    const Field& row = GetParam();
    std::vector<Problem> told;
    // A code that does not read goes to passOver and reading continues, so `told` fills in call
    // order while `read` holds only the final outcome. The two are checked apart because a reading
    // can succeed and still have told problems.
    const Outcome<RollRequest> read = readRequest(
        row.texts, {.codes = RequestReading::Codes::Field,
                    .passOver = [&](const Problem& problem) { told.push_back(problem); }});
    if (const auto* problem = std::get_if<Problem>(&row.read)) {
        // An assertion, because problem() may be asked only once the reading is known to have
        // failed.
        ASSERT_FALSE(read);
        EXPECT_EQ(factsOf(read.problem()), factsOf(*problem));
    } else {
        ASSERT_TRUE(read) << static_cast<int>(read.problem().kind);
        EXPECT_TRUE(*read == std::get<RollRequest>(row.read));
    }
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(told.size(), row.passedOver.size());
    for (std::size_t i = 0; i < told.size(); ++i)
        EXPECT_EQ(factsOf(told[i]), factsOf(row.passedOver[i])) << "told " << i;
}

// This is kBrujah9 with its R typed as X: still shaped like a code, but the check character 6 no
// longer fits.
const Problem kMistyped{
    .kind = Kind::BadCode, .text = "0NQ1-B1P1-KQ8NX-6", .fault = {.kind = Fault::CheckMismatch}};
const Problem kNoCode{.kind = Kind::NoCodeInText, .source = CodeSource::Typed};

// In the first row the blank pieces between separators (";\r\n", ",,\n" and the last ";") give
// neither a code nor a problem, and the repeated kBrujah9 stays twice. Setting texts such as
// "tutti" matter only when a code's part is unoffered: then "Lasombra" is taken, but "brujah,
// gangrel" is refused and quoted whole. That refusal waits until all codes are read, so a mistyped
// one standing after it is still told.
INSTANTIATE_TEST_SUITE_P(
    Fields, CodeFieldTest,
    testing::Values(
        Field{"codes_apart_at_every_separator_in_their_order",
              {.codes = {" " + kBrujah9 + " ;\r\n" + kGangrel12 + ",,\n" + kBrujah9 + ";"}},
              CodeList{{codeOf(kBrujah9), codeOf(kGangrel12), codeOf(kBrujah9)}}},
        Field{"mistyped_code_passed_over_between_others",
              {.codes = {kBrujah9 + "\n0NQ1-B1P1-KQ8NX-6\n" + kGangrel12 + ", x"}},
              CodeList{{codeOf(kBrujah9), codeOf(kGangrel12)}},
              {kMistyped,
               {.kind = Kind::BadCode, .text = "x", .fault = {.kind = Fault::FirstAboveF}}}},
        Field{"codes_that_all_fail_to_read_are_no_code",
              {.codes = {"0NQ1-B1P1-KQ8NX-6"}},
              kNoCode,
              {kMistyped}},
        Field{"empty_field_is_no_code_and_tells_nothing", {.codes = {""}}, kNoCode},
        Field{"setting_texts_beside_complete_codes_are_left_out",
              {.clans = {"tutti"}, .generations = {"8-12"}, .codes = {kBrujah9}},
              CodeList{{codeOf(kBrujah9)}}},
        Field{"unoffered_parts_take_their_fields_one_other_text",
              {.clans = {"Lasombra"},
               .generations = {"4"},
               .codes = {kBrujah9 + "," + kUnofferedClanCode + "," + kUnofferedGenerationCode}},
              CodeList{
                  {codeOf(kBrujah9), codeOf(kUnofferedClanCode), codeOf(kUnofferedGenerationCode)},
                  "Lasombra",
                  "4"}},
        Field{"unoffered_part_without_a_text",
              {.codes = {kUnofferedGenerationCode}},
              Problem{.kind = Kind::CodePartWithoutText,
                      .setting = Setting::Generation,
                      .code = kUnofferedGenerationCode}},
        Field{"unoffered_part_beside_a_list_names_the_field_as_typed",
              {.clans = {"brujah, gangrel"}, .codes = {kUnofferedClanCode}},
              Problem{.kind = Kind::CodePartTextOffered,
                      .setting = Setting::Clan,
                      .text = "brujah, gangrel",
                      .code = kUnofferedClanCode}},
        Field{"part_problem_comes_after_every_code_is_told",
              {.codes = {kUnofferedClanCode + ";0NQ1-B1P1-KQ8NX-6"}},
              Problem{.kind = Kind::CodePartWithoutText,
                      .setting = Setting::Clan,
                      .code = kUnofferedClanCode},
              {kMistyped}},
        Field{"batch_setting_beside_codes_is_still_refused",
              {.count = "2", .codes = {kBrujah9}},
              Problem{.kind = Kind::CodesWithBatchSetting, .setting = Setting::Count}},
        Field{"codes_text_keeps_only_texts_that_are_one_other_value",
              {.clans = {"Lasombra"}, .generations = {"9"}, .codeText = true},
              CodeText{"Lasombra", std::nullopt}},
        Field{"codes_text_leaves_out_a_list",
              {.clans = {"tutti"}, .generations = {"4"}, .codeText = true},
              CodeText{std::nullopt, "4"}}),
    rowName);

}  // namespace
}  // namespace crepomante::roll
