// A character's code rebuilds it: rolled alone from its code, every character of a batch comes
// out byte for byte as it was, and the code's parts name its clan and generation.
#include "tests/cli/roller_json.h"
#include "tests/support/texts.h"

#include <algorithm>
#include <set>

namespace crepomante::cli::test {
namespace {

using crepomante::joined;
// A name's place in these two lists is the number its part of the code carries, as
// PartsNameTheClanAndGenerationOfEverySheet checks, so their order matters.
const std::vector<std::string>& kClans = crepomante::kReferenceClans;
const std::vector<std::string>& kGenerations = crepomante::kReferenceGenerations;

// Puts the option before each value: "--clan" with A and B gives --clan A --clan B. No values give
// no arguments.
std::vector<std::string> repeated(const std::string& option, const std::vector<std::string>& values)
{
    std::vector<std::string> arguments;
    for (const std::string& value : values) {
        arguments.push_back(option);
        arguments.push_back(value);
    }
    return arguments;
}

// The name is both the row's test name and the batch's --seed, so renaming a row rolls other
// characters. It may hold only what a GoogleTest name allows: letters, digits and underscores.
struct Crowd {
    const char* name;
    std::vector<std::string> settings;  // the batch's --clan and --generation options
    long count;
    std::vector<std::string> rebuild;  // the texts a code cannot carry, given again
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its messages in place
// of the struct's raw bytes.
void PrintTo(const Crowd& row, std::ostream* os)
{
    *os << row.name;
}

class CodeRoundTripTest : public testing::TestWithParam<Crowd> {};

// The batch is rolled once as JSON, a character a line. Each line's code is then rolled alone, and
// at the end all the codes go into one run, which must match the batch in order.
TEST_P(CodeRoundTripTest, EachCodeAloneRollsItsCharacterAgain)
{
    const Crowd& crowd = GetParam();
    const RollerRun batch =
        runRoller(joined(crowd.settings, {"--count", std::to_string(crowd.count), "--seed",
                                          crowd.name, "--format", "json"}));
    const std::vector<std::string> lines = linesOf(batch.out);
    // This stops the test on a short batch, since the loop below would otherwise pass with fewer
    // characters, or with none.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(crowd.count)) << batch.err;

    std::vector<std::string> allCodes;
    for (const std::string& line : lines) {
        const std::string code = Json::parse(line)["code"];
        // No seed is given here: the character has to come from its code and the rebuild texts
        // alone.
        const RollerRun alone =
            runRoller(joined({"--code", code, "--format", "json"}, crowd.rebuild));
        ASSERT_EQ(alone.exitStatus, 0) << alone.err;
        // The lines come without their newline, which the run prints, so it is put back before
        // comparing.
        EXPECT_EQ(alone.out, line + '\n');
        allCodes.insert(allCodes.end(), {"--code", code});
    }

    // The same codes in one run give the batch again, in the text form too.
    const RollerRun again = runRoller(joined(allCodes, crowd.rebuild));
    // Neither this run nor the one before it names a format, so both use the default one, and only
    // the batch is given the seed.
    const RollerRun text = runRoller(
        joined(crowd.settings, {"--count", std::to_string(crowd.count), "--seed", crowd.name}));
    ASSERT_EQ(again.exitStatus, 0) << again.err;
    EXPECT_EQ(again.out, text.out);
}

// Rebuild is empty where the code can name both clan and generation, even if they were typed as a
// range or in lower case. Lasombra and generation 4 are in neither reference list and their codes
// carry a number without a text, so those rows give the text again. The tab in a clan's name has
// to come back unchanged as well.
INSTANTIATE_TEST_SUITE_P(
    Roller, CodeRoundTripTest,
    testing::Values(Crowd{"every_clan_and_offered_generation",
                          joined(repeated("--clan", kClans),
                                 repeated("--generation", kGenerations)),
                          140,
                          {}},
                    Crowd{"every_clan_in_generation_4",
                          joined(repeated("--clan", kClans), {"--generation", "4"}),
                          28,
                          {"--generation", "4"}},
                    Crowd{"typed_lists_ranges_and_case",
                          {"--clan", "tutti", "--clan", "brujah", "--generation", "8-10,5"},
                          24,
                          {}},
                    Crowd{"unoffered_clan",
                          {"--clan", "Lasombra", "--generation", "6"},
                          6,
                          {"--clan", "Lasombra"}},
                    Crowd{"unoffered_clan_and_generation",
                          {"--clan", "x\ty", "--generation", "15"},
                          3,
                          {"--clan", "x\ty", "--generation", "15"}}),
    [](const testing::TestParamInfo<Crowd>& info) { return std::string(info.param.name); });

// The parameter is the --format value and the test's name at once.
class EveryFormTest : public testing::TestWithParam<const char*> {};

TEST_P(EveryFormTest, ShowsEachCodeInOrderAndTheCodesRollTheSameBytes)
{
    const std::vector<std::string> crowd = {"--clan",       "Gangrel", "--clan",       "Nosferatu",
                                            "--generation", "7",       "--generation", "12",
                                            "--count",      "6",       "--seed",       "forms"};
    std::vector<std::string> codes;
    // The codes are taken from a JSON run, where each has a field of its own; the form under test
    // is then only searched for them.
    for (const Json& sheet : jsonLinesOf(runRoller(joined(crowd, {"--format", "json"}))))
        codes.push_back(sheet["code"]);
    ASSERT_EQ(codes.size(), 6u);

    const RollerRun batch = runRoller(joined(crowd, {"--format", GetParam()}));
    ASSERT_EQ(batch.exitStatus, 0) << batch.err;
    std::vector<std::string> again = {"--format", GetParam()};
    // Each search starts just after the code found before, so a code that is shown too early is
    // not found and the test fails.
    std::size_t from = 0;
    for (const std::string& code : codes) {
        const std::size_t at = batch.out.find(code, from);
        ASSERT_NE(at, std::string::npos) << code << " in order in the " << GetParam() << " form";
        from = at + code.size();
        again.insert(again.end(), {"--code", code});
    }
    // This run has the codes and the format only, without the clans, generations, count or seed of
    // the batch.
    EXPECT_EQ(runRoller(again).out, batch.out);
}

INSTANTIATE_TEST_SUITE_P(Roller, EveryFormTest, testing::Values("text", "json", "csv", "markdown"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// The batch mixes every reference clan and generation with one of each from outside the lists, and
// compares the numbers read from each code with the places in the lists.
TEST(RollerCodes, PartsNameTheClanAndGenerationOfEverySheet)
{
    std::set<std::string> clans;
    std::set<std::string> generations;
    for (const Json& sheet : jsonLinesOf(runRoller(
             joined(joined(repeated("--clan", kClans), repeated("--generation", kGenerations)),
                    {"--clan", "Lasombra", "--generation", "4", "--count", "300", "--seed", "parts",
                     "--format", "json"})))) {
        const std::string code = sheet["code"];
        const std::string clan = sheet["clan"];
        const std::string generation = sheet["generation"];
        const auto clanAt = std::ranges::find(kClans, clan) - kClans.begin();
        const auto generationAt =
            std::ranges::find(kGenerations, generation) - kGenerations.begin();
        // Lasombra is not in kClans, so its search ends at the list's size, which is not used: its
        // part must be 7. Any other clan's part is its index.
        EXPECT_EQ(clanPart(code), clan == "Lasombra" ? 7u : clanAt) << code << " " << clan;
        // In the same way generation 4, outside kGenerations, must have part 15.
        EXPECT_EQ(generationPart(code), generation == "4" ? 15u : generationAt)
            << code << " " << generation;
        clans.insert(clan);
        generations.insert(generation);
    }
    // The one more is Lasombra here and generation 4 below. These counts show that the checks in
    // the loop met every entry. They rest on the seed and on 300 characters being enough, so
    // changing either may leave an entry undrawn.
    EXPECT_EQ(clans.size(), kClans.size() + 1);
    EXPECT_EQ(generations.size(), kGenerations.size() + 1);
}

// A row holds ways to type kCanonical, how many characters they make together, and the text that
// the warning about a missing check symbol must quote.
struct Spelling {
    const char* name;
    std::vector<std::string> typed;  // each a --code value
    std::size_t characters;          // each the canonical code's character
    std::string unchecked;           // as the one warning quotes it; "" for none
};

void PrintTo(const Spelling& row, std::ostream* os)
{
    *os << row.name;
}

// A code whose characters include the digits that letters stand for: 0 and 1.
const std::string kCanonical = "01AB-CD0E-1FGH1-H";

class CodeSpellingTest : public testing::TestWithParam<Spelling> {};

// The canonical code is rolled first and its clan and generation are pinned to fixed values, so
// that the comparison below cannot pass with both runs wrong in the same way.
TEST_P(CodeSpellingTest, RollsTheSameCharacterAndShowsTheCodeGrouped)
{
    const RollerRun canonical = runRoller({"--code", kCanonical, "--format", "json"});
    const std::vector<Json> sheets = jsonLinesOf(canonical);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0]["code"], kCanonical);
    EXPECT_EQ(sheets[0]["clan"], "Brujah");
    EXPECT_EQ(sheets[0]["generation"], "14");

    std::vector<std::string> arguments = {"--format", "json"};
    for (const std::string& typed : GetParam().typed)
        arguments.insert(arguments.end(), {"--code", typed});
    const RollerRun spelled = runRoller(arguments);
    EXPECT_EQ(spelled.exitStatus, 0) << spelled.err;
    // What is expected is the canonical output once for each character. It includes the code
    // field, so the code is shown grouped and in capitals however it was typed.
    std::string expected;
    for (std::size_t i = 0; i < GetParam().characters; ++i)
        expected += canonical.out;
    EXPECT_EQ(spelled.out, expected);
    // The whole error output is compared, so a second warning, or one for a code that has its
    // check symbol, fails the test.
    EXPECT_EQ(spelled.err, GetParam().unchecked.empty()
                               ? ""
                               : "crepomante-roll: attenzione: il codice \"" +
                                     GetParam().unchecked +
                                     "\" non ha il simbolo di controllo: un errore di battitura "
                                     "non si vedrebbe\n");
}

// The final H is the check symbol: rows whose codes all end in it expect no warning. In
// "0IAB-CD0E-lFGHL" the I, l and L are read as 1, giving 01AB-CD0E-1FGH1, and the O in "CDOE" is
// read as 0. The warning quotes the code as typed, blanks kept and the tab written as the four
// characters \x09. Empty parts of a comma list count for nothing, so that row makes 2 characters.
// The last row makes 2 + 2 = 4 and has two unchecked codes, of which the first is quoted.
INSTANTIATE_TEST_SUITE_P(
    Roller, CodeSpellingTest,
    testing::Values(
        Spelling{"grouped", {kCanonical}, 1, ""},
        Spelling{
            "without_the_check_group_as_printed_before", {"01AB-CD0E-1FGH1"}, 1, "01AB-CD0E-1FGH1"},
        Spelling{"en_dashes", {"01AB\u2013CD0E\u20131FGH1\u2013H"}, 1, ""},
        Spelling{"lower_case", {"01ab-cd0e-1fgh1-h"}, 1, ""},
        Spelling{"mixed_case", {"01aB-Cd0e-1FgH1"}, 1, "01aB-Cd0e-1FgH1"},
        Spelling{"without_hyphens", {"01ABCD0E1FGH1"}, 1, "01ABCD0E1FGH1"},
        Spelling{"blanks_for_hyphens", {"01AB CD0E 1FGH1"}, 1, "01AB CD0E 1FGH1"},
        Spelling{"tabs_and_blanks_around", {"\t 01AB-CD0E-1FGH1  "}, 1, "\\x09 01AB-CD0E-1FGH1  "},
        Spelling{"other_grouping", {"0-1-A-B-C-D-0-E-1-F-G-H-1"}, 1, "0-1-A-B-C-D-0-E-1-F-G-H-1"},
        Spelling{"i_and_l_read_as_one", {"0IAB-CD0E-lFGHL"}, 1, "0IAB-CD0E-lFGHL"},
        Spelling{"o_reads_as_zero", {"o1AB-CDOE-1FGH1"}, 1, "o1AB-CDOE-1FGH1"},
        Spelling{"comma_list_is_repeated_options", {kCanonical + "," + kCanonical}, 2, ""},
        Spelling{"comma_list_with_blanks_and_an_empty_part",
                 {kCanonical + " , ,\t01ab-cd0e-1fgh1-h,"},
                 2,
                 ""},
        Spelling{"lists_and_repeated_options_mixed_warn_once_for_the_first_unchecked",
                 {kCanonical + ",01AB CD0E 1FGH1", "0-1-A-B-C-D-0-E-1-F-G-H-1," + kCanonical},
                 4,
                 "01AB CD0E 1FGH1"}),
    [](const testing::TestParamInfo<Spelling>& info) { return std::string(info.param.name); });

// The codes are written by hand, each with its own check symbol. One lacks only the clan's text
// and the other only the generation's, so each run gives just the option that its code leaves
// open.
TEST(RollerCodes, UnofferedPartsTakeTheTextGivenBesideThem)
{
    // E1...: the clan part 7; 1W...: the generation part 15.
    const std::vector<Json> sheets = jsonLinesOf(
        runRoller({"--code", "E1AB-CD0E-1FGH1-9", "--clan", "Lasombra", "--format", "json"}));
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0]["clan"], "Lasombra");
    EXPECT_EQ(sheets[0]["code"], "E1AB-CD0E-1FGH1-9");

    // The run is kept here, unlike the one above, because its error output is checked too: it must
    // quote the generation.
    const RollerRun run =
        runRoller({"--code", "1WAB-CD0E-1FGH1-A", "--generation", "4", "--format", "json"});
    const std::vector<Json> generation4 = jsonLinesOf(run);
    ASSERT_EQ(generation4.size(), 1u);
    EXPECT_EQ(generation4[0]["generation"], "4");
    EXPECT_NE(run.err.find("\"4\""), std::string::npos) << "the usual note: " << run.err;
}

}  // namespace
}  // namespace crepomante::cli::test
