/*
 * Checks when the program asks Qt for X11 ahead of Wayland, and how it finds out whether an X
 * server answers. The first table gives platformToAskFor an environment and a probe that records
 * being called. The second runs xServerAnswers against a real listening socket, which the test
 * opens itself so that no X server is needed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/platform_choice.h"

namespace crepomante {
namespace {

constexpr std::nullopt_t unset = std::nullopt;

struct ChoiceCase {
    std::string name;
    DisplayEnvironment environment;
    // What the probe replies. It is true in each row where the probe must not be called, so a
    // result of unset there cannot be put down to a silent server.
    bool xServerUp;
    std::optional<std::string> asked;  // what QT_QPA_PLATFORM is set to, if anything
    // Whether the probe must be called at all: a platform chosen by the user, for one, settles the
    // matter without it.
    bool checksXServer;
};

class PlatformChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PlatformChoice, AsksForX11FirstOnlyOnAWaylandDesktopWithAnXServer)
{
    const ChoiceCase& c = GetParam();
    bool checked = false;
    const auto asked = platformToAskFor(c.environment, [&](std::string_view display) {
        checked = true;
        // The probe must receive DISPLAY as it stands in the environment, such as ":0".
        EXPECT_EQ(display, *c.environment.x11Display);
        return c.xServerUp;
    });
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(checked, c.checksXServer);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Desktops, PlatformChoice, ::testing::Values(
    ChoiceCase{"wayland_with_xwayland", {unset, ":0", "wayland-0", "wayland"}, true, "xcb;wayland", true},
    ChoiceCase{"wayland_display_without_session_type", {unset, ":1", "wayland-1", unset}, true, "xcb;wayland", true},
    ChoiceCase{"wayland_session_type_only", {unset, ":0", unset, "wayland"}, true, "xcb;wayland", true},
    ChoiceCase{"empty_platform_is_no_choice", {"", ":0", "wayland-0", "wayland"}, true, "xcb;wayland", true},
    ChoiceCase{"users_platform_wins", {"wayland", ":0", "wayland-0", "wayland"}, true, unset, false},
    ChoiceCase{"users_x11_left_as_typed", {"xcb", ":0", "wayland-0", "wayland"}, true, unset, false},
    ChoiceCase{"xwayland_not_answering", {unset, ":0", "wayland-0", "wayland"}, false, unset, true},
    ChoiceCase{"wayland_without_xwayland", {unset, unset, "wayland-0", "wayland"}, true, unset, false},
    ChoiceCase{"empty_display_is_none", {unset, "", "wayland-0", "wayland"}, true, unset, false},
    ChoiceCase{"x11_desktop_left_to_qt", {unset, ":0", unset, "x11"}, true, unset, false},
    ChoiceCase{"no_display_at_all", {unset, unset, unset, unset}, true, unset, false}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// An X server of its own for the test: a listening socket where an X server on this display
// would listen (the abstract one, which needs no directory).
class ListeningDisplay {
public:
    explicit ListeningDisplay(unsigned number)
        : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Byte 0 of sun_path stays zero, which marks an abstract name on Linux; the path follows
        // from byte 1.
        path.copy(address.sun_path + 1, path.size());
        // Abstract names are measured by length, not ended by a zero. For 4242 the path has 20
        // characters, so the name takes 1 + 20 bytes; passing the full structure size would add
        // trailing zeros and make it a different name.
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
        // Each step runs only if the one before succeeded. No accept() is needed: the kernel
        // completes a client's connect once the socket listens.
        listening_ = fd_ >= 0 &&
                     bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                     listen(fd_, 4) == 0;
    }
    // Closing frees the abstract name, with no file to delete, so the next case can bind the same
    // number.
    ~ListeningDisplay() { close(fd_); }
    // A copy would close the same descriptor a second time.
    ListeningDisplay(const ListeningDisplay&) = delete;
    ListeningDisplay& operator=(const ListeningDisplay&) = delete;
    bool listening() const { return listening_; }

private:
    int fd_;
    bool listening_ = false;
};

struct DisplayCase {
    std::string name;
    std::string display;
    bool answers;
};

class XServerCheck : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(XServerCheck, ConnectsToALocalDisplayAndTrustsARemoteOne)
{
    const ListeningDisplay server(4242);
    // Stops here if the name could not be bound, since the answers below mean nothing without the
    // server.
    ASSERT_TRUE(server.listening());
    // ":4242x" must fail even though 4242 is listening, so the whole number has to be valid.
    // "localhost:10.0" must give true although the test opens nothing for it.
    EXPECT_EQ(xServerAnswers(GetParam().display), GetParam().answers);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Displays, XServerCheck, ::testing::Values(
    DisplayCase{"local_listening", ":4242", true},
    DisplayCase{"local_with_screen", ":4242.0", true},
    DisplayCase{"unix_host", "unix:4242", true},
    DisplayCase{"unix_protocol", "unix/:4242", true},
    DisplayCase{"local_nobody_listening", ":4243", false},
    DisplayCase{"remote_taken_on_trust", "localhost:10.0", true},
    DisplayCase{"no_number", ":", false},
    DisplayCase{"letters_for_number", ":x", false},
    DisplayCase{"trailing_garbage", ":4242x", false},
    DisplayCase{"no_colon", "4242", false}),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace crepomante
