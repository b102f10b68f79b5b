// Walks the desktop program through all six screens as a user would, clicking its real buttons,
// and saves a picture of each screen into the folder given as the only argument. With a CUPS
// server set up (scripts/screenshots does that), the print layout's "&Stampa" prints for real.

#include "app/local_clock.h"
#include "app/qt_platform.h"
#include "app/screen_registry.h"
#include "generator/xoshiro_random_source.h"
#include "screens/help_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/notice_screen.h"
#include "screens/print_layout_screen.h"
#include "screens/program_look.h"
#include "screens/settings_screen.h"
#include "screens/sheet_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

using namespace crepomante;

namespace {

// Drives the program's windows through a fixed route and saves numbered pictures along the way.
// main sets the output folder first, since both picture helpers read it, then alternates clicks
// and pictures. Each step relies on the one before having opened the right screen, so the order of
// the calls is the route itself.
QString outputFolder;

void settle()
{
    // Keeps handling events while it waits, so that a window just opened can be laid out and
    // painted before the picture.
    QTest::qWait(150);
}

void shoot(QWidget& window, const char* name)
{
    settle();
    window.grab().save(
        QDir(outputFolder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

void shootDesktop(const char* name)
{
    settle();
    // Window 0 stands for the whole screen, so this also takes in what lies outside the program's
    // own windows.
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QDir(outputFolder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

void click(ScreenWindow& screen, const char* button)
{
    QTest::mouseClick(screen.control(button), Qt::LeftButton);
}

void pick(ScreenWindow& screen, const char* combo, const char* item)
{
    auto* box = screen.control<QComboBox>(combo);
    // Found by its text, so the item's place in the list does not matter; a text not in the list
    // gives -1, which leaves nothing selected.
    box->setCurrentIndex(box->findText(QString::fromUtf8(item)));
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    applyProgramLook();
    // Read after QApplication is built, because that takes the options Qt knows out of argc and
    // argv.
    outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(outputFolder);

    XoshiroRandomSource random;
    LocalClock clock;
    QtPlatform platform;
    ScreenRegistry screens(platform, random, clock);
    screens.start();
    shoot(screens.mainMenu(), "1-main-menu");

    click(screens.mainMenu(), "Command2");
    shoot(screens.help(), "2-help");
    click(screens.help(), "Command1");

    click(screens.mainMenu(), "Svampiri");
    // Pressed before a clan or generation is picked, to bring up the notice; the same button leads
    // to the sheet once both are chosen.
    click(screens.settings(), "Vgenera");
    shoot(screens.notice(), "3-notice");
    click(screens.notice(), "Command1");

    pick(screens.settings(), "Clancombo", "Tremere");
    pick(screens.settings(), "Gencombo", "6");
    shoot(screens.settings(), "4-settings");
    click(screens.settings(), "Vgenera");
    shoot(screens.sheet(), "5-sheet");
    click(screens.sheet(), "Trigenera");
    shoot(screens.sheet(), "6-sheet-regenerated");

    click(screens.sheet(), "Command3");
    shoot(screens.printLayout(), "7-print-layout");
    click(screens.printLayout(), "Command3");
    shootDesktop("8-desktop-after-print");
    return 0;
}
