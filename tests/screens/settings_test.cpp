// The settings screen: the start rule of "&Genera", what it shows, and edits that touch nothing.

#include "screen_test_support.h"

#include "generator/generate_sheet.h"
#include "generator/generation_state.h"
#include "generator/sheet_vocabulary.h"
#include "screens/program_look.h"
#include "screens/settings_screen.h"
#include "screens/sheet_fields.h"
#include "screens/sheet_screen.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

using namespace crepomante;
using namespace crepomante::testing;

namespace {

// Whether the label shows a whole number from lo to hi, as its plain digits.
bool holdsNumber(ScreenWindow& sheet, std::string_view label, int lo, int hi)
{
    // The label's name arrives as a view, which need not end in a null, so it is copied into a
    // std::string before it is passed on as a C string. That temporary lives until the statement
    // ends, long enough for the lookup.
    const QString text = textOf(sheet, std::string(label).c_str());
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    // Converting the value back and comparing it turns away spellings that toInt() accepts but the
    // sheet must not show: "07", "+7" and " 7" all read as 7 yet differ from "7". An empty label
    // fails earlier, as isNumber stays false.
    return isNumber && text == QString::number(value) && lo <= value && hi >= value;
}

// The data tables carry these values as int, and the tests cast them back, so a row and its test
// must agree on the enum.
enum class Edit { Typed, Deleted, Pasted };

// One edit of a box's text field, made as the user makes it.
void editBox(SettingsScreen& settings, const char* box, Edit edit)
{
    // The keys go to the line edit inside the combo box, not to the box itself. This needs an
    // editable box, since any other has no line edit.
    QLineEdit* field = comboOf(settings, box)->lineEdit();
    switch (edit) {
    case Edit::Typed: QTest::keyClicks(field, QStringLiteral("7")); break;
    case Edit::Deleted: QTest::keyClick(field, Qt::Key_Backspace); break;
    // Ctrl+V takes its text from the application's clipboard, so that must be filled first.
    // Whatever an earlier test left there is overwritten.
    case Edit::Pasted:
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    }
}

// Each value changes at most one setting for good. A data row must therefore repeat the sheet's
// present value for the setting that its change leaves alone, or the checks on both texts fail.
enum class Change { None, EditedBack, ClanPicked, ClanTyped, GenerationPicked, GenerationTyped };

// Brings the settings to the clan and generation given, the way the change names.
void changeSettings(SettingsScreen& settings, Change change, const QString& clan,
                    const QString& generation)
{
    // Ctrl+A selects the old text so that the first key typed replaces it. Without it, "Malkavian"
    // typed over "Tremere" would be added to the old name instead of taking its place.
    const auto retype = [&](const char* box, const QString& text) {
        QLineEdit* field = comboOf(settings, box)->lineEdit();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    };
    switch (change) {
    case Change::None: break;
    case Change::EditedBack:
        // Both fields really are edited here, yet each ends with the text it began with. This
        // tells a comparison of the texts apart from a mere note that something was edited.
        for (const char* box : {"Clancombo", "Gencombo"}) {
            type(settings, box, QStringLiteral("x"));
            QTest::keyClick(comboOf(settings, box)->lineEdit(), Qt::Key_Backspace);
        }
        break;
    case Change::ClanPicked: pick(settings, "Clancombo", clan); break;
    case Change::ClanTyped: retype("Clancombo", clan); break;
    case Change::GenerationPicked: pick(settings, "Gencombo", generation); break;
    case Change::GenerationTyped: retype("Gencombo", generation); break;
    }
}

}  // namespace

// Each test builds its own Program, so screens, rolls and counters never carry over from one to
// the next. The clipboard and the program's look belong to the application and do carry over.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so every screen built later is made under the program's own
    // look.
    void initTestCase() { applyProgramLook(); }

    void boxesStartEmptyWithTheirListsInOrder()
    {
        Program program;
        SettingsScreen& settings = openSettings(program);
        // Both boxes go through the same checks, each beside the table it should offer. The spans
        // give two arrays that may differ in length one common type.
        for (const auto& [name, offered] :
             {std::pair{"Clancombo", std::span<const std::string_view>(kOfferedClans)},
              std::pair{"Gencombo", std::span<const std::string_view>(kOfferedGenerations)}}) {
            QComboBox* box = comboOf(settings, name);
            QVERIFY(box->isEditable());
            // An index of -1 means that no item is current. An empty text alone would not show
            // this, because an editable box keeps its text apart from its chosen item.
            QCOMPARE(box->currentIndex(), -1);
            QCOMPARE(box->currentText(), QString());
            QStringList listed, items;
            for (int i = 0; i < box->count(); ++i)
                listed << box->itemText(i);
            for (std::string_view item : offered)
                items << toQString(item);
            // Comparing whole lists catches a missing item, an extra one and a wrong order at
            // once.
            QCOMPARE(listed, items);
        }
        // Qt reports no focus widget while none of the program's windows is active, so the focus
        // can be checked only after the window system has activated the screen.
        QVERIFY(QTest::qWaitForWindowActive(&settings));
        QCOMPARE(QApplication::focusWidget(), comboOf(settings, "Clancombo"));
    }

    // An empty string in a row means that the box is left untouched. The three rows are all the
    // ways in which at least one of the two settings can be missing.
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
        // An empty value must not reach pick(): the lists hold no empty item, and pick() ends the
        // whole run with qFatal when it finds no match.
        if (!clan.isEmpty())
            pick(settings, "Clancombo", clan);
        if (!generation.isEmpty())
            pick(settings, "Gencombo", generation);

        click(settings, "Vgenera");
        QVERIFY(program.screens.existing(ScreenId::Notice)->isVisible());
        QVERIFY(settings.isVisible());
        // existing() gives null for a screen that has not been made, so this shows that the
        // refused start created no sheet at all, not just that the sheet is hidden.
        QVERIFY(!program.screens.existing(ScreenId::Sheet));
        QCOMPARE(program.platform.beeps, 1);
        click(settings, "Vgenera");  // again while the notice shows: no second beep
        QCOMPARE(program.platform.beeps, 1);
        // The refusal must leave the settings as they were, so that the user only has to add what
        // is missing.
        QCOMPARE(QString::fromStdString(settings.clanText()), clan);
        QCOMPARE(QString::fromStdString(settings.generationText()), generation);
    }

    void theNoticeStaysUntilItsOwnReturn()
    {
        Program program;
        SettingsScreen& settings = openSettings(program);
        click(settings, "Vgenera");
        // The notice is still up while both lists are used, so it must not block the settings
        // behind it. The second "&Genera" then succeeds and still leaves the notice showing; only
        // the notice's own button hides it.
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
        // Label27 follows from the generation and not from the draws, so an exact value can be
        // expected even with the real random source: 7 gives 15 here, while other tests get 11 for
        // 12 and 20 for 4.
        QCOMPARE(textOf(sheet, "Label27"), QStringLiteral("15"));
        QCOMPARE(textOf(sheet, "Labeld1(0)"), QStringLiteral("Auspex"));
    }

    // The start rule asks only whether a text is empty, without trimming it. A single blank
    // therefore passes, no notice is made, and the blank reaches the sheet unchanged.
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

    // The user's own keys from the start: the clan typed, Tab, the generation typed, Alt+G.
    void typedSettingsRollAFullSheetAtTheFirstGenera()
    {
        Program program;
        SettingsScreen& settings = openSettings(program);
        // The keys below go to whichever widget has the focus, and there is none until the window
        // is active.
        QVERIFY(QTest::qWaitForWindowActive(&settings));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ventrue"));
        // The focus widget is asked for again on each line because Tab changes it. The check of
        // generationText() below proves that "12" landed in the second box and not behind the
        // clan.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        QCOMPARE(settings.generationText(), std::string("12"));
        QVERIFY(!program.screens.existing(ScreenId::Sheet));
        // The key goes to the window and not to a field, so that it takes the shortcut's path to
        // the "&Genera" button instead of being typed as a letter.
        QTest::keyClick(settings.windowHandle(), Qt::Key_G, Qt::AltModifier);
        // The sheet may appear only after more events have run, so the condition is tried again
        // until it holds or times out. The pointer is tested first because it is null until the
        // sheet is made.
        QTRY_VERIFY(program.screens.existing(ScreenId::Sheet) &&
                    program.screens.existing(ScreenId::Sheet)->isVisible());

        SheetScreen& sheet = program.screens.sheet();
        QCOMPARE(textOf(sheet, "Clanlabel"), QStringLiteral("Ventrue"));
        QCOMPARE(textOf(sheet, "Genelabel"), QStringLiteral("12"));
        QCOMPARE(textOf(sheet, "Label27"), QStringLiteral("11"));
        // The draws are not fixed here, so only the range can be checked: 1 to 5 for an attribute,
        // 0 to 4 for an ability. The field's name is the failure message and must end in a null,
        // as QVERIFY2 takes a C string.
        for (const SheetField& field : fieldsIn(FieldGroup::Attributes))
            QVERIFY2(holdsNumber(sheet, field.name, 1, 5), field.name.data());
        for (const SheetField& field : fieldsIn(FieldGroup::Abilities))
            QVERIFY2(holdsNumber(sheet, field.name, 0, 4), field.name.data());
        // The clan's three disciplines fill the first three slots in this order whatever the draws
        // are, so their names are compared exactly and only their ratings by range.
        const QStringList inClan{"Dominazione", "Ascendente", "Robustezza"};
        for (std::size_t slot = 0; slot < 3; ++slot) {
            QCOMPARE(textOf(sheet, slotLabelName("Labeld1", slot).toLatin1().constData()),
                     inClan[qsizetype(slot)]);
            QVERIFY(holdsNumber(sheet, slotLabelName("Labelg1", slot).toStdString(), 1, 4));
        }
    }

    void editsCreateNoScreenAndLeaveTheSheetAsItIs_data()
    {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<int>("edit");
        // Two boxes with three edits each make six rows, each named after its box and edit so that
        // a failure tells which combination broke.
        for (const char* box : {"Clancombo", "Gencombo"}) {
            QTest::addRow("%s, a character typed", box) << QByteArray(box) << int(Edit::Typed);
            QTest::addRow("%s, one deleted", box) << QByteArray(box) << int(Edit::Deleted);
            QTest::addRow("%s, a paste", box) << QByteArray(box) << int(Edit::Pasted);
        }
    }

    // An edit before the first sheet creates none, and the first "&Genera" rolls from the texts
    // as they stand then; an edit once a sheet is shown leaves every field of it as it was.
    void editsCreateNoScreenAndLeaveTheSheetAsItIs()
    {
        QFETCH(QByteArray, box);
        QFETCH(int, edit);
        Program program;
        SettingsScreen& settings = openSettings(program);
        pick(settings, "Clancombo", QStringLiteral("Nosferatu"));
        pick(settings, "Gencombo", QStringLiteral("10"));
        // The edit comes after both picks and before any sheet exists, so the text now differs
        // from the picked item. A screen that reacted to edits by itself would make a sheet here.
        editBox(settings, box.constData(), Edit(edit));
        QCOMPARE(program.screens.existing(ScreenId::Sheet), nullptr);

        click(settings, "Vgenera");
        SheetScreen& sheet = program.screens.sheet();
        QVERIFY(sheet.isVisible());
        // The sheet must hold the edited texts. If the roll used the items picked earlier, a
        // character typed into the clan box would be missing from Clanlabel.
        QCOMPARE(sheet.sheet().Clanlabel, settings.clanText());
        QCOMPARE(sheet.sheet().Genelabel, settings.generationText());
        // A copy and not a reference, so that a later change on the screen shows up as a
        // difference.
        const CharacterSheet shown = sheet.sheet();
        click(sheet, "Command4");  // "&Ritorna"
        editBox(settings, box.constData(), Edit(edit));
        QVERIFY(sheet.sheet() == shown);
        // The sheet's data and the labels that show it are separate, so an edit could disturb one
        // without the other; both are checked.
        QCOMPARE(textOf(sheet, "Labeld1(0)"), toQString(shown.Labeld1[0]));
        QCOMPARE(textOf(sheet, "Labelg1(0)"), toQString(shown.Labelg1[0]));
        QVERIFY(!sheet.isVisible());
    }

    void generaRollsAnewWhenTheSettingsDifferFromTheSheet_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("clan");
        QTest::addColumn<QString>("generation");
        // An empty thirdDiscipline also tells the test that the clan is not one the generator
        // knows, and so decides which ratings and attributes it expects.
        QTest::addColumn<QString>("thirdDiscipline");
        QTest::addColumn<bool>("rolled");
        // clang-format off
        QTest::newRow("nothing changed: the same sheet")
            << int(Change::None)             << "Tremere"   << "5" << "Taumaturgia" << false;
        QTest::newRow("edited and typed back: the same sheet")
            << int(Change::EditedBack)       << "Tremere"   << "5" << "Taumaturgia" << false;
        QTest::newRow("another clan picked: rolled with it")
            << int(Change::ClanPicked)       << "Ventrue"   << "5" << "Robustezza"  << true;
        QTest::newRow("another clan typed: rolled with it")
            << int(Change::ClanTyped)        << "Malkavian" << "5" << "Oscurazione" << true;
        QTest::newRow("another generation picked: rolled with it")
            << int(Change::GenerationPicked) << "Tremere"   << "6" << "Taumaturgia" << true;
        QTest::newRow("another generation typed: rolled with it")
            << int(Change::GenerationTyped)  << "Tremere"   << "6" << "Taumaturgia" << true;
        QTest::newRow("a clan of none of the seven typed: no Tremere's numbers left under it")
            << int(Change::ClanTyped)        << "Lasombra"  << "5" << ""            << true;
        // clang-format on
    }

    // After a sheet was shown, "&Ritorna", a change of the settings and "&Genera" roll exactly as
    // "Ri&genera" would on that sheet: with every draw at 0.6 an elder's in-clan ratings are 4 on
    // the first roll (bound 55) and 5 on a roll bound by 65. Without a change the sheet stays.
    void generaRollsAnewWhenTheSettingsDifferFromTheSheet()
    {
        QFETCH(int, change);
        QFETCH(QString, clan);
        QFETCH(QString, generation);
        QFETCH(QString, thirdDiscipline);
        QFETCH(bool, rolled);
        Program program(0.6F);
        SheetScreen& sheet = goToSheet(program, "Tremere", "5");
        QCOMPARE(textOf(sheet, "Labelg1(0)"), QStringLiteral("4"));
        // The sheet and the generator's state are copied before anything changes, because the
        // expected roll has to start from the same point as the program's own and writes its
        // result over these copies.
        CharacterSheet expected = sheet.sheet();
        GenerationState state = sheet.state();
        click(sheet, "Command4");  // "&Ritorna"
        SettingsScreen& settings = program.screens.settings();
        changeSettings(settings, Change(change), clan, generation);
        QCOMPARE(QString::fromStdString(settings.clanText()), clan);
        QCOMPARE(QString::fromStdString(settings.generationText()), generation);
        // The expected roll has its own source and clock, so it adds nothing to the program's
        // count of clock readings. A source that always gives 0.6 yields the same draws however
        // many were taken before, so the two runs can be compared field by field.
        if (rolled) {
            ConstantRandomSource random(0.6F);
            FixedClock clock;
            const std::string clanText = clan.toStdString();
            const std::string generationText = generation.toStdString();
            generateSheet({clanText, generationText, kRegenerateRatingBonusThreshold}, expected,
                          state, random, clock);
        }

        // Counted right before the click, so that any increase comes from this "&Genera" alone and
        // not from the first roll.
        const std::size_t clockReadings = program.clock.readings();
        click(settings, "Vgenera");
        QVERIFY(sheet.isVisible());
        // The same screen object is used again, which also keeps the reference taken before the
        // change valid.
        QCOMPARE(program.screens.existing(ScreenId::Sheet), &sheet);
        QCOMPARE(program.clock.readings() > clockReadings, rolled);  // a run reads the clock
        QVERIFY(sheet.sheet() == expected);
        QCOMPARE(textOf(sheet, "Clanlabel"), clan);
        QCOMPARE(textOf(sheet, "Genelabel"), generation);
        QCOMPARE(textOf(sheet, "Labeld1(2)"), thirdDiscipline);
        const bool clanMatched = !thirdDiscipline.isEmpty();
        // For a known clan the rating tells which roll is on the sheet. The draw of 60 is not
        // under 55, so the first roll's 4 remains if nothing was rolled; it is under 65, so a new
        // roll gives 5. An unknown clan has no rating.
        QCOMPARE(textOf(sheet, "Labelg1(0)"), !clanMatched ? QString()
                                              : rolled     ? QStringLiteral("5")
                                                           : QStringLiteral("4"));
        // These fields were filled for the Tremere before, so any text left in them would be the
        // old clan's number standing under the new name.
        if (!clanMatched) {
            for (const char* attribute : {"Label78", "Label88", "Label68", "Label70"})
                QCOMPARE(textOf(sheet, attribute), QString());
        }

        // The sheet now matches the settings: going back and forth rolls nothing.
        const std::size_t readingsShown = program.clock.readings();
        // Rolling must bring the sheet level with the settings. If the comparison still used the
        // old texts, this second round would roll again and the clock count would rise.
        click(sheet, "Command4");
        click(settings, "Vgenera");
        QCOMPARE(program.clock.readings(), readingsShown);
        QVERIFY(sheet.sheet() == expected);
    }

    void aGenerationDeletedToNothingIsMissingAndAnUnlistedOneIsTaken()
    {
        Program program;
        SheetScreen& sheet = goToSheet(program, "Nosferatu", "10");
        const CharacterSheet shown = sheet.sheet();
        click(sheet, "Command4");
        SettingsScreen& settings = program.screens.settings();
        QLineEdit* generation = comboOf(settings, "Gencombo")->lineEdit();
        // Two keys empty the field, since "10" has two characters. In between it holds "1", and
        // neither step may touch the sheet.
        QTest::keyClick(generation, Qt::Key_Backspace);
        QTest::keyClick(generation, Qt::Key_Backspace);
        QVERIFY(sheet.sheet() == shown);
        click(settings, "Vgenera");
        // An earlier sheet does not excuse a missing setting: the notice appears, the settings
        // stay in front and the old sheet is kept whole.
        QVERIFY(program.screens.existing(ScreenId::Notice)->isVisible());
        QVERIFY(settings.isVisible());
        QVERIFY(sheet.sheet() == shown);

        type(settings, "Gencombo", QStringLiteral("4"));  // not in the list: accepted
        click(settings, "Vgenera");
        QVERIFY(sheet.isVisible());
        QCOMPARE(textOf(sheet, "Genelabel"), QStringLiteral("4"));
        QCOMPARE(textOf(sheet, "Label27"), QStringLiteral("20"));
    }

    void aPasteKeepsEveryCharacter()
    {
        Program program;
        SettingsScreen& settings = openSettings(program);
        // A QLineEdit holds 32767 characters unless told otherwise, so 40000 show that the box
        // lifts that limit. The text is also far beyond any integer, yet it must reach the sheet
        // as it is.
        const QString pasted = QString(40000, QLatin1Char('7'));
        QGuiApplication::clipboard()->setText(pasted);
        QComboBox* generation = comboOf(settings, "Gencombo");
        generation->lineEdit()->setFocus();
        QTest::keyClick(generation->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(settings.generationText()), pasted);
        type(settings, "Clancombo", QStringLiteral("Gangrel"));
        click(settings, "Vgenera");
        QCOMPARE(textOf(program.screens.sheet(), "Genelabel"), pasted);
    }

    void theBoxKeepsExactlyWhatWasTyped()
    {
        Program program;
        SettingsScreen& settings = openSettings(program);
        QComboBox* clan = comboOf(settings, "Clancombo");
        type(settings, "Clancombo", QStringLiteral("brujah"));
        // Return and Tab are the moments at which an editable combo box may swap the typed text
        // for a matching item. The list has "Brujah", so the small b survives only if the box
        // leaves the text alone.
        QTest::keyClick(clan->lineEdit(), Qt::Key_Return);
        QTest::keyClick(clan->lineEdit(), Qt::Key_Tab);
        QCOMPARE(settings.clanText(), std::string("brujah"));
        // By default Return adds an unlisted text to a combo box's list; the seven clans must stay
        // seven.
        QCOMPARE(clan->count(), 7);
        // Text that looks like markup must be kept as plain characters. It follows the earlier
        // text because nothing was selected.
        type(settings, "Clancombo", QStringLiteral("<b>x</b>"));
        QCOMPARE(settings.clanText(), std::string("brujah<b>x</b>"));
    }
};

// The tests build widgets, so the main function made here has to start a full QApplication before
// they run.
QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
