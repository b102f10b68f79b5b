// Odd, long and hostile texts typed and pasted into the two settings boxes, carried through every
// button that takes them to the sheet and the print layout. QtTest's watchdog ends a row that
// hangs; nothing here is timed.

#include "screen_test_support.h"

#include "screens/print_layout_screen.h"
#include "screens/program_look.h"
#include "screens/settings_screen.h"
#include "screens/sheet_screen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <optional>

using namespace crepomante;
using namespace crepomante::testing;

namespace {

constexpr qsizetype kMebi = 1 << 20;

QLineEdit* fieldOf(ScreenWindow& settings, const char* combo)
{
    return comboOf(settings, combo)->lineEdit();
}

// Types as a keyboard does, one character at a time: printable ASCII by its key, Tab and Enter
// as those keys, anything else (an emoji, an accent, a control character) as the text of a key
// press, the way a keyboard layout or an input method delivers it.
void typeKeys(QLineEdit* field, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        const QString key = text.mid(i, length);
        const char16_t c = key.at(0).unicode();
        if (c == u'\n')
            QTest::keyClick(field, Qt::Key_Return);
        else if (length == 1 && ((c >= 0x20 && c < 0x7F) || c == u'\t'))
            QTest::keyClick(field, static_cast<char>(c));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, key, Qt::NoModifier);
        i += length;
    }
}

void pasteInto(QLineEdit* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void enter(ScreenWindow& settings, const char* combo, const QString& text, bool paste)
{
    if (paste)
        pasteInto(fieldOf(settings, combo), text);
    else
        typeKeys(fieldOf(settings, combo), text);
}

// A label's picture as the program shows it, and as it would look with another text or format.
QImage lookOf(QLabel* label)
{
    return label->grab().toImage();
}

QImage lookWith(QLabel* label, Qt::TextFormat format, const QString& text)
{
    const QString kept = label->text();
    label->setTextFormat(format);
    label->setText(text);
    QImage look = lookOf(label);
    label->setTextFormat(Qt::PlainText);
    label->setText(kept);
    return look;
}

// The first 60 characters, for a failure message that stays readable.
QByteArray opening(const QString& text)
{
    return text.left(60).toUtf8().toPercentEncoding(" <>/&=,.-+");
}

}  // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }

    void textsReachTheSheetAndThePrintLayoutUnchanged_data()
    {
        QTest::addColumn<QString>("text");  // what is typed or pasted into each box
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("holds");  // what the box holds afterwards
        QTest::addColumn<QString>("shown");  // what the labels show

        struct Case {
            const char* name;
            QString text;
            std::optional<QString> typedHolds = {};   // when typing loses part of the text
            std::optional<QString> pastedShown = {};  // when the labels cannot show it as it is
            bool pasteOnly = false;
        };
        QString digits;
        while (digits.size() < 400)
            digits += QStringLiteral("1234567890");
        QString wordsAndLines;
        while (wordsAndLines.size() < kMebi)
            wordsAndLines += QStringLiteral("Brujah Gangrel\nToreador ");
        wordsAndLines.truncate(kMebi);

        const QList<Case> cases = {
            {"empty", QString()},
            {"blanks", QStringLiteral("   ")},
            // Tab moves the focus on, so a typed one leaves the box empty.
            {"tab", QStringLiteral("\t"), QStringLiteral("")},
            {"blank before a digit", QStringLiteral(" 5")},
            {"blank after a digit", QStringLiteral("5 ")},
            {"leading zero", QStringLiteral("05")},
            {"decimal point", QStringLiteral("5.0")},
            {"decimal comma", QStringLiteral("5,0")},
            {"exponent", QStringLiteral("1e1")},
            {"infinity", QStringLiteral("inf")},
            {"not a number", QStringLiteral("nan")},
            {"negative zero", QStringLiteral("-0")},
            {"400 digits", digits},
            {"1 MiB of one digit", QString(kMebi, u'7'), {}, {}, true},
            {"1 MiB of words and line feeds", wordsAndLines, {}, {}, true},
            {"emoji", QStringLiteral(u"\U0001F987 Brujah \U0001F9DB\u200D\u2642\uFE0F")},
            {"right-to-left marks", QStringLiteral(u"\u200F5\u200E \u202EBrujah\u202C")},
            {"combining accents", QStringLiteral(u"Bruja\u0301h e\u0301\u0323\u0302")},
            // The field takes no control character from the keyboard; a paste brings them all.
            {"control characters", QStringLiteral(u"a\u0001b\u001Bc\u007Fd\u009Ce"),
             QStringLiteral("abcde")},
            {"NUL", QStringLiteral(u"a") + QChar(0) + QStringLiteral(u"b"), QStringLiteral("ab")},
            // UTF-8 cannot carry half of a surrogate pair: the settings hand the generator
            // U+FFFD, the replacement character, for each one. No key types one.
            {"lone surrogate", QStringLiteral(u"a") + QChar(0xD800) + QStringLiteral(u"b"),
             QStringLiteral("ab"), QStringLiteral(u"a\uFFFDb")},
            {"lone high and lone low surrogate",
             QStringLiteral(u"a") + QChar(0xD83D) + QStringLiteral(u"b") + QChar(0xDE00),
             QStringLiteral("ab"), QStringLiteral(u"a\uFFFDb\uFFFD")},
            {"low surrogate before a high one",
             QString(QChar(0xDE00)) + QChar(0xD83D) + QStringLiteral(u"\U0001F600"),
             QStringLiteral(u"\U0001F600"), QStringLiteral(u"\uFFFD\uFFFD\U0001F600")},
            // Enter adds nothing to the field; a typed carriage return is a control character.
            {"line breaks", QStringLiteral("Bru\r\njah\n"), QStringLiteral("Brujah")},
            {"markup", QStringLiteral("<b>x</b><img src=\"x.png\">&amp;")},
        };
        for (const Case& c : cases) {
            if (!c.pasteOnly) {
                const QString holds = c.typedHolds.value_or(c.text);
                QTest::addRow("%s, typed", c.name) << c.text << false << holds << holds;
            }
            QTest::addRow("%s, pasted", c.name)
                << c.text << true << c.text << c.pastedShown.value_or(c.text);
        }
    }

    // Both boxes get the text, then "&Genera", "Ri&genera", "&Stampa" and "&Annulla", each
    // screen drawn after each step: the program goes on, and the labels show the texts.
    void textsReachTheSheetAndThePrintLayoutUnchanged()
    {
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(QString, holds);
        QFETCH(QString, shown);

        Program program;
        SettingsScreen& settings = openSettings(program);
        enter(settings, "Clancombo", text, paste);
        enter(settings, "Gencombo", text, paste);
        QVERIFY2(fieldOf(settings, "Clancombo")->text() == holds,
                 opening(fieldOf(settings, "Clancombo")->text()));
        QVERIFY2(fieldOf(settings, "Gencombo")->text() == holds,
                 opening(fieldOf(settings, "Gencombo")->text()));

        click(settings, "Vgenera");
        settings.grab();
        if (holds.isEmpty()) {
            QVERIFY(program.screens.existing(ScreenId::Notice)->isVisible());
            QVERIFY(settings.isVisible());
            QCOMPARE(program.platform.ends, 0);
            return;
        }
        SheetScreen& sheet = program.screens.sheet();
        QVERIFY(sheet.isVisible());
        sheet.grab();
        QVERIFY2(textOf(sheet, "Clanlabel") == shown, opening(textOf(sheet, "Clanlabel")));

        click(sheet, "Trigenera");
        sheet.grab();
        QVERIFY2(textOf(sheet, "Clanlabel") == shown, opening(textOf(sheet, "Clanlabel")));
        QVERIFY2(textOf(sheet, "Genelabel") == shown, opening(textOf(sheet, "Genelabel")));
        // The generator was handed the very text the labels show, as UTF-8.
        QVERIFY(sheet.sheet().Clanlabel == shown.toStdString());
        QVERIFY(sheet.sheet().Genelabel == shown.toStdString());

        click(sheet, "Command3");
        PrintLayoutScreen& layout = program.screens.printLayout();
        QVERIFY(layout.isVisible());
        layout.grab();
        QVERIFY2(textOf(layout, "Label17") == shown, opening(textOf(layout, "Label17")));
        QVERIFY2(textOf(layout, "Label19") == shown, opening(textOf(layout, "Label19")));

        click(layout, "Command1");
        QVERIFY(sheet.isVisible());
        sheet.grab();
        QVERIFY2(textOf(sheet, "Clanlabel") == shown, opening(textOf(sheet, "Clanlabel")));
        QVERIFY2(textOf(sheet, "Genelabel") == shown, opening(textOf(sheet, "Genelabel")));
        QCOMPARE(program.platform.ends, 0);
        QVERIFY(!program.screens.ended());
    }

    void labelsShowTheTextAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("otherFormat");
        QTest::addColumn<QString>("otherText");
        QTest::addColumn<bool>("looksAlike");
        QTest::newRow("a bold tag is not rendered")
            << QStringLiteral("<b>x</b>") << int(Qt::RichText) << QStringLiteral("<b>x</b>")
            << false;
        QTest::newRow("an image tag is not rendered")
            << QStringLiteral("<img src=\"x.png\">Brujah") << int(Qt::RichText)
            << QStringLiteral("<img src=\"x.png\">Brujah") << false;
        QTest::newRow("an entity is not decoded")
            << QStringLiteral("&lt;Brujah&gt;") << int(Qt::RichText)
            << QStringLiteral("&lt;Brujah&gt;") << false;
        QTest::newRow("U+009C does not cut the text short")
            << QStringLiteral(u"Brujah\u009CGangrel") << int(Qt::PlainText)
            << QStringLiteral("Brujah") << false;
        QTest::newRow("a right-to-left mark leaves the text at the left")
            << QStringLiteral(u"\u200FBrujah") << int(Qt::PlainText) << QStringLiteral("Brujah")
            << true;
        QTest::newRow("an override left open turns nothing around")
            << QStringLiteral(u"Ab\u202Ecd ef") << int(Qt::PlainText) << QStringLiteral("Abcd ef")
            << true;
        QTest::newRow("a long text starts as a short one does")
            << QStringLiteral("Brujah ").repeated(100'000) << int(Qt::PlainText)
            << QStringLiteral("Brujah ").repeated(20) << true;
    }

    // The clan's label on the sheet and on the print layout, against the same label showing
    // another text or the same text in another format.
    void labelsShowTheTextAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(int, otherFormat);
        QFETCH(QString, otherText);
        QFETCH(bool, looksAlike);

        Program program;
        click(program.screens.mainMenu(), "Svampiri");
        pasteInto(fieldOf(program.screens.settings(), "Clancombo"), text);
        pick(program.screens.settings(), "Gencombo", QStringLiteral("9"));
        click(program.screens.settings(), "Vgenera");

        const auto verifyLook = [&](ScreenWindow& screen, const char* name) {
            auto* label = qobject_cast<QLabel*>(controlOf(screen, name));
            QVERIFY(label);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(label->text() == text);
            const QImage look = lookOf(label);
            const QImage other = lookWith(label, Qt::TextFormat(otherFormat), otherText);
            QVERIFY2((look == other) == looksAlike, name);
            QVERIFY(label->text() == text);
        };
        verifyLook(program.screens.sheet(), "Clanlabel");
        if (QTest::currentTestFailed())
            return;
        click(program.screens.sheet(), "Command3");
        verifyLook(program.screens.printLayout(), "Label17");
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
