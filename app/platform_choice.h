#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>

namespace crepomante {

// What the desktop says about its display servers, from the environment.
struct DisplayEnvironment {
    std::optional<std::string> qtPlatform;      // QT_QPA_PLATFORM
    std::optional<std::string> x11Display;      // DISPLAY
    std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
    std::optional<std::string> sessionType;     // XDG_SESSION_TYPE
};

DisplayEnvironment currentDisplayEnvironment();

// The windows open at fixed places on the desktop, which only X11 lets a program choose. On a
// Wayland desktop that also runs an X server (XWayland) Qt would pick Wayland; this gives the
// QT_QPA_PLATFORM to set before the application is built so that Qt tries X11 first and falls
// back to Wayland. Nothing when the user has chosen a platform, when Qt picks X11 anyway, or
// when no X server answers; `xServerAnswers` is asked only in the one case it decides.
std::optional<std::string>
platformToAskFor(const DisplayEnvironment& environment,
                 const std::function<bool(std::string_view display)>& xServerAnswers);

// Whether an X server takes connections on the display named as in DISPLAY. A display on this
// machine is tried on its socket, which costs microseconds; one on another host is taken on
// trust, since reaching it could take long and Qt falls back to Wayland if it cannot.
bool xServerAnswers(std::string_view display);

// The two local sockets an X server of the given display number listens on, as libxcb tries
// them: the abstract one first, then the one in /tmp/.X11-unix; each with its length.
struct LocalSocketAddress {
    sockaddr_un address;
    socklen_t length;
};
std::array<LocalSocketAddress, 2> xServerSocketAddresses(unsigned number);

// Whether a Wayland compositor takes connections on the socket at this path.
bool waylandCompositorAnswers(std::string_view socketPath);

}  // namespace crepomante
