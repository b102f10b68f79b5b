// --output: the same bytes as standard output would get, into a file; a file that cannot be
// opened is a write failure.
#include "tests/cli/roller_process.h"
#include "tests/support/file_contents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace crepomante::cli::test {
namespace {

// Runs the roller as a separate process with --output and checks its exit status, both its streams
// and the bytes left in the file. The tests that expect success share one scratch path, removed
// after each of them; the refusals use fixed paths that cannot be opened as files, so they need no
// such cleanup.
class OutputFileTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(path_); }
    // The process id keeps test processes running side by side apart. Tests within one process get
    // the same name, so each depends on the removal after the one before.
    const std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                        ("crepomante-roll-" + std::to_string(::getpid()) + ".out");
};

class OutputFormTest : public OutputFileTest, public testing::WithParamInterface<const char*> {};

TEST_P(OutputFormTest, GetsWhatStandardOutputWouldGet)
{
    // The fixed seed makes the two runs comparable byte for byte.
    const std::vector<std::string> arguments = {"--clan",   "Brujah",  "--generation", "9",
                                                "--count",  "30",      "--seed",       "file",
                                                "--format", GetParam()};
    const RollerRun toStdout = runRoller(arguments);
    // Stops here on failure, since the output of a failed run is nothing to compare with.
    ASSERT_EQ(toStdout.exitStatus, 0) << toStdout.err;

    {
        // The temporary stream closes at the semicolon, so all 1048576 bytes are in place before
        // the roller starts. Any left past the new end would break the comparison below.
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

INSTANTIATE_TEST_SUITE_P(Roller, OutputFormTest, testing::Values("text", "json", "csv", "markdown"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST_F(OutputFileTest, TakesThePdfCardsOnEitherPaper)
{
    for (const char* paper : {"a4", "letter"}) {
        const RollerRun run =
            runRoller({"--clan", "Tremere", "--generation", "5", "--count", "5", "--format", "pdf",
                       "--paper", paper, "--output", path_.string()});
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.out, "");
        // Searching backwards from position 0 can match only at the very start, so 0 means the
        // file begins with the PDF header.
        EXPECT_EQ(contentsOf(path_).rfind("%PDF-", 0), 0u) << paper;
    }
}

struct Unopenable {
    const char* name;
    const char* form;
    const char* path;
    const char* why;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const Unopenable& row, std::ostream* os)
{
    *os << row.name;
}

class UnopenableOutputTest : public testing::TestWithParam<Unopenable> {};

TEST_P(UnopenableOutputTest, IsAWriteFailureNamingTheFileAndWhyInItalian)
{
    const RollerRun run = runRoller({"--clan", "Brujah", "--generation", "9", "--format",
                                     GetParam().form, "--output", GetParam().path});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    // The whole of standard error must match: for the path "/" it is crepomante-roll: "/": è una
    // cartella and one newline.
    EXPECT_EQ(run.err, "crepomante-roll: \"" + std::string(GetParam().path) +
                           "\": " + GetParam().why + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Roller, UnopenableOutputTest,
    testing::Values(Unopenable{"missing_folder", "text", "/nonexistent-folder/sheets",
                               "il file o la cartella non esiste"},
                    Unopenable{"missing_folder_for_cards", "pdf", "/nonexistent-folder/sheets",
                               "il file o la cartella non esiste"},
                    Unopenable{"a_folder_given_as_a_file", "json", "/", "è una cartella"},
                    Unopenable{"a_file_given_as_a_folder", "csv", "/dev/null/sheets",
                               "una parte del percorso non è una cartella"}),
    [](const testing::TestParamInfo<Unopenable>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace crepomante::cli::test
