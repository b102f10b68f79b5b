// What a person sees of every screen: texts that fit their boxes, plain text only, the program's
// own font, the window frames and the pictures at their sizes.

#include "screen_test_support.h"

#include "generator/sheet_vocabulary.h"
#include "screens/program_look.h"
#include "screens/settings_screen.h"
#include "screens/sheet_screen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontInfo>
#include <QLabel>

using namespace crepomante;
using namespace crepomante::testing;

namespace {

// A program with every screen created and a character of the given clan on the sheet.
void createEveryScreen(Program& program, const QString& clan, const QString& generation)
{
    // The order matters. The first "Vgenera" is clicked while both boxes are still empty, which
    // brings up the notice and leaves the settings open. With the boxes filled, the second click
    // leads to the sheet, and "Command3" goes from there to the print layout. Callers rely on two
    // results: existing() finds every screen, and the print layout is the one to click next.
    click(program.screens.mainMenu(), "Command2");
    click(program.screens.mainMenu(), "Svampiri");
    click(program.screens.settings(), "Vgenera");
    pick(program.screens.settings(), "Clancombo", clan);
    pick(program.screens.settings(), "Gencombo", generation);
    click(program.screens.settings(), "Vgenera");
    click(program.screens.sheet(), "Command3");
}

// Measures each label with its own font and alignment, wrapped at the width of its box. The labels
// of hidden screens are measured too, since only the geometry counts. A failed check returns from
// this helper alone, while the test function stays marked as failed.
void verifyTextsFit(ScreenWindow& screen)
{
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        // Label20 is a thin mark on purpose: its text never shows.
        if (label->text().isEmpty() || label->objectName() == QLatin1String("Label20"))
            continue;
        const QRect box = label->contentsRect();
        // Wrapping keeps the text within the width where it can and lets the height grow. In a box
        // 100 wide and 16 high, a text that needs two lines of 14 comes out 28 high and fails. A
        // single word wider than the box cannot wrap and fails by its width.
        const QRect needed = label->fontMetrics().boundingRect(
            box, int(label->alignment()) | Qt::TextWordWrap, label->text());
        QVERIFY2(box.contains(needed),
                 qPrintable(QStringLiteral("%1.%2 \"%3\" needs %4x%5, has %6x%7")
                                .arg(screen.objectName(), label->objectName(), label->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(box.width())
                                .arg(box.height())));
    }
}

}  // namespace

// The tests that need screens each build a new Program, once per data row, so no character or
// window carries over from one to the next. What they share is the application-wide look, set once
// before the first of them.
class LookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }

    void theProgramUsesItsOwnFont()
    {
        // QFontInfo tells which font was really matched, not which one was asked for, so the test
        // fails when the font cannot be loaded and another takes its place.
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
    }

    void everyTextFitsItsBox_data()
    {
        QTest::addColumn<QString>("clan");
        QTest::addColumn<QString>("generation");
        // The first and the last generation offered stand for the whole list, which gives two rows
        // per clan.
        const std::string_view youngest = kOfferedGenerations.front();
        const std::string_view eldest = kOfferedGenerations.back();
        for (std::string_view clan : kOfferedClans) {
            for (std::string_view generation : {youngest, eldest}) {
                const QString row = toQString(clan) + u' ' + toQString(generation);
                QTest::newRow(qPrintable(row)) << toQString(clan) << toQString(generation);
            }
        }
    }

    // Many rolls, so the longest discipline names and the two-digit values all turn up.
    void everyTextFitsItsBox()
    {
        QFETCH(QString, clan);
        QFETCH(QString, generation);
        Program program;
        createEveryScreen(program, clan, generation);
        // Each turn starts and ends on the print layout, where createEveryScreen() stops: back to
        // the sheet, a new roll, and forward again so that the layout takes over the new
        // character. Without the first click the sheet's buttons would be used while the layout is
        // open.
        for (int roll = 0; roll < 40; ++roll) {
            click(program.screens.printLayout(), "Command1");
            click(program.screens.sheet(), "Trigenera");
            click(program.screens.sheet(), "Command3");
            for (std::size_t i = 0; i < kScreenCount; ++i)
                verifyTextsFit(*program.screens.existing(static_cast<ScreenId>(i)));
        }
    }

    void labelsShowMarkupAsTypedText()
    {
        Program program;
        click(program.screens.mainMenu(), "Svampiri");
        const QString markup = QStringLiteral("<img src=\"/etc/passwd\"><b>x</b>");
        // The clan box takes free text, so the markup goes in by keyboard, while the generation is
        // an ordinary pick from the list.
        type(program.screens.settings(), "Clancombo", markup);
        pick(program.screens.settings(), "Gencombo", QStringLiteral("9"));
        click(program.screens.settings(), "Vgenera");
        click(program.screens.sheet(), "Command3");
        // text() returns the same string whether a label renders markup or not, so these two
        // comparisons only prove that the text arrived whole. The format check below proves that
        // it is not rendered: under QLabel's default, Qt::AutoText, a string like this one would
        // be taken for rich text.
        QCOMPARE(textOf(program.screens.sheet(), "Clanlabel"), markup);
        QCOMPARE(textOf(program.screens.printLayout(), "Label17"), markup);
        for (std::size_t i = 0; i < kScreenCount; ++i)
            if (ScreenWindow* screen = program.screens.existing(static_cast<ScreenId>(i)))
                for (QLabel* label : screen->findChildren<QLabel*>())
                    QVERIFY2(label->textFormat() == Qt::PlainText || label->text().isEmpty(),
                             qPrintable(label->objectName()));
    }

    // What assistive technology is told of every control: a label's or a button's text, and for
    // each settings box the caption beside it.
    void everyControlHasAnAccessibleName()
    {
        Program program;
        createEveryScreen(program, QStringLiteral("Brujah"), QStringLiteral("9"));
        // A box is named by its caption through the label relation (on Linux Qt gives a box's
        // text as its name).
        for (auto [box, caption] :
             {std::pair{"Clancombo", "Clan"}, std::pair{"Gencombo", "Generazione"}}) {
            const auto labels =
                QAccessible::queryAccessibleInterface(comboOf(program.screens.settings(), box))
                    ->relations(QAccessible::Label);
            // Checked before first() is called, which must not be used on an empty list. Exactly
            // one label may name the box; each entry pairs the related control's interface with
            // the kind of relation.
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), QString::fromLatin1(caption));
        }
        for (std::size_t i = 0; i < kScreenCount; ++i) {
            ScreenWindow* screen = program.screens.existing(static_cast<ScreenId>(i));
            for (QWidget* control : screen->findChildren<QWidget*>()) {
                // Buttons and boxes must have a name whatever they hold, a label only when it has
                // text. Other widgets, such as the line edit inside a settings box, are passed
                // over.
                const bool named = qobject_cast<QAbstractButton*>(control) ||
                                   qobject_cast<QComboBox*>(control) ||
                                   (qobject_cast<QLabel*>(control) &&
                                    !qobject_cast<QLabel*>(control)->text().isEmpty());
                if (!named)
                    continue;
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
                // The null check comes first, so a control without an accessible interface fails
                // with its name in the message instead of crashing the test.
                QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                         qPrintable(screen->objectName() + u'.' + control->objectName()));
            }
        }
    }

    void windowsOpenWithTheirCaptionsSizesAndFrames_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("caption");
        // Left, top, width and height without the window frame: QRect(211, 85, 376, 315) is an
        // area 376 wide and 315 high whose top-left corner lies at 211, 85 on the screen.
        QTest::addColumn<QRect>("clientArea");
        QTest::addColumn<bool>("maximizable");
        QTest::newRow("Form1") << int(ScreenId::MainMenu)
                               << QStringLiteral("Crepomante - by Tessivento -")
                               << QRect(211, 85, 376, 315) << false;
        QTest::newRow("Vedazid1") << int(ScreenId::Settings)
                                  << QStringLiteral("Crepomante - by Tessivento -")
                                  << QRect(167, 100, 466, 207) << false;
        QTest::newRow("Tabvamp") << int(ScreenId::Sheet) << QStringLiteral("Vedazid")
                                 << QRect(197, 85, 399, 399) << false;
        QTest::newRow("Stampav") << int(ScreenId::PrintLayout) << QStringLiteral("Stampa")
                                 << QRect(196, 102, 399, 358) << false;
        QTest::newRow("Help") << int(ScreenId::Help) << QStringLiteral("Help")
                              << QRect(286, 85, 246, 374) << true;
        QTest::newRow("Info1") << int(ScreenId::Notice) << QStringLiteral("Errore")
                               << QRect(271, 192, 259, 76) << true;
    }

    void windowsOpenWithTheirCaptionsSizesAndFrames()
    {
        QFETCH(int, screen);
        QFETCH(QString, caption);
        QFETCH(QRect, clientArea);
        QFETCH(bool, maximizable);
        Program program;
        // All the screens are opened although the row looks at one, because the notice and the
        // print layout can only be reached through others. A window must therefore still have its
        // place and size after the whole tour.
        createEveryScreen(program, QStringLiteral("Brujah"), QStringLiteral("9"));
        ScreenWindow* window = program.screens.existing(static_cast<ScreenId>(screen));
        QCOMPARE(window->windowTitle(), caption);
        // geometry() leaves out the frame, so the numbers do not depend on how thick the window
        // system draws it; frameGeometry() would.
        QCOMPARE(window->geometry(), clientArea);
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        // Compared in both directions: a maximize button that appears on a fixed window fails just
        // as one missing from "Help" or "Info1" does.
        QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), maximizable);
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
