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

bool isShown(const Program& program, ScreenId id)
{
    const ScreenWindow* window = program.screens.existing(id);
    return window && window->isVisible();
}

}  // namespace

class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }

    void startShowsOnlyTheMenuWithFocusOnCreate()
    {
        Program program;
        QVERIFY(isShown(program, ScreenId::Form1));
        for (ScreenId id : {ScreenId::Vedazid1, ScreenId::Tabvamp, ScreenId::Stampav,
                            ScreenId::Help, ScreenId::Info1})
            QVERIFY(!program.screens.existing(id));
        QCOMPARE(program.platform.beeps, 0);
        MainMenuScreen& menu = program.screens.form1();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QCOMPARE(QApplication::focusWidget(), controlOf(menu, "Svampiri"));
    }

    void helpBeepsOnItsFirstShowingOnlyAndStaysOneWindow()
    {
        Program program;
        click(program.screens.form1(), "Command2");
        HelpScreen* first = &program.screens.help();
        QVERIFY(first->isVisible());
        QVERIFY(isShown(program, ScreenId::Form1));
        click(program.screens.form1(), "Command2");  // already visible: nothing happens
        QCOMPARE(program.platform.beeps, 1);
        click(*first, "Command1");
        QVERIFY(!first->isVisible());
        click(program.screens.form1(), "Command2");
        QCOMPARE(&program.screens.help(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(program.platform.beeps, 1);
    }

    void helpStaysBesideTheOtherScreens()
    {
        Program program;
        click(program.screens.form1(), "Command2");
        click(program.screens.form1(), "Svampiri");
        QVERIFY(!isShown(program, ScreenId::Form1));
        QVERIFY(isShown(program, ScreenId::Vedazid1));
        QVERIFY(isShown(program, ScreenId::Help));
    }

    void accessKeysPressTheirButtons()
    {
        Program program;
        MainMenuScreen& menu = program.screens.form1();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        // An access key presses its button as a click would be seen: after a short animation.
        QTest::keyClick(menu.windowHandle(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(isShown(program, ScreenId::Vedazid1));
        SettingsScreen& settings = program.screens.vedazid1();
        QVERIFY(QTest::qWaitForWindowActive(&settings));
        QTest::keyClick(settings.windowHandle(), Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(isShown(program, ScreenId::Form1));
        QVERIFY(!isShown(program, ScreenId::Vedazid1));
    }

    void focusStartsWhereTheLayoutSaysAndTabFollowsItsOrder_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("menu: Crea, the strip, Esci, Help")
            << int(ScreenId::Form1) << QStringList{"Svampiri", "Picture1", "Command1", "Command2"};
        QTest::newRow("settings: clan, generation, Genera, Menù, Esci")
            << int(ScreenId::Vedazid1)
            << QStringList{"Clancombo", "Gencombo", "Vgenera", "Vritorna", "Command1"};
        QTest::newRow("sheet: Rigenera, Esci, Menù, Stampa, Ritorna")
            << int(ScreenId::Tabvamp)
            << QStringList{"Trigenera", "Command1", "Command2", "Command3", "Command4"};
        QTest::newRow("print layout: Annulla, Menù, Stampa, Esci")
            << int(ScreenId::Stampav)
            << QStringList{"Command1", "Command2", "Command3", "Command4"};
    }

    void focusStartsWhereTheLayoutSaysAndTabFollowsItsOrder()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, order);
        Program program;
        const auto id = static_cast<ScreenId>(screen);
        if (id == ScreenId::Vedazid1) {
            click(program.screens.form1(), "Svampiri");
        } else if (id == ScreenId::Tabvamp || id == ScreenId::Stampav) {
            goToSheet(program);
            if (id == ScreenId::Stampav)
                click(program.screens.tabvamp(), "Command3");
        }
        ScreenWindow* window = program.screens.existing(id);
        QVERIFY(QTest::qWaitForWindowActive(window));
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
        QTest::newRow("menu") << int(ScreenId::Form1) << false;
        QTest::newRow("menu, help visible") << int(ScreenId::Form1) << true;
        QTest::newRow("settings, notice visible") << int(ScreenId::Vedazid1) << false;
        QTest::newRow("sheet, help visible") << int(ScreenId::Tabvamp) << true;
        QTest::newRow("print layout") << int(ScreenId::Stampav) << false;
    }

    void exitEndsTheProgramFromEveryScreen()
    {
        QFETCH(int, screen);
        QFETCH(bool, withHelp);
        Program program;
        if (withHelp)
            click(program.screens.form1(), "Command2");
        const auto id = static_cast<ScreenId>(screen);
        const char* exitButton = "Command1";
        if (id == ScreenId::Vedazid1) {
            click(program.screens.form1(), "Svampiri");
            click(program.screens.vedazid1(), "Vgenera");  // refused: the notice shows
            QVERIFY(isShown(program, ScreenId::Info1));
        } else if (id == ScreenId::Tabvamp) {
            goToSheet(program);
        } else if (id == ScreenId::Stampav) {
            goToSheet(program);
            click(program.screens.tabvamp(), "Command3");
            exitButton = "Command4";
        }
        QVERIFY(isShown(program, id));

        click(*program.screens.existing(id), exitButton);
        QCOMPARE(program.platform.ends, 1);
        QVERIFY(program.screens.ended());
        for (std::size_t i = 0; i < kScreenCount; ++i)
            QVERIFY(!isShown(program, static_cast<ScreenId>(i)));
        // Nothing runs after the end: not even a click that reached a hidden button.
        click(program.screens.form1(), "Svampiri");
        QVERIFY(!isShown(program, ScreenId::Vedazid1));
    }

    void closingAMainScreenEndsTheProgramAndClosingHelpHidesIt()
    {
        Program program;
        click(program.screens.form1(), "Command2");
        QVERIFY(program.screens.help().close() == false);  // the close is taken over, not done
        QVERIFY(!isShown(program, ScreenId::Help));
        QCOMPARE(program.platform.ends, 0);
        program.screens.form1().close();
        QCOMPARE(program.platform.ends, 1);
    }

    void aTourMakesNoSecondInstanceAndLosesNoText()
    {
        Program program;
        goToSheet(program, "Tremere", "6");
        ScreenWindow* settings = program.screens.existing(ScreenId::Vedazid1);
        ScreenWindow* sheet = program.screens.existing(ScreenId::Tabvamp);
        const QString clan = textOf(*sheet, "Clanlabel");
        const QString firstDiscipline = textOf(*sheet, "Labeld1(0)");
        QCOMPARE(clan, QStringLiteral("Tremere"));

        click(*sheet, "Command3");
        ScreenWindow* layout = program.screens.existing(ScreenId::Stampav);
        click(*layout, "Command2");
        QVERIFY(isShown(program, ScreenId::Form1));
        click(program.screens.form1(), "Svampiri");
        QCOMPARE(program.screens.existing(ScreenId::Vedazid1), settings);
        QCOMPARE(comboOf(*settings, "Clancombo")->currentText(), QStringLiteral("Tremere"));
        QCOMPARE(comboOf(*settings, "Gencombo")->currentText(), QStringLiteral("6"));
        click(*settings, "Vgenera");
        QCOMPARE(program.screens.existing(ScreenId::Tabvamp), sheet);
        QCOMPARE(program.screens.existing(ScreenId::Stampav), layout);
        QVERIFY(sheet->isVisible());
        QCOMPARE(textOf(*sheet, "Clanlabel"), clan);
        QCOMPARE(textOf(*sheet, "Labeld1(0)"), firstDiscipline);
    }

    void exactlyOneMainScreenIsVisibleAlongTheGraph()
    {
        Program program;
        const auto mainScreensShown = [&] {
            int shown = 0;
            for (ScreenId id :
                 {ScreenId::Form1, ScreenId::Vedazid1, ScreenId::Tabvamp, ScreenId::Stampav})
                shown += isShown(program, id) ? 1 : 0;
            return shown;
        };
        goToSheet(program);
        QCOMPARE(mainScreensShown(), 1);
        click(program.screens.tabvamp(), "Command4");  // "&Ritorna"
        QVERIFY(isShown(program, ScreenId::Vedazid1));
        QCOMPARE(mainScreensShown(), 1);
        click(program.screens.vedazid1(), "Vgenera");
        click(program.screens.tabvamp(), "Command3");
        QCOMPARE(mainScreensShown(), 1);
        click(program.screens.stampav(), "Command1");  // "&Annulla"
        QVERIFY(isShown(program, ScreenId::Tabvamp));
        click(program.screens.tabvamp(), "Command2");  // "&Menù"
        QVERIFY(isShown(program, ScreenId::Form1));
        QCOMPARE(mainScreensShown(), 1);
    }
};

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
