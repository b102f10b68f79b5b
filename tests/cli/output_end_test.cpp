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

INSTANTIATE_TEST_SUITE_P(Roller, ClosedPipeTest, testing::Values("json", "text"),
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

}  // namespace
}  // namespace crepomante::cli::test
