// The one run of each character that the roller and the page call: what it hands over is the
// character that its code rebuilds alone, in the language asked for; it stops where the visitor
// says; and it reports what notes and other texts gave the run.
#include "forms/sheet_json.h"
#include "roll/character_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace crepomante::roll {
namespace {

// Brujah 9; E1... has the clan part 7 and 1W... the generation part 15, which name no offered
// value.
const std::string kBrujah9 = "0NQ1-B1P1-KQ8NR-6";
const std::string kUnofferedClanCode = "E1AB-CD0E-1FGH1-9";
const std::string kUnofferedGenerationCode = "1WAB-CD0E-1FGH1-A";

codes::CharacterCode codeOf(std::string_view text)
{
    return *codes::readCode(text).code;
}

struct Handed {
    CharacterSheet sheet;
    NpcPersona persona;
    std::string code;
};

// Every character of the request's run, as the visitor was handed it.
std::vector<Handed> handedOf(const RollRequest& request, RunReport* report = nullptr,
                             text::Language language = text::Language::Italian)
{
    const codes::NameSource names(codes::NameSource::Kind::BuiltIn);
    const auto* batch = std::get_if<Batch>(&request);
    RollPlan plan(request, batch ? *batch->seed : 0, names);
    std::vector<Handed> handed;
    const RunReport ran = runCharacters(plan, names, language,
                                        [&](const CharacterSheet& sheet, const NpcPersona& persona,
                                            std::string_view code, const PlannedCharacter&) {
                                            handed.push_back({sheet, persona, std::string(code)});
                                            return true;
                                        });
    if (report)
        *report = ran;
    return handed;
}

TEST(CharacterRun, EachCharacterOfABatchIsWhatItsCodeRebuildsAlone)
{
    const Batch batch{.clans = {"Brujah", "Gangrel", "Lasombra"},
                      .generations = {"8", "12", "4"},
                      .count = 40,
                      .seed = 7};
    RunReport report;
    const std::vector<Handed> crowd = handedOf(batch, &report);
    ASSERT_EQ(crowd.size(), 40U);
    EXPECT_EQ(report.characters, 40);
    EXPECT_FALSE(report.notedNames);
    EXPECT_EQ(report.unofferedClan, "Lasombra");
    EXPECT_EQ(report.unofferedGeneration, "4");
    for (const Handed& character : crowd) {
        const std::vector<Handed> alone = handedOf(
            CodeList{.codes = {codeOf(character.code)}, .clan = "Lasombra", .generation = "4"});
        ASSERT_EQ(alone.size(), 1U);
        EXPECT_EQ(alone[0].code, character.code);
        EXPECT_TRUE(alone[0].sheet == character.sheet) << character.code;
        EXPECT_TRUE(alone[0].persona == character.persona) << character.code;
    }
}

TEST(CharacterRun, HooksAreInTheLanguageAskedForAndNamesAreNot)
{
    const CodeList list{.codes = {codeOf(kBrujah9)}};
    const Handed italian = handedOf(list).at(0);
    const Handed english = handedOf(list, nullptr, text::Language::English).at(0);
    EXPECT_EQ(english.persona.name, italian.persona.name);
    EXPECT_NE(english.persona.manner, italian.persona.manner);
    EXPECT_TRUE(english.sheet == italian.sheet);
}

// The roller ends its run at the first character its output did not take.
TEST(CharacterRun, EndsAtTheFirstCharacterTheVisitorDoesNotTake)
{
    const codes::NameSource names(codes::NameSource::Kind::BuiltIn);
    const RollRequest request =
        Batch{.clans = {"Brujah"}, .generations = {"9"}, .count = 5, .seed = 1};
    RollPlan plan(request, 1, names);
    int visits = 0;
    const RunReport report =
        runCharacters(plan, names, text::Language::Italian,
                      [&](const CharacterSheet&, const NpcPersona&, std::string_view,
                          const PlannedCharacter&) { return ++visits < 3; });
    EXPECT_EQ(visits, 3);
    EXPECT_EQ(report.characters, 2);
    EXPECT_TRUE(plan.next()) << "the plan's later characters are left to it";
}

// A codes text as the roller wrote it, one character's name edited there, and beside it a code
// whose part is another text.
TEST(CharacterRun, ReportsNamesFromNotesAndTheOtherTextsThatCodesTook)
{
    const Handed written = handedOf(CodeList{.codes = {codeOf(kBrujah9)}}).at(0);
    NpcPersona renamed = written.persona;
    renamed.name = "Aldo Rossi";
    forms::SheetJsonWriter json;
    const std::string notes = std::string(json.write(written.sheet, renamed, written.code)) +
                              kUnofferedGenerationCode + "\n";

    const codes::NameSource names(codes::NameSource::Kind::BuiltIn);
    StringSource source(notes);
    CodeTextReader reader(source);
    const RollRequest request = CodeText{.generation = "4"};
    RollPlan plan(request, 0, names, &reader);
    std::vector<std::string> rolled;
    const RunReport report =
        runCharacters(plan, names, text::Language::Italian,
                      [&](const CharacterSheet&, const NpcPersona& persona, std::string_view code,
                          const PlannedCharacter&) {
                          rolled.push_back(persona.name + " " + std::string(code));
                          return true;
                      });
    ASSERT_FALSE(plan.problem());
    ASSERT_EQ(rolled.size(), 2U);
    EXPECT_EQ(rolled[0], "Aldo Rossi " + kBrujah9);
    EXPECT_EQ(report.characters, 2);
    EXPECT_TRUE(report.notedNames);
    EXPECT_FALSE(report.unofferedClan);
    EXPECT_EQ(report.unofferedGeneration, "4");
}

}  // namespace
}  // namespace crepomante::roll
