// The page's entry as its script calls it: the evening's later rolls from the From slot, several
// codes with a typing error among them, the kept characters handed back as JSON lines with their
// notes, and the field that a refusal is about.
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern "C" {
// Returns text whose first line names the slots and whose second names the parts, separated by
// blanks. A name's position in its line is the number that the other calls take.
const char* crepomante_interface();
// Gives a slot room for size bytes and returns where to write them. The tests pass 0 to empty a
// slot.
char* crepomante_slot(int which, std::size_t size);
const char* crepomante_result(int part);
std::size_t crepomante_result_size(int part);
int crepomante_use_names(int kind);
// The three rolls read the slots and leave their results in the parts. They return 0 when they
// rolled and 1 when they refused; a refusal fills the parts "problem" and "field".
int crepomante_roll_batch(long most, int withCards);
int crepomante_roll_codes(int withCards);
int crepomante_roll_notes(int withCards);
void crepomante_use_language(int which);
}

namespace crepomante::page::test {
namespace {

// The slots' and the parts' numbers by their names, as the script takes them.
std::map<std::string, int> numbered(std::string_view names)
{
    // Splits at whitespace and counts from 0: "clan seed" gives clan 0 and seed 1.
    std::map<std::string, int> numbers;
    std::istringstream words{std::string(names)};
    int number = 0;
    for (std::string name; words >> name;)
        numbers[name] = number++;
    return numbers;
}

// The module behind the C functions keeps its slots and settings from one test to the next, so
// SetUp puts back what a test may have left: the kind of names, every slot's text and the form.
// The language is not among them, so a test that changes it has to change it back.
class PageEntry : public testing::Test {
protected:
    void SetUp() override
    {
        std::istringstream lines(crepomante_interface());
        std::string slots, parts;
        std::getline(lines, slots);
        std::getline(lines, parts);
        slots_ = numbered(slots);
        parts_ = numbered(parts);
        crepomante_use_names(0);
        for (const auto& [name, number] : slots_)
            crepomante_slot(number, 0);
        // rolled() parses the output as JSON, so a test that chooses another form must not call
        // it.
        fill("format", "json");
    }

    // Writes exactly text.size() bytes with no terminating zero; the slot knows its length from
    // the size asked for. The ASSERT leaves only this function, not the test that called it.
    void fill(const std::string& slot, std::string_view text)
    {
        ASSERT_TRUE(slots_.contains(slot)) << slot;
        char* room = crepomante_slot(slots_.at(slot), text.size());
        text.copy(room, text.size());
    }

    // Copies the part by its size, so the string stays valid when a later roll replaces the
    // result. A name that the interface does not list makes at() throw.
    std::string part(const std::string& name) const
    {
        const int number = parts_.at(name);
        return {crepomante_result(number), crepomante_result_size(number)};
    }

    std::vector<nlohmann::ordered_json> rolled() const
    {
        std::vector<nlohmann::ordered_json> lines;
        std::istringstream output(part("output"));
        for (std::string line; std::getline(output, line);)
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    // A crowd of the evening "sera": count characters from the from-th on.
    std::vector<nlohmann::ordered_json> evening(const std::string& count, const std::string& from)
    {
        fill("clan", "tutti");
        fill("generation", "8-12");
        fill("seed", "sera");
        fill("count", count);
        fill("from", from);
        // The roll takes at most 100 characters here, which the longest evening reaches exactly.
        // This is an EXPECT because an ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(crepomante_roll_batch(100, 0), 0) << part("problem");
        return rolled();
    }

    std::map<std::string, int> slots_, parts_;
};

// Characters 1 to 60 followed by 61 to 100 must equal 1 to 100 rolled at once, so a character
// depends on its place in the evening and not on where the roll began. An empty From slot starts
// at the first, as "1" does.
TEST_F(PageEntry, TheEveningGoesOnFromTheFromSlot)
{
    const std::vector<nlohmann::ordered_json> first = evening("60", "");
    const std::vector<nlohmann::ordered_json> more = evening("40", "61");
    const std::vector<nlohmann::ordered_json> whole = evening("100", "1");
    ASSERT_EQ(whole.size(), 100u);
    std::vector<nlohmann::ordered_json> parts = first;
    parts.insert(parts.end(), more.begin(), more.end());
    EXPECT_EQ(parts, whole);
}

TEST_F(PageEntry, CodesWithATypingErrorRollTheOthersAndTellIt)
{
    const std::vector<nlohmann::ordered_json> crowd = evening("3", "");
    const std::string first = crowd[0]["code"], third = crowd[2]["code"];
    std::string mistyped = crowd[1]["code"];
    // Puts in a 7, or an 8 where a 7 already stands, so the code always really changes.
    mistyped[3] = mistyped[3] == '7' ? '8' : '7';

    fill("codes", first + ", " + mistyped + "\n" + third);
    ASSERT_EQ(crepomante_roll_codes(0), 0) << part("problem");
    const std::vector<nlohmann::ordered_json> again = rolled();
    // One wrong code among good ones is no refusal: the roll returns 0, keeps the others in their
    // order and reports the wrong one in "told".
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0], crowd[0]);
    EXPECT_EQ(again[1], crowd[2]);
    EXPECT_EQ(part("told"), "codice non valido: \"" + mistyped +
                                "\": errore di battitura: il simbolo di controllo non corrisponde");

    fill("codes", mistyped + ";" + "x");
    // With no valid code left the roll is refused, and "problem" has one line for each code, in
    // the order given.
    EXPECT_EQ(crepomante_roll_codes(0), 1);
    EXPECT_EQ(part("problem"),
              "codice non valido: \"" + mistyped +
                  "\": errore di battitura: il simbolo di controllo non corrisponde\n"
                  "codice non valido: \"x\": il primo carattere va da 0 a F");
    EXPECT_EQ(part("field"), "codes");
    EXPECT_EQ(rolled(), again) << "a refused roll leaves the crowd shown as it was";
}

// In English the same characters (codes, names, sheets) come with the hooks and the disciplines
// in English, in the form and in the cards' lines alike, and what is told is told in English.
// Notes that hold far more codes than a roll rebuilds (600 000, well inside their 16 MiB) roll
// the first ones and say so, where they would have taken the module past its memory.
TEST_F(PageEntry, NotesOfMoreCodesThanARollRebuildsRollTheFirstAndSaySo)
{
    const std::string code = evening("1", "").front()["code"];
    std::string notes;
    // The same code each time: repeated codes are rolled again, not merged. At 18 bytes a line, as
    // for a code like E1AB-CD0E-1FGH1-9, the notes take 10.8 million bytes.
    for (int i = 0; i < 600'000; ++i)
        notes += code + '\n';
    fill("notes", notes);
    fill("format", "text");
    ASSERT_EQ(crepomante_roll_notes(1), 0) << part("problem");
    const std::string cards = part("cards");
    // The cards have one line per character whatever the form, so their newlines count the
    // characters rolled even though the output is text.
    EXPECT_EQ(std::count(cards.begin(), cards.end(), '\n'), 10'000);
    EXPECT_EQ(part("told"), "la pagina rifà al più 10000 codici per volta: rifatti i primi 10000, "
                            "gli altri restano fuori");
    fill("notes", "");
}

TEST_F(PageEntry, InEnglishTheSameCharactersAreWrittenAndToldInEnglish)
{
    const std::vector<nlohmann::ordered_json> italian = evening("6", "");
    crepomante_use_language(1);
    const std::vector<nlohmann::ordered_json> english = evening("6", "");
    // The slots still hold the evening of six, so this rolls the same characters again, now with
    // their cards.
    ASSERT_EQ(crepomante_roll_batch(100, 1), 0) << part("problem");
    EXPECT_EQ(part("cards"), part("output")) << "the cards' lines are the JSON form's";
    std::string mistyped = italian[1]["code"];
    mistyped[3] = mistyped[3] == '7' ? '8' : '7';
    // The good code lets the roll succeed, which sends the error to "told" instead of "problem".
    fill("codes", std::string(italian[0]["code"]) + "," + mistyped);
    ASSERT_EQ(crepomante_roll_codes(0), 0) << part("problem");
    const std::string told = part("told");
    // Back to Italian before the checks below, since a failing ASSERT would end the test and leave
    // English to the tests after it.
    crepomante_use_language(0);

    ASSERT_EQ(english.size(), italian.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        for (const char* same : {"name", "clan", "generation", "attributes", "abilities", "code"})
            EXPECT_EQ(english[i][same], italian[i][same]) << same;
        EXPECT_NE(english[i]["manner"], italian[i]["manner"]);
        EXPECT_NE(english[i]["want"], italian[i]["want"]);
        EXPECT_NE(english[i]["disciplines"], italian[i]["disciplines"]);
    }
    EXPECT_EQ(told,
              "invalid code: \"" + mistyped + "\": typing error: the check symbol does not match");
}

// The page keeps a scene as JSON lines of what it shows of each character, edited name and note
// included; rolled from them, each line gives the same back.
TEST_F(PageEntry, KeptCharactersComeBackFromTheirNotesByteForByte)
{
    std::string kept;
    std::vector<nlohmann::ordered_json> scene;
    for (const nlohmann::ordered_json& character : evening("4", "")) {
        nlohmann::ordered_json line = {{"name", character["name"]},
                                       {"manner", character["manner"]},
                                       {"want", character["want"]},
                                       {"code", character["code"]}};
        // Characters 0 and 2 get a note, 1 and 3 none. Its quotes, markup and four-byte character
        // must survive both the JSON escaping and the slot.
        if (scene.size() % 2 == 0)
            line["note"] = "\"Moro\", <i>zitto</i> 🦇 " + std::to_string(scene.size());
        if (scene.empty())
            line["name"] = "Lucia Rossi (l'Arpia)";
        scene.push_back(line);
        // dump() without an indent writes a single line, which keeps one character to each line of
        // the notes.
        kept += line.dump() + "\n";
    }
    fill("notes", kept);
    ASSERT_EQ(crepomante_roll_notes(0), 0) << part("problem");
    const std::vector<nlohmann::ordered_json> back = rolled();
    ASSERT_EQ(back.size(), scene.size());
    // Compares only the keys that the notes held; the rolled characters also carry their sheets.
    for (std::size_t i = 0; i < back.size(); ++i)
        for (const auto& [key, value] : scene[i].items())
            EXPECT_EQ(back[i][key], value) << i << " " << key;
    EXPECT_FALSE(back[1].contains("note"));
    EXPECT_EQ(part("used"), "n") << "the notes changed what the codes alone would give";

    // The output is itself valid notes, and rolling from it must reproduce it byte for byte. It is
    // copied first because the roll replaces the part.
    const std::string output = part("output");
    fill("notes", output);
    ASSERT_EQ(crepomante_roll_notes(0), 0);
    EXPECT_EQ(part("output"), output);
}

// One refused roll: the slots to fill over SetUp's state, where the others stay empty, the roll to
// call, and the field it must name.
struct Refusal {
    const char* name;
    std::map<std::string, std::string> slots;
    int (*roll)();
    std::string field;
    std::string problem{};  // empty: not looked at
};

// PageEntry already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PageRefusalTest : public PageEntry, public testing::WithParamInterface<Refusal> {};

TEST_P(PageRefusalTest, NamesTheFieldItIsAbout)
{
    for (const auto& [slot, text] : GetParam().slots)
        fill(slot, text);
    EXPECT_EQ(GetParam().roll(), 1);
    EXPECT_EQ(part("field"), GetParam().field);
    if (!GetParam().problem.empty()) {
        EXPECT_EQ(part("problem"), GetParam().problem);
    }
}

// These wrappers fix the arguments, so that the three rolls share the one signature that
// Refusal::roll points to.
int batch()
{
    return crepomante_roll_batch(100, 0);
}

int codes()
{
    return crepomante_roll_codes(0);
}

int notes()
{
    return crepomante_roll_notes(0);
}

// A case may lack more than one thing, and then it also fixes which is named first: "unknown_form"
// has no clan either, yet the refusal is about the form. The count of 101 is one more than batch()
// allows.
INSTANTIATE_TEST_SUITE_P(
    Fields, PageRefusalTest,
    testing::Values(
        Refusal{"no_clan", {{"generation", "9"}, {"count", "1"}}, batch, "clan"},
        Refusal{"no_generation", {{"clan", "Brujah"}, {"count", "1"}}, batch, "generation"},
        Refusal{"count_past_the_page",
                {{"clan", "Brujah"}, {"generation", "9"}, {"count", "101"}},
                batch,
                "count"},
        Refusal{"from_of_none",
                {{"clan", "Brujah"}, {"generation", "9"}, {"count", "1"}, {"from", "0"}},
                batch,
                "from",
                "la serata riprende da un personaggio da 1 a 100000, non \"0\""},
        Refusal{"unknown_form", {{"format", "yaml"}}, batch, "format"},
        Refusal{"no_code", {{"codes", " , "}}, codes, "codes"},
        Refusal{"code_without_its_clan_text", {{"codes", "E1AB-CD0E-1FGH1-9"}}, codes, "clan"},
        Refusal{"notes_without_a_code", {{"notes", "nessun codice"}}, notes, "notes"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace crepomante::page::test
