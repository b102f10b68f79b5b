#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "codes/npc_lists.h"
#include "generator/sheet_vocabulary.h"
#include "tests/support/named_rows.h"

namespace crepomante::codes {
namespace {

// The English hooks beside the Italian ones they translate, and what the draw reads of the
// Italian ones: the clans that each entry names.
struct HookListCase {
    std::string name;
    std::span<const std::string_view> (*italian)();
    std::span<const std::string_view> (*english)();
    std::span<const std::uint8_t> (*clansNamedByItalian)();
};

class EnglishHooks : public ::testing::TestWithParam<HookListCase> {};

// An entry's words in lower case: its runs of letters, a byte beyond ASCII counted as a letter,
// so that "they're" is "they" and "re", and "Nosferatu's" holds "nosferatu".
std::set<std::string> wordsOf(std::string_view entry)
{
    std::set<std::string> words;
    std::string word;
    for (const char c : entry) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || byte >= 0x80) {
            word += c;
        } else if (byte >= 'A' && byte <= 'Z') {
            word += static_cast<char>(byte - 'A' + 'a');
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    if (!word.empty())
        words.insert(word);
    return words;
}

std::string lowered(std::string_view clan)
{
    std::string lower(clan);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A code draws one index into the Italian list and shows that entry in the reader's language: a
// shorter English list would leave some codes without a hook, a longer one would never show its
// end.
TEST_P(EnglishHooks, StandEntryForEntryBesideTheItalian)
{
    ASSERT_EQ(GetParam().english().size(), GetParam().italian().size());
}

TEST(EnglishHooks, AreTheListsForAnEnglishReader)
{
    EXPECT_EQ(manners(text::Language::Italian).data(), manners().data());
    EXPECT_EQ(manners(text::Language::English).data(), englishManners().data());
    EXPECT_EQ(wants(text::Language::Italian).data(), wants().data());
    EXPECT_EQ(wants(text::Language::English).data(), englishWants().data());
}

// The draw keeps a character's own clan out of its hook by what the Italian entry names; the
// English entry shown instead must name the very same clans, or a Nosferatu would read of "what
// only the Nosferatu know" in English.
TEST_P(EnglishHooks, NameTheClansThatTheItalianEntriesName)
{
    const auto english = GetParam().english();
    const auto named = GetParam().clansNamedByItalian();
    ASSERT_EQ(english.size(), named.size());
    std::size_t naming = 0;
    for (std::size_t i = 0; i < english.size(); ++i) {
        const std::set<std::string> words = wordsOf(english[i]);
        std::uint8_t bits = 0;
        for (std::size_t clan = 0; clan < kOfferedClans.size(); ++clan)
            if (words.contains(lowered(kOfferedClans[clan])))
                bits = static_cast<std::uint8_t>(bits | 1U << clan);
        EXPECT_EQ(bits, named[i]) << "entry " << i << " \"" << english[i] << "\" beside \""
                                  << GetParam().italian()[i] << '"';
        naming += named[i] != 0;
    }
    // Not vacuous for the wants: three of them name a clan.
    if (GetParam().name == "wants") {
        EXPECT_GT(naming, 0U);
    }
}

// A hook reads right for a character of either sex, and for the people it speaks of.
TEST_P(EnglishHooks, NeverTellASex)
{
    for (const std::string_view hook : GetParam().english()) {
        const std::set<std::string> words = wordsOf(hook);
        for (const char* pronoun : {"he", "she", "his", "her", "hers", "him", "himself", "herself"})
            EXPECT_FALSE(words.contains(pronoun)) << '"' << hook << "\" says \"" << pronoun << '"';
    }
}

// The characters go out only at night, in English as in Italian. Words whose letters hide in
// others ("tan" in "tango", "sun" in "sunken") are refused only as words.
TEST_P(EnglishHooks, SayNothingOfTheDay)
{
    for (const std::string_view hook : GetParam().english()) {
        const std::set<std::string> words = wordsOf(hook);
        for (const char* daytime : {"sun", "suns", "sunny", "sunlit", "sunshine", "suntan", "tan",
                                    "tanned", "midday", "breakfast", "brunch", "lunch"})
            EXPECT_FALSE(words.contains(daytime)) << '"' << hook << "\" says \"" << daytime << '"';
        for (const std::string_view daytime :
             {"sunlight", "sunrise", "sunset", "sundown", "dawn", "daybreak", "daylight", "daytime",
              "morning", "noon", "sunglasses", "during the day"})
            EXPECT_EQ(lowered(hook).find(daytime), std::string::npos)
                << '"' << hook << "\" holds \"" << daytime << '"';
    }
}

// A hook follows a name ("Giulia Rossi: always speaks in a whisper"), so it opens with a verb in
// the third person, perhaps after an adverb: "speaks", "is looking", "can't stand".
TEST_P(EnglishHooks, OpenWithAVerbInTheThirdPerson)
{
    const std::set<std::string_view> adverbs = {"always", "never", "only", "sometimes",
                                                "carefully"};
    for (const std::string_view hook : GetParam().english()) {
        std::string_view rest = hook;
        std::string_view verb;
        do {
            const std::size_t end = rest.find_first_of(" ,");
            verb = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        } while (adverbs.contains(verb) && !rest.empty());
        EXPECT_TRUE(verb.ends_with('s') || verb == "can" || verb == "can't")
            << '"' << hook << "\" opens with \"" << verb << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, EnglishHooks,
    ::testing::Values(HookListCase{"manners", manners, englishManners, clansNamedByManners},
                      HookListCase{"wants", wants, englishWants, clansNamedByWants}),
    rowName);

}  // namespace
}  // namespace crepomante::codes
