// What the roller does with its command line: refusals, help and version, and the note about
// settings that the settings screen does not offer.
#include "cli/roll_options.h"
#include "tests/cli/roller_process.h"
#include "tests/support/file_contents.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>

namespace crepomante::cli::test {
namespace {

// One refused command line and the exact text of its refusal. The arguments start after the
// program's name, and the message has neither the "crepomante-roll: " prefix nor the line end,
// since it is compared with what the parser returns.
struct BadUse {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;  // as the roller tells it, after its name
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadUse. Without it a failing row would be printed as raw bytes.
void PrintTo(const BadUse& row, std::ostream* os)
{
    *os << row.name;
}

// Three groups of rows run through this one fixture: Roller for the general options, Codes for
// --code and --codes, and Output for paper, files and formats.
class BadUseTest : public testing::TestWithParam<BadUse> {};

// Read straight through the parser; the process itself is run once, below, for the status and
// the line on standard error.
TEST_P(BadUseTest, IsRefusedInOneLineThatSaysWhy)
{
    const RollCommand command = parseRollCommand(GetParam().arguments);
    EXPECT_EQ(command.action, RollCommand::Action::Refuse);
    // The whole message is compared, so a changed word in the parser's text needs the same change
    // in the rows.
    EXPECT_EQ(command.problem, GetParam().message);
}

// A complete command: the rows that leave out either the clan or the generation are refused.
const std::vector<std::string> kGood = {"--clan", "Brujah", "--generation", "9"};

// Puts the extra arguments after the good ones, so that what a row adds is the one thing wrong
// with it. For example goodWith({"--count", "0"}) gives six arguments, of which the last is
// refused. The constant itself is copied and stays as it was.
std::vector<std::string> goodWith(std::vector<std::string> more)
{
    std::vector<std::string> arguments = kGood;
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The count rows stand just outside the range at 0 and 10000001, and include a number too large
// for 64 bits, which must be refused and not wrap around. A blank before the digit is not trimmed.
// "--count=" gives an empty value, which is a bad number, while a last "--clan" with nothing after
// it has no value at all. After "--" even "--count" is a plain argument. A line end in the input
// is told as \x0A, so that the refusal stays on one line.
INSTANTIATE_TEST_SUITE_P(
    Roller, BadUseTest,
    testing::Values(
        BadUse{"no_arguments",
               {},
               "manca l'opzione --clan; per saperne di più: crepomante-roll --help"},
        BadUse{"missing_clan",
               {"--generation", "9"},
               "manca l'opzione --clan; per saperne di più: crepomante-roll --help"},
        BadUse{"missing_generation",
               {"--clan", "Brujah"},
               "manca l'opzione --generation; per saperne di più: crepomante-roll --help"},
        BadUse{
            "clan_without_its_value", {"--generation", "9", "--clan"}, "manca il valore di --clan"},
        BadUse{"unknown_option", goodWith({"--colour", "red"}),
               "opzione sconosciuta: \"--colour\""},
        BadUse{"newline_in_unknown_option_stays_one_line", goodWith({"--col\nour"}),
               "opzione sconosciuta: \"--col\\x0Aour\""},
        BadUse{"count_zero", goodWith({"--count", "0"}),
               "--count vuole un numero intero da 1 a 10000000, non \"0\""},
        BadUse{"count_one_past_the_top", goodWith({"--count", "10000001"}),
               "--count vuole un numero intero da 1 a 10000000, non \"10000001\""},
        BadUse{"count_negative", goodWith({"--count", "-3"}),
               "--count vuole un numero intero da 1 a 10000000, non \"-3\""},
        BadUse{"count_not_a_number", goodWith({"--count", "abc"}),
               "--count vuole un numero intero da 1 a 10000000, non \"abc\""},
        BadUse{"count_with_a_fraction", goodWith({"--count", "1.5"}),
               "--count vuole un numero intero da 1 a 10000000, non \"1.5\""},
        BadUse{"count_with_a_blank", goodWith({"--count", " 2"}),
               "--count vuole un numero intero da 1 a 10000000, non \" 2\""},
        BadUse{"count_empty", goodWith({"--count="}),
               "--count vuole un numero intero da 1 a 10000000, non \"\""},
        BadUse{"count_huge", goodWith({"--count", "99999999999999999999999"}),
               "--count vuole un numero intero da 1 a 10000000, non \"99999999999999999999999\""},
        BadUse{"format_xml", goodWith({"--format", "xml"}),
               "formato sconosciuto: \"xml\" (text, json, csv, markdown o pdf)"},
        BadUse{"format_in_capitals", goodWith({"--format", "JSON"}),
               "formato sconosciuto: \"JSON\" (text, json, csv, markdown o pdf)"},
        BadUse{"positional_argument", goodWith({"Gangrel"}), "argomento inatteso: \"Gangrel\""},
        BadUse{"positional_after_double_dash", goodWith({"--", "--count"}),
               "argomento inatteso: \"--count\""},
        BadUse{"value_given_to_help", {"--help=yes"}, "--help non vuole un valore"},
        BadUse{"newline_in_bad_count_stays_one_line", goodWith({"--count", "1\n2"}),
               "--count vuole un numero intero da 1 a 10000000, non \"1\\x0A2\""}),
    rowName);

// A code of clan 0 and generation 0 ("14"); E1... has the clan part 7, 1W... the generation
// part 15, which name no offered value.
const std::string kCode = "01AB-CD0E-1FGH1-H";
// With five bits to a base 32 character and four to the first, E is 14, or 1110. Its top three
// bits, 111, are the clan part 7. The remaining 0 and the top three bits of the next character, 1
// or 00001, make the generation part 0, which is an offered one.
const std::string kUnofferedClanCode = "E1AB-CD0E-1FGH1-9";
// Here the first character is 0001, so the clan part is 000 and the generation part begins with 1.
// W is 28, or 11100, and its top three bits complete 1111, which is 15. By the same count 18 gives
// 1010, the part 10 refused in a row below. Part 15 is accepted with a text given beside it, while
// 10 to 14 match no generation.
const std::string kUnofferedGenerationCode = "1WAB-CD0E-1FGH1-A";

// The mistyped rows change G to C or swap G and H while the check symbol stays H, so it no longer
// fits. Hyphens do not count towards the length: 01AB-CD0E-1FGH has 12 characters. A lone "x" is
// refused for its first character and not for its length. In a comma list the blanks around a part
// are dropped, so " x" is told as "x". A clan or generation given beside several codes must be
// needed by each of them; one code that carries its own is enough to refuse the command.
INSTANTIATE_TEST_SUITE_P(
    Codes, BadUseTest,
    testing::Values(
        BadUse{"code_too_short",
               {"--code", "01AB-CD0E-1FGH"},
               "codice non valido: \"01AB-CD0E-1FGH\": un codice ha 14 caratteri (13 senza il "
               "simbolo di controllo), trattini e spazi a parte, non 12"},
        BadUse{"code_too_long",
               {"--code", "01AB-CD0E-1FGH1-H2"},
               "codice non valido: \"01AB-CD0E-1FGH1-H2\": un codice ha 14 caratteri (13 senza il "
               "simbolo di controllo), trattini e spazi a parte, non 15"},
        BadUse{"code_with_a_mistyped_symbol",
               {"--code", "01AB-CD0E-1FCH1-H"},
               "codice non valido: \"01AB-CD0E-1FCH1-H\": errore di battitura: il simbolo di "
               "controllo non corrisponde"},
        BadUse{"code_with_two_neighbours_swapped",
               {"--code", "01AB-CD0E-1FHG1-H"},
               "codice non valido: \"01AB-CD0E-1FHG1-H\": errore di battitura: il simbolo di "
               "controllo non corrisponde"},
        BadUse{"code_empty",
               {"--code", ""},
               "codice non valido: \"\": un codice ha 14 caratteri (13 senza il simbolo di "
               "controllo), trattini e spazi a parte, non 0"},
        BadUse{"code_of_hyphens_only",
               {"--code", "----"},
               "codice non valido: \"----\": un codice ha 14 caratteri (13 senza il simbolo di "
               "controllo), trattini e spazi a parte, non 0"},
        BadUse{"code_with_u",
               {"--code", "01AB-CD0E-1FGHU"},
               "codice non valido: \"01AB-CD0E-1FGHU\": \"U\" può essere solo il simbolo di "
               "controllo, l'ultimo carattere"},
        BadUse{"code_with_punctuation",
               {"--code", "01AB.CD0E.1FGH1"},
               "codice non valido: \"01AB.CD0E.1FGH1\": \".\" non è un carattere dei codici"},
        BadUse{"code_with_an_accent",
               {"--code", "01AB-CD0E-1FGH\xc3\xa9"},
               "codice non valido: \"01AB-CD0E-1FGHé\": \"é\" non è un carattere dei codici"},
        BadUse{
            "code_with_a_line_end_stays_one_line",
            {"--code", "01AB\nCD0E-1FGH1"},
            "codice non valido: \"01AB\\x0ACD0E-1FGH1\": \"\\x0A\" non è un carattere dei codici"},
        BadUse{"code_past_64_bits",
               {"--code", "G1AB-CD0E-1FGH1"},
               "codice non valido: \"G1AB-CD0E-1FGH1\": il primo carattere va da 0 a F"},
        BadUse{"generation_part_10",
               {"--code", "18AB-CD0E-1FGH1"},
               "codice non valido: \"18AB-CD0E-1FGH1\": la parte della generazione, 10, non "
               "corrisponde a nessuna generazione"},
        BadUse{"generation_part_11",
               {"--code", "1CAB-CD0E-1FGH1"},
               "codice non valido: \"1CAB-CD0E-1FGH1\": la parte della generazione, 11, non "
               "corrisponde a nessuna generazione"},
        BadUse{"generation_part_12",
               {"--code", "1GAB-CD0E-1FGH1"},
               "codice non valido: \"1GAB-CD0E-1FGH1\": la parte della generazione, 12, non "
               "corrisponde a nessuna generazione"},
        BadUse{"generation_part_13",
               {"--code", "1MAB-CD0E-1FGH1"},
               "codice non valido: \"1MAB-CD0E-1FGH1\": la parte della generazione, 13, non "
               "corrisponde a nessuna generazione"},
        BadUse{"generation_part_14",
               {"--code", "1RAB-CD0E-1FGH1"},
               "codice non valido: \"1RAB-CD0E-1FGH1\": la parte della generazione, 14, non "
               "corrisponde a nessuna generazione"},
        BadUse{"bad_code_after_good_ones",
               {"--code", kCode, "--code", "x"},
               "codice non valido: \"x\": il primo carattere va da 0 a F"},
        BadUse{"bad_code_in_a_comma_list",
               {"--code", kCode + ", x," + kCode},
               "codice non valido: \"x\": il primo carattere va da 0 a F"},
        BadUse{"comma_list_of_no_code",
               {"--code", " , "},
               "codice non valido: \" , \": un codice ha 14 caratteri (13 senza il simbolo di "
               "controllo), trattini e spazi a parte, non 0"},
        BadUse{"code_with_count",
               {"--code", kCode, "--count", "2"},
               "--code non si combina con --count"},
        BadUse{
            "code_with_seed", {"--code", kCode, "--seed", "s"}, "--code non si combina con --seed"},
        BadUse{
            "code_with_from", {"--code", kCode, "--from", "2"}, "--code non si combina con --from"},
        BadUse{"codes_with_from",
               {"--codes", "-", "--from", "2"},
               "--codes non si combina con --from"},
        BadUse{"from_of_none", goodWith({"--from", "0"}),
               "--from vuole un numero intero da 1 a 100000, non \"0\""},
        BadUse{"from_past_its_limit", goodWith({"--from", "100001"}),
               "--from vuole un numero intero da 1 a 100000, non \"100001\""},
        BadUse{"from_that_is_no_number", goodWith({"--from", "tredici"}),
               "--from vuole un numero intero da 1 a 100000, non \"tredici\""},
        BadUse{"code_with_two_clans",
               {"--code", kUnofferedClanCode, "--clan", "A", "--clan", "B"},
               "--code non si combina con più di un --clan"},
        BadUse{"code_with_two_generations",
               {"--code", kUnofferedGenerationCode, "--generation", "4", "--generation", "3"},
               "--code non si combina con più di un --generation"},
        BadUse{"clan_beside_a_code_that_has_its_clan",
               {"--code", kCode, "--clan", "Lasombra"},
               "--clan accanto al codice 01AB-CD0E-1FGH1-H, che porta già il suo clan"},
        BadUse{
            "generation_beside_a_code_that_has_its_generation",
            {"--code", kCode, "--generation", "4"},
            "--generation accanto al codice 01AB-CD0E-1FGH1-H, che porta già la sua generazione"},
        BadUse{"clan_beside_codes_of_which_one_has_its_clan",
               {"--code", kUnofferedClanCode, "--code", kCode, "--clan", "Lasombra"},
               "--clan accanto al codice 01AB-CD0E-1FGH1-H, che porta già il suo clan"},
        BadUse{"clan_beside_a_comma_list_of_which_one_has_its_clan",
               {"--code", kUnofferedClanCode + "," + kCode, "--clan", "Lasombra"},
               "--clan accanto al codice 01AB-CD0E-1FGH1-H, che porta già il suo clan"},
        BadUse{"unoffered_clan_part_without_its_text",
               {"--code", kUnofferedClanCode},
               "il codice E1AB-CD0E-1FGH1-9 ha il suo clan fuori elenco: manca --clan con il suo "
               "testo"},
        BadUse{"unoffered_generation_part_without_its_text",
               {"--code", kUnofferedGenerationCode},
               "il codice 1WAB-CD0E-1FGH1-A ha la sua generazione fuori elenco: manca --generation "
               "con il suo testo"},
        BadUse{"unoffered_clan_part_given_an_offered_clan",
               {"--code", kUnofferedClanCode, "--clan", "Brujah"},
               "il codice E1AB-CD0E-1FGH1-9 ha il suo clan fuori elenco, ma \"Brujah\" è "
               "nell'elenco"}),
    [](const testing::TestParamInfo<BadUse>& info) { return std::string(info.param.name); });

// Paper names are matched by case, so "A4" is refused where "a4" would do. "--output=" gives an
// empty name and a bare "--output" gives no value, and the two are told apart. Standard input can
// be read through just once, so --names and --codes may not both be "-".
INSTANTIATE_TEST_SUITE_P(
    Output, BadUseTest,
    testing::Values(
        BadUse{"paper_without_pdf", goodWith({"--paper", "a4", "--output", "x.txt"}),
               "--paper va solo con --format pdf"},
        BadUse{"paper_unknown", goodWith({"--format", "pdf", "--output", "x.pdf", "--paper", "A4"}),
               "carta sconosciuta: \"A4\" (a4 o letter)"},
        BadUse{"output_without_a_name", goodWith({"--output="}),
               "--output vuole il nome di un file"},
        BadUse{"output_without_its_value", goodWith({"--output"}), "manca il valore di --output"},
        BadUse{"names_and_codes_both_from_standard_input",
               {"--codes", "-", "--names", "-"},
               "--names - e --codes - non possono leggere entrambi l'entrata standard"},
        BadUse{"format_unknown_names_the_forms", goodWith({"--format", "yaml"}),
               "formato sconosciuto: \"yaml\" (text, json, csv, markdown o pdf)"}),
    [](const testing::TestParamInfo<BadUse>& info) { return std::string(info.param.name); });

// A command line that must succeed, with the number of output lines it should give.
struct GoodUse {
    const char* name;
    std::vector<std::string> arguments;
    // The rows ask for JSON, which puts each character on a line of its own, so this is also the
    // number of characters rolled.
    std::size_t lines;
};

void PrintTo(const GoodUse& row, std::ostream* os)
{
    *os << row.name;
}

class CountTest : public testing::TestWithParam<GoodUse> {};

TEST_P(CountTest, RollsThatManyCharacters)
{
    const RollerRun run = runRoller(GetParam().arguments);
    EXPECT_EQ(run.exitStatus, 0);
    // Nothing on standard error: these rows use an offered clan and generation, so no note is due.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(linesOf(run.out).size(), GetParam().lines);
}

// "02" is read as the decimal number 2. A repeated --count does not add up: 9 followed by 4 rolls
// four characters. This differs from --clan and --generation, where repeated options are gathered
// into a list to pick from.
INSTANTIATE_TEST_SUITE_P(
    Roller, CountTest,
    testing::Values(
        GoodUse{"one_without_count", goodWith({"--format", "json"}), 1},
        GoodUse{"count_as_separate_value", goodWith({"--format", "json", "--count", "7"}), 7},
        GoodUse{"count_after_equals", goodWith({"--format=json", "--count=3"}), 3},
        GoodUse{"leading_zero_is_still_whole", goodWith({"--format", "json", "--count", "02"}), 2},
        GoodUse{"options_in_any_order",
                {"--count", "2", "--format", "json", "--generation", "9", "--clan", "Brujah"},
                2},
        GoodUse{"last_of_a_repeated_option_counts",
                goodWith({"--format", "json", "--count", "9", "--count", "4"}), 4}),
    rowName);

TEST(RollerHelp, HelpAndVersionGoToStdoutAndNeedNoOtherOption)
{
    const RollerRun help = runRoller({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.err, "");
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the help opens with the usage line.
    EXPECT_EQ(help.out.rfind("Uso: crepomante-roll --clan", 0), 0u) << help.out;
    // The last entry is a clan and not an option: the help must list the offered clans too.
    for (const char* option : {"--clan", "--generation", "--count", "--seed", "--code", "--format",
                               "--output", "--paper", "--help", "--version", "Malkavian"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    // The short form must print the same text as --help, byte for byte.
    EXPECT_EQ(runRoller({"-h"}).out, help.out);
    EXPECT_EQ(runRoller(goodWith({"--count", "abc", "--help"})).out, help.out)
        << "help wins over a bad value";

    const RollerRun version = runRoller({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    // The macro is joined to its neighbours as adjacent literals, so it has to expand to a string
    // literal.
    EXPECT_EQ(version.out, "crepomante-roll " CREPOMANTE_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

// One clan and one generation as typed, with the part of the note expected when the roller does
// not offer them.
struct Settings {
    const char* name;
    std::string clan;
    std::string generation;
    std::string noted;  // "" when no note is expected
};

void PrintTo(const Settings& row, std::ostream* os)
{
    *os << row.name;
}

class UnofferedSettingsTest : public testing::TestWithParam<Settings> {};

TEST_P(UnofferedSettingsTest, AreRolledWithOneNoteForTheWholeRun)
{
    const Settings& row = GetParam();
    // Five characters are rolled so that a note repeated for each of them would show up as more
    // than one line.
    const RollerRun run = runRoller(
        {"--clan", row.clan, "--generation", row.generation, "--count", "5", "--format", "json"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(linesOf(run.out).size(), 5u);
    // Rows with offered settings expect complete silence, which is a stricter check than the
    // search for a quoted text below.
    if (row.noted.empty()) {
        EXPECT_EQ(run.err, "");
        return;
    }
    // Counting line ends gives the number of notes: exactly one, however many characters were
    // rolled and even when both settings are unknown.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(row.noted), std::string::npos) << run.err;
}

// Generations 4 and 15 stand just outside the offered 5 to 14. Case does not matter for a clan,
// but a trailing blank does, and "9.0" or "5,0" is not taken as an offered number. A list with one
// unoffered part is quoted whole, as "Brujah,Lasombra". The empty clan is rolled with a note too,
// since an empty value is still a value.
INSTANTIATE_TEST_SUITE_P(
    Roller, UnofferedSettingsTest,
    testing::Values(Settings{"offered_clan_and_generation", "Tremere", "14", ""},
                    Settings{"lowest_offered_generation", "Ventrue", "5", ""},
                    Settings{"unknown_clan", "Lasombra", "9", "\"Lasombra\""},
                    Settings{"clan_in_lower_case_is_the_offered_clan", "brujah", "9", ""},
                    Settings{"every_clan_in_a_range_of_generations", "tutti", "8-10", ""},
                    Settings{"list_with_an_unoffered_part", "Brujah,Lasombra", "9",
                             "\"Brujah,Lasombra\""},
                    Settings{"generation_with_a_decimal_comma", "Brujah", "5,0", "\"5,0\""},
                    Settings{"clan_with_a_trailing_blank", "Brujah ", "9", "\"Brujah \""},
                    Settings{"empty_clan", "", "9", "\"\""},
                    Settings{"generation_beyond_the_list", "Brujah", "15", "\"15\""},
                    Settings{"generation_four_has_no_list_item", "Brujah", "4", "\"4\""},
                    Settings{"generation_spelled_with_a_point", "Brujah", "9.0", "\"9.0\""},
                    Settings{"both_unknown_still_one_line", "Lasombra", "abc", "\"abc\""}),
    rowName);

TEST(RollerCommandLine, WithoutOptionsTheMessageNamesTheMissingOneAndWhereToReadMore)
{
    // This runs the process itself, with the same empty command line as the no_arguments row, to
    // check what the parser alone cannot show: the status, the prefix and the line end.
    const RollerRun run = runRoller({});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "crepomante-roll: manca l'opzione --clan; per saperne di più: "
                       "crepomante-roll --help\n");
}

TEST(RollerCommandLine, OutputDashIsStandardOutput)
{
    // The seed is given so that both runs roll the same character and their whole outputs can be
    // compared.
    const RollerRun dash = runRoller(goodWith({"--seed", "s", "--output", "-"}));
    EXPECT_EQ(dash.exitStatus, 0) << dash.err;
    EXPECT_EQ(dash.out, runRoller(goodWith({"--seed", "s"})).out);
}

// Two spellings of the same settings, which must give identical output.
struct SameRun {
    const char* name;
    std::vector<std::string> typed;
    std::vector<std::string> spelledOut;  // the same settings as offered values, one an option
};

void PrintTo(const SameRun& row, std::ostream* os)
{
    *os << row.name;
}

class TypedSettingsTest : public testing::TestWithParam<SameRun> {};

// Byte for byte, codes too: each character picks among the values as among repeated options.
TEST_P(TypedSettingsTest, RollAsTheOfferedValuesGivenOneByOne)
{
    // With one seed, the picks depend on the list of values and its order. Twenty-four characters
    // give a missing, extra or misplaced value many chances to change the output.
    const std::vector<std::string> batch = {"--count", "24", "--seed", "typed", "--format", "json"};
    std::vector<std::string> typed = GetParam().typed;
    std::vector<std::string> spelledOut = GetParam().spelledOut;
    // Both sides get the same tail, so any difference in the output comes from how the clans and
    // generations were typed.
    typed.insert(typed.end(), batch.begin(), batch.end());
    spelledOut.insert(spelledOut.end(), batch.begin(), batch.end());
    const RollerRun run = runRoller(typed);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "") << "no note for offered values";
    // The equality covers the codes as well as the sheets, since the JSON lines hold both.
    EXPECT_EQ(run.out, runRoller(spelledOut).out);
}

// The order of the spelled-out values matters, because each character picks from the list. A range
// runs upwards even when typed downwards: 10-8 is 8, 9, 10. "TUTTE" instead runs from 14 down to
// 5. Repeats are kept: Ventrue,Ventrue and Tremere make a list of three values, two of them
// Ventrue.
INSTANTIATE_TEST_SUITE_P(
    Roller, TypedSettingsTest,
    testing::Values(
        SameRun{"clan_in_any_case",
                {"--clan", "bRUJAH", "--generation", "9"},
                {"--clan", "Brujah", "--generation", "9"}},
        SameRun{"comma_list_and_range",
                {"--clan", "Brujah,gangrel", "--generation", "10-8"},
                {"--clan", "Brujah", "--clan", "Gangrel", "--generation", "8", "--generation", "9",
                 "--generation", "10"}},
        SameRun{
            "tutti_and_tutte",
            {"--clan", "tutti", "--generation", "TUTTE"},
            {"--clan",       "Brujah",    "--clan",       "Gangrel",   "--clan",       "Toreador",
             "--clan",       "Nosferatu", "--clan",       "Malkavian", "--clan",       "Ventrue",
             "--clan",       "Tremere",   "--generation", "14",        "--generation", "13",
             "--generation", "12",        "--generation", "11",        "--generation", "10",
             "--generation", "9",         "--generation", "8",         "--generation", "7",
             "--generation", "6",         "--generation", "5"}},
        SameRun{
            "a_value_listed_twice_counts_twice",
            {"--clan", "Ventrue,Ventrue", "--clan", "Tremere", "--generation", "6"},
            {"--clan", "Ventrue", "--clan", "Ventrue", "--clan", "Tremere", "--generation", "6"}}),
    rowName);

// The options of a text in their order: each -x or --name that stands as a word.
std::vector<std::string> optionsIn(const std::string& text)
{
    // The first group asks for the start of the text, a blank, "[" or "|" before the hyphen, so
    // the "-roll" in crepomante-roll is not taken for an option. The second group is the option
    // without that leading character, and it is what gets stored. "[-h|--help]" gives -h and
    // --help. The expression is static so that it is built once for all calls.
    static const std::regex option(R"((^|[\s\[|])(--?[a-z]+))");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        found.push_back((*it)[2]);
    return found;
}

// The manual page's words with its font requests and escapes taken off: ".BR \-h | \-\-help"
// becomes "-h | --help".
std::string manWords(std::string text)
{
    // In the page's source a hyphen that must print as typed is written with a backslash before
    // it; optionsIn expects it without.
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    // Requests are removed just at the start of a line and in capitals, such as .BR or .SH. The $1
    // puts back the line end that was matched, so that neighbouring lines do not run together.
    return std::regex_replace(text, std::regex(R"((^|\n)\.[A-Z]+ ?)"), "$1");
}

// Returns the part of the text that starts with "from", included, and stops before "to". Without
// "from" the result is empty; without "to" it runs to the end of the text.
std::string between(const std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t start = text.find(from);
    // The search begins at "from" itself. A heading such as ".SH OPZIONI" does not match "\n.SH "
    // there, because the line end stands before it, so the next section's heading is the one
    // found.
    const std::size_t end = text.find(to, start);
    return start == std::string::npos ? "" : text.substr(start, end - start);
}

// The separators are dropped and empty parts kept: a text without the separator gives one part, an
// empty text one empty part. The separator must not be empty, or the search would stay at the same
// place and never end.
std::vector<std::string> split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(separator, at);
        // On the last round "end" is npos, so the count is larger than what is left and substr
        // takes the rest of the text.
        parts.push_back(text.substr(at, end - at));
        if (end == std::string::npos)
            return parts;
        at = end + separator.size();
    }
}

// A manual page beside the --help of the same language, and the headings that the two open
// their parts with.
struct Manual {
    const char* name;
    // The environment settings for the --help run: none for the Italian row, LANG for the English
    // one.
    LocaleVariables locale;
    // The path of the manual page's source, which the test reads as plain text.
    const char* page;
    const char* usage;  // what opens --help's synopsis
    const char* options;
    const char* synopsisSection;
    // Serves as the end of the synopsis, which is cut from its own heading up to this one.
    const char* descriptionSection;
    const char* optionsSection;
};

class RollerManual : public testing::TestWithParam<Manual> {};

TEST_P(RollerManual, TheManualPageListsWhatHelpLists)
{
    const Manual& manual = GetParam();
    const std::string help = runRollerInLocale(manual.locale, {"--help"}).out;
    const std::string page = contentsOf(manual.page);
    // An empty page ends the test at once, so the reader is not left to work that out from two
    // unequal lists further on.
    ASSERT_FALSE(page.empty());
    // The opening word differs between the languages, so this shows that the run answered in the
    // one the row asks for. The text is also what the synopsis is cut from below.
    ASSERT_EQ(help.rfind(manual.usage, 0), 0u) << help;

    // The same options, in the same order.
    std::string manOptions;
    // Each entry after .TP has its option names on its first line, and only that line is kept, so
    // an option mentioned in a description is not counted. The first part is the section's
    // heading, which holds no option and adds nothing.
    for (const std::string& entry : split(between(page, manual.optionsSection, "\n.SH "), ".TP\n"))
        manOptions += entry.substr(0, entry.find('\n')) + '\n';
    std::string helpOptions;  // the column of names, before the descriptions
    // Lines of the list that do not start with two blanks and a hyphen are the heading or
    // continued descriptions. For the rest, the search for a double blank starts after the indent
    // and finds the gap before the description: "  --seed S  text" is cut to "  --seed S". A line
    // without such a gap is kept whole.
    for (const std::string& line : split(between(help, manual.options, "\n\n"), "\n"))
        if (line.starts_with("  -"))
            helpOptions += line.substr(0, line.find("  ", 2)) + '\n';
    // The vectors compare element by element, so a missing option, an extra one or a different
    // order each fail.
    EXPECT_EQ(optionsIn(manWords(manOptions)), optionsIn(helpOptions));

    // The same ways to call it, each with the same options in the same order.
    std::vector<std::vector<std::string>> manForms;
    // The page separates the ways to call the roller with .br lines. The split comes before
    // manWords, and the heading left in the first part holds no option.
    for (const std::string& form :
         split(between(page, manual.synopsisSection, manual.descriptionSection), ".br\n"))
        manForms.push_back(optionsIn(manWords(form)));
    std::vector<std::vector<std::string>> helpForms;
    // The program's name opens each form, so splitting at it leaves the usage word as a first part
    // without options. The check for an empty list drops that part, which has no counterpart on
    // the manual's side.
    for (const std::string& form : split(between(help, manual.usage, "\n\n"), "crepomante-roll "))
        if (!optionsIn(form).empty())
            helpForms.push_back(optionsIn(form));
    // The lists are nested, so an option that moved from one form to another is caught even when
    // the total is unchanged.
    EXPECT_EQ(manForms, helpForms);
}

// The headings must match the page and the help letter for letter, since each section is found by
// searching for them. A translated or renamed heading needs its row changed too.
INSTANTIATE_TEST_SUITE_P(RollerHelp, RollerManual,
                         testing::Values(Manual{"italian",
                                                {},
                                                CREPOMANTE_MAN_PAGE,
                                                "Uso: ",
                                                "Opzioni:",
                                                ".SH SINTASSI",
                                                ".SH DESCRIZIONE",
                                                ".SH OPZIONI"},
                                         Manual{"english",
                                                {"LANG=en_GB.UTF-8"},
                                                CREPOMANTE_MAN_PAGE_EN,
                                                "Usage: ",
                                                "Options:",
                                                ".SH SYNOPSIS",
                                                ".SH DESCRIPTION",
                                                ".SH OPTIONS"}),
                         rowName);

}  // namespace
}  // namespace crepomante::cli::test
