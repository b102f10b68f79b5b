// --codes: a roster back from the notes a game master kept. Every code that a saved form holds
// rolls its character again, in order, so the notes come back byte for byte.
#include "tests/cli/roller_json.h"
#include "tests/cli/temporary_file.h"
#include "tests/support/file_contents.h"
#include "tests/support/named_rows.h"

#include <cctype>
#include <fstream>
#include <iterator>

namespace crepomante::cli::test {
namespace {

// The seed is fixed, so running the same arguments again with another --format writes the same
// twelve characters. Each test appends --format and its value at the end.
const std::vector<std::string> kEvening = {
    "--clan", "Brujah",       "--clan", "Toreador", "--clan", "Tremere", "--generation",
    "8",      "--generation", "12",     "--count",  "12",     "--seed",  "venerdi"};

// The parameter is the name of an output format. It is used for the run that saves the notes and
// for the run that reads them back.
class CodesFromASavedFormTest : public testing::TestWithParam<const char*> {};

TEST_P(CodesFromASavedFormTest, GiveTheBatchAgainByteForByte)
{
    // A copy is taken because the format differs from case to case and kEvening is shared.
    std::vector<std::string> batch = kEvening;
    batch.insert(batch.end(), {"--format", GetParam()});
    const RollerRun saved = runRoller(batch);
    // A failed first run leaves no roster to read back, so the test stops here and shows what the
    // roller said.
    ASSERT_EQ(saved.exitStatus, 0) << saved.err;
    const TemporaryFile notes(saved.out);
    const RollerRun again = runRoller({"--codes", notes.path(), "--format", GetParam()});
    EXPECT_EQ(again.exitStatus, 0) << again.err;
    EXPECT_EQ(again.out, saved.out);
}

INSTANTIATE_TEST_SUITE_P(Roller, CodesFromASavedFormTest,
                         testing::Values("markdown", "text", "csv", "json"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest accepts letters and digits in a parameter's name, and
                             // the four format names meet that as they stand.
                             return std::string(info.param);
                         });

// Keeps the order of the lines and any repeats, so comparing the result with a list checks both.
std::vector<std::string> codesOf(const std::vector<Json>& lines)
{
    std::vector<std::string> codes;
    codes.reserve(lines.size());
    for (const Json& line : lines)
        codes.push_back(line["code"]);
    return codes;
}

// The notes are the source of truth: a name edited there, and its hook, come back as written,
// whether or not a names file is given; a code typed back in lower case still reads.
class NotesKeepThePersonaTest : public testing::TestWithParam<const char*> {};

// Changes the first occurrence and nothing after it. A text without "from" comes back unchanged,
// which a caller can detect by comparing the result with what it passed in.
std::string replacedOnce(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST_P(NotesKeepThePersonaTest, AnEditedNameAndHookComeBackAsWritten)
{
    // The batch is rolled first as JSON, where name, manner and code can be read as fields, and
    // then in the format under test, where they are edited as plain text.
    std::vector<std::string> batch = kEvening;
    batch.insert(batch.end(), {"--format", "json"});
    const std::vector<Json> lines = jsonLinesOf(runRoller(batch));
    // Both of the first two lines are read below: the name comes from one character, the manner
    // and the code from the other.
    ASSERT_GE(lines.size(), 2u);
    const std::string name = lines[0]["name"];
    const std::string manner = lines[1]["manner"];
    const std::string code = lines[1]["code"];

    // The last argument is the value "json" added above. Overwriting it repeats the same batch in
    // the tested format, so the strings read from the JSON can be looked up there.
    batch.back() = GetParam();
    const std::string saved = runRoller(batch).out;
    std::string edited = replacedOnce(saved, name, "Lucia Rossi (l'Arpia)");
    edited = replacedOnce(edited, manner, "guarda tutti dall'alto");
    // If neither string stood in the saved text, both replacements would hand it back unchanged
    // and the comparison below would prove nothing about edits.
    ASSERT_NE(edited, saved);
    std::string lowered = code;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF. Digits and hyphens pass through unchanged.
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The lower-case code goes into the notes but not into "edited", so the run must write the
    // code back in its usual capitals to match.
    const TemporaryFile notes(replacedOnce(edited, code, lowered));

    // The second pass offers another name through --names. The expected output is the same in
    // both, so "Altro Nome" must not replace a name that the notes hold.
    for (const bool withNames : {false, true}) {
        const TemporaryFile names("Altro Nome\n");
        std::vector<std::string> again = {"--codes", notes.path(), "--format", GetParam()};
        if (withNames)
            again.insert(again.end(), {"--names", names.path()});
        const RollerRun run = runRoller(again);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.out, edited) << (withNames ? "with --names" : "");
    }
}

// No naming function is given, so these cases are numbered from 0 in the order of the list.
INSTANTIATE_TEST_SUITE_P(Roller, NotesKeepThePersonaTest,
                         testing::Values("text", "json", "csv", "markdown"));

// The CSV form guards a cell a spreadsheet would take for a formula; its notes give the name back
// without the guard.
TEST(RollerCodesText, AGuardedCsvNameComesBackAsItWas)
{
    const TemporaryFile names("=Rossi+1\n");
    const RollerRun saved = runRoller({"--clan", "Brujah", "--generation", "9", "--seed", "csv",
                                       "--names", names.path(), "--format", "csv"});
    // The commas on both sides pin the apostrophe to the start of a whole cell. This must hold
    // first, or reading the name back would not exercise the guard at all.
    ASSERT_NE(saved.out.find(",'=Rossi+1,"), std::string::npos) << saved.out;
    const TemporaryFile notes(saved.out);
    const std::vector<Json> again =
        jsonLinesOf(runRoller({"--codes", notes.path(), "--format", "json"}));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["name"], "=Rossi+1");
}

TEST(RollerCodesText, APdfIsAnsweredWithAHint)
{
    // A few opening bytes are enough to draw the hint; the file need not be a complete PDF.
    const TemporaryFile pdf("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n");
    const RollerRun run = runRoller({"--codes", pdf.path()});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "crepomante-roll: --codes \"" + pdf.path() +
                           "\": è un PDF: i codici si leggono dal suo testo, per esempio con "
                           "pdftotext FILE - | crepomante-roll --codes -\n");
}

TEST(RollerCodesText, ACodeWithoutItsCheckSymbolIsReadWithOneWarning)
{
    const TemporaryFile text("0NQ1-B1P1-KQ8NR\n28R8-FWMK-1QVJH\n");
    const RollerRun run = runRoller({"--codes", text.path(), "--format", "json"});
    // A missing check symbol is a warning and not a refusal, so the status stays 0 and both
    // characters are written.
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(jsonLinesOf(run).size(), 2u);
    EXPECT_EQ(run.err, "crepomante-roll: attenzione: --codes \"" + text.path() +
                           "\": riga 1: il codice \"0NQ1-B1P1-KQ8NR\" non ha il simbolo di "
                           "controllo: un errore di battitura non si vedrebbe\n");
}

TEST(RollerCodesText, TakesEveryCodeOfAHandTypedListInOrderRepeatsKept)
{
    // The codes stand among ordinary words, two on one line, one followed by a parenthesis and one
    // by a full stop. The second is typed without its check symbol and is expected back with it,
    // as 28R8-FWMK-1QVJH-Y.
    const std::string list = "Stasera:\n"
                             "- 0NQ1-B1P1-KQ8NR-6 (il Brujah del bar), poi 28R8-FWMK-1QVJH\n"
                             "\n"
                             "ancora 0NQ1-B1P1-KQ8NR-6.\n";
    const TemporaryFile file(list);
    EXPECT_EQ(
        codesOf(jsonLinesOf(runRoller({"--codes", file.path(), "--format", "json"}))),
        (std::vector<std::string>{"0NQ1-B1P1-KQ8NR-6", "28R8-FWMK-1QVJH-Y", "0NQ1-B1P1-KQ8NR-6"}));
}

struct BadText {
    const char* name;
    std::string text;
    // Added after --codes and the file, for the rows where the clash is between options and not in
    // the text.
    std::vector<std::string> options;
    std::string message;  // as the roller tells it, after its name; @ for the file's name
};

class CodesTextRefusedTest : public testing::TestWithParam<BadText> {};

TEST_P(CodesTextRefusedTest, StopsWithStatus2AndOneLine)
{
    const TemporaryFile file(GetParam().text);
    std::vector<std::string> arguments = {"--codes", file.path()};
    arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
    const RollerRun run = runRoller(arguments);
    EXPECT_EQ(run.exitStatus, 2);
    std::string message = GetParam().message;
    // The path is known only once the temporary file exists, so the row holds @ and the quoted
    // path goes in here. Messages without @, such as those about combined options, are compared as
    // written.
    if (const std::size_t at = message.find('@'); at != std::string::npos)
        message.replace(at, 1, '"' + file.path() + '"');
    EXPECT_EQ(run.err, "crepomante-roll: " + message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Roller, CodesTextRefusedTest,
    testing::Values(BadText{"no_code",
                            "nessun codice qui, solo 0NQ1-B1P1 e parole\n",
                            {},
                            "--codes @: nel testo non c'è nessun codice"},
                    BadText{"empty", "", {}, "--codes @: nel testo non c'è nessun codice"},
                    BadText{"a_wrong_check_symbol_names_its_line",
                            "0NQ1-B1P1-KQ8NR-6\n\nappunti\n0NQ1-B1P1-KQ8NR-7\n",
                            {},
                            "--codes @: riga 4: codice non valido: \"0NQ1-B1P1-KQ8NR-7\": errore "
                            "di battitura: il simbolo di controllo non corrisponde"},
                    BadText{"unoffered_clan_without_its_text",
                            "E1AB-CD0E-1FGH1-9\n",
                            {},
                            "--codes @: riga 1: il codice E1AB-CD0E-1FGH1-9 ha il suo clan fuori "
                            "elenco: manca --clan con il suo testo"},
                    BadText{"an_offered_clan_beside_the_text",
                            "0NQ1-B1P1-KQ8NR-6\n",
                            {"--clan", "Brujah"},
                            "--clan accanto a --codes vale per i codici con il clan fuori elenco, "
                            "ma \"Brujah\" è nell'elenco"},
                    BadText{"beside_code",
                            "0NQ1-B1P1-KQ8NR-6\n",
                            {"--code", "0NQ1-B1P1-KQ8NR"},
                            "--codes non si combina con --code"},
                    BadText{"beside_count",
                            "0NQ1-B1P1-KQ8NR-6\n",
                            {"--count", "3"},
                            "--codes non si combina con --count"}),
    rowName);

// One typing error costs one character: the others are written, the code is told with its line,
// and the run ends with status 2, since it did not do all it was asked.
TEST(RollerCodesText, AMistypedCodeIsToldAndTheOthersWritten)
{
    // The mistyped code sits between two good ones, so the run has to go on past it.
    const TemporaryFile text("0NQ1-B1P1-KQ8NR-6\n0NQ1-B1P1-KQ8NR-7\n28R8-FWMK-1QVJH-Y\n");
    // The output file already has text in it; the exact comparison below shows that the new roster
    // replaces that text.
    const TemporaryFile output("the notes of last week\n");
    const RollerRun run =
        runRoller({"--codes", text.path(), "--output", output.path(), "--format", "json"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "crepomante-roll: --codes \"" + text.path() +
                           "\": riga 2: codice non valido: \"0NQ1-B1P1-KQ8NR-7\": errore di "
                           "battitura: il simbolo di controllo non corrisponde\n");
    const std::string written = contentsOf(output.path());
    // The expected text comes from a run given the two good codes through --code, which also holds
    // the two options to the same output.
    EXPECT_EQ(written, runRoller({"--code", "0NQ1-B1P1-KQ8NR-6", "--code", "28R8-FWMK-1QVJH-Y",
                                  "--format", "json"})
                           .out);
}

TEST(RollerCodesText, AFileThatCannotBeReadIsRefused)
{
    const RollerRun run = runRoller({"--codes", "/nonexistent/serata.md"});
    EXPECT_EQ(run.exitStatus, 2);
    // Just the quoted path is looked for, which leaves the wording of the reason free.
    EXPECT_NE(run.err.find("\"/nonexistent/serata.md\""), std::string::npos) << run.err;
}

TEST(RollerCodesText, UnofferedPartsTakeTheTextGivenBesideIt)
{
    // The first code has its clan outside the list and takes Lasombra from --clan; the second
    // carries Brujah and keeps it. With --code the same mixture is refused, as the rows in
    // command_line_test.cpp show.
    const TemporaryFile file("E1AB-CD0E-1FGH1-9 0NQ1-B1P1-KQ8NR\n");
    const std::vector<Json> sheets =
        jsonLinesOf(runRoller({"--codes", file.path(), "--clan", "Lasombra", "--format", "json"}));
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0]["clan"], "Lasombra");
    EXPECT_EQ(sheets[1]["clan"], "Brujah");
}

}  // namespace
}  // namespace crepomante::cli::test
