/*
 * Tests what the user is told when no display can be reached, at three levels. The first suite
 * hands requests to displayFailure with fake probes, so it needs no server; the second checks how
 * command-line options change a request; the third starts the built program through the shell and
 * reads its output and exit status. Each suite is a table of rows.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/display_check.h"
#include "app/platform_choice.h"
#include "tests/support/file_contents.h"

namespace crepomante {
namespace {

constexpr std::nullopt_t unset = std::nullopt;

struct FailureCase {
    // Becomes part of the test's name, so it must be unique in its table and hold just letters,
    // digits and underscores.
    std::string name;
    DisplayRequest request;
    std::string answeringX;        // the one X display that answers, if any
    std::string answeringWayland;  // the one Wayland socket that answers, if any
    std::optional<std::string> failure;
};

class DisplayFailure : public ::testing::TestWithParam<FailureCase> {};

// The rows turn on which displays are tried. With "xcb;wayland" an answer from either is enough,
// while outside a Wayland session a socket that answers is passed over and the X display's message
// is expected.
TEST_P(DisplayFailure, IsToldOnlyWhenNoDisplayQtWillTryAnswers)
{
    const FailureCase& c = GetParam();
    // Each fake answers to one exact string, so a row also checks the path that gets probed: with
    // no Wayland name given and /run/user/1000 as the folder, it has to be
    // /run/user/1000/wayland-0.
    const DisplayProbes probes{[&](std::string_view display) { return display == c.answeringX; },
                               [&](std::string_view path) { return path == c.answeringWayland; }};
    EXPECT_EQ(displayFailure(c.request, probes), c.failure);
}

// The folder need not exist, as the probes are fakes. The row without a folder has a fake
// answering at /wayland-0 and still expects a failure, so an absent folder must not be joined as
// though it were blank.
const std::string kRuntime = "/run/user/1000";
const std::string kNoX = "impossibile aprire il display \":99\".";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Requests, DisplayFailure, ::testing::Values(
    FailureCase{"x_display_answers", {unset, ":99"}, ":99", "", unset},
    FailureCase{"nothing_on_the_x_display", {unset, ":99"}, "", "", kNoX},
    FailureCase{"no_display_variable", {unset, unset}, "", "",
                "impossibile aprire il display: la variabile DISPLAY non è impostata."},
    FailureCase{"empty_display_variable", {unset, ""}, "", "",
                "impossibile aprire il display: la variabile DISPLAY non è impostata."},
    FailureCase{"empty_platform_is_qts_default", {"", ":99"}, "", "", kNoX},
    FailureCase{"users_x11_checked_too", {"xcb", ":99"}, "", "", kNoX},
    FailureCase{"platform_options_after_a_colon", {"xcb:nosync", ":99"}, "", "", kNoX},
    FailureCase{"offscreen_needs_no_display", {"offscreen", ":99"}, "", "", unset},
    FailureCase{"any_other_platform_left_to_qt", {"vnc", unset}, "", "", unset},
    FailureCase{"a_fallback_without_display", {"xcb;offscreen", ":99"}, "", "", unset},
    FailureCase{"wayland_session_compositor_answers",
                {unset, ":99", "wayland-1", kRuntime, "wayland"}, "", kRuntime + "/wayland-1", unset},
    FailureCase{"wayland_session_xwayland_answers",
                {unset, ":99", "wayland-1", kRuntime, "wayland"}, ":99", "", unset},
    FailureCase{"wayland_session_nothing_answers_names_wayland_first",
                {unset, ":99", "wayland-1", kRuntime, "wayland"}, "", "",
                "impossibile aprire il display \"wayland-1\"."},
    FailureCase{"wayland_default_name",
                {"wayland", unset, unset, kRuntime}, "", kRuntime + "/wayland-0", unset},
    FailureCase{"wayland_display_as_a_path",
                {"wayland", unset, "/tmp/compositor", kRuntime}, "", "/tmp/compositor", unset},
    FailureCase{"wayland_without_runtime_folder",
                {"wayland", unset, "wayland-0", unset}, "", "/wayland-0",
                "impossibile aprire il display \"wayland-0\"."},
    FailureCase{"wayland_connection_handed_in",
                {"wayland", unset, unset, unset, unset, true}, "", "", unset},
    FailureCase{"x11_first_then_wayland_both_tried",
                {"xcb;wayland", ":0", "wayland-0", kRuntime}, "", kRuntime + "/wayland-0", unset},
    FailureCase{"wayland_display_outside_a_session_is_not_tried",
                {unset, ":99", "wayland-0", kRuntime}, "", kRuntime + "/wayland-0", kNoX},
    FailureCase{"display_name_quoted_safely", {unset, "\x1b]0;x\x07:1"}, "", "",
                "impossibile aprire il display \"\\x1B]0;x\\x07:1\"."}),
    [](const auto& info) { return info.param.name; });
// clang-format on

struct ArgumentsCase {
    std::string name;
    std::vector<std::string> arguments;  // after the program's name
    std::optional<std::string> platform;
    std::optional<std::string> x11Display;
};

class QtOptions : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(QtOptions, WinOverTheEnvironment)
{
    std::vector<std::string> words = {"crepomante"};
    words.insert(words.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    // These pointers reach into the strings in words, so words must be complete before this and
    // stay unchanged until the request is made.
    std::vector<char*> argv;
    argv.reserve(words.size());
    for (std::string& word : words)
        argv.push_back(word.data());
    const DisplayRequest request = withArguments({"xcb", ":0"}, argv);
    // Both fields are checked in each row, so an option for one must leave the other alone:
    // "-display :5" gives ":5" and keeps "xcb".
    EXPECT_EQ(request.platform, GetParam().platform);
    EXPECT_EQ(request.x11Display, GetParam().x11Display);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(CommandLines, QtOptions, ::testing::Values(
    ArgumentsCase{"none", {}, "xcb", ":0"},
    ArgumentsCase{"platform", {"-platform", "offscreen"}, "offscreen", ":0"},
    ArgumentsCase{"platform_with_two_dashes", {"--platform", "offscreen"}, "offscreen", ":0"},
    ArgumentsCase{"display", {"-display", ":5"}, "xcb", ":5"},
    ArgumentsCase{"the_last_one_given", {"-display", ":5", "-display", ":6"}, "xcb", ":6"},
    ArgumentsCase{"option_without_its_value", {"-platform"}, "xcb", ":0"},
    ArgumentsCase{"other_options_passed_over", {"-style", "fusion"}, "xcb", ":0"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// The program itself, started where no display answers: one line, exit status 1, and nothing of
// Qt's (no English line, no abort).
struct ProgramCase {
    std::string name;
    // Goes into the shell command as it stands, so a row quotes its own odd characters. Options
    // such as -u have to come before assignments.
    std::string environment;  // env(1)'s arguments
    std::string errorLine;
};

class NoDisplay : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(NoDisplay, ProgramSaysSoInOneItalianLineAndEndsWithStatusOne)
{
    // With a server there the program could start up and std::system would wait for it to end, so
    // the test stops first.
    ASSERT_FALSE(xServerAnswers(":4243")) << "an X server listens where the test needs none";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("crepomante-no-display-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The inherited variables are removed so that the desktop running the tests has no say; env
    // applies assignments after its -u options, so a row can still set QT_QPA_PLATFORM.
    const std::string command =
        "env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE " +
        GetParam().environment + " '" CREPOMANTE_PROGRAM_PATH "' >'" + (folder / "out").string() +
        "' 2>'" + (folder / "err").string() + "'";
    const int status = std::system(command.c_str());
    const std::string out = contentsOf(folder / "out");
    const std::string err = contentsOf(folder / "err");
    // Removed before the results are checked, since a failed ASSERT leaves the function at once.
    std::filesystem::remove_all(folder);

    // std::system gives a wait status, and WEXITSTATUS means something only for a process that
    // exited.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ": " << err;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(out, "");
    // The whole text is compared, so one extra line from Qt fails the test.
    EXPECT_EQ(err, "crepomante: " + GetParam().errorLine + "\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Program, NoDisplay, ::testing::Values(
    ProgramCase{"display_pointing_nowhere", "DISPLAY=:4243",
                "impossibile aprire il display \":4243\"."},
    ProgramCase{"display_not_set", "-u DISPLAY",
                "impossibile aprire il display: la variabile DISPLAY non è impostata."},
    ProgramCase{"x11_asked_for_by_the_user", "QT_QPA_PLATFORM=xcb DISPLAY=:4243",
                "impossibile aprire il display \":4243\"."},
    ProgramCase{"display_name_with_a_terminal_command", "DISPLAY=':4243\x1b[2J'",
                "impossibile aprire il display \":4243\\x1B[2J\"."}),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace crepomante
