// One long session in one process: a character rolled from the settings screen, then "Ri&genera"
// clicked again and again, then the sheet and the print layout shown in turn by "&Stampa" and
// "&Annulla". Every click is a real mouse click on the registry's screens, with the events it
// posts (repaints included) handled before the next one, on Qt's offscreen platform. Resident
// memory is read after a warm-up and at the end; the session fails if it grew by 1 MiB or more.
//
//   crepomante-long-session [REGENERATES [ROUND_TRIPS]]   (defaults 100000 and 10000)

#include "app/local_clock.h"
#include "app/platform.h"
#include "app/screen_registry.h"
#include "generator/xoshiro_random_source.h"
#include "screens/main_menu_screen.h"
#include "screens/print_layout_screen.h"
#include "screens/program_look.h"
#include "screens/settings_screen.h"
#include "screens/sheet_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

using namespace crepomante;

namespace {

constexpr long kWarmUpRegenerates = 2000;
constexpr long kWarmUpRoundTrips = 200;
constexpr long kAllowedGrowth = 1024 * 1024;

// Nothing to beep, end or print: the session never asks for any of them.
class QuietPlatform : public Platform {
public:
    void beep() override {}
    void endProgram() override { std::fputs("the program was ended\n", stderr); }
    void printPage(QWidget&) override {}
};

long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The heap's bytes in use, which sees a leak that RSS may hide in pages already resident.
long heapBytes()
{
    return static_cast<long>(mallinfo2().uordblks);
}

void click(ScreenWindow& screen, const char* button)
{
    QTest::mouseClick(screen.control(button), Qt::LeftButton);
    QCoreApplication::processEvents();
}

void pick(QComboBox* box, int index)
{
    while (box->currentIndex() != index)
        QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

void regenerate(ScreenRegistry& screens, long times)
{
    for (long i = 0; i < times; ++i)
        click(screens.sheet(), "Trigenera");
}

void printAndBack(ScreenRegistry& screens, long times)
{
    for (long i = 0; i < times; ++i) {
        click(screens.sheet(), "Command3");
        click(screens.printLayout(), "Command1");
    }
}

long argument(int argc, char** argv, int index, long otherwise)
{
    return argc > index ? std::strtol(argv[index], nullptr, 10) : otherwise;
}

double mebibytes(long bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyProgramLook();
    const long regenerates = argument(argc, argv, 1, 100000);
    const long roundTrips = argument(argc, argv, 2, 10000);

    QuietPlatform platform;
    XoshiroRandomSource random;
    LocalClock clock;
    ScreenRegistry screens(platform, random, clock);
    screens.start();
    QCoreApplication::processEvents();

    // An elder of Tremere: the longest run, with every stage.
    click(screens.mainMenu(), "Svampiri");
    SettingsScreen& settings = screens.settings();
    pick(settings.control<QComboBox>("Clancombo"), 6);
    pick(settings.control<QComboBox>("Gencombo"), 9);
    click(settings, "Vgenera");
    if (!screens.sheet().isVisible()) {
        std::fputs("the sheet did not come up\n", stderr);
        return 1;
    }

    regenerate(screens, kWarmUpRegenerates);
    printAndBack(screens, kWarmUpRoundTrips);
    const long residentAfterWarmUp = residentBytes();
    const long heapAfterWarmUp = heapBytes();

    QElapsedTimer timer;
    timer.start();
    regenerate(screens, regenerates);
    const double regenerateSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    printAndBack(screens, roundTrips);
    const double roundTripSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;

    const long residentAtEnd = residentBytes();
    const long heapAtEnd = heapBytes();
    const long growth = residentAtEnd - residentAfterWarmUp;

    std::printf("regenerate clicks:            %ld\n", regenerates);
    std::printf("print and back round trips:   %ld\n", roundTrips);
    std::printf("RSS after warm-up:            %.2f MiB\n", mebibytes(residentAfterWarmUp));
    std::printf("RSS at end:                   %.2f MiB\n", mebibytes(residentAtEnd));
    std::printf("RSS growth:                   %+ld KiB\n", growth / 1024);
    std::printf("heap in use growth:           %+ld KiB\n", (heapAtEnd - heapAfterWarmUp) / 1024);
    std::printf("time per regenerate click:    %.1f us\n",
                regenerateSeconds * 1e6 / static_cast<double>(std::max(1L, regenerates)));
    std::printf("time per print and back trip: %.1f us\n",
                roundTripSeconds * 1e6 / static_cast<double>(std::max(1L, roundTrips)));
    if (growth >= kAllowedGrowth) {
        std::printf("FAILED: resident memory grew by 1 MiB or more\n");
        return 1;
    }
    return 0;
}
