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
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace crepomante;
using namespace crepomante::testing;
using namespace std::chrono_literals;

class PrintEndToEndTest : public QObject {
    Q_OBJECT

private:
    CupsTestServer server_{QStringLiteral(CUPS_TEST_DIR)};
    ScriptedPrompt prompt_;
    QtPlatform platform_{prompt_};

    // Prints, and waits for the queue to write the page out: exactly one new job, completed.
    // The page of the rolled sheet's print layout, kept for the checks of what it shows.
    QTemporaryDir kept_;
    QString layoutPdf_;

    static QPointF printableCorner()
    {
        return QPrinter(QPrinterInfo::defaultPrinter()).pageLayout().paintRectPoints().topLeft();
    }

    // The layout's client area on paper, in points: a logical pixel is 3/4 point.
    static QRectF clientAreaOnPaper()
    {
        return {printableCorner(), QSizeF(5985 / 20.0, 5370 / 20.0)};
    }

    void printAndWait(const std::function<void()>& print)
    {
        QFile::remove(server_.outputPdf());
        const int jobsBefore = server_.jobCount();
        print();
        QVERIFY2(prompt_.reasons.isEmpty(), qPrintable(prompt_.reasons.join(u'\n')));
        QVERIFY(server_.waitForJobs(30s));
        QCOMPARE(server_.jobCount(), jobsBefore + 1);
        QVERIFY(QFile::exists(server_.outputPdf()));
    }

private slots:
    void initTestCase()
    {
        applyProgramLook();
        QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(),
                 "no default printer: is the fixture up?");
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), CupsTestServer::queue());
    }

    void aPagePrintsAsOnePageAtItsTrueSize()
    {
        StandInPage page;
        page.show();
        printAndWait([&] { platform_.printPage(page); });
        if (QTest::currentTestFailed())
            return;
        const QString pdf = server_.outputPdf();

        QCOMPARE(pdfPageCount(pdf), 1);
        const QStringList words = pdfWords(pdf);
        QVERIFY(pdfShowsAll(words, StandInPage::texts()));
        QVERIFY(!pdfShowsAny(words, StandInPage::buttonCaptions()));

        // A logical pixel is 3/4 point: the first and the last label lie 240 x 160 pixels
        // apart, and the first one 40 x 40 pixels from the corner of the printable area.
        const QList<PdfWord> boxes = pdfWordBoxes(pdf);
        const auto topLeftOf = [&boxes](const QString& text) {
            for (const PdfWord& word : boxes)
                if (word.text == text)
                    return word.topLeft;
            return QPointF(-1000, -1000);
        };
        const QPointF first = topLeftOf(StandInPage::texts().first());
        const QPointF apart = topLeftOf(StandInPage::texts().last()) - first;
        QVERIFY2(qAbs(apart.x() - 180) < 1 && qAbs(apart.y() - 120) < 1,
                 qPrintable(QStringLiteral("%1 x %2 points apart").arg(apart.x()).arg(apart.y())));
        const QPointF offset = first - printableCorner();
        // The glyphs begin a little inside the label's box, below its top more than beside it.
        QVERIFY2(
            qAbs(offset.x() - 30) < 3 && qAbs(offset.y() - 30) < 6,
            qPrintable(
                QStringLiteral("%1, %2 points from the corner").arg(offset.x()).arg(offset.y())));
    }

    void thePrintLayoutPrintsTheRolledSheetWithoutItsButtons()
    {
        ConstantRandomSource random(0.6F);
        FixedClock clock;
        ScreenRegistry screens(platform_, random, clock);
        screens.start();
        PrintLayoutScreen& layout = goToPrintLayout(screens, "Tremere", "6");
        QVERIFY(layout.isVisible());

        // Every text but the thin mark's, which its box all but hides.
        QStringList texts;
        for (const QLabel* label : layout.findChildren<QLabel*>())
            if (label->objectName() != u"Label20")
                texts.append(label->text());
        QVERIFY(texts.contains(QStringLiteral("Tremere")));

        printAndWait([&] { click(layout, "Command3"); });
        if (QTest::currentTestFailed())
            return;
        const QString pdf = server_.outputPdf();
        QCOMPARE(pdfPageCount(pdf), 1);
        const QStringList words = pdfWords(pdf);
        QVERIFY(pdfShowsAll(words, texts));
        QVERIFY(!pdfShowsAny(words, {QStringLiteral("Annulla"), QStringLiteral("Menù"),
                                     QStringLiteral("Stampa"), QStringLiteral("Esci")}));
        for (const QPushButton* button : layout.findChildren<QPushButton*>())
            QVERIFY(button->isVisible());
        layoutPdf_ = kept_.filePath(QStringLiteral("layout.pdf"));
        QVERIFY(QFile::copy(pdf, layoutPdf_));
    }

    // Label20 is 15 units wide: its box shows a sliver of its caption. That sliver is on paper,
    // and no word of the caption is in the page's text.
    void theThinMarkPrintsAsWhatItsBoxShows()
    {
        QVERIFY2(!layoutPdf_.isEmpty(), "the layout was not printed");
        constexpr int kDpi = 216;
        const QImage page = pdfPageImage(layoutPdf_, kDpi);
        const QRectF mark(printableCorner() + QPointF(2760 / 20.0, 4920 / 20.0),
                          QSizeF(15 / 20.0, 135 / 20.0));
        QVERIFY(inkInside(page, pointsToPixels(mark, kDpi)));
        QVERIFY(!pdfShowsAny(pdfWords(layoutPdf_), {QStringLiteral("Label")}));
    }

    // The frame's right edge lies beyond the client area, and the frame's horizontal lines run
    // past it: the window's edge cuts them on screen, and the page's edge on paper.
    void thePrintedLayoutShowsNothingOutsideItsClientArea()
    {
        QVERIFY2(!layoutPdf_.isEmpty(), "the layout was not printed");
        constexpr int kDpi = 216;
        const QImage page = pdfPageImage(layoutPdf_, kDpi);
        QVERIFY(!page.isNull());
        const QRect client = pointsToPixels(clientAreaOnPaper(), kDpi);
        QVERIFY(inkInside(page, client));
        // A pixel more on each side for the edge pixels that anti-aliasing greys.
        QVERIFY(!inkOutside(page, client.adjusted(-1, -1, 1, 1)));
    }
};

QTEST_MAIN(PrintEndToEndTest)
#include "print_end_to_end_test.moc"
