// How a seed picks its name and hook, and what a longer list or an edited names file does to the
// picks that codes already printed make.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "codes/name_ring.h"
#include "codes/npc_lists.h"
#include "codes/persona_roll.h"
#include "codes/seed_mixing.h"
#include "generator/sheet_vocabulary.h"
#include "tests/support/named_rows.h"

namespace crepomante::codes {
namespace {

std::vector<std::uint64_t> seeds(std::size_t count)
{
    std::vector<std::uint64_t> result;
    result.reserve(count);
    for (std::size_t k = 0; k < count; ++k)
        result.push_back(characterSeed(batchSeedOf("persona"), k));
    return result;
}

// The draw fixes what a printed code shows: these values must never change. The Python roller
// in bench/ computes the same ones its own way.
TEST(JumpBucket, GivesThePublishedAlgorithmsBuckets)
{
    struct Known {
        std::uint64_t key;
        std::size_t n;
        std::size_t bucket;
    };
    for (const Known known :
         {Known{0, 818, 0}, Known{1, 660, 549}, Known{1, 309, 261}, Known{0xDEADBEEF, 2, 1},
          Known{0xDEADBEEF, 1000000, 479362}, Known{0x9E3779B97F4A7C15ULL, 309, 71},
          Known{~0ULL, 818, 313}, Known{~0ULL, 1, 0}})
        EXPECT_EQ(jumpBucket(known.key, known.n), known.bucket) << known.key << " of " << known.n;
}

// Draws side by side end after different numbers of steps, and a draw that has ended must keep
// its bucket while the other steps on: each is jumpBucket's, over lists of one bucket to 2^40.
TEST(JumpBuckets, GiveEachKeyJumpBucketsBucket)
{
    SplitMix64 keys(2027);
    for (const std::size_t n : {std::size_t{1}, std::size_t{2}, std::size_t{309}, std::size_t{818},
                                std::size_t{1} << 20, std::size_t{1} << 40})
        for (int i = 0; i < 20000; ++i) {
            const std::uint64_t first = i == 0 ? 0 : keys.next();
            const std::uint64_t second = i == 0 ? ~0ULL : keys.next();
            const auto pair = jumpBuckets<2>({first, second}, {n, 660});
            ASSERT_EQ(pair[0], jumpBucket(first, n)) << first << " of " << n;
            ASSERT_EQ(pair[1], jumpBucket(second, 660)) << second << " of 660";
        }
}

struct Growth {
    std::string name;
    std::size_t before;
    std::size_t added;
};

class ListGrowth : public ::testing::TestWithParam<Growth> {};

// A list grown at its end keeps a code's entry unless a new entry takes it, and the new entries
// take their share of the codes, no more.
TEST_P(ListGrowth, MovesOnlyTheNewEntriesShareIntoThem)
{
    const std::size_t before = GetParam().before;
    const std::size_t after = before + GetParam().added;
    constexpr std::size_t kDraws = 200000;
    SplitMix64 keys(42);
    std::size_t moved = 0;
    for (std::size_t i = 0; i < kDraws; ++i) {
        const std::uint64_t key = keys.next();
        const std::size_t old = jumpBucket(key, before);
        const std::size_t now = jumpBucket(key, after);
        ASSERT_LT(old, before);
        ASSERT_LT(now, after);
        if (now != old) {
            ++moved;
            EXPECT_GE(now, before) << "moved to an old entry";
        }
    }
    const double expected = static_cast<double>(kDraws) * static_cast<double>(GetParam().added) /
                            static_cast<double>(after);
    EXPECT_NEAR(static_cast<double>(moved), expected, 0.2 * expected + 20);
}

INSTANTIATE_TEST_SUITE_P(Draw, ListGrowth,
                         ::testing::Values(Growth{"one_surname_more", 818, 1},
                                           Growth{"a_woman_and_a_man_more", 660, 2},
                                           Growth{"forty_manners_more", 309, 40},
                                           Growth{"wants_doubled", 306, 306}),
                         rowName);

TEST(JumpBucket, GivesEveryEntryAboutTheSameShare)
{
    constexpr std::size_t kEntries = 309;
    constexpr std::size_t kPerEntry = 2000;
    std::vector<std::size_t> counts(kEntries);
    SplitMix64 keys(7);
    for (std::size_t i = 0; i < kEntries * kPerEntry; ++i)
        ++counts[jumpBucket(keys.next(), kEntries)];
    for (const std::size_t count : counts)
        EXPECT_NEAR(static_cast<double>(count), kPerEntry, 0.15 * kPerEntry);
}

std::vector<std::string> namesNumbered(std::size_t count)
{
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        names.push_back("Nome " + std::to_string(i) + " Cognome");
    return names;
}

// The names that the seeds get from a list, by text.
std::vector<std::string> namesDrawn(const std::vector<std::string>& list,
                                    const std::vector<std::uint64_t>& seedList)
{
    const NameSource source(NameSource::Kind::FullNames, list);
    std::vector<std::string> drawn;
    drawn.reserve(seedList.size());
    for (const std::uint64_t seed : seedList)
        drawn.push_back(list[choosePersona(seed, kUnofferedClan, source).given]);
    return drawn;
}

struct FileEdit {
    std::string name;
    std::vector<std::string> (*edited)(std::vector<std::string>);
    std::string added;    // the name that the edit adds, if any
    std::string removed;  // the name that it takes away, if any
    std::size_t mostChanged;
};

class NamesFileEdit : public ::testing::TestWithParam<FileEdit> {};

// A game master who adds a name to the file, takes one away or sorts the lines keeps every other
// NPC's name: of a thousand codes, only those who get the added name or had the removed one
// change, and the added name takes about its share (1000/101) of them.
TEST_P(NamesFileEdit, ChangesOnlyTheNPCsWhoGetOrHadTheNameEdited)
{
    const std::vector<std::string> before = namesNumbered(100);
    const std::vector<std::string> after = GetParam().edited(before);
    const std::vector<std::uint64_t> seedList = seeds(1000);
    const std::vector<std::string> old = namesDrawn(before, seedList);
    const std::vector<std::string> now = namesDrawn(after, seedList);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < seedList.size(); ++i) {
        if (now[i] == old[i])
            continue;
        ++changed;
        if (!GetParam().added.empty()) {
            EXPECT_EQ(now[i], GetParam().added) << "code " << i << " had " << old[i];
        }
        if (!GetParam().removed.empty()) {
            EXPECT_EQ(old[i], GetParam().removed) << "code " << i << " now " << now[i];
        }
    }
    EXPECT_LE(changed, GetParam().mostChanged);
    if (!GetParam().removed.empty()) {
        EXPECT_EQ(changed,
                  static_cast<std::size_t>(std::count(old.begin(), old.end(), GetParam().removed)));
    }
    if (!GetParam().added.empty()) {
        EXPECT_GT(changed, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Ring, NamesFileEdit,
                         ::testing::Values(FileEdit{"a_name_added_at_the_end",
                                                    [](std::vector<std::string> names) {
                                                        names.emplace_back("Lucia Mondella");
                                                        return names;
                                                    },
                                                    "Lucia Mondella", "", 20},
                                           FileEdit{"a_name_added_at_the_top",
                                                    [](std::vector<std::string> names) {
                                                        names.insert(names.begin(),
                                                                     "Renzo Tramaglino");
                                                        return names;
                                                    },
                                                    "Renzo Tramaglino", "", 20},
                                           FileEdit{"a_name_removed",
                                                    [](std::vector<std::string> names) {
                                                        names.erase(names.begin() + 37);
                                                        return names;
                                                    },
                                                    "", "Nome 37 Cognome", 30},
                                           FileEdit{"lines_reversed",
                                                    [](std::vector<std::string> names) {
                                                        std::reverse(names.begin(), names.end());
                                                        return names;
                                                    },
                                                    "", "", 0},
                                           FileEdit{"lines_sorted",
                                                    [](std::vector<std::string> names) {
                                                        std::sort(names.begin(), names.end());
                                                        return names;
                                                    },
                                                    "", "", 0},
                                           FileEdit{"lines_shuffled",
                                                    [](std::vector<std::string> names) {
                                                        std::shuffle(names.begin(), names.end(),
                                                                     std::mt19937(19));
                                                        return names;
                                                    },
                                                    "", "", 0}),
                         rowName);

struct RingSize {
    std::string name;
    std::size_t names;
};

class RingShares : public ::testing::TestWithParam<RingSize> {};

// A small file works like a deck only if no name is much likelier than the others.
TEST_P(RingShares, GiveEveryNameAboutTheSameShare)
{
    const std::vector<std::string> names = namesNumbered(GetParam().names);
    const NameRing ring(names);
    ASSERT_EQ(ring.size(), names.size());
    constexpr std::size_t kPerName = 4000;
    std::vector<std::size_t> counts(names.size());
    SplitMix64 draws(11);
    for (std::size_t i = 0; i < names.size() * kPerName; ++i) {
        const std::size_t name = ring.nameOf(draws.next());
        ASSERT_LT(name, names.size());
        ++counts[name];
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_NEAR(static_cast<double>(counts[i]), kPerName, 0.2 * kPerName) << names[i];
}

INSTANTIATE_TEST_SUITE_P(Ring, RingShares,
                         ::testing::Values(RingSize{"one", 1}, RingSize{"two", 2},
                                           RingSize{"three", 3}, RingSize{"fourteen", 14},
                                           RingSize{"a_hundred", 100},
                                           RingSize{"a_thousand", 1000}),
                         rowName);

// The indices that a batch compares to avoid repeats name the entries that the roll writes.
TEST(ChoosePersona, NamesTheEntriesThatTheRollWrites)
{
    const std::vector<std::string> file = namesNumbered(14);
    const NameSource builtIn;
    const NameSource fromFile(NameSource::Kind::FullNames, file);
    NpcPersona reused;
    for (const std::uint64_t seed : seeds(2000)) {
        const auto clan = static_cast<unsigned>(seed % 8);  // the seven and kUnofferedClan
        const PersonaChoice choice = choosePersona(seed, clan, builtIn);
        ASSERT_LT(choice.given, givenNames().size());
        ASSERT_LT(choice.surname, surnames().size());
        ASSERT_LT(choice.manner, manners().size());
        ASSERT_LT(choice.want, wants().size());
        const NpcPersona persona = rollPersona(seed, clan, builtIn);
        EXPECT_EQ(persona.name, std::string(givenNames()[choice.given]) + ' ' +
                                    std::string(surnames()[choice.surname]));
        EXPECT_EQ(persona.manner, manners()[choice.manner]);
        EXPECT_EQ(persona.want, wants()[choice.want]);
        EXPECT_EQ(personaOf(choice, builtIn), persona);
        rollPersonaInto(seed, clan, builtIn, reused);
        EXPECT_EQ(reused, persona);

        // In English the code names the same entries: the name as it is, the hook from the same
        // places of the English lists.
        const NpcPersona english = rollPersona(seed, clan, builtIn, text::Language::English);
        EXPECT_EQ(english.name, persona.name);
        EXPECT_EQ(english.manner, manners(text::Language::English)[choice.manner]);
        EXPECT_EQ(english.want, wants(text::Language::English)[choice.want]);
        EXPECT_EQ(personaOf(choice, builtIn, text::Language::English), english);

        // A names file's name replaces the built-in one; the hook stays the built-in lists'.
        const PersonaChoice fileChoice = choosePersona(seed, clan, fromFile);
        ASSERT_LT(fileChoice.given, file.size());
        EXPECT_EQ(fileChoice.surname, 0u);
        EXPECT_EQ(fileChoice.manner, choice.manner);
        EXPECT_EQ(fileChoice.want, choice.want);
        EXPECT_EQ(rollPersona(seed, clan, fromFile).name, file[fileChoice.given]);
    }
}

bool mentions(std::string_view hook, std::string_view clan)
{
    return hook.find(clan) != std::string_view::npos;
}

// A hook that names the character's own clan is drawn again, and nothing else changes: every
// other code keeps the persona it had before clans were looked at (kUnofferedClan's), and one
// that named its own clan keeps its name and its other part.
TEST(ChoosePersona, RedrawsOnlyAHookThatNamesTheCharactersOwnClan)
{
    const NameSource builtIn;
    std::size_t redrawn = 0;
    std::size_t namingAnother = 0;
    for (const std::uint64_t seed : seeds(100000)) {
        const PersonaChoice before = choosePersona(seed, kUnofferedClan, builtIn);
        for (unsigned clan = 0; clan < kOfferedClans.size(); ++clan) {
            const std::string_view own = kOfferedClans[clan];
            const PersonaChoice now = choosePersona(seed, clan, builtIn);
            EXPECT_FALSE(mentions(manners()[now.manner], own)) << seed << ' ' << own;
            EXPECT_FALSE(mentions(wants()[now.want], own)) << seed << ' ' << own;
            const bool mannerNamed = mentions(manners()[before.manner], own);
            const bool wantNamed = mentions(wants()[before.want], own);
            EXPECT_EQ(now.given, before.given);
            EXPECT_EQ(now.surname, before.surname);
            if (!mannerNamed) {
                EXPECT_EQ(now.manner, before.manner) << seed << ' ' << own;
            }
            if (!wantNamed) {
                EXPECT_EQ(now.want, before.want) << seed << ' ' << own;
            }
            redrawn += mannerNamed || wantNamed;
            namingAnother +=
                !wantNamed && wants()[now.want].find("i Nosferatu") != std::string_view::npos;
        }
    }
    // The rule has work to do, and a hook about another clan stays.
    EXPECT_GT(redrawn, 100u);
    EXPECT_GT(namingAnother, 100u);
}

// The persona's rule as written once, every part drawn in the stream's order.
PersonaChoice drawnInOrder(std::uint64_t seed, unsigned clan, const NameSource& source)
{
    SplitMix64 stream(mix64(seed ^ kPersonaSalt));
    const std::uint64_t first = stream.next();
    const std::uint64_t second = stream.next();
    PersonaChoice choice;
    if (source.kind() == NameSource::Kind::FullNames) {
        choice.given = source.ring().nameOf(first);
    } else {
        choice.given = jumpBucket(first, givenNames().size());
        choice.surname = jumpBucket(second, surnames().size());
    }
    choice.manner = jumpBucket(stream.next(), manners().size());
    choice.want = jumpBucket(stream.next(), wants().size());
    const std::string_view own = clan < kOfferedClans.size() ? kOfferedClans[clan] : "";
    while (!own.empty() && mentions(manners()[choice.manner], own))
        choice.manner = jumpBucket(stream.next(), manners().size());
    while (!own.empty() && mentions(wants()[choice.want], own))
        choice.want = jumpBucket(stream.next(), wants().size());
    return choice;
}

// A batch asks for a candidate's parts in its own order and stops at the first that repeats:
// whatever the order, each part is the one that the whole draw gives.
TEST(PersonaDraw, GivesEachPartAsTheWholeDrawInAnyOrder)
{
    const std::vector<std::string> file = namesNumbered(14);
    const NameSource builtIn;
    const NameSource fromFile(NameSource::Kind::FullNames, file);
    using Part = std::size_t (PersonaDraw::*)();
    const std::array<Part, 4> parts = {&PersonaDraw::given, &PersonaDraw::surname,
                                       &PersonaDraw::manner, &PersonaDraw::want};
    std::vector<std::array<int, 4>> orders;
    std::array<int, 4> order = {0, 1, 2, 3};
    do
        orders.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));
    std::size_t redrawn = 0;
    for (const std::uint64_t seed : seeds(5000)) {
        for (unsigned clan = 0; clan <= kUnofferedClan; ++clan) {
            for (const NameSource* source : {&builtIn, &fromFile}) {
                const PersonaChoice whole = drawnInOrder(seed, clan, *source);
                redrawn += whole != drawnInOrder(seed, kUnofferedClan, *source);
                ASSERT_EQ(choosePersona(seed, clan, *source), whole) << seed << ' ' << clan;
                for (const std::array<int, 4>& asked : orders) {
                    PersonaDraw draw(seed, clan, *source);
                    for (const int part : asked)
                        (draw.*parts[static_cast<std::size_t>(part)])();
                    ASSERT_EQ(draw.choice(), whole) << seed << ' ' << clan;
                }
            }
        }
    }
    EXPECT_GT(redrawn, 10u);
}

TEST(ChoosePersona, NoNamesGiveNothing)
{
    const NameSource none(NameSource::Kind::None);
    EXPECT_EQ(choosePersona(5, kUnofferedClan, none), PersonaChoice{});
    NpcPersona persona = rollPersona(5, kUnofferedClan, NameSource{});
    ASSERT_FALSE(persona.empty());
    rollPersonaInto(5, kUnofferedClan, none, persona);
    EXPECT_TRUE(persona.empty());
}

// The roller's options hand out a copy of a source: it keeps the ring after the source is gone.
TEST(ChoosePersona, ACopyDrawsAsItsSourceDidAfterTheSourceIsGone)
{
    const std::vector<std::string> file = namesNumbered(50);
    NameSource copy;
    {
        const NameSource source(NameSource::Kind::FullNames, file);
        copy = source;
    }
    const NameSource fresh(NameSource::Kind::FullNames, file);
    for (const std::uint64_t seed : seeds(200))
        EXPECT_EQ(choosePersona(seed, kUnofferedClan, copy),
                  choosePersona(seed, kUnofferedClan, fresh));
}

}  // namespace
}  // namespace crepomante::codes
