#include "default_printer.h"

#include "print_service.h"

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

}  // namespace

QString printOnDefaultPrinter(const PageDrawing& draw, const std::function<bool()>& programEnded,
                              QPageLayout& layout)
{
    // Asked first, and with a bound: the printer lookups that follow may wait for minutes. The
    // screen graph keeps the print layout's buttons hidden meanwhile, so nothing else starts.
    const PrintProblem problem = checkDefaultPrinterWhileWaiting(kServiceTimeout, kServiceDeadline);
    if (programEnded())
        return {};
    if (problem != PrintProblem::None)
        return reasonFor(problem);
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        return reasonFor(PrintProblem::NoDefaultPrinter);

    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Crepomante"));
    layout = printer.pageLayout();
    if (!draw(printer, printer.resolution()) || printer.printerState() == QPrinter::Error)
        return QStringLiteral("Impossibile stampare la scheda: la stampa non si è potuta avviare.");
    // The job left when the painter ended; Qt does not say whether the service took it.
    return reasonFor(lastJobProblem());
}

}  // namespace crepomante
