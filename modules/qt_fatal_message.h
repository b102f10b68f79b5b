#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace crepomante {

// After a fatal message (qFatal) Qt ends the process with abort(): no caller can catch it or
// decline it, and its words are Qt's, in English. Both programs meet one when Qt's platform
// cannot start (a platform plugin that cannot be loaded, with no descriptor left to open it).
// While one of these lives, such a message ends the program through end instead, with the
// program's own line from message (asked at that moment, so that it may look at the process) and
// status, rather than Qt's words, a core and status 134. Every other message goes on to the
// handler before it, as it went before.
class QtFatalMessage {
public:
    // Writes the line on standard error and ends the process with status at once: nothing else of
    // it may run on, in the state Qt has left it.
    [[noreturn]] static void endAtOnce(int status, std::string_view line);

    QtFatalMessage(std::function<std::string()> message, int status,
                   void (*end)(int status, std::string_view line) = endAtOnce);
    ~QtFatalMessage();
    QtFatalMessage(const QtFatalMessage&) = delete;
    QtFatalMessage& operator=(const QtFatalMessage&) = delete;
};

}  // namespace crepomante
