// --output FILE as the kernel sees it: what may be replaced is what a shell's `> FILE` could
// write, descriptors named as files are written as they are, the new file leaves nothing behind
// whatever ends the run, and the run's own files never take descriptors 0 to 2.
#include "tests/cli/roller_process.h"
#include "tests/support/file_contents.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace crepomante::cli::test {
namespace {

namespace fs = std::filesystem;

// How the roller's descriptors 0 to 2 are set when it starts: a descriptor of the test's, or
// closed (-1).
struct Descriptors {
    int in = -1;
    int out = -1;
    int err = -1;
};

// Starts a command with exactly the given descriptors 0 to 2, and SIGPIPE ignored when asked
// (as `trap '' PIPE` leaves it for the commands a shell starts).
pid_t spawn(std::vector<std::string> command, const Descriptors& descriptors,
            bool pipeIgnored = false)
{
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int given[3] = {descriptors.in, descriptors.out, descriptors.err};
    // Copied above 2 first, so that one given descriptor cannot overwrite another.
    for (int fd = 0; fd < 3; ++fd)
        if (given[fd] >= 0)
            posix_spawn_file_actions_adddup2(&actions, given[fd], 10 + fd);
    for (int fd = 0; fd < 3; ++fd) {
        if (given[fd] >= 0) {
            posix_spawn_file_actions_adddup2(&actions, 10 + fd, fd);
            posix_spawn_file_actions_addclose(&actions, 10 + fd);
        } else {
            posix_spawn_file_actions_addclose(&actions, fd);
        }
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    if (!pipeIgnored)
        sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    struct sigaction before {};
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (pipeIgnored)
        ::sigaction(SIGPIPE, &ignore, &before);
    pid_t pid = 0;
    // Without the test's locale, so that the roller speaks Italian whatever the machine's.
    const std::vector<char*> environment = environmentWith({});
    const int failed =
        posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environment.data());
    if (pipeIgnored)
        ::sigaction(SIGPIPE, &before, nullptr);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + command[0]);
    return pid;
}

// Waits for the end of a process: its exit status, or 128 plus the signal that ended it.
int waitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int folders = 0;

class KernelOutput : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder_);
        writeFile(file_, old_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<std::string> roll(const char* form, const char* count,
                                  const std::string& output) const
    {
        return {"--clan", "Brujah", "--generation", "9",  "--count",  count,
                "--seed", "kernel", "--format",     form, "--output", output};
    }

    // Whether the roller has a new file open in the folder, named or not.
    bool writesInto(int pid) const
    {
        std::error_code error;
        for (const fs::directory_entry& entry :
             fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
            const fs::path opened = fs::read_symlink(entry.path(), error);
            if (!error && opened.parent_path() == folder_ && opened != file_)
                return true;
        }
        return namesIn(folder_).size() > 1;
    }

    bool waitUntilWriting(int pid) const
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!writesInto(pid) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // into the writing
        return writesInto(pid);
    }

    void expectOldFileAlone() const
    {
        EXPECT_EQ(contentsOf(file_), old_);
        EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"sheets"}) << "a stray file";
    }

    const fs::path folder_ = fs::temp_directory_path() / ("crk-" + std::to_string(::getpid()) +
                                                          "-" + std::to_string(++folders));
    const fs::path file_ = folder_ / "sheets";
    const std::string old_ = "the sheets of an earlier run\n" + std::string(5000, 'o') + "\n";
};

// A kill that no handler sees leaves FILE as it was and no file beside it: the new file has no
// name until the run's end.
TEST_F(KernelOutput, AKillNineInTheMiddleLeavesOnlyTheOldFile)
{
    for (const char* form : {"json", "pdf"}) {
        const int pid = startRoller(roll(form, "1000000", file_.string()));
        const bool writing = waitUntilWriting(pid);
        const RollerRun run = endRoller(pid, SIGKILL);
        EXPECT_TRUE(writing) << form << ": the run was ended before it wrote";
        EXPECT_EQ(run.signal, SIGKILL);
        expectOldFileAlone();
    }
}

// What a /dev/stdout that the shell opened for appending holds stays, and the sheets follow it.
class DescriptorOutput : public KernelOutput, public testing::WithParamInterface<const char*> {};

TEST_P(DescriptorOutput, AppendsWhereTheDescriptorAppendsAndNeverTruncates)
{
    const RollerRun alone = runRoller(roll("text", "3", "-"));
    ASSERT_EQ(alone.exitStatus, 0) << alone.err;
    const int log = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(log, 0);
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t pid = spawn(rollerCommand(roll("text", "3", GetParam())), {null, log, null});
    EXPECT_EQ(waitFor(pid), 0);
    ::close(log);
    ::close(null);
    EXPECT_EQ(contentsOf(file_), old_ + alone.out);
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"sheets"});
}

INSTANTIATE_TEST_SUITE_P(Roller, DescriptorOutput,
                         testing::Values("/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '/')
                                     c = '_';
                             return name.substr(1);
                         });

// Only what a path leads to decides: a path through /dev/ to a regular file is a regular file,
// replaced whole (written in place, the old file's longer tail would stay).
TEST_F(KernelOutput, APathThroughDevToARegularFileIsReplacedWhole)
{
    const RollerRun alone = runRoller(roll("csv", "2", "-"));
    const RollerRun run = runRoller(roll("csv", "2", "/dev/.." + file_.string()));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(contentsOf(file_), alone.out);
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"sheets"});
}

// A descriptor named as a file that cannot be written is refused before any character.
TEST_F(KernelOutput, AClosedOrReadOnlyDescriptorIsRefused)
{
    for (const char* path : {"/dev/fd/9", "/dev/stdin"}) {
        const RollerRun run = runRoller(roll("json", "2", path));
        EXPECT_EQ(run.exitStatus, 1) << path;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "crepomante-roll: \"" + std::string(path) +
                               "\": descrittore di file non valido\n");
    }
}

// A link to nothing leads where a redirection would create the file; the link stays.
TEST_F(KernelOutput, ALinkToNothingMakesTheFileItNames)
{
    const fs::path link = folder_ / "link";
    fs::create_symlink("fresh", link);
    const RollerRun run = runRoller(roll("json", "2", link.string()));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contentsOf(folder_ / "fresh"), runRoller(roll("json", "2", "-")).out);
    EXPECT_EQ(namesIn(folder_), (std::vector<std::string>{"fresh", "link", "sheets"}));
}

// Under `trap '' PIPE` a SIGPIPE is nothing to the roller, even while it writes a file.
TEST_F(KernelOutput, AnIgnoredSigpipeStaysIgnored)
{
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t pid = spawn(rollerCommand(roll("json", "1000000", file_.string())),
                            {null, null, null}, /*pipeIgnored=*/true);
    ::close(null);
    ASSERT_TRUE(waitUntilWriting(pid));
    ::kill(pid, SIGPIPE);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "ended by the ignored signal";
    ::kill(pid, SIGTERM);
    EXPECT_EQ(waitFor(pid), 128 + SIGTERM);
    expectOldFileAlone();
}

// The end of a PDF file: "startxref", the offset of the cross-reference table, "%%EOF".
std::optional<std::size_t> crossReferenceOffset(const std::string& pdf)
{
    const std::size_t start = pdf.rfind("startxref\n");
    if (start == std::string::npos)
        return std::nullopt;
    return std::stoul(pdf.substr(start + 10));
}

// With descriptors 0 to 2 closed, the file the roller writes would otherwise be descriptor 2, and
// whatever Qt says would go into the PDF.
TEST_F(KernelOutput, ClosedStandardDescriptorsNeverReceiveTheFile)
{
    ::setenv("QT_LOGGING_RULES", "*=true", 1);  // Qt says much, all of it to /dev/null
    const pid_t pid = spawn(rollerCommand(roll("pdf", "8", file_.string())), {-1, -1, -1});
    ::unsetenv("QT_LOGGING_RULES");
    EXPECT_EQ(waitFor(pid), 0);
    const std::string pdf = contentsOf(file_);
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u) << pdf.substr(0, 200);
    const std::optional<std::size_t> table = crossReferenceOffset(pdf);
    ASSERT_TRUE(table);
    EXPECT_EQ(pdf.substr(*table, 4), "xref") << "bytes that are not the PDF's";
    EXPECT_TRUE(pdf.ends_with("%%EOF\n"));
}

// A PDF to a pipe whose reader goes away ends quietly with status 0, as every other form does.
TEST(PipedCards, EndQuietlyWhenTheReaderLeaves)
{
    const RollerRun run =
        runRollerUntilFirstLine({"--clan", "Brujah", "--generation", "9", "--count", "100000",
                                 "--format", "pdf", "--output", "/dev/stdout"},
                                /*guardSeconds=*/60);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("%PDF-", 0), 0u);
}

// The cases that need another user: the test runs as root and starts the roller as a plain
// one, where it can.
constexpr uid_t kPlainUser = 65534;  // nobody
constexpr uid_t kOtherUser = 1;      // daemon: the one who plants a link or owns a file

bool canRunAsPlainUser()
{
    return ::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) == 0;
}

RollerRun runAsPlainUser(const std::vector<std::string>& arguments)
{
    std::vector<std::string> asUser = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                                       "--clear-groups", "--"};
    const std::vector<std::string> roller = rollerCommand(arguments);
    asUser.insert(asUser.end(), roller.begin(), roller.end());
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2 failed");
    const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t pid = spawn(asUser, {null, out[1], err[1]});
    ::close(null);
    ::close(out[1]);
    ::close(err[1]);
    RollerRun run;
    char chunk[4096];
    for (ssize_t got; (got = ::read(out[0], chunk, sizeof chunk)) > 0;)
        run.out.append(chunk, static_cast<std::size_t>(got));
    for (ssize_t got; (got = ::read(err[0], chunk, sizeof chunk)) > 0;)
        run.err.append(chunk, static_cast<std::size_t>(got));
    ::close(out[0]);
    ::close(err[0]);
    run.exitStatus = waitFor(pid);
    return run;
}

bool sysctlOn(const char* path)
{
    std::ifstream in(path);
    int value = 0;
    return (in >> value) && value > 0;
}

class PlainUserOutput : public KernelOutput {
protected:
    void SetUp() override
    {
        if (!canRunAsPlainUser())
            GTEST_SKIP() << "needs root and setpriv to start the roller as a plain user";
        KernelOutput::SetUp();
        fs::permissions(folder_, fs::perms::all);  // anyone may look in
    }
};

// fs.protected_symlinks: in a sticky folder anyone can write (as /tmp), a link that another user
// planted is not followed; `> link` is refused, and so is --output link.
TEST_F(PlainUserOutput, APlantedLinkInAStickyFolderIsRefused)
{
    if (!sysctlOn("/proc/sys/fs/protected_symlinks"))
        GTEST_SKIP() << "fs.protected_symlinks is off on this machine";
    const fs::path shared = folder_ / "shared";
    const fs::path victim = folder_ / "open";
    fs::create_directory(shared);
    fs::create_directory(victim);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    fs::permissions(victim, fs::perms::all);
    const fs::path target = victim / "roots-file";
    writeFile(target, old_);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read |
                                fs::perms::others_write);
    const fs::path link = shared / "link";
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);

    const RollerRun run = runAsPlainUser(roll("json", "3", link.string()));
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "crepomante-roll: \"" + link.string() + "\": permesso negato\n");
    EXPECT_EQ(contentsOf(target), old_);
    EXPECT_EQ(namesIn(victim), std::vector<std::string>{"roots-file"});
}

// A link to a file the user may not write is refused, though the folder it is in would let the
// file be renamed over: the kernel's open says no, as for a redirection.
TEST_F(PlainUserOutput, ALinkToAFileTheUserMayNotWriteIsRefused)
{
    const fs::path open = folder_ / "open";
    fs::create_directory(open);
    fs::permissions(open, fs::perms::all);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const fs::path link = open / "link";
    fs::create_symlink(file_, link);

    const RollerRun run = runAsPlainUser(roll("json", "3", link.string()));
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "crepomante-roll: \"" + link.string() + "\": permesso negato\n");
    EXPECT_EQ(contentsOf(file_), old_);
    EXPECT_EQ(namesIn(open), std::vector<std::string>{"link"});
}

// The unnamed new file is named at the end through /proc, which a plain user may do as well as
// root: replaced whole, with nothing beside it.
TEST_F(PlainUserOutput, AFileThePlainUserMayWriteIsReplacedWhole)
{
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::group_write | fs::perms::others_read |
                               fs::perms::others_write);
    const RollerRun run = runAsPlainUser(roll("csv", "3", file_.string()));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(contentsOf(file_), runRoller(roll("csv", "3", "-")).out);
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"sheets"});
}

// A file the user may write, in a folder that will not take the new file: the folder is what
// refuses, and the message names it.
struct RefusingFolder {
    const char* name;
    fs::perms folderPermissions;
    uid_t fileOwner;
    const char* reason;
};

void PrintTo(const RefusingFolder& row, std::ostream* os)
{
    *os << row.name;
}

class RefusedFolder : public PlainUserOutput, public testing::WithParamInterface<RefusingFolder> {};

TEST_P(RefusedFolder, IsNamedAndTheFileStaysAsItWas)
{
    const fs::path folder = folder_ / "place";
    fs::create_directory(folder);
    const fs::path file = folder / "sheets";
    writeFile(file, old_);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    ASSERT_EQ(::chown(file.c_str(), GetParam().fileOwner, GetParam().fileOwner), 0);
    fs::permissions(folder, GetParam().folderPermissions);

    const RollerRun run = runAsPlainUser(roll("csv", "3", file.string()));
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "crepomante-roll: \"" + folder.string() +
                           "\": la cartella non lascia scrivere il file: " + GetParam().reason +
                           "\n");
    EXPECT_EQ(contentsOf(file), old_);
    fs::permissions(folder, fs::perms::all);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"sheets"});
}

INSTANTIATE_TEST_SUITE_P(
    Roller, RefusedFolder,
    testing::Values(RefusingFolder{"read_only_folder",
                                   fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec,
                                   kPlainUser, "permesso negato"},
                    RefusingFolder{"sticky_folder_and_someone_elses_file",
                                   fs::perms::all | fs::perms::sticky_bit, kOtherUser,
                                   "operazione non permessa"}),
    rowName);

}  // namespace
}  // namespace crepomante::cli::test
