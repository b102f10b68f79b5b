#include "tests/cli/roller_process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace crepomante::cli::test {
namespace {

using Clock = std::chrono::steady_clock;

// Owns one descriptor and closes it on destruction; -1 means none. Copying is forbidden because
// two owners would close the same number twice, the second time perhaps hitting a file opened
// since.
struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int value)
        : fd(value)
    {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    void reset()
    {
        if (fd >= 0)
            ::close(fd);
        // Forgetting the number makes a second reset, or the destructor after an early reset, do
        // nothing.
        fd = -1;
    }
};

// Close-on-exec, so that the roller holds no copy of the ends that stay with the test.
void makePipe(Fd& readEnd, Fd& writeEnd)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2 failed");
    // The numbers are stored directly, without closing what was there, so both arguments must come
    // in empty.
    readEnd.fd = fds[0];
    writeEnd.fd = fds[1];
}

// The command as exec takes it: pointers into command, which must outlive them, then a null.
std::vector<char*> argvOf(std::vector<std::string>& command)
{
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return argv;
}

pid_t spawnRoller(const std::vector<std::string>& arguments, int outFd, int errFd,
                  const char* inputPath = "/dev/null", const LocaleVariables& locale = {})
{
    std::vector<std::string> command = rollerCommand(arguments);
    std::vector<char*> argv = argvOf(command);
    std::vector<char*> environment = environmentWith(locale);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath, O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    pid_t pid = 0;
    const int failed =
        posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + command[0]);
    return pid;
}

// Reads the given pipes into their strings until each reaches its end, the deadline passes, or
// (stopAtLineEnd) the first of them holds a line end. False when the deadline passed.
bool drain(std::vector<std::pair<int, std::string*>> pipes, Clock::time_point deadline,
           bool stopAtLineEnd)
{
    while (!pipes.empty()) {
        // The time left is worked out anew on each turn, so a roller that keeps printing cannot
        // push the deadline back. Fractions are cut off: 0.7 ms left counts as 0, and the deadline
        // has passed.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        // Rebuilt each turn because ended pipes are erased, so that index i means the same pipe in
        // both lists.
        std::vector<pollfd> polled;
        polled.reserve(pipes.size());
        for (const auto& [fd, text] : pipes)
            polled.push_back({fd, POLLIN, 0});
        // An interrupted poll is tried again under the same deadline. A timeout returns 0 with no
        // events set, and the next turn then finds the time used up.
        if (::poll(polled.data(), polled.size(), static_cast<int>(left.count())) < 0)
            continue;
        // Going backwards keeps the two lists aligned while erasing: removing entry 1 leaves entry
        // 0 where it was, whereas removing 0 first would shift 1 into its place.
        for (std::size_t i = polled.size(); i-- > 0;) {
            // Any event counts, not just readable data: a hang-up without data is reported too,
            // and the read below then returns the end.
            if (!polled[i].revents)
                continue;
            char chunk[65536];
            const ssize_t got = ::read(polled[i].fd, chunk, sizeof chunk);
            if (got <= 0) {
                pipes.erase(pipes.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            std::string& text = *pipes[i].second;
            text.append(chunk, static_cast<std::size_t>(got));
            if (stopAtLineEnd && i == 0 && text.find('\n') != std::string::npos) {
                // A chunk may hold many lines. What follows the first line end is dropped, so
                // "a\nb\nc" leaves "a\n".
                text.resize(text.find('\n') + 1);
                return true;
            }
        }
    }
    return true;
}

void reap(pid_t pid, bool killFirst, RollerRun& run)
{
    // The kill has to come before the wait, which has no time limit and would otherwise block on a
    // hung roller.
    if (killFirst)
        ::kill(pid, SIGKILL);
    int status = 0;
    // A signal arriving in the test can interrupt the wait, which is then repeated; otherwise
    // status would be read before it was set.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (killFirst)
        return;  // exitStatus stays -1: the hang guard ended it
    // Just one of the two fields is filled, so a caller can tell a roller that exited from one
    // that a signal ended.
    if (WIFEXITED(status))
        run.exitStatus = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
}

}  // namespace

// The test's environment without its locale variables, and with the given ones: pointers into
// environ and into locale, which must outlive them, then a null.
std::vector<char*> environmentWith(const LocaleVariables& locale)
{
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        const bool isLocale =
            std::ranges::any_of(std::initializer_list<std::string_view>{"LC_ALL=", "LC_MESSAGES=",
                                                                        "LANG=", "LANGUAGE="},
                                [&](std::string_view name) { return text.starts_with(name); });
        if (!isLocale)
            environment.push_back(*variable);
    }
    for (const std::string& variable : locale)
        environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    return environment;
}

std::vector<std::string> rollerCommand(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command{CREPOMANTE_ROLL_PATH};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

namespace {

// A roller started with both of its outputs on pipes whose reading ends the test keeps.
struct PipedRoller {
    pid_t pid = -1;
    Fd out;
    Fd err;
};

// What a started roller writes on both outputs until it ends, and how it ends: killed after
// guardSeconds.
RollerRun runOf(PipedRoller& roller, int guardSeconds = 120)
{
    RollerRun run;
    const auto deadline = Clock::now() + std::chrono::seconds(guardSeconds);
    const bool ended =
        drain({{roller.out.fd, &run.out}, {roller.err.fd, &run.err}}, deadline, false);
    reap(roller.pid, !ended, run);
    return run;
}

void startPiped(PipedRoller& roller, const std::vector<std::string>& arguments,
                const char* inputPath = "/dev/null", const LocaleVariables& locale = {})
{
    Fd outWrite, errWrite;
    makePipe(roller.out, outWrite);
    makePipe(roller.err, errWrite);
    roller.pid = spawnRoller(arguments, outWrite.fd, errWrite.fd, inputPath, locale);
}

}  // namespace

RollerRun runRoller(const std::vector<std::string>& arguments, int guardSeconds)
{
    return runRollerReading("/dev/null", arguments, guardSeconds);
}

RollerRun runRollerInLocale(const LocaleVariables& locale,
                            const std::vector<std::string>& arguments)
{
    PipedRoller roller;
    startPiped(roller, arguments, "/dev/null", locale);
    return runOf(roller);
}

RollerRun runRollerReading(const char* inputPath, const std::vector<std::string>& arguments,
                           int guardSeconds)
{
    PipedRoller roller;
    startPiped(roller, arguments, inputPath);
    return runOf(roller, guardSeconds);
}

RollerRun runRollerWithFileLimit(const std::vector<std::string>& arguments, long bytes)
{
    // The roller inherits the limit from the test, which lowers its own soft limit only while
    // it starts the roller and writes nothing meanwhile.
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit limited = before;
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limited);
    PipedRoller roller;
    try {
        startPiped(roller, arguments);
    } catch (...) {
        ::setrlimit(RLIMIT_FSIZE, &before);
        throw;
    }
    ::setrlimit(RLIMIT_FSIZE, &before);

    return runOf(roller);
}

RollerRun runRollerWithLimit(const std::vector<std::string>& arguments, int resource, long value)
{
    std::vector<std::string> command = rollerCommand(arguments);
    std::vector<char*> argv = argvOf(command);
    std::vector<char*> environment = environmentWith({});
    PipedRoller roller;
    Fd outWrite, errWrite;
    makePipe(roller.out, outWrite);
    makePipe(roller.err, errWrite);
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);

    // Between fork and exec only calls that are safe there: what they need was made before.
    roller.pid = ::fork();
    if (roller.pid == 0) {
        ::dup2(input, STDIN_FILENO);
        ::dup2(outWrite.fd, STDOUT_FILENO);
        ::dup2(errWrite.fd, STDERR_FILENO);
        // Whatever the test was started with, the roller starts with the standard three alone.
        ::close_range(STDERR_FILENO + 1, ~0U, 0);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit limit{static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
        if (::setrlimit(static_cast<__rlimit_resource_t>(resource), &limit) != 0)
            ::_exit(126);
        ::execve(argv[0], argv.data(), environment.data());
        ::_exit(127);
    }
    ::close(input);
    if (roller.pid < 0)
        throw std::runtime_error("fork failed");
    outWrite.reset();
    errWrite.reset();

    return runOf(roller);
}

// Returns without waiting and discards both outputs. The caller must pass the process id to
// endRoller, or the ended child stays behind as a zombie.
int startRoller(const std::vector<std::string>& arguments)
{
    Fd quiet(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    return spawnRoller(arguments, quiet.fd, quiet.fd);
}

// A signal of 0 sends nothing and simply waits. There is no deadline here, so the call lasts as
// long as the roller does, and the text fields are not filled.
RollerRun endRoller(int pid, int signal)
{
    if (signal != 0)
        ::kill(pid, signal);
    RollerRun run;
    reap(pid, false, run);
    return run;
}

RollerRun runRollerInto(const char* path, const std::vector<std::string>& arguments)
{
    // Nothing is created or truncated: the path must already exist, as a device does.
    Fd out(::open(path, O_WRONLY | O_CLOEXEC));
    if (out.fd < 0)
        throw std::runtime_error(std::string("cannot open ") + path);
    Fd errRead, errWrite;
    makePipe(errRead, errWrite);
    const pid_t pid = spawnRoller(arguments, out.fd, errWrite.fd);
    // Closed before draining, as the test's own copy would keep the pipe from ending until the
    // deadline.
    errWrite.reset();

    RollerRun run;
    const bool ended =
        drain({{errRead.fd, &run.err}}, Clock::now() + std::chrono::seconds(120), false);
    reap(pid, !ended, run);
    return run;
}

RollerRun runRollerUntilFirstLine(const std::vector<std::string>& arguments, int guardSeconds)
{
    PipedRoller roller;
    startPiped(roller, arguments);

    RollerRun run;
    // One deadline covers both stages, the wait for the first line and the wait for the end.
    const auto deadline = Clock::now() + std::chrono::seconds(guardSeconds);
    bool ended = drain({{roller.out.fd, &run.out}}, deadline, true);
    roller.out.reset();  // as `| head -1` does once it has its line
    // The roller's end closes its standard error, so the end of that pipe is the end of the run.
    ended = ended && drain({{roller.err.fd, &run.err}}, deadline, false);
    reap(roller.pid, !ended, run);
    return run;
}

RollerRun runRollerForAWhile(const std::vector<std::string>& arguments, double seconds,
                             bool errorOnTerminal, int endingSignal)
{
    Fd outRead, outWrite, errRead, errWrite;
    makePipe(outRead, outWrite);
    if (errorOnTerminal) {
        // The test keeps the controlling side and reads from it; the roller gets the other as its
        // standard error. It must be granted and unlocked before the other side can be opened, and
        // O_NOCTTY stops it from becoming the test's controlling terminal.
        errRead.fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (errRead.fd < 0 || ::grantpt(errRead.fd) != 0 || ::unlockpt(errRead.fd) != 0)
            throw std::runtime_error("no pseudo-terminal");
        errWrite.fd = ::open(::ptsname(errRead.fd), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (errWrite.fd < 0)
            throw std::runtime_error("cannot open the pseudo-terminal");
        // In its usual mode a terminal turns "\n" into "\r\n" on output, which would upset tests
        // that look for the roller's own "\r".
        termios mode{};
        ::tcgetattr(errWrite.fd, &mode);
        ::cfmakeraw(&mode);  // the bytes as the roller wrote them
        ::tcsetattr(errWrite.fd, TCSANOW, &mode);
    } else {
        makePipe(errRead, errWrite);
    }
    const pid_t pid = spawnRoller(arguments, outWrite.fd, errWrite.fd);
    outWrite.reset();
    errWrite.reset();

    RollerRun run;
    const auto readingEnds = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(seconds));
    bool outOpen = true;
    while (outOpen && Clock::now() < readingEnds) {
        pollfd polled[2] = {{outRead.fd, POLLIN, 0}, {errRead.fd, POLLIN, 0}};
        // Waiting at most 50 ms at a time lets the loop notice that the reading time is over even
        // when the roller prints nothing.
        if (::poll(polled, 2, 50) <= 0)
            continue;
        char chunk[65536];
        // Standard output has to be read even though it is not kept, or the full pipe would stall
        // the roller before its time is up.
        if (polled[0].revents)
            outOpen = ::read(outRead.fd, chunk, sizeof chunk) > 0;  // read and dropped
        if (polled[1].revents) {
            const ssize_t got = ::read(errRead.fd, chunk, sizeof chunk);
            if (got > 0)
                run.err.append(chunk, static_cast<std::size_t>(got));
        }
    }
    // The signal goes out while the output pipe is still open; closing the pipe first could end
    // the roller for that reason instead.
    if (endingSignal != 0)
        ::kill(pid, endingSignal);
    // Without a signal this is what ends a long run: the next write finds no reader. It must
    // precede the drain, or a roller blocked on a full pipe would hold it until the deadline.
    outRead.reset();
    // A terminal's reading end reports EIO, not an end of file, once the roller has closed it:
    // drain takes either as the end.
    const bool ended =
        drain({{errRead.fd, &run.err}}, Clock::now() + std::chrono::seconds(60), false);
    reap(pid, !ended, run);
    return run;
}

// A final line end closes the last line and opens no new one: "a\n" gives one line, "a\n\nb" gives
// "a", "" and "b", and empty text gives none. A last line without its end still counts.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace crepomante::cli::test
