// The X server asked as Qt's libxcb will connect, before Qt does: the socket, the cookie of the
// authority file, the server's first answer, all within a deadline. Then the program itself with
// each display it cannot use (one Italian line, status 1) and with displays that work, a real X
// server (Xvfb) with an authority file of its own.
#include "app/display_check.h"
#include "app/platform_choice.h"
#include "tests/support/file_contents.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace crepomante {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The name is read into a zero-filled buffer with its last byte left out of the size, so the text
// is terminated even when a long name is cut. The tests use it as the address of a local authority
// entry and as the host of a display.
std::string hostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// An authority file's entry, as xauth writes it.
std::string authorityEntry(unsigned family, const std::string& address, const std::string& number,
                           const std::string& cookie)
{
    std::string entry;
    // Numbers in an authority file are 16 bits with the high byte first, whatever the machine's
    // own order: 256 is written as 01 00, and the length 18 as 00 12.
    const auto card16 = [&](std::size_t value) {
        entry += static_cast<char>((value >> 8) & 0xff);
        entry += static_cast<char>(value & 0xff);
    };
    // The length goes first and no terminator follows. An empty text is still a field, written as
    // two zero bytes; this is how an entry says "any display number".
    const auto counted = [&](const std::string& text) {
        card16(text.size());
        entry += text;
    };
    // The order of the fields is fixed, and nothing separates one entry from the next, so a file
    // of two entries is just two results joined. With a four-digit number and the 16-byte cookie
    // an entry takes 48 bytes plus the address, and the cookie's own bytes are the last 16. The
    // first 20 bytes therefore always stop before the cookie.
    card16(family);
    counted(address);
    counted(number);
    counted("MIT-MAGIC-COOKIE-1");
    counted(cookie);
    return entry;
}

// The family decides how the address of an entry is read: for the local family it is the machine's
// host name, while a wild entry fits every address, so the tests leave its address empty.
constexpr unsigned kFamilyLocal = 256;
constexpr unsigned kFamilyWild = 65535;
const std::string kCookie = "0123456789abcdef";  // 16 bytes, as MIT-MAGIC-COOKIE-1's are

// A pretend X server on a TCP port of the loopback address: it never accepts (the kernel still
// completes the connection, so the client waits for an answer), or reads the connection setup
// and answers Success when it carries the cookie it wants (any, when it wants none), Failed
// otherwise.
class PretendServer {
public:
    enum class Manner { Silent, Answers };

    // Display n is served on TCP port 6000 + n, so 4271 becomes port 10271. A `wanted` left out
    // means that any client is accepted, which differs from wanting an empty cookie.
    PretendServer(unsigned display, Manner manner, std::optional<std::string> wanted = {})
        : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
        , wanted_(std::move(wanted))
    {
        // The cases run one after another on the same port. Without this option a connection of
        // the previous case still in TIME_WAIT could make bind fail.
        const int yes = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(6000 + display));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A port already taken leaves this false instead of throwing; the tests must look at
        // listening() before they trust a result.
        listening_ =
            ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(fd_, 8) == 0;
        // The thread starts in the body, once every member it uses has been initialised. A silent
        // server needs no thread, because the kernel completes connections out of the listen
        // queue.
        if (listening_ && manner == Manner::Answers)
            thread_ = std::thread([this] { serve(); });
    }
    ~PretendServer()
    {
        // The order matters: serve() sees the flag after a poll of at most 20 ms, the join waits
        // for it to leave, and only then is the descriptor closed. Closed earlier, its number
        // could be reused while the thread still polls it.
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        ::close(fd_);
    }
    // The object owns a descriptor, and its thread holds `this`, so it can be neither copied nor
    // moved. The tests build it in place with emplace.
    PretendServer(const PretendServer&) = delete;
    PretendServer& operator=(const PretendServer&) = delete;

    bool listening() const { return listening_; }

private:
    // A read on a stream may return fewer bytes than asked, so this goes on until all have come.
    // It gives false on an error or when the client closes early, and true at once for size 0, as
    // with a client that sends no cookie.
    static bool readAll(int fd, char* into, std::size_t size)
    {
        while (size > 0) {
            const ssize_t got = ::read(fd, into, size);
            if (got <= 0)
                return false;
            into += got;
            size -= static_cast<std::size_t>(got);
        }
        return true;
    }

    void serve()
    {
        while (!stop_) {
            // Waiting in short polls instead of a blocking accept lets the loop look at stop_
            // again even when no client ever comes.
            pollfd polled{fd_, POLLIN, 0};
            if (::poll(&polled, 1, 20) <= 0)
                continue;
            const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            // The fixed part of an X connection setup is 12 bytes: the byte order first, the
            // length of the authorization name at 6 and that of its data at 8. Only 'l', low byte
            // first, is understood here; a client that sends anything else is answered Failed.
            unsigned char head[12] = {};
            bool accepted = false;
            if (readAll(client, reinterpret_cast<char*>(head), sizeof head) && head[0] == 'l') {
                const std::size_t nameLength = head[6] | (head[7] << 8);
                const std::size_t dataLength = head[8] | (head[9] << 8);
                // Both texts travel padded to a multiple of four, and the padding has to be read
                // as well: a name of 18 bytes takes 20 on the wire, a cookie of 16 takes 16, an
                // absent one takes 0.
                std::string name((nameLength + 3) / 4 * 4, '\0');
                std::string data((dataLength + 3) / 4 * 4, '\0');
                if (readAll(client, name.data(), name.size()) &&
                    readAll(client, data.data(), data.size())) {
                    // The padding is dropped before the comparison, which is on the cookie's own
                    // bytes. The authorization name is read only to get past it.
                    data.resize(dataLength);
                    accepted = !wanted_ || data == *wanted_;
                }
            }
            // The first byte is the verdict, 1 for Success and 0 for Failed. Bytes 2 and 3 hold
            // protocol version 11, low byte first, and the zero length at the end says that
            // nothing follows.
            const char answer[8] = {static_cast<char>(accepted ? 1 : 0), 0, 11, 0, 0, 0, 0, 0};
            [[maybe_unused]] const ssize_t written = ::write(client, answer, sizeof answer);
            ::close(client);
        }
    }

    int fd_;
    std::optional<std::string> wanted_;
    bool listening_ = false;
    // Atomic because the destructor sets it on one thread while serve() reads it on another.
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// XAUTHORITY set to a file of the test's own while a case runs.
class AuthorityFile {
public:
    explicit AuthorityFile(const std::string& contents)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before XAUTHORITY points to it.
        std::ofstream(path_, std::ios::binary) << contents;
        // The old value is copied, since the pointer from getenv may no longer hold after setenv.
        const char* before = std::getenv("XAUTHORITY");
        if (before)
            before_ = before;
        ::setenv("XAUTHORITY", path_.c_str(), 1);
    }
    ~AuthorityFile()
    {
        // A variable that was not set is removed again, not left empty, so the cases that follow
        // see the environment as it was.
        if (before_)
            ::setenv("XAUTHORITY", before_->c_str(), 1);
        else
            ::unsetenv("XAUTHORITY");
        fs::remove(path_);
    }
    AuthorityFile(const AuthorityFile&) = delete;
    AuthorityFile& operator=(const AuthorityFile&) = delete;

    const fs::path& path() const { return path_; }

private:
    // The process id keeps test programs running side by side from writing each other's file.
    fs::path path_ = fs::temp_directory_path() / ("crepomante-xauth-" + std::to_string(::getpid()));
    std::optional<std::string> before_;
};

// One row of the table below. When `listens` is false no server is made, and `manner` and `wanted`
// have no effect.
struct ServerCase {
    std::string name;
    std::string display;
    bool listens;  // a pretend server on the display's port
    PretendServer::Manner manner;
    std::optional<std::string> wanted;  // the cookie the server wants, if any
    std::string authority;              // the authority file's contents
    bool accepts;
};

// GoogleTest finds this by its name and argument type and prints the row's name in its messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const ServerCase& row, std::ostream* os)
{
    *os << row.name;
}

class PretendX : public ::testing::TestWithParam<ServerCase> {};

constexpr unsigned kPretendDisplay = 4271;

TEST_P(PretendX, IsTakenOnlyWhenItAnswersSuccessWithinTheDeadline)
{
    const ServerCase& c = GetParam();
    // Optional because some rows want no server at all. It is made before the display is asked, so
    // a connection cannot come before the port is open.
    std::optional<PretendServer> server;
    if (c.listens) {
        server.emplace(kPretendDisplay, c.manner, c.wanted);
        ASSERT_TRUE(server->listening());
    }
    const AuthorityFile authority(c.authority);
    // The short deadline keeps the silent row quick: the connection succeeds, no answer comes, and
    // the call has to give up by itself.
    EXPECT_EQ(xServerAccepts(c.display, 300ms), c.accepts);
}

const std::string kTcp = "localhost:" + std::to_string(kPretendDisplay);
const std::string kLoopback = "127.0.0.1:" + std::to_string(kPretendDisplay);
// Authority entries carry the display number as decimal text, "4271", and not the TCP port made
// from it.
const std::string kNumber = std::to_string(kPretendDisplay);
using Manner = PretendServer::Manner;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Servers, PretendX, ::testing::Values(
    ServerCase{"nothing_listens", kTcp, false, Manner::Answers, {}, "", false},
    ServerCase{"accepts_and_never_answers", kLoopback, true, Manner::Silent, {}, "", false},
    ServerCase{"answers_success", kTcp, true, Manner::Answers, {}, "", true},
    ServerCase{"with_a_screen_number", kTcp + ".0", true, Manner::Answers, {}, "", true},
    ServerCase{"tcp_protocol_named", "tcp/" + kTcp, true, Manner::Answers, {}, "", true},
    ServerCase{"refuses_a_client_without_the_cookie", kTcp, true, Manner::Answers, kCookie, "",
               false},
    ServerCase{"takes_the_cookie_of_this_machine_for_the_loopback", kLoopback, true,
               Manner::Answers, kCookie, authorityEntry(kFamilyLocal, hostName(), kNumber, kCookie),
               true},
    ServerCase{"takes_a_cookie_for_any_display_number", kTcp, true, Manner::Answers, kCookie,
               authorityEntry(kFamilyLocal, hostName(), "", kCookie), true},
    ServerCase{"takes_a_wild_cookie", kTcp, true, Manner::Answers, kCookie,
               authorityEntry(kFamilyWild, "", kNumber, kCookie), true},
    ServerCase{"another_displays_cookie_is_not_sent", kTcp, true, Manner::Answers, kCookie,
               authorityEntry(kFamilyLocal, hostName(), "9", kCookie), false},
    ServerCase{"another_machines_cookie_is_not_sent", kTcp, true, Manner::Answers, kCookie,
               authorityEntry(kFamilyLocal, "elsewhere", kNumber, kCookie), false},
    ServerCase{"the_first_matching_cookie_is_sent", kTcp, true, Manner::Answers, kCookie,
               authorityEntry(kFamilyLocal, hostName(), kNumber, kCookie) +
               authorityEntry(kFamilyLocal, hostName(), kNumber, "fedcba9876543210"), true},
    ServerCase{"a_cut_authority_file_sends_nothing", kTcp, true, Manner::Answers, kCookie,
               authorityEntry(kFamilyLocal, hostName(), kNumber, kCookie).substr(0, 20), false},
    ServerCase{"no_number", "localhost:", true, Manner::Answers, {}, "", false},
    ServerCase{"an_unknown_protocol", "decnet/" + kTcp, true, Manner::Answers, {}, "", false}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(WaylandSocket, IsUsableOnlyAsTheNumberOfAnOpenSocket)
{
    int pair[2];
    // A socket pair gives two open, connected sockets without a Wayland compositor.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    EXPECT_TRUE(waylandSocketUsable(std::to_string(pair[0])));
    // The whole text must be a number. A conversion that stops at the first foreign character
    // would take this one for the open socket.
    EXPECT_FALSE(waylandSocketUsable(std::to_string(pair[0]) + "x"));
    EXPECT_FALSE(waylandSocketUsable(""));
    EXPECT_FALSE(waylandSocketUsable("abc"));
    EXPECT_FALSE(waylandSocketUsable("-1"));
    EXPECT_FALSE(waylandSocketUsable("0")) << "standard input is no socket here";
    ::close(pair[0]);
    ::close(pair[1]);
    // The text is the same one accepted above; only the descriptor's state has changed, so the
    // answer has to come from the system and not from the form of the number.
    EXPECT_FALSE(waylandSocketUsable(std::to_string(pair[0]))) << "closed";
}

// A real X server with an authority file of its own, listening on its local socket and on TCP.
class Xvfb {
public:
    Xvfb(unsigned display, const fs::path& authority)
    {
        // Without the program, pid_ stays -1 and running() false. Tests that need the server then
        // fail on their own assertion, and the others still run.
        if (::access("/usr/bin/Xvfb", X_OK) != 0)
            return;
        // An X server of today leaves TCP closed unless told otherwise, and the tests reach this
        // one both as ":4272" and as "localhost:4272".
        std::vector<std::string> words = {"/usr/bin/Xvfb", ":" + std::to_string(display),
                                          "-auth",         authority.string(),
                                          "-listen",       "tcp",
                                          "-screen",       "0",
                                          "640x480x24"};
        // argv holds pointers into the strings of `words`, so `words` must stay alive and
        // unchanged until the spawn. The extra place is for the null pointer that ends the list.
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // posix_spawn returns the error instead of setting errno, and after a failure the pid it
        // leaves is not to be relied on, hence the reset to -1.
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The server needs a moment before its sockets are open, so it is asked every 20 ms for up
        // to 15 seconds. This process's XAUTHORITY does not point to the server's file, so the
        // wait is for an answer and not for acceptance.
        const auto giveUp = std::chrono::steady_clock::now() + 15s;
        while (pid_ > 0 && !xServerAnswers(":" + std::to_string(display)) &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(20ms);
        // Asked once more, because the loop also ends when the time is up.
        running_ = pid_ > 0 && xServerAnswers(":" + std::to_string(display));
    }
    ~Xvfb()
    {
        // The guard matters, as kill with -1 would signal every process the user may signal.
        // Waiting for the end reaps the child and frees the display number, which the next test's
        // server uses again.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    bool running() const { return running_; }

private:
    pid_t pid_ = -1;
    bool running_ = false;
};

// The three displays differ from each other and from kPretendDisplay, so the real server, the
// silent one and the port where nothing listens never meet. They stand for TCP ports 10272 to
// 10274.
constexpr unsigned kXvfbDisplay = 4272;
constexpr unsigned kNothingDisplay = 4273;
constexpr unsigned kSilentDisplay = 4274;

struct ProgramRun {
    // Stays -1 when the shell that runs the command could not be started or was itself ended by a
    // signal.
    int status = -1;  // exit status; 128 + the signal that ended it
    std::string err;
};

// The program under env(1)'s arguments, ended by timeout(1) after `seconds` (status 124).
ProgramRun startProgram(const std::string& environment, int seconds = 20)
{
    const fs::path err =
        fs::temp_directory_path() / ("crepomante-display-err-" + std::to_string(::getpid()));
    // `environment` is pasted in as shell text, so a caller can quote values or use $(...), and
    // must quote what the shell would split. env removes the inherited variables first and then
    // applies the assignments, so a case can still set one of those named after -u.
    const std::string command =
        "env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE " +
        environment + " timeout " + std::to_string(seconds) +
        " '" CREPOMANTE_PROGRAM_PATH "' >/dev/null 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.err = contentsOf(err);
    fs::remove(err);
    if (WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

class DisplayPrograms : public ::testing::Test {
protected:
    // Runs before each test, so each has a server of its own. The cookie file is written first,
    // because the server is given its path at start.
    void SetUp() override
    {
        std::ofstream(cookies_, std::ios::binary)
            << authorityEntry(kFamilyLocal, hostName(), std::to_string(kXvfbDisplay), kCookie);
        xvfb_.emplace(kXvfbDisplay, cookies_);
    }
    void TearDown() override
    {
        // The server is ended and waited for before its authority file goes away.
        xvfb_.reset();
        fs::remove(cookies_);
    }

    const fs::path cookies_ =
        fs::temp_directory_path() / ("crepomante-xvfb-auth-" + std::to_string(::getpid()));
    std::optional<Xvfb> xvfb_;
};

// The tests compare the whole of standard error with this text, newline included, so one more line
// from Qt is enough to fail them.
std::string refused(const std::string& display)
{
    return "crepomante: impossibile aprire il display \"" + display + "\".\n";
}

// Each in one line of its own, with status 1 and nothing of Qt's: no English, no core dump.
TEST_F(DisplayPrograms, EveryDisplayThatCannotBeUsedIsToldInItalian)
{
    const std::string nothing = std::to_string(kNothingDisplay);
    // In the last case the shell's printf turns \033 into a real escape byte, and the expected
    // line has the four characters \x1B in its place, so that a value from the environment cannot
    // drive the terminal.
    const struct {
        std::string environment;
        std::string line;
    } cases[] = {
        {"DISPLAY=localhost:" + nothing, refused("localhost:" + nothing)},
        {"DISPLAY=127.0.0.1:" + nothing, refused("127.0.0.1:" + nothing)},
        {"DISPLAY=" + hostName() + ":" + nothing, refused(hostName() + ":" + nothing)},
        {"QT_QPA_PLATFORM=wayland WAYLAND_SOCKET=7",
         "crepomante: impossibile aprire il display: WAYLAND_SOCKET \"7\" non è una connessione "
         "aperta.\n"},
        {"QT_QPA_PLATFORM=wayland WAYLAND_SOCKET=\"$(printf '\\033[2J')\"",
         "crepomante: impossibile aprire il display: WAYLAND_SOCKET \"\\x1B[2J\" non è una "
         "connessione aperta.\n"},
    };
    for (const auto& c : cases) {
        // A program that hung instead of refusing would be ended after 20 seconds and show status
        // 124, not 1.
        const ProgramRun run = startProgram(c.environment);
        EXPECT_EQ(run.status, 1) << c.environment;
        EXPECT_EQ(run.err, c.line) << c.environment;
    }
}

TEST_F(DisplayPrograms, AServerThatRefusesTheProgramIsToldInItalian)
{
    ASSERT_TRUE(xvfb_->running()) << "Xvfb did not start";
    // The first form goes through the server's local socket, the second through TCP. With no
    // authority file to read, the program has no cookie to offer on either.
    for (const std::string& display :
         {":" + std::to_string(kXvfbDisplay), "localhost:" + std::to_string(kXvfbDisplay)}) {
        const ProgramRun run = startProgram("XAUTHORITY=/nonexistent DISPLAY=" + display);
        EXPECT_EQ(run.status, 1) << display;
        EXPECT_EQ(run.err, refused(display));
    }
}

TEST_F(DisplayPrograms, AServerThatNeverAnswersIsToldAfterTheDeadline)
{
    // The server lives in this process, which is blocked while the program runs; the kernel alone
    // completes the connection.
    const PretendServer silent(kSilentDisplay, PretendServer::Manner::Silent);
    ASSERT_TRUE(silent.listening());
    const std::string display = "127.0.0.1:" + std::to_string(kSilentDisplay);
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun run = startProgram("DISPLAY=" + display);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, refused(display));
    // The lower bound shows that the program did wait and was not refused at once. It is a second
    // below the deadline to leave room for timing, and the 20 seconds of startProgram bound the
    // wait from above.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 4s) << "the deadline is five seconds";
}

// A display that takes the program starts it as before, over TCP too (as ssh forwards X on
// localhost:10): the program is still running when timeout ends it.
TEST_F(DisplayPrograms, AServerThatTakesTheProgramStartsIt)
{
    ASSERT_TRUE(xvfb_->running()) << "Xvfb did not start";
    for (const std::string& display :
         {":" + std::to_string(kXvfbDisplay), "localhost:" + std::to_string(kXvfbDisplay)}) {
        // Success here means being stopped by timeout, so the limit is cut to 3 seconds for each
        // display.
        const ProgramRun run =
            startProgram("XAUTHORITY='" + cookies_.string() + "' DISPLAY=" + display +
                             " XDG_RUNTIME_DIR=/tmp QT_LOGGING_RULES='*=false'",
                         3);
        EXPECT_EQ(run.status, 124) << display << ": " << run.err;
        // Other text on standard error is allowed here; only a refusal is not.
        EXPECT_EQ(run.err.find("impossibile"), std::string::npos) << run.err;
    }
}

// Started with descriptors 0 to 2 closed, the program opens them on /dev/null before anything
// else, so that neither the display's connection nor any file of its own takes one of them and
// gets what Qt writes on standard error.
TEST_F(DisplayPrograms, ClosedStandardDescriptorsAreOpenedOnTheNullDevice)
{
    ASSERT_TRUE(xvfb_->running()) << "Xvfb did not start";
    // The program is spawned directly, because the shell command of startProgram opens descriptors
    // 1 and 2 itself. env replaces itself with the program and keeps the process id, so /proc
    // shows the program's own descriptors under `pid`.
    std::vector<std::string> words = {"/usr/bin/env",
                                      "-u",
                                      "QT_QPA_PLATFORM",
                                      "-u",
                                      "WAYLAND_DISPLAY",
                                      "XAUTHORITY=" + cookies_.string(),
                                      "DISPLAY=:" + std::to_string(kXvfbDisplay),
                                      "XDG_RUNTIME_DIR=/tmp",
                                      CREPOMANTE_PROGRAM_PATH};
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These closes happen in the child only; the test keeps its own standard descriptors.
    for (int fd = 0; fd < 3; ++fd)
        posix_spawn_file_actions_addclose(&actions, fd);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    // Once the main menu is up, the program holds its connection and whatever else it opens.
    const auto opened = [&](int fd) {
        // With an error code, a closed descriptor or a process that has ended gives an empty text
        // instead of an exception.
        std::error_code error;
        return fs::read_symlink("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), error)
            .string();
    };
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    // New descriptors take the lowest free number, so once 0 to 2 are held, 3 is the next to
    // appear.
    while (opened(3).empty() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(20ms);
    // Descriptor 3 may appear early in the start, so the program gets another second to open the
    // rest before the first three are looked at.
    std::this_thread::sleep_for(1s);
    for (int fd = 0; fd < 3; ++fd)
        EXPECT_EQ(opened(fd), "/dev/null") << "descriptor " << fd;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace
}  // namespace crepomante
