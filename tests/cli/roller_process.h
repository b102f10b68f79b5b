#pragma once

#include <string>
#include <vector>

namespace crepomante::cli::test {

// How a run of the roller ended. exitStatus is -1 when it did not exit normally (a signal, or
// the hang guard killed it); signal then says which signal ended it.
struct RollerRun {
    int exitStatus = -1;
    int signal = 0;
    std::string out;
    std::string err;
};

// The arguments go to the roller byte for byte, so a test can pass text that is not UTF-8.
std::vector<std::string> rollerCommand(const std::vector<std::string>& arguments);

// Runs the roller to its end, collecting both outputs. The run is killed after guardSeconds.
// Every run sees none of the test's locale variables (LC_ALL, LC_MESSAGES, LANG, LANGUAGE), so
// that it speaks Italian whatever the machine's locale.
RollerRun runRoller(const std::vector<std::string>& arguments, int guardSeconds = 120);

// The same, with these locale variables ("LANG=en_GB.UTF-8") in place of the test's.
using LocaleVariables = std::vector<std::string>;

// The test's environment without its locale variables, and with the given ones, for a test that
// starts the roller itself: pointers into environ and into locale, which must outlive them, then
// a null.
std::vector<char*> environmentWith(const LocaleVariables& locale);
RollerRun runRollerInLocale(const LocaleVariables& locale,
                            const std::vector<std::string>& arguments);

// The same, with standard input read from the file at inputPath.
RollerRun runRollerReading(const char* inputPath, const std::vector<std::string>& arguments,
                           int guardSeconds = 120);

// Runs the roller as runRoller does, under a limit on the size of any file it writes
// (RLIMIT_FSIZE): a write past it fails with EFBIG, as on a disk too small for the output.
RollerRun runRollerWithFileLimit(const std::vector<std::string>& arguments, long bytes);

// Runs the roller as runRoller does, with one of its limits lowered in the child before the
// roller starts (setrlimit): RLIMIT_AS in bytes, say, or RLIMIT_NOFILE in descriptors. The child
// holds no descriptor but the three standard ones, and dumps no core.
RollerRun runRollerWithLimit(const std::vector<std::string>& arguments, int resource, long value);

// Runs the roller with its standard output on a file opened for writing (such as /dev/full).
RollerRun runRollerInto(const char* path, const std::vector<std::string>& arguments);

// Starts the roller with its standard output on a pipe, reads up to the first line end, closes
// the pipe and waits for the roller to end; killed after guardSeconds. out holds the first line.
RollerRun runRollerUntilFirstLine(const std::vector<std::string>& arguments, int guardSeconds);

// Starts the roller with its standard output on a pipe and its standard error on a pipe or, with
// errorOnTerminal, on a pseudo-terminal; reads and drops its output for the given time, then
// sends it endingSignal, if one is given, closes the pipe and collects standard error to the
// roller's end. out stays empty.
RollerRun runRollerForAWhile(const std::vector<std::string>& arguments, double seconds,
                             bool errorOnTerminal, int endingSignal = 0);

// Starts the roller with both of its outputs on /dev/null and returns its process id, for a
// test that waits for a sign of its work and then ends it with endRoller.
int startRoller(const std::vector<std::string>& arguments);

// Sends the signal to a roller that startRoller started (none when 0) and waits for its end.
RollerRun endRoller(int pid, int signal);

// out split at its line ends; a last line without one counts too.
std::vector<std::string> linesOf(const std::string& text);

}  // namespace crepomante::cli::test
