#pragma once

#include <functional>
#include <string>

namespace crepomante::cli {

// After a fatal message (qFatal) Qt ends the process with abort(): no caller can catch it or
// decline it, and its words are Qt's, in English. The cards meet one when Qt's platform cannot
// start (a platform plugin that cannot be loaded, with no descriptor left to open it). While one
// of these lives, such a message ends the roller as interruption::endNow does instead: tidied,
// with the roller's own line from message (asked at that moment, so that it may look at the
// process) and status, rather than Qt's words, a core and status 134. Every other message goes
// on to the handler before it, as it went before.
class QtFatalMessage {
public:
    QtFatalMessage(std::function<std::string()> message, int status);
    ~QtFatalMessage();
    QtFatalMessage(const QtFatalMessage&) = delete;
    QtFatalMessage& operator=(const QtFatalMessage&) = delete;
};

}  // namespace crepomante::cli
