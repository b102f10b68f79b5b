// The PDF cards go to standard output where that is a pipe or a file (`… --format pdf | lp`
// prints them), never to a terminal; md is markdown by its short name.
#include "tests/cli/roller_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace crepomante::cli::test {
namespace {

// The fixed seed lets separate runs be compared byte for byte.
const std::vector<std::string> kCrowd = {"--clan",  "Brujah", "--generation", "9",
                                         "--count", "5",      "--seed",       "lp"};

std::vector<std::string> crowdWith(std::vector<std::string> more)
{
    std::vector<std::string> arguments = kCrowd;
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(CardsOnStandardOutput, GoDownAPipeWholeAsIntoAFile)
{
    const RollerRun piped = runRoller(crowdWith({"--format", "pdf"}));
    ASSERT_EQ(piped.exitStatus, 0) << piped.err;
    EXPECT_EQ(piped.err, "");
    // The PDF header at the start and the end marker as the last bytes show that nothing was cut
    // off or printed around the file.
    EXPECT_TRUE(piped.out.starts_with("%PDF-")) << piped.out.substr(0, 16);
    EXPECT_TRUE(piped.out.ends_with("%%EOF\n")) << piped.out.substr(piped.out.size() - 16);
    // Naming "-" as the output must give the same bytes as leaving --output out.
    EXPECT_EQ(runRoller(crowdWith({"--format", "pdf", "--output", "-"})).out, piped.out);
}

TEST(CardsOnStandardOutput, AreRefusedOnATerminal)
{
    // This opens the master side of a pseudo-terminal; O_NOCTTY keeps it from becoming the test's
    // controlling terminal. The slave can be opened only after grantpt and unlockpt.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    // The roller writes to the slave that ptsname names. The master stays open until the run is
    // over, since closing it would hang up the slave.
    const RollerRun run = runRollerInto(::ptsname(terminal), crowdWith({"--format", "pdf"}));
    ::close(terminal);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "crepomante-roll: --format pdf vuole --output FILE: le schede in PDF non "
                       "vanno su un terminale\n");
}

TEST(FormatNames, MdIsMarkdown)
{
    const RollerRun md = runRoller(crowdWith({"--format", "md"}));
    ASSERT_EQ(md.exitStatus, 0) << md.err;
    EXPECT_EQ(md.out, runRoller(crowdWith({"--format", "markdown"})).out);
}

}  // namespace
}  // namespace crepomante::cli::test
