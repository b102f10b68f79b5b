// --output: the same bytes as standard output would get, into a file; a file that cannot be
// opened is a write failure.
#include "tests/cli/roller_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace crepomante::cli::test {
namespace {

std::string contentsOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class OutputFileTest : public testing::TestWithParam<const char*> {
protected:
    void TearDown() override { std::filesystem::remove(path_); }
    const std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                        ("crepomante-roll-" + std::to_string(::getpid()) + ".out");
};

TEST_P(OutputFileTest, GetsWhatStandardOutputWouldGet)
{
    const std::vector<std::string> arguments = {"--clan",   "Brujah",  "--generation", "9",
                                                "--count",  "30",      "--seed",       "file",
                                                "--format", GetParam()};
    const RollerRun toStdout = runRoller(arguments);
    ASSERT_EQ(toStdout.exitStatus, 0) << toStdout.err;

    {
        std::ofstream(path_) << std::string(1 << 20, 'x');  // an older, longer file is replaced
    }
    std::vector<std::string> toFile = arguments;
    toFile.insert(toFile.end(), {"--output", path_.string()});
    const RollerRun run = runRoller(toFile);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(contentsOf(path_), toStdout.out);
}

INSTANTIATE_TEST_SUITE_P(Roller, OutputFileTest, testing::Values("text", "json"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST(RollerOutputFile, ThatCannotBeOpenedIsAWriteFailure)
{
    const RollerRun run = runRoller(
        {"--clan", "Brujah", "--generation", "9", "--output", "/nonexistent-folder/sheets.txt"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("/nonexistent-folder/sheets.txt"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace crepomante::cli::test
