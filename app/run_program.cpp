#include "run_program.h"

#include "app/display_check.h"
#include "app/local_clock.h"
#include "app/on_demand_translator.h"
#include "app/platform_choice.h"
#include "app/qt_platform.h"
#include "app/screen_registry.h"
#include "app/start_helper.h"
#include "generator/xoshiro_random_source.h"
#include "modules/qt_fatal_message.h"
#include "modules/standard_descriptors.h"
#include "screens/main_menu_screen.h"
#include "screens/pictures.h"
#include "screens/program_look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <optional>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace crepomante {
namespace {

// Qt's X11 platform plugin is a small library over a large one, with libxcb and its companions;
// loaded here, it is found loaded when Qt opens the plugin. Only where X11 is Qt's choice.
void preloadX11Platform(const DisplayRequest& display)
{
#if defined(Q_OS_LINUX)
    const bool x11 =
        display.x11Display && !display.x11Display->empty() &&
        (!display.platform || display.platform->empty() || display.platform->starts_with("xcb"));
    if (x11)
        ::dlopen("libQt6XcbQpa.so.6", RTLD_LAZY | RTLD_LOCAL);
#else
    (void)display;
#endif
}

}  // namespace

int runProgram(int& argc, char* argv[], const std::function<void(ScreenRegistry&)>& beforeStart)
{
    openClosedStandardDescriptors();
#ifdef __GLIBC__
    // Two malloc arenas: the main thread's, and one that the start's helper takes with its first
    // allocation. Reading the font configuration allocates a great deal, and in a single arena
    // the main thread, loading Qt's libraries meanwhile, waited for those allocations. Threads
    // started later share the two: each would otherwise be given an arena of its own, with half
    // a megabyte in it, where Qt's event reader allocates little.
    mallopt(M_ARENA_MAX, 2);
#endif
    // Where no display answers, or its server refuses the program or never answers, Qt would
    // abort after English lines of its own, or wait for ever: the program asks first, as Qt
    // would connect, for at most five seconds.
    const DisplayRequest display =
        withArguments(environmentDisplayRequest(), std::span(argv, static_cast<std::size_t>(argc)));
    // The probe's connection is held as long as the program runs: closed while Qt starts, it
    // would cost the server's time in the middle of the first frame (a few per cent of the start
    // in Xvfb), and closed before Qt connects, it could leave a server without clients, which
    // resets itself meanwhile.
    struct HeldConnection {
        int fd = -1;
        HeldConnection() = default;
        HeldConnection(const HeldConnection&) = delete;
        HeldConnection& operator=(const HeldConnection&) = delete;
        ~HeldConnection()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } probeConnection;
    const DisplayProbes probes{[&probeConnection](std::string_view name) {
                                   return xServerAccepts(name, std::chrono::seconds(5),
                                                         &probeConnection.fd);
                               },
                               waylandCompositorAnswers};
    // Qt takes the first thread that asks it anything for its main thread: this one asks before
    // the helper starts.
    QThread::currentThread();
    promisePictures(MainMenuScreen::picturePaths());
    // The display's answer takes a round trip to the server, and longer where the server is busy
    // (an X server resets itself once its last client leaves): it is asked on the helper's
    // thread while this one loads the library of Qt's X11 platform, which Qt would load next
    // anyway. The helper then reads the font configuration and decodes the menu's pictures,
    // while Qt connects.
    StartHelper helper(display, probes);
    preloadX11Platform(display);
    if (const std::optional<std::string> failure = helper.displayFailure()) {
        std::fprintf(stderr, "crepomante: %s\n", failure->c_str());
        return 1;
    }
    // The windows' fixed places on the desktop need X11: on a Wayland desktop with XWayland, Qt
    // is asked for X11 first. A platform the user chose is left alone.
    if (const auto qtPlatform = platformToAskFor(currentDisplayEnvironment(), xServerAnswers))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*qtPlatform));
    // A display that answers can still fail Qt's platform (its plugin not loaded, for want of a
    // descriptor, say): one line of the program's own then, not Qt's fatal words and a core.
    std::optional<QtFatalMessage> platformFailure(
        std::in_place,
        [] {
            return std::string(
                "crepomante: impossibile aprire il display: la piattaforma di Qt non "
                "si avvia.\n");
        },
        1);
    QApplication application(argc, argv);
    platformFailure.reset();
    // Screens are hidden, never closed: only "&Esci" or a main screen's close ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    applyProgramLook();
    // Qt reads the list of every installed font before it lays out its first text, through
    // fontconfig, which must have read its configuration by then: asked twice at once, it would
    // read it twice. The helper is done long before the application is made.
    helper.finish();
    // The program speaks Italian whatever the desktop's language, Qt's own dialogs included.
    OnDemandTranslator qtTexts(QStringLiteral("qtbase_it"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QApplication::installTranslator(&qtTexts);

    XoshiroRandomSource random;
    LocalClock clock;
    QtPlatform platform;
    ScreenRegistry screens(platform, random, clock);
    if (beforeStart)
        beforeStart(screens);
    screens.start();
    return QApplication::exec();
}

}  // namespace crepomante
