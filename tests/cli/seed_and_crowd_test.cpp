// --seed makes a batch repeatable, and repeated --clan and --generation options make a crowd in
// which each character takes one of the given values.
#include "tests/cli/roller_json.h"

#include <map>
#include <set>

namespace crepomante::cli::test {
namespace {

// With one clan and one generation there is no mixed crowd here, so the outputs of the seed tests
// can differ only through what each test changes.
const std::vector<std::string> kBrujah9 = {"--clan", "Brujah", "--generation", "9"};

std::vector<std::string> brujah9With(std::vector<std::string> more)
{
    // The shared settings go in front and the test's own options follow in the order given; more
    // is a copy, so kBrujah9 stays as it is.
    more.insert(more.begin(), kBrujah9.begin(), kBrujah9.end());
    return more;
}

TEST(RollerSeed, TheSameTextGivesTheSameBytesAndAnotherTextOthers)
{
    for (const char* format : {"text", "json"}) {
        const auto roll = [&](const std::string& seed) {
            return runRoller(brujah9With({"--count", "50", "--seed", seed, "--format", format}));
        };
        const RollerRun first = roll("tavern");
        // Stops here on failure, because two failed runs could both write nothing and then compare
        // as equal.
        ASSERT_EQ(first.exitStatus, 0) << first.err;
        EXPECT_EQ(roll("tavern").out, first.out) << format;
        // A blank at the end or a capital letter makes another seed: the text is neither trimmed
        // nor folded in case.
        EXPECT_NE(roll("tavern ").out, first.out) << format;
        EXPECT_NE(roll("Tavern").out, first.out) << format;
    }
}

TEST(RollerSeed, WithoutASeedTwoRunsDiffer)
{
    // Both runs get the same arguments, and with 20 characters a chance repeat of the whole output
    // is out of the question.
    const std::vector<std::string> arguments = brujah9With({"--count", "20", "--format", "json"});
    EXPECT_NE(runRoller(arguments).out, runRoller(arguments).out);
}

TEST(RollerSeed, ACharacterDependsOnItsPlaceNotOnTheBatchSize)
{
    const RollerRun few =
        runRoller(brujah9With({"--count", "3", "--seed", "s", "--format", "json"}));
    const RollerRun many =
        runRoller(brujah9With({"--count", "30", "--seed", "s", "--format", "json"}));
    // An empty text is the start of every text, so without this check the next one would pass on a
    // run that wrote nothing.
    ASSERT_FALSE(few.out.empty());
    // rfind from position 0 can match only at the very start, so 0 means that the 30 characters
    // begin with the same 3, byte for byte.
    EXPECT_EQ(many.out.rfind(few.out, 0), 0u);
}

TEST(RollerSeed, AnyTextIsASeed)
{
    // A seed need not be readable text: the second has a byte that is not UTF-8, a control
    // character and a line end, and the third is 4096 bytes long.
    for (const std::string& seed :
         {std::string(), std::string("\xff\x01\n"), std::string(4096, 'x')}) {
        const RollerRun run = runRoller(brujah9With({"--seed", seed, "--format", "json"}));
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(runRoller(brujah9With({"--seed", seed, "--format", "json"})).out, run.out);
    }
}

// The name serves as the test's name and as its seed, so renaming a row also changes the
// characters it rolls.
struct Crowd {
    const char* name;
    std::vector<std::string> clans;
    std::vector<std::string> generations;
};

void PrintTo(const Crowd& row, std::ostream* os)
{
    *os << row.name;
}

class MixedCrowdTest : public testing::TestWithParam<Crowd> {};

TEST_P(MixedCrowdTest, ReachesEveryGivenValueAndNothingElse)
{
    const Crowd& crowd = GetParam();
    // The fixed seed keeps the counts below from failing by chance now and then. The 400 is
    // repeated in the bound at the end, which is half an equal share in whole numbers: 400 / 7 / 2
    // = 28 for seven clans, 400 / 2 / 2 = 100 for two. Change both together.
    std::vector<std::string> arguments = {"--count",  "400",      "--seed",
                                          crowd.name, "--format", "json"};
    for (const std::string& clan : crowd.clans)
        arguments.insert(arguments.end(), {"--clan", clan});
    for (const std::string& generation : crowd.generations)
        arguments.insert(arguments.end(), {"--generation", generation});

    std::map<std::string, int> clans;
    std::map<std::string, int> generations;
    for (const Json& sheet : jsonLinesOf(runRoller(arguments))) {
        ++clans[sheet["clan"]];
        ++generations[sheet["generation"]];
    }
    const auto keys = [](const std::map<std::string, int>& seen) {
        std::set<std::string> names;
        for (const auto& [name, times] : seen)
            names.insert(name);
        return names;
    };
    // Equality of sets fails both for a given value that no character took and for a value that
    // nobody gave.
    EXPECT_EQ(keys(clans), std::set<std::string>(crowd.clans.begin(), crowd.clans.end()));
    EXPECT_EQ(keys(generations),
              std::set<std::string>(crowd.generations.begin(), crowd.generations.end()));
    // Equal chances: 400 characters over at most seven values leave each far from none or all.
    for (const auto& seen : {clans, generations})
        for (const auto& [name, times] : seen)
            EXPECT_GT(times, 400 / static_cast<int>(seen.size()) / 2) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Roller, MixedCrowdTest,
    testing::Values(Crowd{"two_clans_two_generations", {"Brujah", "Gangrel"}, {"12", "13"}},
                    Crowd{"one_clan_three_generations", {"Tremere"}, {"5", "6", "14"}},
                    Crowd{"every_clan",
                          {"Brujah", "Gangrel", "Toreador", "Nosferatu", "Malkavian", "Ventrue",
                           "Tremere"},
                          {"9"}},
                    Crowd{"offered_and_unoffered", {"Ventrue", "Lasombra"}, {"8", "4"}}),
    [](const testing::TestParamInfo<Crowd>& info) { return std::string(info.param.name); });

TEST(RollerCrowd, UnofferedTextsAmongOthersGetOneNote)
{
    const RollerRun run = runRoller({"--clan", "Brujah", "--clan", "Lasombra", "--clan", "Giovanni",
                                     "--generation", "9", "--generation", "15", "--count", "5"});
    // Texts that are not offered do not make the run fail; they are only noted.
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // The quotes are part of what is sought, so 15 has to be named as a text and cannot match
    // digits elsewhere in the note.
    for (const char* named : {"\"Lasombra\"", "\"Giovanni\"", "\"15\""})
        EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Brujah"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace crepomante::cli::test
