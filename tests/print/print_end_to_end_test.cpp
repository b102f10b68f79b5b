// Printing through a real CUPS server: the private one that the ctest fixture starts, whose
// default queue writes each job it prints into a PDF file.

#include "print_test_support.h"

#include "app/qt_platform.h"
#include "app/screen_registry.h"
#include "screens/print_layout_screen.h"
#include "screens/program_look.h"
#include "tests/screens/screen_test_support.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>

using namespace crepomante;
using namespace crepomante::testing;
using namespace std::chrono_literals;

class PrintEndToEndTest : public QObject {
    Q_OBJECT

private:
    CupsTestServer server_{QStringLiteral(CUPS_TEST_DIR)};
    ScriptedPrompt prompt_;
    QtPlatform platform_{prompt_};

    // Prints the page and waits for the queue to write it: the one new job, completed.
    QString printAndCollect(QWidget& page, const std::function<void()>& print)
    {
        QFile::remove(server_.outputPdf());
        const int jobsBefore = server_.jobCount();
        print();
        [&] {
            QVERIFY2(prompt_.reasons.isEmpty(), qPrintable(prompt_.reasons.join(u'\n')));
            QVERIFY(server_.waitForJobs(30s));
            QCOMPARE(server_.jobCount(), jobsBefore + 1);
            QVERIFY(QFile::exists(server_.outputPdf()));
        }();
        Q_UNUSED(page);
        return server_.outputPdf();
    }

private slots:
    void initTestCase()
    {
        applyProgramLook();
        QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(), "no default printer: is the fixture up?");
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), CupsTestServer::queue());
    }

    void aPagePrintsAsOnePageAtItsTrueSize()
    {
        StandInPage page;
        page.show();
        const QString pdf = printAndCollect(page, [&] { platform_.printPage(page); });
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(pdfPageCount(pdf), 1);
        const QStringList words = pdfWords(pdf);
        QVERIFY(pdfShowsAll(words, StandInPage::texts()));
        QVERIFY(!pdfShowsAny(words, StandInPage::buttonCaptions()));

        // One logical pixel is 3/4 point; the page starts at the printable area's corner.
        const QRectF printable = QPrinter(QPrinterInfo::defaultPrinter()).pageLayout().paintRectPoints();
        QPointF first, last;
        for (const PdfWord& word : pdfWordBoxes(pdf)) {
            if (word.text == StandInPage::texts().first())
                first = word.topLeft;
            if (word.text == StandInPage::texts().last())
                last = word.topLeft;
        }
        const QPointF labelsApart = QPointF(240, 160) * 0.75;
        QVERIFY2(qAbs((last - first).x() - labelsApart.x()) < 1.0, qPrintable(QString::number((last - first).x())));
        QVERIFY2(qAbs((last - first).y() - labelsApart.y()) < 1.0, qPrintable(QString::number((last - first).y())));
        const QPointF firstLabel = printable.topLeft() + QPointF(40, 40) * 0.75;
        QVERIFY2(qAbs(first.x() - firstLabel.x()) < 3.0 && qAbs(first.y() - firstLabel.y()) < 6.0,
                 qPrintable(QStringLiteral("first label at %1,%2, expected near %3,%4")
                                .arg(first.x()).arg(first.y()).arg(firstLabel.x()).arg(firstLabel.y())));
    }

    void thePrintLayoutPrintsTheRolledSheetWithoutItsButtons()
    {
        ConstantRandomSource random(0.6F);
        FixedClock clock;
        ScreenRegistry screens(platform_, random, clock);
        screens.start();
        click(screens.form1(), "Svampiri");
        pick(screens.vedazid1(), "Clancombo", QStringLiteral("Tremere"));
        pick(screens.vedazid1(), "Gencombo", QStringLiteral("6"));
        click(screens.vedazid1(), "Vgenera");
        click(screens.tabvamp(), "Command3");
        PrintLayoutScreen& layout = screens.stampav();
        QVERIFY(layout.isVisible());

        QStringList texts;
        for (const QLabel* label : layout.findChildren<QLabel*>())
            texts.append(label->text());
        QVERIFY(texts.contains(QStringLiteral("Tremere")));
        QVERIFY(texts.contains(QStringLiteral("Label20")));

        const QString pdf = printAndCollect(layout, [&] { click(layout, "Command3"); });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(pdfPageCount(pdf), 1);
        const QStringList words = pdfWords(pdf);
        QVERIFY(pdfShowsAll(words, texts));
        QVERIFY(!pdfShowsAny(words, {QStringLiteral("Annulla"), QStringLiteral("Menù"),
                                     QStringLiteral("Stampa"), QStringLiteral("Esci")}));
        for (const QPushButton* button : layout.findChildren<QPushButton*>())
            QVERIFY(button->isVisible());
    }
};

QTEST_MAIN(PrintEndToEndTest)
#include "print_end_to_end_test.moc"
