// The screens' lifecycle and the screen graph, driven by real clicks and keys.

#include "screen_test_support.h"

#include "screens/help_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/notice_screen.h"
#include "screens/print_layout_screen.h"
#include "screens/program_look.h"
#include "screens/settings_screen.h"
#include "screens/sheet_screen.h"

#include <QApplication>

using namespace crepomante;
using namespace crepomante::testing;

namespace {

// Drives the screens with clicks and keys on a new Program in each test that needs one, then
// checks which windows are visible, which instances exist and what FakePlatform counted. Screens
// are looked up in two ways: existing() gives null for a screen that has not been made yet, while
// accessors such as settings() give a reference to work with. isShown builds on the first, so a
// screen never made and one made but hidden both count as not shown. Tests that care about the
// difference check the pointer itself.
bool isShown(const Program& program, ScreenId id)
{
    const ScreenWindow* window = program.screens.existing(id);
    return window && window->isVisible();
}

}  // namespace

class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test function, so the look is in place before any
    // window is built.
    void initTestCase() { applyProgramLook(); }

    void startShowsOnlyTheMenuWithFocusOnCreate()
    {
        Program program;
        QVERIFY(isShown(program, ScreenId::MainMenu));
        // Asks for a null pointer and not just for an invisible window: at the start these screens
        // must not have been made at all.
        for (ScreenId id : {ScreenId::Settings, ScreenId::Sheet, ScreenId::PrintLayout,
                            ScreenId::Help, ScreenId::Notice})
            QVERIFY(!program.screens.existing(id));
        QCOMPARE(program.platform.beeps, 0);
        MainMenuScreen& menu = program.screens.mainMenu();
        // The focus widget can be relied on only once the window is active, so the wait has to
        // come before the comparison.
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QCOMPARE(QApplication::focusWidget(), controlOf(menu, "Svampiri"));
    }

    void helpBeepsOnItsFirstShowingOnlyAndStaysOneWindow()
    {
        Program program;
        click(program.screens.mainMenu(), "Command2");
        // The address is kept so that the reopened window can be compared with it further down.
        HelpScreen* first = &program.screens.help();
        QVERIFY(first->isVisible());
        QVERIFY(isShown(program, ScreenId::MainMenu));
        click(program.screens.mainMenu(), "Command2");  // already visible: nothing happens
        // Two clicks, one beep: the second click found the window already visible.
        QCOMPARE(program.platform.beeps, 1);
        click(*first, "Command1");
        QVERIFY(!first->isVisible());
        click(program.screens.mainMenu(), "Command2");
        QCOMPARE(&program.screens.help(), first);
        QVERIFY(first->isVisible());
        // The window was hidden and shown again, yet the count is still 1, so the beep belongs to
        // the first showing and not to each one.
        QCOMPARE(program.platform.beeps, 1);
    }

    void helpStaysBesideTheOtherScreens()
    {
        Program program;
        click(program.screens.mainMenu(), "Command2");
        click(program.screens.mainMenu(), "Svampiri");
        QVERIFY(!isShown(program, ScreenId::MainMenu));
        QVERIFY(isShown(program, ScreenId::Settings));
        // Moving from the menu to the settings hides the menu but must leave help open, because
        // help is not part of that exchange.
        QVERIFY(isShown(program, ScreenId::Help));
    }

    void accessKeysPressTheirButtons()
    {
        Program program;
        MainMenuScreen& menu = program.screens.mainMenu();
        // The key goes to the window and not to the button, so the shortcut is matched only if the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        // An access key presses its button as a click would be seen: after a short animation.
        QTest::keyClick(menu.windowHandle(), Qt::Key_C, Qt::AltModifier);
        // The press is completed later in the event loop. QTRY_VERIFY keeps the loop running and
        // checks again, where a plain QVERIFY would look too early.
        QTRY_VERIFY(isShown(program, ScreenId::Settings));
        SettingsScreen& settings = program.screens.settings();
        QVERIFY(QTest::qWaitForWindowActive(&settings));
        QTest::keyClick(settings.windowHandle(), Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(isShown(program, ScreenId::MainMenu));
        QVERIFY(!isShown(program, ScreenId::Settings));
    }

    // Each row lists object names in Tab order. The first name is both the expected initial focus
    // and the place where the last Tab must wrap round to.
    void focusStartsWhereTheLayoutSaysAndTabFollowsItsOrder_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("menu: Crea, the strip, Esci, Help")
            << int(ScreenId::MainMenu)
            << QStringList{"Svampiri", "Picture1", "Command1", "Command2"};
        QTest::newRow("settings: clan, generation, Genera, Menù, Esci")
            << int(ScreenId::Settings)
            << QStringList{"Clancombo", "Gencombo", "Vgenera", "Vritorna", "Command1"};
        QTest::newRow("sheet: Rigenera, Esci, Menù, Stampa, Ritorna")
            << int(ScreenId::Sheet)
            << QStringList{"Trigenera", "Command1", "Command2", "Command3", "Command4"};
        QTest::newRow("print layout: Annulla, Menù, Stampa, Esci")
            << int(ScreenId::PrintLayout)
            << QStringList{"Command1", "Command2", "Command3", "Command4"};
    }

    void focusStartsWhereTheLayoutSaysAndTabFollowsItsOrder()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, order);
        Program program;
        const auto id = static_cast<ScreenId>(screen);
        // Follows the route a user would take to the screen of the row. The menu needs no step,
        // and the print layout is reached through the sheet.
        if (id == ScreenId::Settings) {
            click(program.screens.mainMenu(), "Svampiri");
        } else if (id == ScreenId::Sheet || id == ScreenId::PrintLayout) {
            goToSheet(program);
            if (id == ScreenId::PrintLayout)
                click(program.screens.sheet(), "Command3");
        }
        // The screen is known only at run time, so it is looked up by id. The pointer is not null
        // here because the steps above have opened that screen.
        ScreenWindow* window = program.screens.existing(id);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The focus is compared before Tab is pressed, so the first pass checks the initial focus.
        // With four names there are four Tabs, and the last one must lead back to the first name.
        for (const QString& name : order) {
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    }

    void exitEndsTheProgramFromEveryScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("withHelp");
        QTest::newRow("menu") << int(ScreenId::MainMenu) << false;
        QTest::newRow("menu, help visible") << int(ScreenId::MainMenu) << true;
        QTest::newRow("settings, notice visible") << int(ScreenId::Settings) << false;
        QTest::newRow("sheet, help visible") << int(ScreenId::Sheet) << true;
        QTest::newRow("print layout") << int(ScreenId::PrintLayout) << false;
    }

    void exitEndsTheProgramFromEveryScreen()
    {
        QFETCH(int, screen);
        QFETCH(bool, withHelp);
        Program program;
        // Help has to be opened first, while the menu that holds its button is still the visible
        // screen.
        if (withHelp)
            click(program.screens.mainMenu(), "Command2");
        const auto id = static_cast<ScreenId>(screen);
        // Command1 is the exit button except on the print layout, where Command1 goes back to the
        // sheet and Command4 exits.
        const char* exitButton = "Command1";
        if (id == ScreenId::Settings) {
            click(program.screens.mainMenu(), "Svampiri");
            click(program.screens.settings(), "Vgenera");  // refused: the notice shows
            QVERIFY(isShown(program, ScreenId::Notice));
        } else if (id == ScreenId::Sheet) {
            goToSheet(program);
        } else if (id == ScreenId::PrintLayout) {
            goToSheet(program);
            click(program.screens.sheet(), "Command3");
            exitButton = "Command4";
        }
        // Makes sure the route arrived, so that the exit is tried on the screen the row names.
        QVERIFY(isShown(program, id));

        click(*program.screens.existing(id), exitButton);
        // FakePlatform only counts the call, so the test goes on running and can look at the
        // windows after the end.
        QCOMPARE(program.platform.ends, 1);
        QVERIFY(program.screens.ended());
        // Goes through the ids by number from 0 to kScreenCount - 1, which also covers help and
        // the notice. This relies on the ids being consecutive from 0.
        for (std::size_t i = 0; i < kScreenCount; ++i)
            QVERIFY(!isShown(program, static_cast<ScreenId>(i)));
        // Nothing runs after the end: not even a click that reached a hidden button.
        click(program.screens.mainMenu(), "Svampiri");
        QVERIFY(!isShown(program, ScreenId::Settings));
    }

    void closingAMainScreenEndsTheProgramAndClosingHelpHidesIt()
    {
        Program program;
        click(program.screens.mainMenu(), "Command2");
        QVERIFY(program.screens.help().close() == false);  // the close is taken over, not done
        QVERIFY(!isShown(program, ScreenId::Help));
        QCOMPARE(program.platform.ends, 0);
        // Closing the menu's window counts as an exit, unlike the help window just above, which
        // was hidden with the end count still at 0.
        program.screens.mainMenu().close();
        QCOMPARE(program.platform.ends, 1);
    }

    void aTourMakesNoSecondInstanceAndLosesNoText()
    {
        Program program;
        goToSheet(program, "Tremere", "6");
        // These addresses are compared again at the end of the tour. A second instance of a screen
        // would show up as a different pointer.
        ScreenWindow* settings = program.screens.existing(ScreenId::Settings);
        ScreenWindow* sheet = program.screens.existing(ScreenId::Sheet);
        const QString clan = textOf(*sheet, "Clanlabel");
        const QString firstDiscipline = textOf(*sheet, "Labeld1(0)");
        QCOMPARE(clan, QStringLiteral("Tremere"));

        click(*sheet, "Command3");
        ScreenWindow* layout = program.screens.existing(ScreenId::PrintLayout);
        click(*layout, "Command2");
        QVERIFY(isShown(program, ScreenId::MainMenu));
        click(program.screens.mainMenu(), "Svampiri");
        QCOMPARE(program.screens.existing(ScreenId::Settings), settings);
        // The boxes must still hold the picked texts after the settings screen was hidden and
        // shown again.
        QCOMPARE(comboOf(*settings, "Clancombo")->currentText(), QStringLiteral("Tremere"));
        QCOMPARE(comboOf(*settings, "Gencombo")->currentText(), QStringLiteral("6"));
        click(*settings, "Vgenera");
        QCOMPARE(program.screens.existing(ScreenId::Sheet), sheet);
        QCOMPARE(program.screens.existing(ScreenId::PrintLayout), layout);
        QVERIFY(sheet->isVisible());
        QCOMPARE(textOf(*sheet, "Clanlabel"), clan);
        QCOMPARE(textOf(*sheet, "Labeld1(0)"), firstDiscipline);
    }

    void exactlyOneMainScreenIsVisibleAlongTheGraph()
    {
        Program program;
        // Counts only the four main screens, since help and the notice may be visible beside them.
        // It captures the program by reference, so every call looks at the present state.
        const auto mainScreensShown = [&] {
            int shown = 0;
            for (ScreenId id :
                 {ScreenId::MainMenu, ScreenId::Settings, ScreenId::Sheet, ScreenId::PrintLayout})
                shown += isShown(program, id) ? 1 : 0;
            return shown;
        };
        goToSheet(program);
        // The count alone does not tell which screen is up, so elsewhere along the route it is
        // paired with isShown.
        QCOMPARE(mainScreensShown(), 1);
        click(program.screens.sheet(), "Command4");  // "&Ritorna"
        QVERIFY(isShown(program, ScreenId::Settings));
        QCOMPARE(mainScreensShown(), 1);
        click(program.screens.settings(), "Vgenera");
        click(program.screens.sheet(), "Command3");
        QCOMPARE(mainScreensShown(), 1);
        click(program.screens.printLayout(), "Command1");  // "&Annulla"
        QVERIFY(isShown(program, ScreenId::Sheet));
        click(program.screens.sheet(), "Command2");  // "&Menù"
        QVERIFY(isShown(program, ScreenId::MainMenu));
        QCOMPARE(mainScreensShown(), 1);
    }
};

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
