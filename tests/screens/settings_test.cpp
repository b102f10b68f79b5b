// The settings screen: the start rule of "&Genera" and the slot blanking of typed generations.

#include "screen_test_support.h"

#include "generator/sheet_vocabulary.h"
#include "screens/program_look.h"
#include "screens/settings_screen.h"
#include "screens/sheet_screen.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace crepomante;
using namespace crepomante::testing;

namespace {

bool slotsAreEmpty(ScreenWindow& sheet)
{
    for (int slot = 0; slot < 6; ++slot) {
        const QByteArray name = QStringLiteral("Labeld1(%1)").arg(slot).toLatin1();
        const QByteArray rating = QStringLiteral("Labelg1(%1)").arg(slot).toLatin1();
        if (!textOf(sheet, name.constData()).isEmpty() ||
            !textOf(sheet, rating.constData()).isEmpty())
            return false;
    }
    return true;
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }

    void boxesStartEmptyWithTheirListsInOrder()
    {
        Program program;
        SettingsScreen& settings = openSettings(program);
        for (const auto& [name, offered] :
             {std::pair{"Clancombo", std::span<const std::string_view>(kOfferedClans)},
              std::pair{"Gencombo", std::span<const std::string_view>(kOfferedGenerations)}}) {
            QComboBox* box = comboOf(settings, name);
            QVERIFY(box->isEditable());
            QCOMPARE(box->currentIndex(), -1);
            QCOMPARE(box->currentText(), QString());
            QStringList listed, items;
            for (int i = 0; i < box->count(); ++i)
                listed << box->itemText(i);
            for (std::string_view item : offered)
                items << toQString(item);
            QCOMPARE(listed, items);
        }
        QVERIFY(QTest::qWaitForWindowActive(&settings));
        QCOMPARE(QApplication::focusWidget(), comboOf(settings, "Clancombo"));
    }

    void generaWithAMissingSettingShowsTheNotice_data()
    {
        QTest::addColumn<QString>("clan");
        QTest::addColumn<QString>("generation");
        QTest::newRow("nothing chosen") << QString() << QString();
        QTest::newRow("clan only") << QStringLiteral("Brujah") << QString();
        QTest::newRow("generation only") << QString() << QStringLiteral("9");
    }

    void generaWithAMissingSettingShowsTheNotice()
    {
        QFETCH(QString, clan);
        QFETCH(QString, generation);
        Program program;
        SettingsScreen& settings = openSettings(program);
        if (!clan.isEmpty())
            pick(settings, "Clancombo", clan);
        if (!generation.isEmpty())
            pick(settings, "Gencombo", generation);

        click(settings, "Vgenera");
        QVERIFY(program.screens.existing(ScreenId::Notice)->isVisible());
        QVERIFY(settings.isVisible());
        QVERIFY(!program.screens.existing(ScreenId::Sheet));
        QCOMPARE(program.platform.beeps, 1);
        click(settings, "Vgenera");  // again while the notice shows: no second beep
        QCOMPARE(program.platform.beeps, 1);
        QCOMPARE(QString::fromStdString(settings.clanText()), clan);
        QCOMPARE(QString::fromStdString(settings.generationText()), generation);
    }

    void theNoticeStaysUntilItsOwnReturn()
    {
        Program program;
        SettingsScreen& settings = openSettings(program);
        click(settings, "Vgenera");
        pick(settings, "Clancombo", QStringLiteral("Gangrel"));
        pick(settings, "Gencombo", QStringLiteral("12"));
        click(settings, "Vgenera");
        QVERIFY(program.screens.existing(ScreenId::Sheet)->isVisible());
        QVERIFY(program.screens.existing(ScreenId::Notice)->isVisible());
        click(program.screens.notice(), "Command1");
        QVERIFY(!program.screens.existing(ScreenId::Notice)->isVisible());
    }

    void pickedSettingsRollTheSheetAtTheFirstGenera()
    {
        Program program;
        SettingsScreen& settings = openSettings(program);
        pick(settings, "Clancombo", QStringLiteral("Toreador"));
        pick(settings, "Gencombo", QStringLiteral("7"));
        QVERIFY(!program.screens.existing(ScreenId::Sheet));  // picking raised no edit
        click(settings, "Vgenera");
        SheetScreen& sheet = program.screens.sheet();
        QVERIFY(sheet.isVisible());
        QVERIFY(!settings.isVisible());
        QCOMPARE(textOf(sheet, "Clanlabel"), QStringLiteral("Toreador"));
        QCOMPARE(textOf(sheet, "Genelabel"), QStringLiteral("7"));
        QCOMPARE(textOf(sheet, "Label27"), QStringLiteral("15"));
        QCOMPARE(textOf(sheet, "Labeld1(0)"), QStringLiteral("Auspex"));
    }

    void aTextOfBlanksCountsAsFilled()
    {
        Program program;
        SettingsScreen& settings = openSettings(program);
        type(settings, "Clancombo", QStringLiteral(" "));
        pick(settings, "Gencombo", QStringLiteral("5"));
        click(settings, "Vgenera");
        QVERIFY(!program.screens.existing(ScreenId::Notice));
        QCOMPARE(textOf(program.screens.sheet(), "Clanlabel"), QStringLiteral(" "));
    }

    void theFirstKeystrokeRollsTheSheetUnseenWithTheTextSoFar()
    {
        Program program;
        SettingsScreen& settings = openSettings(program);
        pick(settings, "Clancombo", QStringLiteral("Ventrue"));
        type(settings, "Gencombo", QStringLiteral("1"));
        ScreenWindow* sheet = program.screens.existing(ScreenId::Sheet);
        QVERIFY(sheet);
        QVERIFY(!sheet->isVisible());
        QCOMPARE(textOf(*sheet, "Genelabel"), QStringLiteral("1"));
        QCOMPARE(textOf(*sheet, "Clanlabel"), QStringLiteral("Ventrue"));
        QVERIFY(slotsAreEmpty(*sheet));

        type(settings, "Gencombo", QStringLiteral("3"));  // only empties the slots again
        QCOMPARE(textOf(*sheet, "Genelabel"), QStringLiteral("1"));
        click(settings, "Vgenera");
        QCOMPARE(program.screens.existing(ScreenId::Sheet), sheet);
        QVERIFY(sheet->isVisible());
        QCOMPARE(textOf(*sheet, "Genelabel"), QStringLiteral("1"));
        QVERIFY(slotsAreEmpty(*sheet));
    }

    void editsEmptyTheSlotsAndPicksChangeNothing()
    {
        Program program;
        SettingsScreen& settings = openSettings(program);
        pick(settings, "Clancombo", QStringLiteral("Nosferatu"));
        pick(settings, "Gencombo", QStringLiteral("10"));
        click(settings, "Vgenera");
        SheetScreen& sheet = program.screens.sheet();
        const QString blood = textOf(sheet, "Label27");
        const QString strength = textOf(sheet, "Label78");
        click(sheet, "Command4");  // back to the settings

        pick(settings, "Gencombo", QStringLiteral("6"));
        QVERIFY(!slotsAreEmpty(sheet));
        QComboBox* generation = comboOf(settings, "Gencombo");
        QTest::keyClick(generation->lineEdit(), Qt::Key_Backspace);
        QVERIFY(slotsAreEmpty(sheet));
        QCOMPARE(textOf(sheet, "Label27"), blood);
        QCOMPARE(textOf(sheet, "Label78"), strength);
        QCOMPARE(textOf(sheet, "Genelabel"), QStringLiteral("10"));

        click(settings, "Vgenera");  // the generation is empty now
        QVERIFY(program.screens.existing(ScreenId::Notice)->isVisible());
        type(settings, "Gencombo", QStringLiteral("4"));  // not in the list: accepted
        click(settings, "Vgenera");
        QVERIFY(sheet.isVisible());
        QCOMPARE(textOf(sheet, "Genelabel"), QStringLiteral("10"));  // shown again, not rolled
    }

    void aPasteIsAnEditAndKeepsEveryCharacter()
    {
        Program program;
        SettingsScreen& settings = openSettings(program);
        const QString pasted = QString(40000, QLatin1Char('7'));
        QGuiApplication::clipboard()->setText(pasted);
        QComboBox* generation = comboOf(settings, "Gencombo");
        generation->lineEdit()->setFocus();
        QTest::keyClick(generation->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(settings.generationText()), pasted);
        QVERIFY(program.screens.existing(ScreenId::Sheet));  // the paste raised the edit
        QCOMPARE(textOf(*program.screens.existing(ScreenId::Sheet), "Genelabel"), pasted);
    }

    void theBoxKeepsExactlyWhatWasTyped()
    {
        Program program;
        SettingsScreen& settings = openSettings(program);
        QComboBox* clan = comboOf(settings, "Clancombo");
        type(settings, "Clancombo", QStringLiteral("brujah"));
        QTest::keyClick(clan->lineEdit(), Qt::Key_Return);
        QTest::keyClick(clan->lineEdit(), Qt::Key_Tab);
        QCOMPARE(settings.clanText(), std::string("brujah"));
        QCOMPARE(clan->count(), 7);
        type(settings, "Clancombo", QStringLiteral("<b>x</b>"));
        QCOMPARE(settings.clanText(), std::string("brujah<b>x</b>"));
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
