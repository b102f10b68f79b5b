// Every kind of problem, of the command line and of a code has its words in every language, in
// both front ends: a kind added without its row, or left in Italian in the English table, fails
// here by name.
#include "cli/roller_words.h"
#include "roll/words.h"
#include "web/page_words.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

namespace crepomante {
namespace {

using text::Language;
using Kind = roll::Problem::Kind;

// The settings whose words differ for a kind: the batch's three for the codes beside a crowd,
// the two texts otherwise.
std::vector<roll::Setting> settingsOf(Kind kind)
{
    if (kind == Kind::CodesWithBatchSetting)
        return {roll::Setting::Count, roll::Setting::Seed, roll::Setting::From};
    return {roll::Setting::Clan, roll::Setting::Generation};
}

// Every problem a kind can be, with every fact its words may name.
std::vector<roll::Problem> everyProblem()
{
    std::vector<roll::Problem> problems;
    for (const Kind kind : roll::kProblemKinds)
        for (const roll::Setting setting : settingsOf(kind))
            for (const roll::CodeSource source : {roll::CodeSource::Typed, roll::CodeSource::Text})
                problems.push_back(
                    roll::Problem{.kind = kind,
                                  .setting = setting,
                                  .source = source,
                                  .text = "x",
                                  .code = "0NQ1-B1P1-KQ8NR-6",
                                  .line = 3,
                                  .error = ENOENT,
                                  .fault = {codes::CodeFault::Kind::CheckMismatch},
                                  .lines = {roll::Problem{.kind = Kind::NameTooLong, .line = 2}},
                                  .count = 4});
    return problems;
}

std::string describe(const roll::Problem& problem)
{
    return "kind " + std::to_string(static_cast<int>(problem.kind)) + ", setting " +
           std::to_string(static_cast<int>(problem.setting)) + ", source " +
           std::to_string(static_cast<int>(problem.source));
}

// An English sentence holds nothing of the Italian tables' words: none of their accented
// letters, none of their commonest words.
void expectEnglish(const std::string& english, const std::string& italian, const std::string& what)
{
    EXPECT_FALSE(english.empty()) << what;
    EXPECT_FALSE(italian.empty()) << what;
    EXPECT_NE(english, italian) << what;
    for (const char* word : {"à", "è", "é", "ì", "ò", "ù", " non ", "riga ", " il ", " di "})
        EXPECT_EQ(english.find(word), std::string::npos) << what << ": " << english;
}

using Wording = std::function<std::string(const roll::Problem&, Language)>;

struct FrontEnd {
    const char* name;
    Wording words;
};

class EveryProblemTest : public testing::TestWithParam<FrontEnd> {};

TEST_P(EveryProblemTest, HasItsWordsInEveryLanguage)
{
    for (const roll::Problem& problem : everyProblem()) {
        expectEnglish(GetParam().words(problem, Language::English),
                      GetParam().words(problem, Language::Italian), describe(problem));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Words, EveryProblemTest,
    testing::Values(FrontEnd{"roller",
                             [](const roll::Problem& problem, Language language) {
                                 return cli::sentenceFor(problem, language);
                             }},
                    FrontEnd{"page",
                             [](const roll::Problem& problem, Language language) {
                                 return web::sentenceFor(problem, language, 500);
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EveryCommandProblem, HasItsWordsInEveryLanguage)
{
    for (const cli::CommandProblem::Kind kind : cli::kCommandProblemKinds) {
        // Facts as the roller gives them: a file, and a reason in the same language.
        const auto sentence = [&](Language language) {
            return cli::sentenceFor(
                cli::CommandProblem{kind, {"notes.txt", roll::systemErrorText(ENOENT, language)}},
                language);
        };
        expectEnglish(sentence(Language::English), sentence(Language::Italian),
                      "command problem " + std::to_string(static_cast<int>(kind)));
    }
    const auto unknown = [](Language language) {
        return cli::sentenceFor(
            cli::CommandProblem{cli::CommandProblem::Kind::UnknownOptions, {"--a", "--b"}},
            language);
    };
    expectEnglish(unknown(Language::English), unknown(Language::Italian), "two unknown options");
}

TEST(EveryCodeFault, HasItsWordsInEveryLanguage)
{
    for (const codes::CodeFault::Kind kind : codes::kCodeFaultKinds) {
        const codes::CodeFault fault{kind, "?", 12};
        expectEnglish(roll::sentenceFor(fault, Language::English),
                      roll::sentenceFor(fault, Language::Italian),
                      "fault " + std::to_string(static_cast<int>(kind)));
    }
}

TEST(PageWords, EverySentenceIsInEveryLanguage)
{
    const web::PageWords& italian = web::pageWords(Language::Italian);
    const web::PageWords& english = web::pageWords(Language::English);
    for (const auto member :
         {&web::PageWords::noCode, &web::PageWords::unknownForm, &web::PageWords::fromNotes,
          &web::PageWords::fromNotesWarning, &web::PageWords::notesTooLarge, &web::PageWords::names,
          &web::PageWords::noNamesFile, &web::PageWords::tooManyCodes})
        expectEnglish(std::string(english.*member), std::string(italian.*member), "page words");
}

// The plurals come from one rule: one, and every other count.
TEST(UnofferedNote, CountsInTheLanguagesPlural)
{
    roll::UnofferedNote note;
    note.clans = {{"a", "b"}, 3};
    note.generations = {{"4"}, 1};
    note.oneSheet = false;
    EXPECT_EQ(roll::sentenceFor(note, Language::English),
              "warning: \"a\", \"b\" and one more are not among the seven clans and generation "
              "\"4\" is not among those from 14 to 5; the sheets may stay partly empty");
    EXPECT_EQ(roll::sentenceFor(note, Language::Italian),
              "attenzione: \"a\", \"b\" e un altro non sono tra i sette clan e la generazione "
              "\"4\" non è tra quelle da 14 a 5; le schede possono restare in parte vuote");
}

}  // namespace
}  // namespace crepomante
