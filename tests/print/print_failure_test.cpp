// When no print service answers: the user is told why in Italian and may keep the page as a
// PDF file; the page stays as it was. And the end of the program.

#include "print_test_support.h"

#include "app/qt_platform.h"
#include "screens/plain_label.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QHashSeed>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace crepomante;
using namespace crepomante::testing;

namespace {

enum class PathAnswer { Writable, Cancelled, Unwritable };

}  // namespace

class PrintFailureTest : public QObject {
    Q_OBJECT

private slots:
    void aFailedPrintOffersThePageAsPdf_data()
    {
        QTest::addColumn<bool>("takeOffer");
        QTest::addColumn<PathAnswer>("path");
        QTest::addColumn<bool>("pathAsked");
        QTest::addColumn<bool>("pdfWritten");
        QTest::addColumn<bool>("pdfFailureTold");

        QTest::newRow("offer taken: the same page goes into the chosen file")
            << true << PathAnswer::Writable << true << true << false;
        QTest::newRow("offer declined: no file is asked for")
            << false << PathAnswer::Writable << false << false << false;
        QTest::newRow("file dialog cancelled: nothing is written")
            << true << PathAnswer::Cancelled << true << false << false;
        QTest::newRow("file that cannot be written: the user is told")
            << true << PathAnswer::Unwritable << true << false << true;
    }

    void aFailedPrintOffersThePageAsPdf()
    {
        QFETCH(bool, takeOffer);
        QFETCH(PathAnswer, path);
        QFETCH(bool, pathAsked);
        QFETCH(bool, pdfWritten);
        QFETCH(bool, pdfFailureTold);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("scheda.pdf"));
        ScriptedPrompt prompt;
        prompt.takeOffer = takeOffer;
        switch (path) {
        case PathAnswer::Writable: prompt.pdfPath = pdf; break;
        case PathAnswer::Cancelled: break;
        case PathAnswer::Unwritable:
            prompt.pdfPath = dir.filePath(QStringLiteral("no/such/dir/scheda.pdf"));
            break;
        }
        QtPlatform platform(prompt, printModulePath());
        StandInPage page;
        page.show();
        const PageState before = stateOf(page);

        platform.printPage(page);

        QCOMPARE(prompt.reasons,
                 QStringList{QStringLiteral(
                     "Impossibile stampare la scheda: il servizio di stampa non risponde.")});
        QCOMPARE(prompt.pathsAsked, pathAsked ? 1 : 0);
        QCOMPARE(QFile::exists(pdf), pdfWritten);
        QCOMPARE(prompt.pdfFailures.size(), pdfFailureTold ? 1 : 0);
        if (pdfFailureTold)
            QVERIFY(prompt.pdfFailures.first().startsWith(
                QStringLiteral("Impossibile salvare la scheda")));
        if (pdfWritten) {
            QCOMPARE(pdfPageCount(pdf), 1);
            const QStringList words = pdfWords(pdf);
            QVERIFY(pdfShowsAll(words, StandInPage::texts()));
            QVERIFY(!pdfShowsAny(words, StandInPage::buttonCaptions()));
        }
        QVERIFY(stateOf(page) == before);
    }

    // A label whose box shows only part of its text prints as far as its box shows it, as
    // shapes: none of its words is in the page's text, and the page's other texts still are.
    void aTextLongerThanItsBoxPrintsAsWhatItsBoxShows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QStringList>("words");

        const QStringList clans = {QStringLiteral("Malkavian"), QStringLiteral("Toreador"),
                                   QStringLiteral("Nosferatu"), QStringLiteral("Ventrue")};
        QTest::newRow("a pasted megabyte")
            << QStringLiteral("Malkavian ").repeated(100000) << QSize(110, 40) << clans.first(1);
        QTest::newRow("a word wider than its box")
            << clans.first() << QSize(30, 40) << clans.first(1);
        QTest::newRow("more lines than its box holds")
            << clans.join(u' ') << QSize(110, 15) << clans;
    }

    void aTextLongerThanItsBoxPrintsAsWhatItsBoxShows()
    {
        QFETCH(QString, text);
        QFETCH(QSize, box);
        QFETCH(QStringList, words);

        QTemporaryDir dir;
        ScriptedPrompt prompt;
        prompt.pdfPath = dir.filePath(QStringLiteral("scheda.pdf"));
        QtPlatform platform(prompt, printModulePath());
        StandInPage page;
        auto* label = new PlainLabel(&page);
        label->setGeometry(QRect(QPoint(40, 200), box));
        label->setText(text);
        page.show();

        platform.printPage(page);

        QCOMPARE(pdfPageCount(prompt.pdfPath), 1);
        const QStringList pdf = pdfWords(prompt.pdfPath);
        QVERIFY(pdfShowsAll(pdf, StandInPage::texts()));
        QVERIFY(!pdfShowsAny(pdf, words));
    }

    // The page kept as a PDF file is the same bytes, but for its date, however Qt's hashes were
    // seeded before: Qt writes the faces it embeds in the order of a hash. Three faces besides
    // the stand-in's own, so that an order of them shows.
    void thePageKeptAsPdfIsTheSameBytesWhateverTheHashSeed()
    {
        QTemporaryDir dir;
        ScriptedPrompt prompt;
        QtPlatform platform(prompt, printModulePath());
        StandInPage page;
        const QStringList families = {QStringLiteral("Liberation Sans"),
                                      QStringLiteral("Liberation Serif"),
                                      QStringLiteral("Liberation Mono")};
        for (qsizetype i = 0; i < families.size(); ++i) {
            auto* label = new PlainLabel(&page);
            label->setFont(QFont(families[i]));
            label->setGeometry(QRect(40, 120 + 25 * static_cast<int>(i), 200, 20));
            label->setText(families[i]);
        }
        page.show();

        const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
        QByteArray first;
        for (int run = 0; run < 8; ++run) {
            QHashSeed::resetRandomGlobalSeed();
            prompt.pdfPath = dir.filePath(QStringLiteral("scheda-%1.pdf").arg(run));
            platform.printPage(page);
            QFile file(prompt.pdfPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = QString::fromLatin1(file.readAll()).remove(date).toLatin1();
            if (run == 0) {
                first = bytes;
                QVERIFY(first.count("/FontFile2") >= families.size());
            }
            QVERIFY2(bytes == first, qPrintable(QStringLiteral("run %1 differs").arg(run)));
        }
    }

    // The program starts without its printing; when that cannot be loaded at the first print,
    // the user hears so and may still keep the page, which the program writes itself.
    void withoutThePrintModuleThePageIsStillOfferedAsPdf()
    {
        QTemporaryDir dir;
        ScriptedPrompt prompt;
        prompt.pdfPath = dir.filePath(QStringLiteral("scheda.pdf"));
        QtPlatform platform(prompt, dir.filePath(QStringLiteral("crepomante-print.so")));
        StandInPage page;
        page.show();

        platform.printPage(page);

        QCOMPARE(prompt.reasons,
                 QStringList{QStringLiteral(
                     "Impossibile stampare la scheda: la stampa non è disponibile.")});
        QCOMPARE(pdfPageCount(prompt.pdfPath), 1);
        QVERIFY(pdfShowsAll(pdfWords(prompt.pdfPath), StandInPage::texts()));
    }

    // Why the module could not be loaded is for whoever looks, not for the user: a warning of the
    // print category, which the usual logging rules turn on and off.
    void aMissingPrintModuleIsWarnedUnderThePrintCategory_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("warned");

        QTest::newRow("on by default") << QString() << true;
        QTest::newRow("off by its own category's rule")
            << QStringLiteral("crepomante.print.warning=false") << false;
        QTest::newRow("off with all of the program's categories")
            << QStringLiteral("crepomante.*.warning=false") << false;
        QTest::newRow("on while Qt's own are off") << QStringLiteral("qt.*.warning=false") << true;
    }

    void aMissingPrintModuleIsWarnedUnderThePrintCategory()
    {
        QFETCH(QString, rules);
        QFETCH(bool, warned);

        QLoggingCategory::setFilterRules(rules);
        const QRegularExpression warning(QStringLiteral("^printing is not available: .*"
                                                        "crepomante-print\\.so"));
        if (warned)
            QTest::ignoreMessage(QtWarningMsg, warning);
        else
            QTest::failOnWarning(warning);
        QTemporaryDir dir;
        ScriptedPrompt prompt;
        prompt.takeOffer = false;
        QtPlatform platform(prompt, dir.filePath(QStringLiteral("crepomante-print.so")));
        StandInPage page;
        page.show();

        platform.printPage(page);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(prompt.reasons.size(), 1);
    }

    // The click that ends the program may come with more events in the same batch; none of
    // them, nor anything queued earlier, reaches its handler once the end has begun.
    void afterTheEndNoFurtherHandlerRuns()
    {
        ScriptedPrompt prompt;
        QtPlatform platform(prompt, printModulePath());
        QPushButton button(QStringLiteral("&Esci"));
        button.show();
        int clicks = 0;
        connect(&button, &QPushButton::clicked, &button, [&clicks] { ++clicks; });
        bool queuedRan = false;

        QTimer::singleShot(0, &button, [&] {
            QMetaObject::invokeMethod(
                &button, [&queuedRan] { queuedRan = true; }, Qt::QueuedConnection);
            platform.endProgram();
            QTest::mouseClick(&button, Qt::LeftButton);
        });

        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(clicks, 0);
        QVERIFY(!queuedRan);
    }
};

QTEST_MAIN(PrintFailureTest)
#include "print_failure_test.moc"
