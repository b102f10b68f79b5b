// The roller speaks the language the locale asks for, as a gettext program reads it, or the one
// --language names; Italian, byte for byte as ever, where nothing asks for English.
#include "tests/cli/roller_process.h"
#include "tests/support/named_rows.h"

#include "codes/npc_lists.h"
#include "forms/english_words.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace crepomante::cli::test {
namespace {

// A command line with a clan and a generation already given, so that what a case tests comes from
// the options in `more`, which follow them. A repeated option is allowed here: {"--clan",
// "Lasombra"} gives --clan twice, and the row that does so expects the warning to name the later
// value.
std::vector<std::string> goodWith(std::vector<std::string> more)
{
    std::vector<std::string> arguments{"--clan", "Brujah", "--generation", "9"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// One command line with the exit status and the message it must give in each language. The texts
// leave out the "crepomante-roll: " prefix and the line end, which the test adds.
struct Message {
    const char* name;
    std::vector<std::string> arguments;
    int exitStatus;
    std::string italian;
    std::string english;
};

class RollerMessageTest : public testing::TestWithParam<Message> {};

// Runs each row four times: three environments that must give Italian and one that must give
// English. The exit status must be the same in all of them.
TEST_P(RollerMessageTest, IsOneLineInTheLocalesLanguage)
{
    const Message& message = GetParam();
    // runRollerInLocale drops the test's own locale variables before adding these, so the empty
    // set really means no locale, whatever the machine running the test uses.
    for (const LocaleVariables& italian :
         {LocaleVariables{}, LocaleVariables{"LANG=it_IT.UTF-8"}, LocaleVariables{"LANG=C"}}) {
        const RollerRun run = runRollerInLocale(italian, message.arguments);
        EXPECT_EQ(run.exitStatus, message.exitStatus);
        // Compares the whole of standard error, so a second line or a missing line end fails too.
        EXPECT_EQ(run.err, "crepomante-roll: " + message.italian + '\n')
            << (italian.empty() ? "no locale" : italian.front());
    }
    const RollerRun run = runRollerInLocale({"LANG=en_GB.UTF-8"}, message.arguments);
    EXPECT_EQ(run.exitStatus, message.exitStatus);
    EXPECT_EQ(run.err, "crepomante-roll: " + message.english + '\n');
}

// The statuses differ by kind: 2 for a command line that is refused, 1 for output that cannot be
// written, 0 for a warning that does not stop the roll. Linux's /dev/full fails every write with
// "no space left", so that row needs no full disk.
INSTANTIATE_TEST_SUITE_P(
    Roller, RollerMessageTest,
    testing::Values(
        Message{"missing_value",
                {"--generation", "9", "--clan"},
                2,
                "manca il valore di --clan",
                "--clan needs a value"},
        Message{"mistyped_option", goodWith({"--colour"}), 2, "opzione sconosciuta: \"--colour\"",
                "unknown option: \"--colour\""},
        Message{"count_zero", goodWith({"--count", "0"}), 2,
                "--count vuole un numero intero da 1 a 10000000, non \"0\"",
                "--count takes a whole number from 1 to 10000000, not \"0\""},
        Message{"full_disk", goodWith({"--output", "/dev/full"}), 1,
                "\"/dev/full\": scrittura non riuscita: spazio esaurito sul disco",
                "\"/dev/full\": writing failed: no space left on the disk"},
        Message{"unoffered_clan", goodWith({"--clan", "Lasombra", "--format", "json"}), 0,
                "attenzione: \"Lasombra\" non è uno dei sette clan; la scheda può restare in "
                "parte vuota",
                "warning: \"Lasombra\" is not one of the seven clans; the sheet may stay partly "
                "empty"}),
    rowName);

// An environment, perhaps with an option, and whether the roller must answer in English; false
// means Italian.
struct Choice {
    const char* name;
    LocaleVariables locale;
    std::vector<std::string> language;  // --language and its value, if any
    bool english;
};

class LanguageChoiceTest : public testing::TestWithParam<Choice> {};

// Uses the message for a missing value as a probe, since its wording shows which language was
// chosen.
TEST_P(LanguageChoiceTest, FollowsGettextThenTheOption)
{
    std::vector<std::string> arguments = GetParam().language;
    // --clan has to stay last, because an argument after it could be taken as its value; the
    // language option therefore goes in front.
    arguments.insert(arguments.end(), {"--generation", "9", "--clan"});
    const RollerRun run = runRollerInLocale(GetParam().locale, arguments);
    EXPECT_EQ(run.err, GetParam().english ? "crepomante-roll: --clan needs a value\n"
                                          : "crepomante-roll: manca il valore di --clan\n");
}

// With LANGUAGE=fr:en:it the unknown fr is passed over and en is taken, but under LANG=C.UTF-8 the
// list has no effect and the answer is Italian. The last row also covers the spelling with an
// equals sign, as one argument.
INSTANTIATE_TEST_SUITE_P(
    Roller, LanguageChoiceTest,
    testing::Values(
        Choice{"lc_all_before_lang", {"LC_ALL=en_US.UTF-8", "LANG=it_IT.UTF-8"}, {}, true},
        Choice{
            "lc_messages_before_lang", {"LC_MESSAGES=it_IT.UTF-8", "LANG=en_GB.UTF-8"}, {}, false},
        Choice{"an_empty_lc_all_is_unset", {"LC_ALL=", "LANG=en_GB.UTF-8"}, {}, true},
        Choice{
            "language_list_first_known_entry", {"LANG=fr_FR.UTF-8", "LANGUAGE=fr:en:it"}, {}, true},
        Choice{"language_list_over_the_locale", {"LANG=en_GB.UTF-8", "LANGUAGE=it"}, {}, false},
        Choice{"language_ignored_in_the_c_locale", {"LANG=C.UTF-8", "LANGUAGE=en"}, {}, false},
        Choice{"another_language_is_italian", {"LANG=de_DE.UTF-8"}, {}, false},
        Choice{"option_over_the_locale", {"LANG=en_GB.UTF-8"}, {"--language", "it"}, false},
        Choice{"option_without_a_locale", {}, {"--language=en"}, true}),
    rowName);

// The refused value names no language to answer in, so the refusal follows the locale.
TEST(RollerLanguage, AnUnknownLanguageIsRefusedInTheLocales)
{
    const RollerRun english =
        runRollerInLocale({"LANG=en_GB.UTF-8"}, goodWith({"--language", "fr"}));
    EXPECT_EQ(english.exitStatus, 2);
    EXPECT_EQ(english.err, "crepomante-roll: unknown language: \"fr\" (it or en)\n");
    const RollerRun italian = runRollerInLocale({}, goodWith({"--language", "fr"}));
    EXPECT_EQ(italian.exitStatus, 2);
    EXPECT_EQ(italian.err, "crepomante-roll: lingua sconosciuta: \"fr\" (it o en)\n");
}

TEST(RollerLanguage, HelpIsEnglishWhenAskedAndItalianOtherwise)
{
    const RollerRun english = runRollerInLocale({}, {"--language", "en", "--help"});
    EXPECT_EQ(english.exitStatus, 0);
    // rfind from position 0 can match only at the very start, so a result of 0 means the help
    // begins with this text.
    EXPECT_EQ(english.out.rfind("Usage: crepomante-roll --clan TEXT --generation TEXT", 0), 0u)
        << english.out;
    EXPECT_NE(english.out.find("Options:\n"), std::string::npos);
    // The locale and the option must lead to the same help, byte for byte, and the option must win
    // where they disagree.
    EXPECT_EQ(runRollerInLocale({"LANG=en_GB.UTF-8"}, {"--help"}).out, english.out);
    EXPECT_EQ(runRollerInLocale({"LANG=en_GB.UTF-8"}, {"--language", "it", "--help"}).out,
              runRoller({"--help"}).out);
}

// The index of an entry in one of the built-in hook lists, which the English lists share.
std::size_t entryOf(std::span<const std::string_view> list, const std::string& entry)
{
    // Gives the list's size when the entry is missing, so a caller must check the result before
    // using it as an index.
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), entry) - list.begin());
}

// An English locale gives the same NPCs as the Italian: the same codes, names and numbers, each
// discipline and hook in its English, the hook the same entry of the English lists.
TEST(RollerLanguage, AnEnglishBatchIsTheItalianBatchInEnglishWords)
{
    // Both runs get the same seed, which is what makes their NPCs comparable line by line.
    const std::vector<std::string> batch = {"--clan",   "tutti", "--generation", "8-12",
                                            "--count",  "12",    "--seed",       "elisio",
                                            "--format", "json"};
    std::istringstream english(runRollerInLocale({"LANG=en_GB.UTF-8"}, batch).out);
    std::istringstream italian(runRoller(batch).out);
    std::string englishLine;
    std::string italianLine;
    int characters = 0;
    // The Italian output drives the loop: an English line missing stops the test here, and one too
    // many is caught after the loop.
    while (std::getline(italian, italianLine)) {
        ASSERT_TRUE(std::getline(english, englishLine));
        nlohmann::json inEnglish = nlohmann::json::parse(englishLine);
        nlohmann::json inItalian = nlohmann::json::parse(italianLine);
        using Lists = std::span<const std::string_view> (*)(text::Language);
        for (const auto& [key, lists] : {std::pair<const char*, Lists>{"manner", &codes::manners},
                                         std::pair<const char*, Lists>{"want", &codes::wants}}) {
            // The position ties the two languages together: a manner found at index 3 of the
            // Italian list must appear in the English sheet as entry 3 of the English list.
            const std::size_t entry =
                entryOf(lists(text::Language::Italian), inItalian[key].get<std::string>());
            ASSERT_LT(entry, lists(text::Language::Italian).size());
            EXPECT_EQ(inEnglish[key], std::string(lists(text::Language::English)[entry]));
            // Once checked, the hook leaves both objects, so that the rest can be compared whole.
            inEnglish.erase(key);
            inItalian.erase(key);
        }
        // Translates the Italian names in place, hence the non-const reference.
        for (nlohmann::json& slot : inItalian["disciplines"])
            slot["name"] = std::string(forms::englishOf(slot["name"].get<std::string>()));
        // Every remaining field must be equal, including any added to the sheet later. The order
        // of keys does not count, as nlohmann::json keeps them sorted.
        EXPECT_EQ(inEnglish, inItalian);
        ++characters;
    }
    // Without this count, two empty outputs would pass. It also shows that 12 is the size of the
    // whole batch, not a number for each clan or generation.
    EXPECT_EQ(characters, 12);
    EXPECT_FALSE(std::getline(english, englishLine));
}

}  // namespace
}  // namespace crepomante::cli::test
