#include "display_check.h"

#include "text/message_text.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace crepomante {
namespace {

enum class DisplayKind { X11, Wayland };

std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

bool nonEmpty(const std::optional<std::string>& value)
{
    return value && !value->empty();
}

// The kinds of display that Qt will try, in its order, for a platform list such as
// "wayland;xcb" (each name may carry its own options after a colon). Nothing when one of them
// is a platform of another kind, which may start without any display.
std::optional<std::vector<DisplayKind>> displaysToTry(const DisplayRequest& request)
{
    if (!nonEmpty(request.platform)) {
        // Qt's own choice on Linux: X11, after Wayland in a Wayland session.
        if (request.sessionType == "wayland")
            return std::vector{DisplayKind::Wayland, DisplayKind::X11};
        return std::vector{DisplayKind::X11};
    }
    std::vector<DisplayKind> kinds;
    std::string_view list = *request.platform;
    while (!list.empty()) {
        const std::size_t semicolon = list.find(';');
        std::string_view entry = list.substr(0, semicolon);
        list.remove_prefix(semicolon == std::string_view::npos ? list.size() : semicolon + 1);
        entry = entry.substr(0, entry.find(':'));
        if (entry.empty())
            continue;
        if (entry == "xcb")
            kinds.push_back(DisplayKind::X11);
        else if (entry.starts_with("wayland"))
            kinds.push_back(DisplayKind::Wayland);
        else
            return std::nullopt;
    }
    if (kinds.empty())
        return std::nullopt;
    return kinds;
}

// The Wayland display's name, and its socket's path as libwayland finds it.
std::string waylandName(const DisplayRequest& request)
{
    return nonEmpty(request.waylandDisplay) ? *request.waylandDisplay : "wayland-0";
}

std::optional<std::string> waylandSocketPath(const DisplayRequest& request)
{
    const std::string name = waylandName(request);
    if (name.starts_with('/'))
        return name;
    if (!nonEmpty(request.runtimeFolder))
        return std::nullopt;
    return *request.runtimeFolder + '/' + name;
}

bool answers(DisplayKind kind, const DisplayRequest& request, const DisplayProbes& probes)
{
    if (kind == DisplayKind::X11)
        return nonEmpty(request.x11Display) && probes.xServerAnswers(*request.x11Display);
    if (request.waylandConnectionGiven)
        return true;
    const std::optional<std::string> path = waylandSocketPath(request);
    return path && probes.waylandCompositorAnswers(*path);
}

}  // namespace

DisplayRequest environmentDisplayRequest()
{
    return {variable("QT_QPA_PLATFORM"),  variable("DISPLAY"),
            variable("WAYLAND_DISPLAY"),  variable("XDG_RUNTIME_DIR"),
            variable("XDG_SESSION_TYPE"), nonEmpty(variable("WAYLAND_SOCKET"))};
}

DisplayRequest withArguments(DisplayRequest request, std::span<char* const> arguments)
{
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        const char* option = arguments[i];
        if (!option)
            continue;
        if (std::strncmp(option, "--", 2) == 0)
            ++option;
        if (std::strcmp(option, "-platform") == 0)
            request.platform = arguments[++i];
        else if (std::strcmp(option, "-display") == 0)
            request.x11Display = arguments[++i];
    }
    return request;
}

std::optional<std::string> displayFailure(const DisplayRequest& request,
                                          const DisplayProbes& probes)
{
    const std::optional<std::vector<DisplayKind>> kinds = displaysToTry(request);
    if (!kinds)
        return std::nullopt;
    for (const DisplayKind kind : *kinds)
        if (answers(kind, request, probes))
            return std::nullopt;
    // The display Qt would have tried first.
    if (kinds->front() == DisplayKind::Wayland)
        return "impossibile aprire il display " + text::quotedForMessage(waylandName(request)) +
               '.';
    if (!nonEmpty(request.x11Display))
        return std::string("impossibile aprire il display: la variabile DISPLAY non è impostata.");
    return "impossibile aprire il display " + text::quotedForMessage(*request.x11Display) + '.';
}

}  // namespace crepomante
