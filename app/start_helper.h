#pragma once

#include "app/display_check.h"

#include <future>
#include <optional>
#include <string>
#include <thread>

namespace crepomante {

// The part of the start that needs nothing of Qt, on one thread of its own while the main thread
// loads Qt's X11 platform and makes the application: it asks whether the display answers and,
// where it does, reads fontconfig's whole configuration (dozens of files, which the first text
// would otherwise wait for) and decodes the pictures promised for the first screen
// (screens/pictures.h). `display` and `probes` are used on that thread until displayFailure()
// has answered, so they must outlive that.
class StartHelper {
public:
    StartHelper(const DisplayRequest& display, const DisplayProbes& probes);
    StartHelper(const StartHelper&) = delete;
    StartHelper& operator=(const StartHelper&) = delete;

    // Why the display cannot be used, or nothing; waits for the answer. Once only.
    std::optional<std::string> displayFailure();

    // Waits for the rest of the helper's work. Once only, from any one thread; otherwise the
    // helper is waited for when it is destroyed.
    void finish();

private:
    std::promise<std::optional<std::string>> answering_;
    std::future<std::optional<std::string>> answer_;
    std::jthread thread_;
};

}  // namespace crepomante
