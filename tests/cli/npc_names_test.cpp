// Names and hooks: drawn from each character's seed apart from its sheet, so that codes printed
// before characters had names rebuild the same sheets, and a --names file of the game master's
// own takes the built-in names' place.
#include "tests/cli/roller_json.h"
#include "tests/cli/temporary_file.h"
#include "tests/support/named_rows.h"
#include "tests/support/texts.h"

#include <algorithm>
#include <functional>
#include <set>

namespace crepomante::cli::test {
namespace {

// Lines that the roller printed before characters had names and codes a check group.
const std::vector<std::string> kLinesBeforeNames = {
    R"({"clan":"Brujah","generation":"9","bloodPoints":"13","attributes":{"For":"3","Dex":"4","Cos":"1","Car":"5","Pers":"2","Asp":"1","Per":"4","Int":"4","Sag":"1"},"abilities":{"Armi da Fuoco":"3","Comb. C.a C.":"0","Empatia":"0","Investigare":"0","Nascondersi":"1","Occulto":"1","Schivare":"0","Sesto Senso":"0","Rissa":"1"},"disciplines":[{"name":"Velocità","rating":"2"},{"name":"Potenza","rating":"2"},{"name":"Ascendente","rating":"3"},{"name":"","rating":""},{"name":"","rating":""},{"name":"","rating":""}],"code":"0NQ1-B1P1-KQ8NR"})",
    R"({"clan":"Ventrue","generation":"5","bloodPoints":"17","attributes":{"For":"5","Dex":"5","Cos":"2","Car":"4","Pers":"5","Asp":"3","Per":"5","Int":"3","Sag":"1"},"abilities":{"Armi da Fuoco":"3","Comb. C.a C.":"1","Empatia":"4","Investigare":"4","Nascondersi":"1","Occulto":"3","Schivare":"4","Sesto Senso":"5","Rissa":"3"},"disciplines":[{"name":"Dominazione","rating":"5"},{"name":"Ascendente","rating":"1"},{"name":"Robustezza","rating":"2"},{"name":"Taumaturgia","rating":"1"},{"name":"","rating":""},{"name":"","rating":""}],"code":"B6NQ-B4QC-M3YCM"})",
    R"({"clan":"Gangrel","generation":"12","bloodPoints":"11","attributes":{"For":"1","Dex":"3","Cos":"3","Car":"2","Pers":"2","Asp":"3","Per":"3","Int":"2","Sag":"1"},"abilities":{"Armi da Fuoco":"2","Comb. C.a C.":"2","Empatia":"4","Investigare":"4","Nascondersi":"0","Occulto":"4","Schivare":"3","Sesto Senso":"1","Rissa":"4"},"disciplines":[{"name":"Animalismo","rating":"2"},{"name":"Proteiforme","rating":"3"},{"name":"Robustezza","rating":"1"},{"name":"","rating":""},{"name":"","rating":""},{"name":"","rating":""}],"code":"28R8-FWMK-1QVJH"})",
    R"({"clan":"Gangrel","generation":"14","bloodPoints":"10","attributes":{"For":"4","Dex":"2","Cos":"1","Car":"3","Pers":"2","Asp":"1","Per":"1","Int":"2","Sag":"1"},"abilities":{"Armi da Fuoco":"0","Comb. C.a C.":"2","Empatia":"1","Investigare":"2","Nascondersi":"0","Occulto":"3","Schivare":"0","Sesto Senso":"1","Rissa":"0"},"disciplines":[{"name":"Animalismo","rating":"1"},{"name":"Proteiforme","rating":"1"},{"name":"Robustezza","rating":"1"},{"name":"","rating":""},{"name":"","rating":""},{"name":"","rating":""}],"code":"21QT-HNTV-28HJ6"})",
};

// A line without what is not the sheet: its name, its hook and its code.
Json sheetOnly(Json line)
{
    // The line is taken by value, so erasing leaves the caller's object whole. Erasing an absent
    // key does nothing, which lets lines printed before names existed pass through the same
    // function.
    for (const char* key : {"name", "manner", "want", "code"})
        line.erase(key);
    return line;
}

TEST(NpcNames, CodesPrintedBeforeNamesRebuildTheSameSheetsNowNamed)
{
    for (const std::string& before : kLinesBeforeNames) {
        const Json old = Json::parse(before);
        // The code is the only input: no clan, generation or seed is given, so the whole sheet has
        // to come out of it.
        const std::vector<Json> now =
            jsonLinesOf(runRoller({"--code", old["code"], "--format", "json"}));
        // Fatal, since the checks below index the first element.
        ASSERT_EQ(now.size(), 1u);
        // Comparing the dumped text makes the order of the keys count as well as their values, and
        // a failure shows both sheets in full.
        EXPECT_EQ(sheetOnly(now[0]).dump(), sheetOnly(old).dump());
        // The old codes are 15 characters long, 13 symbols and two hyphens, as in
        // "0NQ1-B1P1-KQ8NR". The new code must begin with exactly those; the check part comes
        // after them and is not compared.
        EXPECT_EQ(now[0]["code"].get<std::string>().substr(0, 15), old["code"]);
        EXPECT_FALSE(now[0]["name"].get<std::string>().empty());
        EXPECT_FALSE(now[0]["manner"].get<std::string>().empty());
        EXPECT_FALSE(now[0]["want"].get<std::string>().empty());
    }
}

// The names and hooks that these codes show since the lists were rewritten. A list only grows at
// its end from then on, and a code keeps its entry unless a new entry takes it: a row here changes
// only in the rare case that a longer list hands that code one of its new entries.
TEST(NpcNames, PrintedCodesKeepTheirNamesAndHooks)
{
    struct Printed {
        const char* code;
        const char* name;
        const char* manner;
        const char* want;
    };
    for (const Printed& printed :
         {Printed{"0NQ1-B1P1-KQ8NR-6", "Silvano Petrenko", "si alza quando entra qualcuno di rango",
                  "vuole aprire un locale tutto suo"},
          Printed{"B6NQ-B4QC-M3YCM-U", "Marisol Mapelli", "odora di terra bagnata",
                  "vuole vegliare su una nipote che non sa nulla"},
          Printed{"28R8-FWMK-1QVJH-Y", "Ardit Mele", "si morde il labbro quando pensa",
                  "vuole una scorta sicura di sacche di sangue"},
          Printed{"21QT-HNTV-28HJ6-D", "Volodymyr Dal Molin", "si lamenta sempre del tempo",
                  "vuole la rivincita in un duello perso nel Settecento"},
          Printed{"4NZQ-SCFM-YWG7P-8", "Mamadou Zecchin", "parla di sé in terza persona",
                  "vuole sapere chi porta i fiori sulla sua tomba"},
          Printed{"6RC1-1HWS-6PNMB-T", "Primo Alaoui", "dice la verità anche quando fa male",
                  "vuole farsi ritrarre da un pittore vivente"},
          Printed{"8Z0G-F9PE-GJX9D-B", "Marites Giraudo",
                  "conosce a memoria i prezzi del mercato nero",
                  "cerca chi ha bruciato il suo rifugio"},
          Printed{"CP0R-C2JD-3R95P-D", "Mauro Di Giacomo", "cambia posto a metà conversazione",
                  "vuole fermare un parcheggio da costruire sopra una cripta"},
          // A hook that names another clan than the character's stays as it was.
          Printed{"54S4-NKHE-WEA89-Y", "Flavio Trevisan", "tiene il conto di tutti i favori",
                  "vuole un'informazione che solo i Nosferatu hanno"},
          Printed{"6RH5-SWAX-9QK4P-D", "Zoila Ben Salah", "conta i passi mentre cammina",
                  "vuole un libro della biblioteca dei Tremere"},
          // This Nosferatu wanted "un'informazione che solo i Nosferatu hanno" until a hook
          // stopped naming the character's own clan; its sheet, name and manner stay.
          Printed{"6BTZ-MPHN-Z88GD-R", "Eriselda Scopelliti",
                  "ha le tasche piene di biglietti da visita altrui",
                  "vuole vendere i propri ricordi a chi paga meglio"}}) {
        const std::vector<Json> line =
            jsonLinesOf(runRoller({"--code", printed.code, "--format", "json"}));
        ASSERT_EQ(line.size(), 1u);
        EXPECT_EQ(line[0]["name"], printed.name);
        EXPECT_EQ(line[0]["manner"], printed.manner);
        EXPECT_EQ(line[0]["want"], printed.want);
    }
}

// The fixed seed is what makes separate runs comparable: each run draws the same 300 characters,
// so differences between runs come from the options added to these.
const std::vector<std::string> kCrowd = {
    "--clan",       "Brujah", "--clan",  "Malkavian", "--clan", "Lasombra", "--generation", "9",
    "--generation", "5",      "--count", "300",       "--seed", "nomi",     "--format",     "json"};

const auto with = crepomante::joined;

// A code gives the same sheet whatever the names' source: the names stand apart from the sheet.
// (A batch's seeds are another matter: it picks them for a scene without repeated names.)
TEST(NpcNames, ACodesSheetIsTheSameWithAndWithoutNames)
{
    const TemporaryFile names("Uno Solo\nDue Soli\n");
    const std::vector<Json> named = jsonLinesOf(runRoller(kCrowd));
    ASSERT_EQ(named.size(), 300u);
    std::string list;  // the codes alone, as a game master might keep them
    for (const Json& line : named)
        list += line["code"].get<std::string>() + '\n';
    const TemporaryFile listed(list);
    const std::vector<std::string> codes = {"--codes", listed.path(), "--clan", "Lasombra"};
    const std::vector<std::string> json = {"--format", "json"};
    const std::vector<Json> unnamed =
        jsonLinesOf(runRoller(with(with(codes, json), {"--names", "nessuno"})));
    const std::vector<Json> fromFile =
        jsonLinesOf(runRoller(with(with(codes, json), {"--names", names.path()})));
    ASSERT_EQ(unnamed.size(), 300u);
    ASSERT_EQ(fromFile.size(), 300u);
    std::set<std::string> drawn;
    for (std::size_t i = 0; i < named.size(); ++i) {
        EXPECT_EQ(sheetOnly(unnamed[i]), sheetOnly(named[i]));
        EXPECT_EQ(sheetOnly(fromFile[i]), sheetOnly(named[i]));
        EXPECT_EQ(unnamed[i]["code"], named[i]["code"]);
        for (const char* key : {"name", "manner", "want"})
            EXPECT_EQ(unnamed[i][key], "") << key;
        // A file's names replace the built-in ones; the hook stays the built-in lists' own.
        EXPECT_EQ(fromFile[i]["manner"], named[i]["manner"]);
        EXPECT_EQ(fromFile[i]["want"], named[i]["want"]);
        drawn.insert(fromFile[i]["name"].get<std::string>());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Uno Solo", "Due Soli"}));
}

TEST(NpcNames, ACodeAloneGivesTheNameFromTheSameFile)
{
    // The first line begins with # and is skipped, so the draw is among three names.
    const TemporaryFile names("# the game master's own\nAlda Merini\nDino Campana\nIda Baccini\n");
    // The lines are kept as raw text, not parsed, so that the comparison below is byte for byte.
    const std::vector<std::string> batch =
        linesOf(runRoller({"--clan", "Toreador", "--generation", "8", "--count", "12", "--seed",
                           "file", "--names", names.path(), "--format", "json"})
                    .out);
    ASSERT_EQ(batch.size(), 12u);
    for (const std::string& line : batch) {
        // Each code is run by itself with the same names file. Neither the character's place in
        // the batch nor the seed is passed, so the name must follow from the code and the file.
        // The line end is added back because linesOf strips it.
        const RollerRun alone = runRoller(
            {"--code", Json::parse(line)["code"], "--names", names.path(), "--format", "json"});
        EXPECT_EQ(alone.out, line + '\n') << alone.err;
    }
}

// The names file of a chronicle grows and gets sorted between sessions: of a thousand codes,
// each rolled alone, only those who now get the added name change (about one in 101), and sorting
// the lines changes no one.
TEST(NpcNames, ANamesFileEditedKeepsTheOtherNPCsNames)
{
    std::string hundred;
    std::vector<std::string> lines;
    lines.reserve(100);
    for (int i = 0; i < 100; ++i)
        lines.push_back("Nome" + std::to_string(i) + " Cognome" + std::to_string(99 - i));
    for (const std::string& line : lines)
        hundred += line + '\n';
    std::sort(lines.begin(), lines.end(), std::greater<>());
    std::string sorted;
    for (const std::string& line : lines)
        sorted += line + '\n';
    const TemporaryFile before(hundred);
    const TemporaryFile grown("# un nome in più\n" + hundred + "Lucia Mondella\n");
    const TemporaryFile resorted(sorted);

    std::vector<std::string> codes = {"--format", "json"};
    for (const Json& line :
         jsonLinesOf(runRoller({"--clan", "tutti", "--generation", "tutte", "--count", "1000",
                                "--seed", "cronaca", "--names", "nessuno", "--format", "json"}))) {
        codes.emplace_back("--code");
        codes.push_back(line["code"]);
    }
    const auto namesWith = [&codes](const TemporaryFile& file) {
        std::vector<std::string> names;
        for (const Json& line : jsonLinesOf(runRoller(with(codes, {"--names", file.path()}))))
            names.push_back(line["name"]);
        return names;
    };
    const std::vector<std::string> old = namesWith(before);
    const std::vector<std::string> now = namesWith(grown);
    ASSERT_EQ(old.size(), 1000u);
    ASSERT_EQ(now.size(), 1000u);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (now[i] != old[i]) {
            ++changed;
            EXPECT_EQ(now[i], "Lucia Mondella") << "code " << i << " had " << old[i];
        }
    }
    EXPECT_GT(changed, 0u);
    EXPECT_LE(changed, 20u);
    EXPECT_EQ(namesWith(resorted), old);
}

// The text form leaves out the lines of a character without a name, as the desktop program's
// copies do.
TEST(NpcNames, NessunoLeavesTheNameAndHookLinesOut)
{
    const RollerRun run =
        runRoller({"--clan", "Brujah", "--generation", "9", "--seed", "x", "--names", "nessuno"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // With a name line the output would not open with the clan.
    EXPECT_TRUE(run.out.starts_with("Clan ")) << run.out;
    EXPECT_EQ(run.out.find("Atteggiamento"), std::string::npos);
    EXPECT_EQ(run.out.find("Desiderio"), std::string::npos);
}

struct NamesFile {
    const char* name;
    std::string contents;
    std::set<std::string> names;  // the names drawn, for a good file
    std::string problem;          // for a bad one: what the roller says is wrong with it
};

class NamesFileTest : public testing::TestWithParam<NamesFile> {};

TEST_P(NamesFileTest, GivesItsNamesOrOneLineWhyNot)
{
    const TemporaryFile file(GetParam().contents);
    const RollerRun run = runRoller({"--clan", "Nosferatu", "--generation", "10", "--count", "200",
                                     "--seed", "file", "--names", file.path(), "--format", "json"});
    if (!GetParam().problem.empty()) {
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(linesOf(run.err).size(), 1u) << run.err;
        EXPECT_EQ(run.err,
                  "crepomante-roll: --names \"" + file.path() + "\": " + GetParam().problem + "\n");
        return;
    }
    std::set<std::string> drawn;
    for (const Json& line : jsonLinesOf(run))
        drawn.insert(line["name"].get<std::string>());
    EXPECT_EQ(drawn, GetParam().names);
}

// The count leaves out the line end: longLine(200) makes 201 bytes, yet its name is exactly 200
// long and is accepted, while longLine(201) is one past the limit.
std::string longLine(std::size_t bytes)
{
    return std::string(bytes, 'a') + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Roller, NamesFileTest,
    testing::Values(
        NamesFile{"one_name", "Giovanni Verga\n", {"Giovanni Verga"}, ""},
        NamesFile{"no_last_line_end", "A B\nC D", {"A B", "C D"}, ""},
        NamesFile{"byte_order_mark_crlf_blanks_and_comments",
                  "\xEF\xBB\xBF# elenco\r\n\r\nA B\r\n   \r\n  #C D\r\n\tE F  \r\n",
                  {"A B", "E F"},
                  ""},
        NamesFile{"a_name_twice_counts_once", "A B\nA B\nA B\nC D\n", {"A B", "C D"}, ""},
        NamesFile{"hostile_names",
                  "<b>*Lo*</b> `Russo`\n\"Nives\", D'Angelo\n\u202Eאבגד\u202C\n",
                  {"<b>*Lo*</b> `Russo`", "\"Nives\", D'Angelo", "\u202Eאבגד\u202C"},
                  ""},
        NamesFile{"two_hundred_bytes", longLine(200), {std::string(200, 'a')}, ""},
        NamesFile{"empty", "", {}, "nessun nome nel file"},
        NamesFile{"only_comments_and_blanks", "# uno\n\n  \n#due\n", {}, "nessun nome nel file"},
        NamesFile{
            "not_utf8_on_line_3", "A B\nC D\nVelocit\xC3\n", {}, "riga 3: il testo non è UTF-8"},
        NamesFile{"line_past_200_bytes", "A B\n" + longLine(201), {}, "riga 2: più di 200 byte"},
        NamesFile{"every_faulty_line_in_one_run",
                  longLine(201) + "A B\nVelocit\xC3\n" + longLine(300) + longLine(300) +
                      longLine(300) + longLine(300) + "Velocit\xC3",
                  {},
                  "riga 1: più di 200 byte; riga 3: il testo non è UTF-8; riga 4: più di 200 "
                  "byte; riga 5: più di 200 byte; riga 6: più di 200 byte e altre 2 righe"},
        NamesFile{"past_16_mib", std::string((16u << 20) + 1, 'a'), {}, "il file supera i 16 MiB"}),
    rowName);

TEST(NpcNames, DashReadsTheNamesFromStandardInput)
{
    const TemporaryFile names("Lucia Rossi\n");
    const RollerRun run =
        runRollerReading(names.path().c_str(), {"--clan", "Brujah", "--generation", "9", "--names",
                                                "-", "--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(jsonLinesOf(run).at(0)["name"], "Lucia Rossi");
}

TEST(NpcNames, AMissingNamesFileIsRefused)
{
    const RollerRun run =
        runRoller({"--clan", "Brujah", "--generation", "9", "--names", "/nonexistent/nomi.txt"});
    // A missing file gets the same status as one with bad contents, 2, whereas an output that
    // cannot be opened gives 1.
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("\"/nonexistent/nomi.txt\""), std::string::npos) << run.err;
    EXPECT_EQ(linesOf(run.err).size(), 1u);
}

}  // namespace
}  // namespace crepomante::cli::test
