// The hidden temporary file that --output falls back to where a file system has no unnamed files:
// every signal that would end the roller and can be caught removes it first, and a signal
// ignored when the roller started stays ignored. Each case runs OutputFile in a child process of
// its own, which the signal then ends.
#include "cli/interruption.h"
#include "cli/output_file.h"
#include "tests/support/file_contents.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace crepomante::cli {
namespace {

namespace fs = std::filesystem;

struct Ending {
    const char* name;
    int signal;  // 0: the first real-time signal
};

void PrintTo(const Ending& row, std::ostream* os)
{
    *os << row.name;
}

int folders = 0;

class NamedTemporaryFile : public testing::TestWithParam<Ending> {
protected:
    void SetUp() override
    {
        fs::create_directories(folder_);
        std::ofstream(file_) << "as it was\n";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A child that opens the output with a named temporary file, writes into it, tells the test
    // and waits for its end. What it does with `ignored` it does before the handler is installed,
    // as a shell's trap does before the roller starts.
    pid_t startWriter(int ignored = 0) const
    {
        int ready[2];
        if (::pipe(ready) != 0)
            throw std::runtime_error("pipe failed");
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);  // SIGQUIT and SIGXCPU dump core otherwise
            if (ignored != 0)
                ::signal(ignored, SIG_IGN);
            interruption::install();
            OutputFile output(file_.string(), OutputFile::Temporary::Named);
            const bool open = output.fd() >= 0 && ::write(output.fd(), "new\n", 4) == 4;
            [[maybe_unused]] const ssize_t told = ::write(ready[1], open ? "1" : "0", 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char answer = '0';
        const bool told = ::read(ready[0], &answer, 1) == 1;
        ::close(ready[0]);
        EXPECT_TRUE(told && answer == '1') << "the child could not open its output";
        return pid;
    }

    static int signalOf(const Ending& ending) { return ending.signal ? ending.signal : SIGRTMIN; }

    const fs::path folder_ = fs::temp_directory_path() / ("crs-" + std::to_string(::getpid()) +
                                                          "-" + std::to_string(++folders));
    const fs::path file_ = folder_ / "sheets";
};

TEST_P(NamedTemporaryFile, IsThereWhileTheRunWrites)
{
    const pid_t pid = startWriter();
    EXPECT_EQ(namesIn(folder_).size(), 2u) << "no hidden file: the test tests nothing";
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

TEST_P(NamedTemporaryFile, IsRemovedByEverySignalThatEndsTheRun)
{
    const int signal = signalOf(GetParam());
    const pid_t pid = startWriter();
    ::kill(pid, signal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal) << "ended as the signal ends it";
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"sheets"});
    EXPECT_EQ(contentsOf(file_), "as it was\n");
}

TEST_P(NamedTemporaryFile, StaysIgnoredWhenIgnoredAtTheStart)
{
    const int signal = signalOf(GetParam());
    const pid_t pid = startWriter(signal);
    ::kill(pid, signal);
    ::usleep(100 * 1000);
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "ended by an ignored signal";
    const int ending = signal == SIGTERM ? SIGINT : SIGTERM;
    ::kill(pid, ending);
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ending);
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"sheets"});
}

// SIGXCPU is what `ulimit -t` sends; SIGPIPE comes from kill, a reader never reading a file.
INSTANTIATE_TEST_SUITE_P(Signals, NamedTemporaryFile,
                         testing::Values(Ending{"SIGTERM", SIGTERM}, Ending{"SIGINT", SIGINT},
                                         Ending{"SIGHUP", SIGHUP}, Ending{"SIGPIPE", SIGPIPE},
                                         Ending{"SIGQUIT", SIGQUIT}, Ending{"SIGUSR1", SIGUSR1},
                                         Ending{"SIGUSR2", SIGUSR2}, Ending{"SIGALRM", SIGALRM},
                                         Ending{"SIGXCPU", SIGXCPU}, Ending{"SIGVTALRM", SIGVTALRM},
                                         Ending{"SIGPROF", SIGPROF}, Ending{"SIGABRT", SIGABRT},
                                         Ending{"SIGSEGV", SIGSEGV}, Ending{"SIGRTMIN", 0}),
                         rowName);

}  // namespace
}  // namespace crepomante::cli
