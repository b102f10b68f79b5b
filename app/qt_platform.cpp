#include "qt_platform.h"

#include "page_printer.h"
#include "print_failure_prompt.h"
#include "print_service.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPrinter>
#include <QPrinterInfo>

namespace crepomante {
namespace {

// Long enough for a busy server to answer each request. The windows go on painting while it is
// asked, and the user hears within the deadline when it does not answer.
constexpr std::chrono::milliseconds kServiceTimeout{1000};
constexpr std::chrono::milliseconds kServiceDeadline{2000};

QString reasonFor(PrintProblem problem)
{
    QString why;
    switch (problem) {
    case PrintProblem::None: return {};
    case PrintProblem::NoService:
        why = QStringLiteral("il servizio di stampa non risponde.");
        break;
    case PrintProblem::NoDefaultPrinter:
        why = QStringLiteral("nessuna stampante predefinita.");
        break;
    case PrintProblem::PrinterStopped: why = QStringLiteral("la stampante è ferma."); break;
    case PrintProblem::NotAccepting:
        why = QStringLiteral("la stampante non accetta lavori.");
        break;
    case PrintProblem::PrinterGone:
        why = QStringLiteral("la stampante non è più disponibile.");
        break;
    case PrintProblem::JobRefused:
        why = QStringLiteral("il servizio di stampa ha rifiutato il lavoro.");
        break;
    }
    return QStringLiteral("Impossibile stampare la scheda: ") + why;
}

// Once the program has ended, swallows every event that could still run one of its handlers.
class EndedProgramFilter : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Shortcut:
        case QEvent::Close:
        case QEvent::Timer:
        case QEvent::MetaCall: return true;
        default: return event->isInputEvent();
        }
    }
};

}  // namespace

QtPlatform::QtPlatform()
    : pdfLayout_(printerlessPageLayout())
    , ownPrompt_(std::make_unique<DialogPrintFailurePrompt>())
    , prompt_(*ownPrompt_)
{}

QtPlatform::QtPlatform(PrintFailurePrompt& prompt)
    : pdfLayout_(printerlessPageLayout())
    , prompt_(prompt)
{}

QtPlatform::~QtPlatform() = default;

void QtPlatform::beep()
{
    QApplication::beep();
}

void QtPlatform::endProgram()
{
    if (endedFilter_)
        return;
    // Events already queued, or delivered in the same batch as the click that ended the
    // program, would otherwise still reach their handlers before the loop returns.
    endedFilter_ = std::make_unique<EndedProgramFilter>();
    QCoreApplication::instance()->installEventFilter(endedFilter_.get());
    QCoreApplication::exit(0);
}

void QtPlatform::printPage(QWidget& page)
{
    const QString failure = printOnDefaultPrinter(page);
    // The program may have ended while the print service was asked: nothing more to tell.
    if (endedFilter_)
        return;
    if (!failure.isEmpty())
        offerPdf(page, failure);
}

QString QtPlatform::printOnDefaultPrinter(QWidget& page)
{
    // Asked first, and with a bound: the printer lookups that follow may wait for minutes. The
    // screen graph keeps the print layout's buttons hidden meanwhile, so nothing else starts.
    const PrintProblem problem = checkDefaultPrinterWhileWaiting(kServiceTimeout, kServiceDeadline);
    if (endedFilter_)
        return {};
    if (problem != PrintProblem::None)
        return reasonFor(problem);
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        return reasonFor(PrintProblem::NoDefaultPrinter);

    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Crepomante"));
    pdfLayout_ = printer.pageLayout();
    if (!printPageOn(page, printer))
        return QStringLiteral("Impossibile stampare la scheda: la stampa non si è potuta avviare.");
    // The job left when the painter ended; Qt does not say whether the service took it.
    return reasonFor(lastJobProblem());
}

void QtPlatform::offerPdf(QWidget& page, const QString& reason)
{
    if (!prompt_.offerPdf(reason))
        return;
    const QString path = prompt_.choosePdfPath();
    if (path.isEmpty())
        return;
    if (!writePagePdf(page, path, pdfLayout_))
        prompt_.tellPdfFailed(QStringLiteral("Impossibile salvare la scheda nel file %1.")
                                  .arg(QDir::toNativeSeparators(path)));
}

}  // namespace crepomante
