// Faults of a real CUPS server, one per row, each on a server started afresh: every time the
// user is told why in Italian, gets the PDF file instead, and the print does not hang.

#include "print_test_support.h"

#include "app/qt_platform.h"

#include "app/screen_registry.h"
#include "screens/print_layout_screen.h"
#include "tests/screens/screen_test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace crepomante;
using namespace crepomante::testing;
using namespace std::chrono_literals;

namespace {

enum class Fault {
    QueueDisabled,
    QueueRejecting,
    UserNotAllowed,
    ServerStopped,
    ServerHung,
    QueueDeleted
};

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Only against a hang: a print that is told a fault answers within a few seconds.
constexpr qint64 kHangGuardMs = 20000;

QString failure(const char* why)
{
    return QStringLiteral("Impossibile stampare la scheda: ") + QString::fromUtf8(why);
}

}  // namespace

class PrintFaultTest : public QObject {
    Q_OBJECT

private:
    CupsTestServer server_{QStringLiteral(CUPS_TEST_DIR)};

    bool bringAbout(Fault fault, QtPlatform& platform, QWidget& page, ScriptedPrompt& prompt)
    {
        const QString queue = CupsTestServer::queue();
        switch (fault) {
        case Fault::QueueDisabled: return server_.run(QStringLiteral("cupsdisable"), {queue});
        case Fault::QueueRejecting: return server_.run(QStringLiteral("cupsreject"), {queue});
        case Fault::UserNotAllowed:
            return server_.run(QStringLiteral("lpadmin"),
                               {QStringLiteral("-p"), queue, QStringLiteral("-u"),
                                QStringLiteral("deny:") + CupsTestServer::clientUser()});
        case Fault::ServerStopped: return server_.stop();
        case Fault::ServerHung: return server_.freeze(true);
        case Fault::QueueDeleted:
            // A first print goes through; the queue goes away before the second.
            platform.printPage(page);
            return prompt.reasons.isEmpty() && server_.waitForJobs(30s) &&
                   server_.run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
        }
        return false;
    }

private slots:
    void init() { QVERIFY(server_.start()); }

    void cleanup()
    {
        server_.freeze(false);
        QVERIFY(server_.stop());
    }

    void aFaultIsToldAndThePageKeptAsPdf_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reason");

        QTest::newRow("disabled queue: a job would wait unprinted")
            << Fault::QueueDisabled << failure("la stampante è ferma.");
        QTest::newRow("queue that rejects jobs")
            << Fault::QueueRejecting << failure("la stampante non accetta lavori.");
        QTest::newRow("user not allowed on the queue: refused only once the job is sent")
            << Fault::UserNotAllowed << failure("il servizio di stampa ha rifiutato il lavoro.");
        QTest::newRow("server stopped")
            << Fault::ServerStopped << failure("il servizio di stampa non risponde.");
        QTest::newRow("server that takes connections and never answers")
            << Fault::ServerHung << failure("il servizio di stampa non risponde.");
        QTest::newRow("queue deleted between two prints")
            << Fault::QueueDeleted << failure("nessuna stampante predefinita.");
    }

    void aFaultIsToldAndThePageKeptAsPdf()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, reason);

        QTemporaryDir dir;
        ScriptedPrompt prompt;
        prompt.pdfPath = dir.filePath(QStringLiteral("scheda.pdf"));
        QtPlatform platform(prompt, printModulePath());
        StandInPage page;
        page.show();
        QVERIFY(bringAbout(fault, platform, page, prompt));
        const bool serverAnswers = fault != Fault::ServerStopped && fault != Fault::ServerHung;
        const int jobsBefore = serverAnswers ? server_.jobCount() : 0;
        const PageState before = stateOf(page);

        QElapsedTimer elapsed;
        elapsed.start();
        platform.printPage(page);
        QVERIFY2(elapsed.elapsed() < kHangGuardMs, qPrintable(QString::number(elapsed.elapsed())));

        QCOMPARE(prompt.reasons, QStringList{reason});
        QCOMPARE(pdfPageCount(prompt.pdfPath), 1);
        QVERIFY(pdfShowsAll(pdfWords(prompt.pdfPath), StandInPage::texts()));
        QVERIFY(stateOf(page) == before);
        // Nothing left waiting to come out of the printer later.
        if (serverAnswers)
            QCOMPARE(server_.jobCount(), jobsBefore);
    }

    // While a server that never answers is asked, the window goes on painting, and the user
    // hears of it within a few seconds: the same message as any server that does not answer.
    void aHungServerLeavesTheWindowPainting()
    {
        QVERIFY(server_.freeze(true));
        ScriptedPrompt prompt;
        prompt.takeOffer = false;
        QtPlatform platform(prompt, printModulePath());
        StandInPage page;
        PaintCounter counter;
        page.installEventFilter(&counter);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, &page, [&page] { page.update(); });
        ticker.start(50);
        counter.paints = 0;

        QElapsedTimer elapsed;
        elapsed.start();
        platform.printPage(page);
        const qint64 toldAfter = elapsed.elapsed();

        QCOMPARE(prompt.reasons, QStringList{failure("il servizio di stampa non risponde.")});
        QVERIFY2(toldAfter < 3000, qPrintable(QStringLiteral("told after %1 ms").arg(toldAfter)));
        // A tick every 50 ms over a wait of a second or more; a frozen window paints none.
        QVERIFY2(
            counter.paints >= 5,
            qPrintable(QStringLiteral("%1 paints in %2 ms").arg(counter.paints).arg(toldAfter)));
    }

    // Closing the print layout's frame while a hung server is asked ends the program at once:
    // no message comes after the end, and nothing waits for the server.
    void closingTheWindowWhileAHungServerIsAskedEndsTheProgram()
    {
        ScriptedPrompt prompt;
        QtPlatform platform(prompt, printModulePath());
        ConstantRandomSource random(0.6F);
        FixedClock clock;
        ScreenRegistry screens(platform, random, clock);
        screens.start();
        PrintLayoutScreen& layout = goToPrintLayout(screens, "Tremere", "6");
        QVERIFY(server_.freeze(true));

        bool buttonsHiddenWhileAsked = false;
        QTimer::singleShot(0, &layout, [&layout] { click(layout, "Command3"); });
        QTimer::singleShot(500, &layout, [&] {
            buttonsHiddenWhileAsked = true;
            for (const QPushButton* button : layout.findChildren<QPushButton*>())
                buttonsHiddenWhileAsked = buttonsHiddenWhileAsked && !button->isVisible();
            layout.close();
        });
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(QApplication::exec(), 0);

        QVERIFY2(elapsed.elapsed() < 1500, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(buttonsHiddenWhileAsked);
        QVERIFY(screens.ended());
        QVERIFY(prompt.reasons.isEmpty());
    }

    // The PDF file offered after a failure holds the page on the same paper, at the same place,
    // as the printer does: by the printer's own printable area when this program has seen it,
    // else at the corner of that of the generic PDF queue, which the test server runs.
    void thePdfFileHoldsThePageWhereThePrinterPutsIt_data()
    {
        QTest::addColumn<QByteArray>("printableArea");  // on A4, in points from the lower left
        QTest::addColumn<bool>("printerSeenBefore");

        QTest::newRow("printer seen before: its own printable area, wider margins")
            << QByteArray("36 54 559 788") << true;
        QTest::newRow("no printer seen yet: the printable area of the generic PDF queue")
            << QByteArray() << false;
    }

    void thePdfFileHoldsThePageWhereThePrinterPutsIt()
    {
        QFETCH(QByteArray, printableArea);
        QFETCH(bool, printerSeenBefore);

        if (!printableArea.isEmpty()) {
            QTemporaryDir ppdDir;
            const QString ppd = ppdDir.filePath(QStringLiteral("wide.ppd"));
            QVERIFY(server_.writeQueuePpd(ppd, [&printableArea](QByteArray text) {
                return text.replace("*ImageableArea A4/A4: \"18 36 577 806\"",
                                    "*ImageableArea A4/A4: \"" + printableArea + '"');
            }));
            QVERIFY(server_.run(
                QStringLiteral("lpadmin"),
                {QStringLiteral("-p"), CupsTestServer::queue(), QStringLiteral("-P"), ppd}));
        }
        QTemporaryDir dir;
        ScriptedPrompt prompt;
        prompt.pdfPath = dir.filePath(QStringLiteral("scheda.pdf"));
        StandInPage page;
        page.show();
        QtPlatform printing(prompt, printModulePath());
        printing.printPage(page);
        QVERIFY(prompt.reasons.isEmpty());
        QVERIFY(server_.waitForJobs(30s));
        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        QVERIFY(QFile::copy(server_.outputPdf(), printed));

        QVERIFY(server_.stop());
        QtPlatform fresh(prompt, printModulePath());
        (printerSeenBefore ? printing : fresh).printPage(page);
        QCOMPARE(prompt.reasons.size(), 1);

        QCOMPARE(pdfPageSize(prompt.pdfPath), pdfPageSize(printed));
        const QList<PdfWord> onPaper = pdfWordBoxes(printed);
        const QList<PdfWord> inFile = pdfWordBoxes(prompt.pdfPath);
        QCOMPARE(inFile.size(), onPaper.size());
        for (qsizetype i = 0; i < onPaper.size(); ++i) {
            QCOMPARE(inFile[i].text, onPaper[i].text);
            const QPointF apart = inFile[i].topLeft - onPaper[i].topLeft;
            QVERIFY2(apart.manhattanLength() < 0.1,
                     qPrintable(QStringLiteral("%1 lies %2, %3 points away from its place on paper")
                                    .arg(onPaper[i].text)
                                    .arg(apart.x())
                                    .arg(apart.y())));
        }
    }
};

QTEST_MAIN(PrintFaultTest)
#include "print_fault_test.moc"
