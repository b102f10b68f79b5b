#include "app/qt_platform.h"
#include "app/screen_registry.h"
#include "generator/local_clock.h"
#include "generator/xoshiro_random_source.h"
#include "screens/program_look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#ifdef CREPOMANTE_END_WHEN_SHOWN
#include "bench/startup/end_when_drawn.h"
#include "screens/main_menu_screen.h"
#endif

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Screens are hidden, never closed: only "&Esci" or a main screen's close ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    crepomante::applyProgramLook();
    // The program speaks Italian whatever the desktop's language, Qt's own dialogs included.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_it"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    crepomante::XoshiroRandomSource random;
    crepomante::LocalClock clock;
    crepomante::QtPlatform platform;
    crepomante::ScreenRegistry screens(platform, random, clock);
#ifdef CREPOMANTE_END_WHEN_SHOWN
    // The start-up benchmark's build: end once the main menu has been drawn.
    endWhenDrawn(screens.mainMenu());
#endif
    screens.start();
    return QApplication::exec();
}
