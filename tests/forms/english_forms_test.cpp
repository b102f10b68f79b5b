// The written forms in English: captions and disciplines in the terms English players use, keys
// and values that are no words (clans, numbers, codes) as in Italian, and notes in either language
// read back to the persona they were written with.
#include "forms/english_words.h"
#include "forms/named_forms.h"
#include "forms/persona_notes.h"
#include "forms/sheet_csv.h"
#include "forms/sheet_markdown.h"
#include "forms/sheet_rows.h"
#include "forms/sheet_text.h"
#include "generator/character_sheet.h"
#include "generator/clan_stage.h"
#include "generator/discipline_names.h"
#include "generator/generate_sheet.h"
#include "generator/generation_state.h"
#include "generator/npc_persona.h"
#include "generator/sheet_vocabulary.h"
#include "generator/xoshiro_random_source.h"
#include "tests/forms/brujah_sheet.h"
#include "tests/support/fixed_clock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace crepomante::forms::test {
namespace {

using text::Language;

// Searches the table itself instead of calling englishOf, which gives an unknown word back
// unchanged and so would hide a missing row. The match is exact: a spelling with a trailing blank
// needs a row of its own. A row whose English is empty counts as missing.
bool hasEnglish(std::string_view italian)
{
    return std::ranges::any_of(kEnglishWords, [&](const EnglishWord& word) {
        return word.italian == italian && !word.english.empty();
    });
}

TEST(EnglishWords, EveryItalianWordOfTheSheetHasOneAndOnlyOne)
{
    // These five captions belong to no entry of kSheetFields, so they are listed by hand; a new
    // caption of that sort has to be added here to be checked.
    std::vector<std::string_view> italian = {kDisciplinesCaption, kNameCaption, kMannerCaption,
                                             kWantCaption, kCodeCaption};
    for (const SheetField& field : kSheetFields)
        italian.push_back(field.caption);
    italian.insert(italian.end(), kDisciplineNames.begin(), kDisciplineNames.end());
    // The clans' own spellings are checked beside the plain names, since the sheet may carry
    // either. A word gathered twice does no harm here, as each is only looked up.
    for (const ClanTemplate& clan : kClanTemplates)
        italian.insert(italian.end(), clan.disciplines.begin(), clan.disciplines.end());
    for (const std::string_view word : italian)
        EXPECT_TRUE(hasEnglish(word)) << '"' << word << "\" has no English";

    // insert gives false in its second member when the word is already there, so the second row of
    // a repeated Italian word is the one reported.
    std::set<std::string_view> seen;
    for (const EnglishWord& word : kEnglishWords)
        EXPECT_TRUE(seen.insert(word.italian).second) << '"' << word.italian << "\" twice";
    EXPECT_EQ(englishOf("Serpentis"), "Serpentis");  // a clan not offered keeps its own
    EXPECT_EQ(wordIn(Language::Italian, "Velocità"), "Velocità");
}

// A batch of the seven clans, each with its persona and its code.
struct Batch {
    // The three run in parallel: index i is the same character in each, and written and the notes
    // test count on that.
    std::vector<CharacterSheet> sheets;
    std::vector<NpcPersona> personas;
    std::vector<std::string> codes;
};

// Rolled on the first call and kept until the program ends, so the Italian and the English text of
// a form come from the same characters and can be compared line by line.
const Batch& seededBatch()
{
    static const Batch batch = [] {
        Batch rolled;
        // A fixed seed makes each run roll the same sheets. The one source goes on from clan to
        // clan, so reordering the loop changes what later clans get.
        XoshiroRandomSource random(2027);
        crepomante::testing::FixedClock clock;
        for (std::size_t i = 0; i < kOfferedClans.size(); ++i) {
            CharacterSheet sheet;
            GenerationState state;
            // The clan's index picks the generation too, so there must be at least as many offered
            // generations as clans.
            generateSheet({kOfferedClans[i], kOfferedGenerations[i]}, sheet, state, random, clock);
            rolled.sheets.push_back(sheet);
            // The index makes every name, manner, want and code differ, so a note given to the
            // wrong character cannot pass. For i = 3 the code is K7Q2-XM4B-J1003-C; a two-digit
            // index would lengthen its third group.
            const std::string n = std::to_string(i);
            rolled.personas.push_back({"Lucia Rossi " + n, "speaks in a whisper, " + n,
                                       "wants a house by the sea, " + n});
            rolled.codes.push_back("K7Q2-XM4B-J100" + n + "-C");
        }
        return rolled;
    }();
    return batch;
}

// One writer serves the whole batch: its header comes first, then each character in batch order.
std::string written(const NamedForm& form, Language language)
{
    const Batch& batch = seededBatch();
    const auto writer = form.makeWriter(language);
    std::string text(writer->header());
    for (std::size_t i = 0; i < batch.sheets.size(); ++i)
        text += writer->write(batch.sheets[i], batch.personas[i], batch.codes[i]);
    return text;
}

// Keeps empty lines and drops whatever follows the last line feed: "a\nb\nc" gives "a" and "b". A
// carriage return before the line feed stays in the line, which readCsvRecord accepts as a
// record's end.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

// The name must be one formNamed knows, since its result is dereferenced at once.
const NamedForm& form(std::string_view name)
{
    return *formNamed(name);
}

// The JSON's keys stay; of its values only the disciplines' names are words of the sheet.
TEST(EnglishForms, JsonKeepsItsKeysAndGivesTheDisciplinesInEnglish)
{
    const std::vector<std::string> italian = linesOf(written(form("json"), Language::Italian));
    const std::vector<std::string> english = linesOf(written(form("json"), Language::English));
    ASSERT_EQ(italian.size(), english.size());
    for (std::size_t i = 0; i < italian.size(); ++i) {
        // The expected line is the Italian one with only the discipline names replaced, so a
        // change in any other value, or in the order of the keys, fails the comparison.
        nlohmann::ordered_json expected = nlohmann::ordered_json::parse(italian[i]);
        for (auto& slot : expected["disciplines"])
            slot["name"] = std::string(englishOf(slot["name"].get<std::string>()));
        EXPECT_EQ(nlohmann::ordered_json::parse(english[i]), expected);
    }
}

// The header names columns for scripts, as the JSON's keys: the same in both languages.
TEST(EnglishForms, CsvKeepsItsHeaderAndGivesTheDisciplinesInEnglish)
{
    const std::vector<std::string> italian = linesOf(written(form("csv"), Language::Italian));
    const std::vector<std::string> english = linesOf(written(form("csv"), Language::English));
    ASSERT_EQ(italian.size(), english.size());
    EXPECT_EQ(english.front(), italian.front());
    std::vector<std::string> header, italianCells, englishCells;
    ASSERT_EQ(readCsvRecord(italian.front(), header), CsvRead::Record);
    // Row 0 is the header, already compared. Splitting at line feeds gives whole records here
    // because the batch's texts hold none within a cell.
    for (std::size_t i = 1; i < italian.size(); ++i) {
        ASSERT_EQ(readCsvRecord(italian[i], italianCells), CsvRead::Record);
        ASSERT_EQ(readCsvRecord(english[i], englishCells), CsvRead::Record);
        ASSERT_EQ(englishCells.size(), header.size());
        // Columns are told apart by name: "discipline1" is translated, while "rating1" and the
        // others must match the Italian cell exactly.
        for (std::size_t cell = 0; cell < header.size(); ++cell)
            EXPECT_EQ(englishCells[cell], header[cell].starts_with("discipline")
                                              ? englishOf(italianCells[cell])
                                              : italianCells[cell])
                << header[cell];
    }
}

// The blank after "Animalità " is deliberate input: the forms must still give "Animalism".
// "Lasombra" has to come through unchanged.
CharacterSheet brujah()
{
    // The last discipline is of no offered clan.
    return brujahSheet({"Velocità", "Animalità ", "Lasombra"});
}

const NpcPersona kGiulia = {"Giulia Ferri", "speaks in a whisper", "a seat at court"};
constexpr std::string_view kCode = "0123-4567-89ABC-A";

TEST(EnglishForms, TextLaysTheEnglishCaptionsOutInTheirOwnColumn)
{
    // The whole text is compared, blanks included. Values start after 17 characters, so "Blood
    // Points" is followed by five blanks; a one-digit score takes one blank more, to line up with
    // "13". Discipline names fill 13 characters before their rating. The sheet's empty discipline
    // slots leave no line.
    EXPECT_EQ(SheetTextWriter(Language::English).write(brujah(), kGiulia, kCode),
              "Name             Giulia Ferri\n"
              "Clan             Brujah\n"
              "Generation       9\n"
              "Blood Points     13\n"
              "Str / Dex / Sta   3  2  4\n"
              "Cha / Man / App   1  2  2\n"
              "Per / Int / Wit   3  1  1\n"
              "Firearms          0\n"
              "Melee             3\n"
              "Empathy           1\n"
              "Investigation     2\n"
              "Stealth           0\n"
              "Occult            1\n"
              "Dodge             2\n"
              "Alertness         0\n"
              "Brawl             3\n"
              "Disciplines      Celerity     2\n"
              "                 Animalism    1\n"
              "                 Lasombra     1\n"
              "Manner           speaks in a whisper\n"
              "Want             a seat at court\n"
              "Code             0123-4567-89ABC-A\n");
}

TEST(EnglishForms, MarkdownGivesEveryCaptionInEnglish)
{
    // Captions in the first lists are bold while the abilities' are plain, and the clan stands in
    // the heading without a caption. The discipline's trailing blank must not show before its
    // rating.
    EXPECT_EQ(SheetMarkdownWriter(Language::English).write(brujah(), kGiulia, kCode),
              "### Giulia Ferri · Brujah · Generation 9\n"
              "- **Manner** speaks in a whisper · **Want** a seat at court\n"
              "- **Blood Points** 13 · **Str / Dex / Sta** 3 2 4 · **Cha / Man / App** 1 2 2 · "
              "**Per / Int / Wit** 3 1 1\n"
              "- Firearms 0, Melee 3, Empathy 1, Investigation 2, Stealth 0, Occult 1, Dodge 2, "
              "Alertness 0, Brawl 3\n"
              "- **Disciplines** Celerity 2, Animalism 1, Lasombra 1\n"
              "- **Code** `0123-4567-89ABC-A`\n");
}

// The row owns its name, which is put together at run time, but only views the form's name, so
// that text must outlive the registered tests.
struct NotesCase {
    std::string name;
    std::string_view form;
    Language language;
};

// GoogleTest finds this by argument type and prints the row's name instead of its bytes.
void PrintTo(const NotesCase& row, std::ostream* out)
{
    *out << row.name;
}

class NotesInEitherLanguage : public ::testing::TestWithParam<NotesCase> {};

// A roster typed back gives each code the name and hook written beside it, whichever form and
// language it was written in.
TEST_P(NotesInEitherLanguage, GiveEachCodeItsNameAndHookAsWritten)
{
    const Batch& batch = seededBatch();
    PersonaNotes notes;
    std::size_t next = 0;
    // Every line is read before its code is looked for, since some forms write the name above the
    // code and others on the same line. Only the next code in batch order is sought, so characters
    // written out of order fail the final count.
    for (const std::string& line : linesOf(written(form(GetParam().form), GetParam().language))) {
        notes.read(line);
        if (next < batch.codes.size() && line.find(batch.codes[next]) != std::string::npos) {
            const NotedPersona noted = notes.take(batch.codes[next]);
            const NpcPersona& persona = batch.personas[next];
            EXPECT_EQ(noted.name, persona.name) << next;
            EXPECT_EQ(noted.manner, persona.manner) << next;
            EXPECT_EQ(noted.want, persona.want) << next;
            ++next;
        }
    }
    // Without this count, a form that wrote no code at all would pass with nothing compared.
    EXPECT_EQ(next, batch.codes.size());
}

// Gives two rows for each form that is not cards, such as "json_Italian" and "json_English". The
// names become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
std::vector<NotesCase> notesCases()
{
    std::vector<NotesCase> cases;
    for (const NamedForm& named : namedForms()) {
        if (named.isCards())
            continue;
        cases.push_back({std::string(named.name) + "_Italian", named.name, Language::Italian});
        cases.push_back({std::string(named.name) + "_English", named.name, Language::English});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Forms, NotesInEitherLanguage, ::testing::ValuesIn(notesCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace crepomante::forms::test
