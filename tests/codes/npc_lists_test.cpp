#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "codes/npc_lists.h"
#include "tests/support/named_rows.h"
#include "text/utf8.h"

namespace crepomante::codes {
namespace {

struct ListCase {
    std::string name;
    std::span<const std::string_view> (*list)();
    std::size_t minimumSize;
    bool phrases;  // a hook: written to follow a name, so in lower case and without a full stop
};

class BuiltInList : public ::testing::TestWithParam<ListCase> {};

bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// The forms and cards print an entry as it is: a blank at an end, a control character or broken
// UTF-8 would show there, and a repeat would make one entry twice as likely as the others.
TEST_P(BuiltInList, HoldsEnoughDistinctCleanShortEntries)
{
    const std::span<const std::string_view> entries = GetParam().list();
    EXPECT_GE(entries.size(), GetParam().minimumSize);
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view entry = entries[i];
        SCOPED_TRACE(::testing::Message() << "entry " << i << " \"" << entry << '"');
        ASSERT_FALSE(entry.empty());
        EXPECT_NE(entry.front(), ' ');
        EXPECT_NE(entry.back(), ' ');
        for (char c : entry)
            EXPECT_FALSE(isControl(c));
        EXPECT_TRUE(text::isValidUtf8(entry));
        EXPECT_LT(entry.size(), 60U);
        EXPECT_TRUE(seen.insert(entry).second) << "repeated";
        if (GetParam().phrases) {
            EXPECT_FALSE(entry.front() >= 'A' && entry.front() <= 'Z');
            EXPECT_NE(entry.back(), '.');
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, BuiltInList,
                         ::testing::Values(ListCase{"given_names", givenNames, 600, false},
                                           ListCase{"womens_names", womensNames, 300, false},
                                           ListCase{"mens_names", mensNames, 300, false},
                                           ListCase{"surnames", surnames, 800, false},
                                           ListCase{"manners", manners, 300, true},
                                           ListCase{"wants", wants, 300, true}),
                         rowName);

// A name drawn is a woman's as often as a man's, and growing the two lists together keeps every
// index that a code drew before.
TEST(BuiltInNames, AreAWomansAndAMansByTurns)
{
    ASSERT_EQ(womensNames().size(), mensNames().size());
    ASSERT_EQ(givenNames().size(), 2 * womensNames().size());
    for (std::size_t i = 0; i < womensNames().size(); ++i) {
        EXPECT_EQ(givenNames()[2 * i], womensNames()[i]);
        EXPECT_EQ(givenNames()[2 * i + 1], mensNames()[i]);
    }
}

// A name as a reader compares spellings: letter case, the accents of Latin-1, blanks,
// apostrophes and hyphens, and doubled letters all left out ("Niccolò" and "Nicolò", "De Luca"
// and "Deluca" fold alike).
std::string folded(std::string_view name)
{
    // U+00C0 to U+00FF; '_' for the two signs among them.
    constexpr std::string_view kLatin1 =
        "aaaaaaaceeeeiiiidnooooo_ouuuuytsaaaaaaaceeeeiiiidnooooo_ouuuuyty";
    std::string letters;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        char letter = 0;
        if (byte >= 'A' && byte <= 'Z')
            letter = static_cast<char>(byte - 'A' + 'a');
        else if (byte == 0xC3 && i + 1 < name.size())
            letter = kLatin1[static_cast<unsigned char>(name[++i]) & 0x3F];
        else if ((byte >= 'a' && byte <= 'z') || byte >= 0x80)
            letter = static_cast<char>(byte);  // another script's bytes are kept as they are
        if (letter != 0 && letter != '_' && (letters.empty() || letters.back() != letter))
            letters += letter;
    }
    return letters;
}

TEST(BuiltInNames, FoldKeepsApartOnlyRealDifferences)
{
    EXPECT_EQ(folded("Niccolò"), folded("Nicolò"));
    EXPECT_EQ(folded("De Luca"), folded("Deluca"));
    EXPECT_EQ(folded("D'Angelo"), folded("Dangelo"));
    EXPECT_EQ(folded("Huamán"), folded("Huaman"));
    EXPECT_NE(folded("Rossi"), folded("Russo"));
    EXPECT_NE(folded("Lucia"), folded("Luca"));
}

// One name in two spellings would be two entries for one name, and a reader would take one for a
// misprint of the other.
TEST(BuiltInNames, NoTwoAreOneNameSpelledTwoWays)
{
    for (const auto list : {givenNames, surnames}) {
        std::map<std::string, std::string_view> byFold;
        for (const std::string_view name : list()) {
            const auto [other, added] = byFold.emplace(folded(name), name);
            EXPECT_TRUE(added) << '"' << name << "\" and \"" << other->second << '"';
        }
    }
}

// The characters go out only at night: a hook that speaks of the day would not be true of them.
TEST(BuiltInHooks, SayNothingOfTheDay)
{
    for (const auto list : {manners(), wants()})
        for (const std::string_view hook : list)
            for (const std::string_view daytime :
                 {"sole", "mattin", "colazione", "pranzo", "di giorno", "occhiali scuri", "alba"})
                EXPECT_EQ(hook.find(daytime), std::string_view::npos)
                    << '"' << hook << "\" holds \"" << daytime << '"';
}

}  // namespace
}  // namespace crepomante::codes
