#pragma once

#include <csignal>
#include <cstddef>
#include <string_view>

namespace crepomante::cli {

// What the roller tidies when a signal ends it (SIGINT, SIGTERM, SIGHUP; SIGPIPE too while an
// output file is being written; and, while a named temporary file exists, every other signal
// whose default action ends a process): it wipes the progress line, if one is showing, and
// removes the output's temporary file, if there is one, then ends as the signal would have ended
// it, with the signal's default action, so that its parent sees the signal (status 128 + its
// number).
//
// The handler does only that, with async-signal-safe calls (unlinkat, write, signal, raise) on
// what was set aside for it beforehand: a folder's descriptor, a name in a static buffer and the
// width of the line. Catching the signal in a flag and tidying in the main loop instead would
// leave the roller deaf while one write to a slow device or a full pipe blocks, and the run's
// work would have to poll the flag; nothing it does needs tidying that the handler cannot do
// itself.
namespace interruption {

// Installs the handler. A signal that the roller was started with ignored (as nohup ignores
// SIGHUP, or `trap '' PIPE` SIGPIPE) stays ignored, whatever comes later. SIGPIPE is otherwise
// ignored too, so that a reader that goes away shows up as EPIPE from write; SIGXFSZ is ignored,
// so that a file size limit shows up as EFBIG.
void install();

// An output file is being written, into a temporary file that is named `name` in the folder
// open as `folderFd`, or into one that has no name yet (name null: nothing to remove, as no
// kill can leave it behind). Meanwhile SIGPIPE also ends the roller: nothing then writes to a
// pipe but the messages and the progress line, and a SIGPIPE that comes for them or from kill
// must not let a half-written run replace the file. While the file has a name, every signal
// that would end the roller removes it first.
void setTemporaryFile(int folderFd, const char* name);
void clearTemporaryFile();

// The width of the progress line on the terminal, 0 when none is showing.
void setProgressWidth(std::size_t width);

// Ends the roller at once with status, tidied as a signal leaves it (the temporary file removed,
// the progress line wiped) and message written on standard error, running nothing else of the
// process: for a library that would otherwise abort it, in a state where nothing may run on.
[[noreturn]] void endNow(int status, std::string_view message);

// Holds the handled signals back while a file and the record of it change together (creating,
// naming or renaming the temporary file), so that the handler never sees one without the other;
// one that came meanwhile is handled when this ends.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t saved_;
};

}  // namespace interruption
}  // namespace crepomante::cli
