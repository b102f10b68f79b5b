// --output FILE under faults: a run that cannot write everything, or that a signal ends, leaves
// FILE byte for byte as it was and nothing beside it; a run that ends well replaces it whole.
#include "tests/cli/roller_process.h"
#include "tests/support/file_contents.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace crepomante::cli::test {
namespace {

namespace fs = std::filesystem;

// Whether the roller has a new file open in the folder: a hidden one beside FILE, or one without
// a name yet (O_TMPFILE), which only the roller's descriptors show.
bool writesInto(int pid, const fs::path& folder, const fs::path& file)
{
    std::error_code error;
    for (const fs::directory_entry& entry :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const fs::path opened = fs::read_symlink(entry.path(), error);
        if (!error && opened.parent_path() == folder && opened != file)
            return true;
    }
    return namesIn(folder).size() > 1;
}

// Together with the process id this gives each fixture object its own folder, also when several
// tests run in one process.
int folders = 0;

// A folder of its own for each test, holding FILE with older contents than any run writes.
class WholeOutput : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder_);
        writeFile(file_, old_);
    }
    // Called after a failed assertion too, and removes links and stray files along with the
    // folder.
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<std::string> rollInto(const char* form, const char* count,
                                      const char* seed = "whole") const
    {
        // --output and its value have to stay last: tests below cut off the final two arguments or
        // overwrite the final one.
        return {"--clan", "Brujah", "--generation", "9",  "--count",  count,
                "--seed", seed,     "--format",     form, "--output", file_.string()};
    }

    void expectOldFileAlone() const
    {
        EXPECT_EQ(contentsOf(file_), old_);
        // Use this only where nothing but FILE was put in the folder, since any second name counts
        // as a leftover.
        EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"sheets"}) << "a stray file";
    }

    // Short, so that a message quotes the file's whole name.
    const fs::path folder_ = fs::temp_directory_path() / ("crw-" + std::to_string(::getpid()) +
                                                          "-" + std::to_string(++folders));
    // Built from folder_, which must stay declared above it, as members are initialised in the
    // order of their declaration.
    const fs::path file_ = folder_ / "sheets";
    const std::string old_ = "the sheets of an earlier run\n" + std::string(5000, 'o') + "\n";
};

// The name is also the value given to --format. The count serves only the test with the size
// limit; the test of a good run rolls 20.
struct Form {
    const char* name;
    const char* count;  // enough characters to pass the file size limit
};

void PrintTo(const Form& row, std::ostream* os)
{
    *os << row.name;
}

// The parameter comes from WithParamInterface because WholeOutput is already a testing::Test, and
// TestWithParam would bring in a second one.
class WholeOutputForm : public WholeOutput, public testing::WithParamInterface<Form> {};

// 16 KiB is past the start of every form's output: the write fails part-way, after the file
// already holds some of it.
TEST_P(WholeOutputForm, AWriteThatFailsPartWayLeavesTheOldFileAndOneLine)
{
    const RollerRun run =
        runRollerWithFileLimit(rollInto(GetParam().name, GetParam().count), 16 * 1024);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    // The whole of standard error is compared, so a second line would fail, and so would a message
    // naming the temporary file instead of the file asked for.
    EXPECT_EQ(run.err, "crepomante-roll: \"" + file_.string() +
                           "\": scrittura non riuscita: file troppo grande\n");
    expectOldFileAlone();
}

TEST_P(WholeOutputForm, ARunThatEndsWellReplacesTheFileWhole)
{
    const RollerRun run = runRoller(rollInto(GetParam().name, "20"));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const std::string written = contentsOf(file_);
    EXPECT_NE(written, old_);
    // Made a string_view so that the characters are compared; two plain char pointers would
    // compare as addresses.
    if (std::string_view(GetParam().name) == "pdf") {
        EXPECT_TRUE(written.ends_with("%%EOF\n")) << "a PDF with its trailer";
    }
    // After a good run too, the temporary file has to be gone from the folder.
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"sheets"});
}

INSTANTIATE_TEST_SUITE_P(Roller, WholeOutputForm,
                         testing::Values(Form{"text", "1000"}, Form{"json", "1000"},
                                         Form{"csv", "1000"}, Form{"markdown", "1000"},
                                         Form{"pdf", "40"}),
                         rowName);

struct Ending {
    const char* name;
    const char* form;
    int signal;
};

void PrintTo(const Ending& row, std::ostream* os)
{
    *os << row.name;
}

class InterruptedOutput : public WholeOutput, public testing::WithParamInterface<Ending> {};

// The run is ended once its new file is open, well before a million characters are
// written.
TEST_P(InterruptedOutput, LeavesTheOldFileAndNoTemporaryFile)
{
    const int pid = startRoller(rollInto(GetParam().form, "1000000"));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!writesInto(pid, folder_, file_) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool temporaryMade = writesInto(pid, folder_, file_);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // into the writing
    const RollerRun run = endRoller(pid, GetParam().signal);
    EXPECT_TRUE(temporaryMade) << "the run was ended before it wrote";
    EXPECT_EQ(run.signal, GetParam().signal) << "ended as the signal ends it";
    expectOldFileAlone();
}

INSTANTIATE_TEST_SUITE_P(
    Roller, InterruptedOutput,
    testing::Values(Ending{"json_SIGINT", "json", SIGINT}, Ending{"json_SIGTERM", "json", SIGTERM},
                    Ending{"json_SIGHUP", "json", SIGHUP}, Ending{"json_SIGPIPE", "json", SIGPIPE},
                    Ending{"pdf_SIGINT", "pdf", SIGINT}, Ending{"pdf_SIGTERM", "pdf", SIGTERM},
                    Ending{"pdf_SIGHUP", "pdf", SIGHUP}, Ending{"pdf_SIGPIPE", "pdf", SIGPIPE}),
    rowName);

TEST_F(WholeOutput, OfTwoRollersWritingOneFileTheWholeOutputOfOneIsLeft)
{
    std::vector<std::string> outputs;
    for (const char* seed : {"first", "second"}) {
        std::vector<std::string> toStdout = rollInto("json", "20000", seed);
        // Drops --output and its value, so the same roll goes to standard output and gives the
        // text expected in the file.
        toStdout.resize(toStdout.size() - 2);
        outputs.push_back(runRoller(toStdout).out);
    }
    // Both are started before either is waited for, so that their writing can overlap.
    const int first = startRoller(rollInto("json", "20000", "first"));
    const int second = startRoller(rollInto("json", "20000", "second"));
    // Signal 0 sends nothing, so each roller runs to its own end.
    EXPECT_EQ(endRoller(first, 0).exitStatus, 0);
    EXPECT_EQ(endRoller(second, 0).exitStatus, 0);
    const std::string left = contentsOf(file_);
    // Either roller may finish last, so both texts are accepted, but not a mixture or a cut one.
    // EXPECT_TRUE with the size keeps two very long texts out of the message.
    EXPECT_TRUE(left == outputs[0] || left == outputs[1]) << left.size() << " bytes";
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"sheets"});
}

TEST_F(WholeOutput, KeepsThePermissionsAndFollowsALink)
{
    // This is 0640. Under the common umask 022 a new file would get 0644, so a replacement that
    // did not copy the permissions would show.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = folder_ / "link";
    // The target is relative, so it is resolved from the link's own folder and leads to FILE.
    fs::create_symlink("sheets", link);
    std::vector<std::string> arguments = rollInto("csv", "3");
    arguments.back() = link.string();
    const RollerRun run = runRoller(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // Renaming the new file over the link would turn it into a regular file and leave FILE old;
    // this check and the ones below rule out both.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "sheets");
    EXPECT_NE(contentsOf(file_), old_);
    EXPECT_EQ(fs::status(file_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(WholeOutput, ANewFileTakesThePermissionsTheUmaskLeaves)
{
    const fs::path fresh = folder_ / "fresh";
    std::vector<std::string> arguments = rollInto("csv", "3");
    arguments.back() = fresh.string();
    // umask can be read only by setting it, so it is set to 0 and put back at once, before the
    // roller starts and inherits it.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_EQ(runRoller(arguments).exitStatus, 0);
    struct stat status {};
    ASSERT_EQ(::stat(fresh.c_str(), &status), 0);
    // With a umask of 022 this is 0644. A temporary file made as 0600 and merely renamed would
    // fail; the 0777 mask leaves out the file type bits.
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

// What cannot be replaced is written as a stream, as before.
TEST(DirectOutput, StandardOutputAndTheNullDeviceAreWrittenDirectly)
{
    // The fixed seed lets the run through /dev/stdout be compared byte for byte with one that has
    // no --output.
    const std::vector<std::string> roll = {"--clan", "Brujah", "--generation", "9", "--seed", "d"};
    std::vector<std::string> toStdout = roll;
    toStdout.insert(toStdout.end(), {"--output", "/dev/stdout"});
    const RollerRun direct = runRoller(toStdout);
    EXPECT_EQ(direct.exitStatus, 0) << direct.err;
    EXPECT_EQ(direct.out, runRoller(roll).out);

    std::vector<std::string> toNull = roll;
    toNull.insert(toNull.end(), {"--output", "/dev/null"});
    const RollerRun quiet = runRoller(toNull);
    EXPECT_EQ(quiet.exitStatus, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
}

}  // namespace
}  // namespace crepomante::cli::test
