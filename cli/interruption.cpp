#include "cli/interruption.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace crepomante::cli::interruption {
namespace {

// Handled for the whole run: they may come while the progress line shows.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The other signals whose default action ends the roller, handled only while a named temporary
// file exists, so that none of them leaves it behind (SIGQUIT, a timer's SIGALRM, `ulimit -t`'s
// SIGXCPU, kill -USR1...). Real-time signals, which end a process too, are added at run time.
constexpr int kOtherEndingSignals[] = {SIGQUIT,   SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU,
                                       SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};
// The faults among them come from the roller's own instructions, never held back; a sanitizer
// build has its own handlers for them, given back once the file is gone.
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGSYS, SIGABRT};

constexpr int kMostSignals = 65;

// What the handler reads. A flag is set only once its buffer is whole, and cleared before the
// buffer changes.
char temporaryName[NAME_MAX + 1];
volatile sig_atomic_t temporaryFolder = -1;
volatile sig_atomic_t temporarySet = 0;
volatile sig_atomic_t progressWidth = 0;

// Which signals were ignored when the roller started; those stay so.
bool ignoredAtStart[kMostSignals] = {};
bool installed[kMostSignals] = {};
struct sigaction before[kMostSignals] = {};

// A progress line is far shorter than this; a wider one is wiped as far as this reaches.
constexpr char kBlanks[] = "                                                                ";

void writeQuietly(const char* bytes, std::size_t size)
{
    // The terminal may be gone (SIGHUP): whatever write says, the roller ends next.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, bytes, size);
}

void tidy()
{
    if (temporarySet)
        ::unlinkat(temporaryFolder, temporaryName, 0);
    if (const auto width = static_cast<std::size_t>(progressWidth); width > 0) {
        writeQuietly("\r", 1);
        writeQuietly(kBlanks, std::min(width, sizeof kBlanks - 1));
        writeQuietly("\r", 1);
    }
}

void endBySignal(int signal)
{
    tidy();
    // The signal is held while its handler runs: raised now, it ends the roller with its
    // default action as soon as the handler returns.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Every signal the handler may run for, asynchronous ones only.
template <typename Each>
void forEachHeldSignal(Each&& each)
{
    for (const int signal : kEndingSignals)
        each(signal);
    each(SIGPIPE);
    for (const int signal : kOtherEndingSignals)
        each(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX && signal < kMostSignals; ++signal)
        each(signal);
}

void installHandler(int signal)
{
    if (signal <= 0 || signal >= kMostSignals || ignoredAtStart[signal])
        return;
    struct sigaction action {};
    action.sa_handler = endBySignal;
    sigemptyset(&action.sa_mask);
    forEachHeldSignal([&](int other) { sigaddset(&action.sa_mask, other); });
    if (!installed[signal] && ::sigaction(signal, &action, &before[signal]) == 0)
        installed[signal] = true;
}

// Gives the signal back the action it had before installHandler.
void restoreAction(int signal)
{
    if (signal <= 0 || signal >= kMostSignals || !installed[signal])
        return;
    ::sigaction(signal, &before[signal], nullptr);
    installed[signal] = false;
}

template <typename Each>
void forEachNamedFileSignal(Each&& each)
{
    for (const int signal : kOtherEndingSignals)
        each(signal);
    for (const int signal : kFaultSignals)
        each(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX && signal < kMostSignals; ++signal)
        each(signal);
}

}  // namespace

void install()
{
    for (int signal = 1; signal < kMostSignals; ++signal) {
        struct sigaction now {};
        ignoredAtStart[signal] =
            ::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
    }
    for (const int signal : kEndingSignals)
        installHandler(signal);
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
}

void setTemporaryFile(int folderFd, const char* name)
{
    temporarySet = 0;
    if (name) {
        const std::size_t length = std::min(std::strlen(name), sizeof temporaryName - 1);
        std::memcpy(temporaryName, name, length);
        temporaryName[length] = '\0';
        temporaryFolder = folderFd;
        temporarySet = 1;
        forEachNamedFileSignal(installHandler);
    }
    // SIGPIPE was ignored by install(): the handler replaces that, unless the roller was started
    // with it ignored.
    installHandler(SIGPIPE);
}

void clearTemporaryFile()
{
    temporarySet = 0;
    forEachNamedFileSignal(restoreAction);
    restoreAction(SIGPIPE);
}

void setProgressWidth(std::size_t width)
{
    progressWidth = static_cast<sig_atomic_t>(width);
}

void endNow(int status, std::string_view message)
{
    // No signal may tidy it again halfway, nor end the roller otherwise meanwhile.
    sigset_t all;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, nullptr);
    tidy();
    writeQuietly(message.data(), message.size());
    ::_exit(status);
}

SignalsHeld::SignalsHeld()
{
    sigset_t held;
    sigemptyset(&held);
    forEachHeldSignal([&](int signal) { sigaddset(&held, signal); });
    ::pthread_sigmask(SIG_BLOCK, &held, &saved_);
}

SignalsHeld::~SignalsHeld()
{
    ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

}  // namespace crepomante::cli::interruption
