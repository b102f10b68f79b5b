#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace crepomante {

// Where Qt cannot open a display it aborts the program, with a core dump, after English lines of
// its own. The program asks first, as cheaply as the platform choice does (a display on this
// machine is tried on its socket), and where nothing Qt will try answers it says so in one
// line of its own.

// What the start is asked to open.
struct DisplayRequest {
    std::optional<std::string> platform;        // -platform, else QT_QPA_PLATFORM
    std::optional<std::string> x11Display;      // -display, else DISPLAY
    std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
    std::optional<std::string> runtimeFolder;   // XDG_RUNTIME_DIR
    std::optional<std::string> sessionType;     // XDG_SESSION_TYPE
    bool waylandConnectionGiven = false;        // WAYLAND_SOCKET: a connection already made
    std::optional<std::string> waylandSocket;   // WAYLAND_SOCKET's value, when it is set
};

// The request as the environment makes it.
DisplayRequest environmentDisplayRequest();

// The request once Qt's own options on the command line (-platform, -display, also spelled with
// two dashes) have their say: they win over the environment, as in Qt.
DisplayRequest withArguments(DisplayRequest request, std::span<char* const> arguments);

// How the displays are asked whether they answer.
struct DisplayProbes {
    std::function<bool(std::string_view display)> xServerAnswers;
    std::function<bool(std::string_view socketPath)> waylandCompositorAnswers;
};

// Whether the X server of the display named as in DISPLAY takes this program as a client, asked
// as Qt's libxcb asks it: connected to the same socket (the local one for ":N" and "unix:N",
// TCP port 6000 + N on HOST for "HOST:N"), with the cookie of the authority file that libxcb
// would send (XAUTHORITY, else ~/.Xauthority), and the server's first answer read. False when
// nothing listens there, the server refuses the connection or does not answer by the deadline;
// true too where the authority file holds a kind of cookie that only libxcb can compute.
//
// With `connection`, an accepted connection is not closed but handed over there, for the caller
// to close once Qt has made its own: an X server whose last client leaves resets itself (Xvfb,
// or a server that no window manager holds), and Qt's connection would wait for that.
bool xServerAccepts(std::string_view display,
                    std::chrono::milliseconds deadline = std::chrono::seconds(5),
                    int* connection = nullptr);

// Whether WAYLAND_SOCKET's value is what libwayland takes it for: the number of an open socket
// that the program was started with.
bool waylandSocketUsable(std::string_view value);

// The message (one line, without its end) naming the display that could not be opened, when no
// display among those Qt will try answers. Nothing when one does, and nothing when Qt is asked
// for a platform that this cannot tell about (offscreen, vnc, ...): those are Qt's to judge.
std::optional<std::string> displayFailure(const DisplayRequest& request,
                                          const DisplayProbes& probes);

}  // namespace crepomante
