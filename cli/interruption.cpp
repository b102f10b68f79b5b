#include "cli/interruption.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace crepomante::cli::interruption {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What the handler reads. A flag is set only once its buffer is whole, and cleared before the
// buffer changes.
char temporaryPath[PATH_MAX + 1];
volatile sig_atomic_t temporarySet = 0;
volatile sig_atomic_t progressWidth = 0;

// A progress line is far shorter than this; a wider one is wiped as far as this reaches.
constexpr char kBlanks[] = "                                                                ";

void writeQuietly(const char* bytes, std::size_t size)
{
    // The terminal may be gone (SIGHUP): whatever write says, the roller ends next.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, bytes, size);
}

void endBySignal(int signal)
{
    if (temporarySet)
        ::unlink(temporaryPath);
    if (const auto width = static_cast<std::size_t>(progressWidth); width > 0) {
        writeQuietly("\r", 1);
        writeQuietly(kBlanks, std::min(width, sizeof kBlanks - 1));
        writeQuietly("\r", 1);
    }
    // The signal is held while its handler runs: raised now, it ends the roller with its
    // default action as soon as the handler returns.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void handle(int signal)
{
    struct sigaction action {};
    action.sa_handler = endBySignal;
    sigemptyset(&action.sa_mask);
    for (const int other : kEndingSignals)
        sigaddset(&action.sa_mask, other);
    sigaddset(&action.sa_mask, SIGPIPE);
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

void install()
{
    for (const int signal : kEndingSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        handle(signal);
    }
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
}

void setTemporaryFile(const char* path)
{
    temporarySet = 0;
    const std::size_t length = std::min(std::strlen(path), sizeof temporaryPath - 1);
    std::memcpy(temporaryPath, path, length);
    temporaryPath[length] = '\0';
    temporarySet = 1;
    handle(SIGPIPE);
}

void clearTemporaryFile()
{
    temporarySet = 0;
    ::signal(SIGPIPE, SIG_IGN);
}

void setProgressWidth(std::size_t width)
{
    progressWidth = static_cast<sig_atomic_t>(width);
}

SignalsHeld::SignalsHeld()
{
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kEndingSignals)
        sigaddset(&held, signal);
    sigaddset(&held, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &held, &saved_);
}

SignalsHeld::~SignalsHeld()
{
    ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

}  // namespace crepomante::cli::interruption
