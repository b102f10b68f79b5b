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
RollerRun runRoller(const std::vector<std::string>& arguments, int guardSeconds = 120);

// Runs the roller with its standard output on a file opened for writing (such as /dev/full).
RollerRun runRollerInto(const char* path, const std::vector<std::string>& arguments);

// Starts the roller with its standard output on a pipe, reads up to the first line end, closes
// the pipe and waits for the roller to end; killed after guardSeconds. out holds the first line.
RollerRun runRollerUntilFirstLine(const std::vector<std::string>& arguments, int guardSeconds);

// Starts the roller with its standard output on a pipe and its standard error on a pipe or, with
// errorOnTerminal, on a pseudo-terminal; reads and drops its output for the given time, then
// closes the pipe and collects standard error to the roller's end. out stays empty.
RollerRun runRollerForAWhile(const std::vector<std::string>& arguments, double seconds,
                             bool errorOnTerminal);

// out split at its line ends; a last line without one counts too.
std::vector<std::string> linesOf(const std::string& text);

}  // namespace crepomante::cli::test
