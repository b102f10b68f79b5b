// The sheet screen's rolls and the print layout's copy and print.

#include "screen_test_support.h"

#include "forms/english_words.h"
#include "generator/generation_state.h"
#include "screens/print_layout_screen.h"
#include "screens/program_look.h"
#include "screens/settings_screen.h"
#include "screens/sheet_fields.h"
#include "screens/sheet_screen.h"

#include <QLabel>

#include <algorithm>
#include <iterator>
#include <string_view>

using namespace crepomante;
using namespace crepomante::testing;

namespace {

// Each sheet label beside the print label that copies it.
QList<std::pair<QString, QString>> copyPairs()
{
    // clang-format off
    QList<std::pair<QString, QString>> pairs = {
        {"Clanlabel",  "Label17"},
        {"Genelabel",  "Label19"},
        {"Label27",    "Label18"},
        {"Label78",    "Label8"},
        {"Label79",    "Label9"},
        {"Label80",    "Label10"},
        {"Label88",    "Label11"},
        {"Label89",    "Label12"},
        {"Label90",    "Label13"},
        {"Label68",    "Label14"},
        {"Label69",    "Label15"},
        {"Label70",    "Label16"},
        {"Labelfuoco", "Label35"},
        {"Labelcac",   "Label40"},
        {"Labelem",    "Label39"},
        {"Labelinv",   "Label38"},
        {"Labelnas",   "Label37"},
        {"Labelocc",   "Label36"},
        {"Labelsch",   "Label43"},
        {"Labelss",    "Label42"},
        {"Labelriss",  "Label41"},
    };
    // clang-format on
    for (std::size_t slot = 0; slot < 6; ++slot) {
        // The six slots add two pairs each, discipline and rating, to the 21 listed above: 21 + 12
        // = 33. Slot 0, for example, pairs "Labeld1(0)" with "Labeldi(0)".
        pairs.append({slotLabelName("Labeld1", slot), slotLabelName("Labeldi", slot)});
        pairs.append({slotLabelName("Labelg1", slot), slotLabelName("Labelgi", slot)});
    }
    return pairs;
}

// A failed QCOMPARE returns from this helper only. The test is marked as failed, but the caller
// goes on with its next line.
void verifyCopied(Program& program)
{
    SheetScreen& sheet = program.screens.sheet();
    PrintLayoutScreen& layout = program.screens.printLayout();
    for (const auto& [from, to] : copyPairs()) {
        // The byte arrays are named so that they own the characters behind constData() for as long
        // as both lookups need them.
        const QByteArray fromName = from.toLatin1();
        const QByteArray toName = to.toLatin1();
        QCOMPARE(textOf(layout, toName.constData()), textOf(sheet, fromName.constData()));
    }
}

}  // namespace

// Most of these tests walk from the main menu with real clicks, so the sheet and the layout are in
// the state a user would leave them in.
class SheetAndPrintTest : public QObject {
    Q_OBJECT

private slots:
    // The caption test measures text in the labels' fonts, so the look has to be set before any
    // layout is built.
    void initTestCase() { applyProgramLook(); }

    // The roller's cards draw this layout with its captions in English: each caption has its
    // English, and each English caption fits its label on one line, as the Italian ones do.
    void everyCaptionHasEnglishThatFitsItsLabel()
    {
        // The layout is built alone, without a Program, because its captions do not depend on any
        // sheet.
        PrintLayoutScreen layout;
        QStringList english;
        QStringList lacking;
        // The layout hands over each Italian caption and shows what the function returns. The
        // function also records the captions with no entry in the table, which must match exactly,
        // so a difference of one character counts as lacking.
        layout.showCaptionsAs([&](std::string_view caption) {
            const bool listed = std::any_of(
                std::begin(forms::kEnglishWords), std::end(forms::kEnglishWords),
                [&](const forms::EnglishWord& word) { return word.italian == caption; });
            if (!listed)
                lacking.append(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
            const std::string_view word = forms::englishOf(caption);
            english.append(QString::fromUtf8(word.data(), qsizetype(word.size())));
            return word;
        });
        QVERIFY2(lacking.isEmpty(), qPrintable(lacking.join(u", ")));
        // If the function were never called, both lists would be empty and the checks around this
        // one would pass without having looked at anything.
        QVERIFY(english.size() > 10);
        for (const QString& caption : english) {
            const QList<QLabel*> labels = layout.findChildren<QLabel*>();
            // The label is found by the text it now shows, which also proves that the English
            // caption really reached the layout.
            const auto label = std::find_if(labels.begin(), labels.end(), [&](QLabel* shown) {
                return shown->text() == caption;
            });
            QVERIFY2(label != labels.end(), qPrintable(caption));
            // The width is measured in the label's own font against the room inside its frame and
            // margins. A caption exactly as wide as that room still fits.
            QVERIFY2((*label)->fontMetrics().horizontalAdvance(caption) <=
                         (*label)->contentsRect().width(),
                     qPrintable(caption));
        }
    }

    // With every draw at 0.6 an elder's per-slot draws are 60: no bonus under the bound of the
    // first roll (55), a bonus under the bound of a regenerate (65).
    void theFirstRollUses55AndARegenerateUses65()
    {
        Program program(0.6F);
        goToSheet(program, "Tremere", "5");
        SheetScreen& sheet = program.screens.sheet();
        // Each slot is judged by a draw of its own, so all three are checked both before and after
        // the regenerate.
        for (const char* rating : {"Labelg1(0)", "Labelg1(1)", "Labelg1(2)"})
            QCOMPARE(textOf(sheet, rating), QStringLiteral("4"));
        click(sheet, "Trigenera");
        QVERIFY(sheet.isVisible());
        for (const char* rating : {"Labelg1(0)", "Labelg1(1)", "Labelg1(2)"})
            QCOMPARE(textOf(sheet, rating), QStringLiteral("5"));
    }

    void newSettingsReachTheSheetAtGeneraAndAtRegenerate()
    {
        Program program;
        goToSheet(program, "Brujah", "12");
        SheetScreen& sheet = program.screens.sheet();
        click(sheet, "Command4");
        // Only the clan changes and the generation stays at 12, so the later checks also show that
        // the untouched setting survives both ways of rolling.
        pick(program.screens.settings(), "Clancombo", QStringLiteral("Malkavian"));
        click(program.screens.settings(), "Vgenera");
        QCOMPARE(textOf(sheet, "Clanlabel"), QStringLiteral("Malkavian"));
        QCOMPARE(textOf(sheet, "Labeld1(0)"), QStringLiteral("Auspex"));
        // The draws are random here, so only fields fixed by the settings are compared. A
        // regenerate that went back to the first clan would show "Brujah" again.
        click(sheet, "Trigenera");
        QCOMPARE(textOf(sheet, "Clanlabel"), QStringLiteral("Malkavian"));
        QCOMPARE(textOf(sheet, "Genelabel"), QStringLiteral("12"));
        QCOMPARE(textOf(sheet, "Labeld1(0)"), QStringLiteral("Auspex"));
    }

    void theCopyTakesAll33ValuesAndLeavesTheCounterAt6()
    {
        Program program;
        goToSheet(program, "Gangrel", "8");
        // Copied before leaving the sheet, so that the return from the layout can be checked
        // against it.
        const CharacterSheet shown = program.screens.sheet().sheet();
        click(program.screens.sheet(), "Command3");
        PrintLayoutScreen& layout = program.screens.printLayout();
        QVERIFY(layout.isVisible());
        QVERIFY(!program.screens.sheet().isVisible());
        verifyCopied(program);
        QCOMPARE(textOf(layout, "Labeldi(5)"), QString());  // an empty slot gives an empty field
        // The slots run from 0 to 5, so 6 is one past the last of them. The value is part of the
        // sheet's generation state and not of the layout.
        QCOMPARE(program.screens.sheet().state().counter, 6);

        // Back, roll another character, copy again: every value is replaced.
        click(layout, "Command1");
        QVERIFY(program.screens.sheet().isVisible());
        // Neither the copy nor the return may alter the character. The regenerate that follows
        // gives the second copy new values to carry over the first ones.
        QVERIFY(program.screens.sheet().sheet() == shown);
        click(program.screens.sheet(), "Trigenera");
        click(program.screens.sheet(), "Command3");
        verifyCopied(program);
    }

    void thePrintedPageShowsNoButtonButTheMark()
    {
        Program program;
        goToSheet(program, "Ventrue", "9");
        click(program.screens.sheet(), "Command3");
        PrintLayoutScreen& layout = program.screens.printLayout();
        // The two centres are taken as positions in the page's picture. They are read before the
        // click because the layout changes what it shows while printing.
        const QPoint markCentre = controlOf(layout, "Label20")->geometry().center();
        const QPoint annullaCentre = controlOf(layout, "Command1")->geometry().center();

        click(layout, "Command3");
        QCOMPARE(program.platform.prints, 1);
        QVERIFY(!program.platform.buttonVisibleWhilePrinting);
        const QImage& page = program.platform.printedPage;
        // The picture is in device pixels and the centres are in logical ones, so they are scaled:
        // at a ratio of 2, the point (100, 50) is the pixel (200, 100). White here means that
        // nothing was drawn where the button stands.
        QCOMPARE(page.pixelColor(annullaCentre * page.devicePixelRatio()), QColor(Qt::white));
        QVERIFY(page.pixelColor(markCentre * page.devicePixelRatio()) != QColor(Qt::white));
        // The buttons are hidden only for the print itself. They must be back afterwards, or the
        // user could not leave the layout or print again.
        for (const char* button : {"Command1", "Command2", "Command3", "Command4"})
            QVERIFY(controlOf(layout, button)->isVisible());
        QVERIFY(layout.isVisible());
        verifyCopied(program);
    }
};

QTEST_MAIN(SheetAndPrintTest)
#include "sheet_and_print_test.moc"
