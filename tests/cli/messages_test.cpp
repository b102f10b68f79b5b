// The warning about texts that are not offered stays one short line however many there are and
// however long.
#include "tests/cli/roller_process.h"

#include <gtest/gtest.h>

namespace crepomante::cli {
namespace {

// As a process: 60 000 distinct clans and one of 128 KiB, near the most a command line takes.
TEST(UnofferedSettingsNote, OverManyLongTextsTheRollerWarnsInOneShortLine)
{
    std::vector<std::string> arguments;
    arguments.reserve(60'006);
    for (int i = 0; i < 60'000; ++i)
        arguments.push_back("--clan=c" + std::to_string(i));
    // Linux with 4 KiB pages caps one argument at 128 KiB including its terminating null, hence
    // the 1 taken off. A joined "--clan=" would use up 7 of those bytes.
    arguments.insert(arguments.end(), {"--clan", std::string(128 * 1024 - 1, 'x'), "--generation",
                                       "9", "--format", "json"});
    const test::RollerRun run = test::runRoller(arguments);
    EXPECT_EQ(run.exitStatus, 0);
    // All 60,001 texts are distinct here, so five named leave 59,996. The long one comes last and
    // is merely counted.
    EXPECT_EQ(run.err,
              "crepomante-roll: attenzione: \"c0\", \"c1\", \"c2\", \"c3\", \"c4\" e altri "
              "59996 non sono tra i sette clan; la scheda può restare in parte vuota\n");
}

}  // namespace
}  // namespace crepomante::cli
