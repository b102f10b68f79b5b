// Qt's own texts come out in Italian, and their file is read only once Qt asks for one, which
// the program's start up to its main menu on screen never does.

#include "app/on_demand_translator.h"
#include "app/qt_platform.h"
#include "app/screen_registry.h"
#include "generator/xoshiro_random_source.h"
#include "screens/main_menu_screen.h"
#include "tests/support/fixed_clock.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace crepomante;

// Each test installs its own translator and removes it at the end. An empty translator is the sign
// that its file has not been read.
class OnDemandTranslatorTest : public QObject {
    Q_OBJECT

private slots:
    void qtTextsComeOutInItalianOnceAskedFor()
    {
        OnDemandTranslator texts(QStringLiteral("qtbase_it"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QApplication::installTranslator(&texts);
        // Checked before any widget exists, so that installing alone is shown not to load the
        // file.
        QVERIFY(texts.isEmpty());

        QLineEdit edit;
        // Creating the menu is what asks for Qt's texts. The caller owns the returned menu, hence
        // the unique_ptr.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList captions;
        for (const QAction* action : menu->actions())
            captions << action->text().section(u'\t', 0, 0);  // less the shortcut
        QVERIFY2(captions.contains(QStringLiteral("&Copia")), qPrintable(captions.join(u'|')));
        QVERIFY(!texts.isEmpty());
        QApplication::removeTranslator(&texts);
    }

    void theMainMenuOnScreenAsksForNone()
    {
        OnDemandTranslator texts(QStringLiteral("qtbase_it"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QApplication::installTranslator(&texts);
        XoshiroRandomSource random;
        testing::FixedClock clock;
        QtPlatform platform;
        ScreenRegistry screens(platform, random, clock);
        screens.start();
        QVERIFY(QTest::qWaitForWindowExposed(&screens.mainMenu()));
        // Draws the whole window once more, so texts asked for while painting are counted before
        // the check.
        screens.mainMenu().grab();
        QVERIFY(texts.isEmpty());
        QApplication::removeTranslator(&texts);
    }

    void aMissingFileLeavesQtTextsAsTheyAre()
    {
        OnDemandTranslator texts(QStringLiteral("qtbase_xx"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QApplication::installTranslator(&texts);
        // The lookup comes first, so the empty translator below is the result of an actual
        // request, and the source text comes back unchanged.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
        QVERIFY(texts.isEmpty());
        QApplication::removeTranslator(&texts);
    }
};

QTEST_MAIN(OnDemandTranslatorTest)
#include "on_demand_translator_test.moc"
