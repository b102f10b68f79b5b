// The copy keys of the sheet and of the print layout: the character shown, on the clipboard, in
// the roller's text form or as Markdown, and nothing else changes.

#include "screen_test_support.h"

#include "forms/sheet_markdown.h"
#include "forms/sheet_text.h"
#include "generator/npc_persona.h"
#include "screens/program_look.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace crepomante;
using namespace crepomante::testing;

namespace {

// Each data row builds its own program, brings a Tremere character to the sheet, goes on to the
// print layout if the row asks for it, and sends one key combination to that window. The clipboard
// must then hold what the text or Markdown writer makes of the same sheet. The expected text, the
// focus and the window's picture are taken before the key press, so a side effect shows as a
// difference afterwards.
enum class Where { Sheet, PrintLayout };

ScreenWindow& showScreen(Program& program, Where where)
{
    goToSheet(program, "Tremere", "6");
    if (where == Where::PrintLayout)
        click(program.screens.sheet(), "Command3");
    // Only the chosen accessor is called. The casts give both branches the common base type that
    // the conditional needs.
    ScreenWindow& window = where == Where::Sheet
                               ? static_cast<ScreenWindow&>(program.screens.sheet())
                               : static_cast<ScreenWindow&>(program.screens.printLayout());
    window.activateWindow();
    // QVERIFY returns without a value when it fails, which a function returning a reference cannot
    // do, so qFatal ends the whole run here. Without an active window the focus compared later
    // would mean nothing.
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
    return window;
}

}  // namespace

class CopyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }

    void theKeysCopyTheCharacterShown_data()
    {
        QTest::addColumn<Where>("where");
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<bool>("markdown");
        for (const auto& [name, where] :
             {std::pair{"sheet", Where::Sheet}, std::pair{"print layout", Where::PrintLayout}}) {
            QTest::addRow("%s: Ctrl+C copies the text form", name)
                << where << QKeyCombination(Qt::ControlModifier, Qt::Key_C) << false;
            QTest::addRow("%s: Ctrl+Insert copies the text form", name)
                << where << QKeyCombination(Qt::ControlModifier, Qt::Key_Insert) << false;
            QTest::addRow("%s: Ctrl+Shift+C copies Markdown", name)
                << where << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C)
                << true;
        }
    }

    void theKeysCopyTheCharacterShown()
    {
        QFETCH(Where, where);
        QFETCH(QKeyCombination, keys);
        QFETCH(bool, markdown);
        Program program;
        ScreenWindow& window = showScreen(program, where);
        const CharacterSheet& sheet = program.screens.sheet().sheet();
        const std::string expected =
            markdown ? std::string(forms::SheetMarkdownWriter().write(sheet, NpcPersona{}, {}))
                     : std::string(forms::SheetTextWriter().write(sheet, NpcPersona{}, {}));
        // Emptied first, so that text left by an earlier row cannot pass for a fresh copy.
        QGuiApplication::clipboard()->clear();
        QWidget* focused = QApplication::focusWidget();
        const QImage before = window.grab().toImage();

        QTest::keyClick(&window, keys.key(), keys.keyboardModifiers());

        QCOMPARE(QGuiApplication::clipboard()->text(), toQString(expected));
        QVERIFY(!QGuiApplication::clipboard()->text().contains(QStringLiteral("Codice")));
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(program.platform.beeps, 0);
        // The pictures are compared pixel by pixel, so even a highlight or a character rolled anew
        // would fail the row.
        QCOMPARE(window.grab().toImage(), before);
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(CopyTest)
#include "copy_test.moc"
