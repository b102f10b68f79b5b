// How the roller's output ends when the reader goes away or the output cannot be written.
#include "tests/cli/roller_process.h"

#include <csignal>
#include <gtest/gtest.h>

namespace crepomante::cli::test {
namespace {

class ClosedPipeTest : public testing::TestWithParam<const char*> {};

// Ten million characters take far longer than the guard, so a roller that ignores the closed
// pipe and rolls on is caught by it; a roller killed by SIGPIPE is caught by its exit.
TEST_P(ClosedPipeTest, EndsTheRollerQuietlyWithStatusZero)
{
    const RollerRun run = runRollerUntilFirstLine(
        {"--clan", "Brujah", "--generation", "9", "--count", "10000000", "--format", GetParam()},
        /*guardSeconds=*/30);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(run.out.empty());
}

INSTANTIATE_TEST_SUITE_P(Roller, ClosedPipeTest, testing::Values("json", "text", "csv", "markdown"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST(RollerOutput, FullDeviceIsAWriteFailure)
{
    const RollerRun run = runRollerInto("/dev/full", {"--clan", "Brujah", "--generation", "9",
                                                      "--count", "100000", "--format", "json"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// Ten million characters outlast the two seconds of reading, long enough for the progress line.
const std::vector<std::string> kLongRun = {"--clan",  "Brujah",   "--generation", "9",
                                           "--count", "10000000", "--format",     "json"};

TEST(RollerProgress, ALongRunShowsItsProgressOnATerminalAndWipesIt)
{
    const RollerRun run = runRollerForAWhile(kLongRun, 2.0, /*errorOnTerminal=*/true);
    EXPECT_EQ(run.exitStatus, 0);
    ASSERT_EQ(run.err.rfind("\rcrepomante-roll: ", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), std::string::npos) << "one line, rewritten in place";
    // The last count shown, then as many blanks over it, back at the line's start.
    const std::size_t last = run.err.rfind("\rcrepomante-roll: ");
    const std::size_t wipe = run.err.find('\r', last + 1);
    ASSERT_NE(wipe, std::string::npos) << run.err;
    const std::string shown = run.err.substr(last + 1, wipe - last - 1);
    EXPECT_TRUE(shown.ends_with(" di 10000000")) << shown;
    EXPECT_EQ(run.err.substr(wipe), "\r" + std::string(shown.size(), ' ') + "\r");
}

class InterruptedProgress : public testing::TestWithParam<int> {};

// Ended by the signal while the line shows, the roller wipes the line and ends as the signal
// would end it, so that its parent sees the signal.
TEST_P(InterruptedProgress, WipesTheLineAndEndsAsTheSignalWould)
{
    const RollerRun run = runRollerForAWhile(kLongRun, 2.0, /*errorOnTerminal=*/true, GetParam());
    EXPECT_EQ(run.signal, GetParam());
    const std::size_t last = run.err.rfind("\rcrepomante-roll: ");
    ASSERT_NE(last, std::string::npos) << run.err;
    const std::size_t wipe = run.err.find('\r', last + 1);
    ASSERT_NE(wipe, std::string::npos) << run.err;
    const std::size_t width = wipe - last - 1;
    EXPECT_EQ(run.err.substr(wipe), "\r" + std::string(width, ' ') + "\r");
}

INSTANTIATE_TEST_SUITE_P(Roller, InterruptedProgress, testing::Values(SIGINT, SIGTERM),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT ? "SIGINT" : "SIGTERM");
                         });

TEST(RollerProgress, NeverShowsWhenStandardErrorIsNoTerminal)
{
    const RollerRun run = runRollerForAWhile(kLongRun, 2.0, /*errorOnTerminal=*/false);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace crepomante::cli::test
