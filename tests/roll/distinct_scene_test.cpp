// A batch's scene holds no two alike: among any hundred consecutive characters no given name,
// surname, manner or want twice, a small names file dealt like a deck, and every character keeps
// the seed it had whenever its first candidate repeats nothing.
#include "codes/persona_roll.h"
#include "codes/seed_mixing.h"
#include "roll/distinct_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace crepomante::roll {
namespace {

// The seven offered clans' code parts, as a batch of "tutti" has them.
constexpr std::array<unsigned, 7> kSevenClans = {0, 1, 2, 3, 4, 5, 6};

std::vector<codes::PersonaChoice> scene(std::uint64_t batchSeed, std::size_t count,
                                        const codes::NameSource& names,
                                        std::vector<std::uint64_t>* seeds = nullptr)
{
    DistinctScene distinct(names);
    std::vector<codes::PersonaChoice> choices;
    for (std::size_t k = 0; k < count; ++k) {
        const DistinctScene::Seat seat = distinct.seatFor(batchSeed, k, kSevenClans);
        if (seeds)
            seeds->push_back(seat.seed);
        const unsigned clan =
            kSevenClans[codes::pickOf(seat.seed, codes::kClanPickSalt, kSevenClans.size())];
        // The persona that the scene chose by is the one that the seed draws for its clan.
        EXPECT_EQ(seat.persona, codes::choosePersona(seat.seed, clan, names)) << k;
        choices.push_back(seat.persona);
    }
    return choices;
}

using Part = std::size_t (*)(const codes::PersonaChoice&);

// Whether any `window` consecutive choices share the part.
bool repeatsWithin(const std::vector<codes::PersonaChoice>& choices, std::size_t window, Part part)
{
    for (std::size_t start = 0; start < choices.size(); ++start) {
        std::set<std::size_t> seen;
        for (std::size_t k = start; k < std::min(choices.size(), start + window); ++k)
            if (!seen.insert(part(choices[k])).second)
                return true;
    }
    return false;
}

const Part kGiven = [](const codes::PersonaChoice& c) { return c.given; };
const Part kSurname = [](const codes::PersonaChoice& c) { return c.surname; };
const Part kManner = [](const codes::PersonaChoice& c) { return c.manner; };
const Part kWant = [](const codes::PersonaChoice& c) { return c.want; };

TEST(DistinctScene, ThreeHundredCrowdsOfTwelveRepeatNothing)
{
    const std::vector<std::string> file = {"A", "B", "C", "D", "E", "F", "G",
                                           "H", "I", "J", "K", "L", "M", "N"};
    const codes::NameSource builtIn;
    const codes::NameSource fourteen(codes::NameSource::Kind::FullNames, file);
    for (std::uint64_t crowd = 0; crowd < 300; ++crowd) {
        const std::uint64_t seed = codes::batchSeedOf("elisio " + std::to_string(crowd));
        const auto named = scene(seed, 12, builtIn);
        EXPECT_FALSE(repeatsWithin(named, 12, kGiven)) << crowd;
        EXPECT_FALSE(repeatsWithin(named, 12, kSurname)) << crowd;
        EXPECT_FALSE(repeatsWithin(named, 12, kManner)) << crowd;
        EXPECT_FALSE(repeatsWithin(named, 12, kWant)) << crowd;
        const auto filed = scene(seed, 12, fourteen);
        EXPECT_FALSE(repeatsWithin(filed, 12, kGiven)) << crowd;
        EXPECT_FALSE(repeatsWithin(filed, 12, kManner)) << crowd;
    }
}

TEST(DistinctScene, AnyHundredInARowAndASmallFileDealtLikeADeck)
{
    const codes::NameSource builtIn;
    const auto named = scene(7, 1000, builtIn);
    for (const auto& part : {kGiven, kSurname, kManner, kWant})
        EXPECT_FALSE(repeatsWithin(named, kSceneSize, part));

    const std::vector<std::string> file = {"Uno", "Due", "Tre", "Quattro", "Cinque"};
    const codes::NameSource five(codes::NameSource::Kind::FullNames, file);
    const auto dealt = scene(7, 1000, five);
    EXPECT_FALSE(repeatsWithin(dealt, file.size(), kGiven));
    EXPECT_FALSE(repeatsWithin(dealt, kSceneSize, kManner));
}

TEST(DistinctScene, KeepsTheFirstCandidateWhereItRepeatsNothing)
{
    const codes::NameSource builtIn;
    std::vector<std::uint64_t> seeds;
    const auto choices = scene(2024, 300, builtIn, &seeds);
    std::size_t kept = 0;
    for (std::size_t k = 0; k < seeds.size(); ++k)
        kept += seeds[k] == codes::characterSeed(2024, k);
    EXPECT_EQ(seeds[0], codes::characterSeed(2024, 0));
    // Most first candidates fit; the rest took a later one of their own position.
    EXPECT_GT(kept, seeds.size() / 4);
    EXPECT_LT(kept, seeds.size());

    const codes::NameSource none(codes::NameSource::Kind::None);
    std::vector<std::uint64_t> unnamed;
    scene(2024, 300, none, &unnamed);
    for (std::size_t k = 0; k < unnamed.size(); ++k)
        EXPECT_EQ(unnamed[k], codes::characterSeed(2024, k)) << "no names, no choice";
}

}  // namespace
}  // namespace crepomante::roll
