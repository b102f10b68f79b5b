/*
 * Works out whether Qt should be asked for X11 ahead of Wayland, and probes local display servers
 * by opening a stream socket to them and closing it again. The environment is read into a plain
 * struct and the X probe is passed in as a function, so the decision itself touches neither. Both
 * probes build a zeroed Unix socket address and share one connection helper; no state is kept
 * between calls.
 */
#include "platform_choice.h"

#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace crepomante {
namespace {

// An unset variable gives nothing, one set to an empty text gives an empty string. The text is
// copied, since a later change to the environment may invalidate getenv's pointer.
std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

bool nonEmpty(const std::optional<std::string>& value)
{
    return value && !value->empty();
}

bool connectsTo(const sockaddr_un& address, socklen_t length)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(fd);
    return connected;
}

}  // namespace

DisplayEnvironment currentDisplayEnvironment()
{
    return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
            variable("XDG_SESSION_TYPE")};
}

std::optional<std::string>
platformToAskFor(const DisplayEnvironment& environment,
                 const std::function<bool(std::string_view display)>& xServerAnswers)
{
    // Qt, too, takes an empty QT_QPA_PLATFORM for none.
    if (nonEmpty(environment.qtPlatform) || !nonEmpty(environment.x11Display))
        return std::nullopt;
    const bool waylandDesktop =
        nonEmpty(environment.waylandDisplay) || environment.sessionType == "wayland";
    // The probe comes last, so no socket is opened when the environment alone settles the matter.
    if (!waylandDesktop || !xServerAnswers(*environment.x11Display))
        return std::nullopt;
    return "xcb;wayland";
}

bool xServerAnswers(std::string_view display)
{
    // [protocol/][host]:number[.screen]
    const std::size_t colon = display.rfind(':');
    // The last colon is the one sought, as a host may hold colons itself: "[::1]:0" splits into
    // "[::1]" and "0".
    if (colon == std::string_view::npos)
        return false;
    std::string_view host = display.substr(0, colon);
    if (const std::size_t slash = host.find('/'); slash != std::string_view::npos)
        host.remove_prefix(slash + 1);
    if (!host.empty() && host != "unix")
        return true;

    const std::string_view rest = display.substr(colon + 1);
    unsigned number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // Parsing stops at the first non-digit: "1.0" gives 1 and stops at the dot, while "1x", an
    // empty number and one too large for unsigned are refused.
    if (error != std::errc() || end == rest.data() ||
        (end != rest.data() + rest.size() && *end != '.'))
        return false;

    // Either of the server's sockets will do.
    for (const LocalSocketAddress& socket : xServerSocketAddresses(number))
        if (connectsTo(socket.address, socket.length))
            return true;
    return false;
}

std::array<LocalSocketAddress, 2> xServerSocketAddresses(unsigned number)
{
    // At most 16 + 10 characters, which fits sun_path with no length check.
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    std::array<LocalSocketAddress, 2> sockets{};
    for (LocalSocketAddress& socket : sockets)
        socket.address.sun_family = AF_UNIX;
    // An abstract name starts with a NUL byte, and is as long as its bytes, with no NUL at the end.
    std::memcpy(sockets[0].address.sun_path + 1, path.data(), path.size());
    sockets[0].length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
    std::memcpy(sockets[1].address.sun_path, path.data(), path.size());
    // The zeroed array supplies the NUL that ends this path.
    sockets[1].length = sizeof(sockaddr_un);
    return sockets;
}

bool waylandCompositorAnswers(std::string_view socketPath)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path too long for an address is one that no compositor listens on either.
    if (socketPath.empty() || socketPath.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
    return connectsTo(address, sizeof(address));
}

}  // namespace crepomante
