// The print service as Qt's own print support sees it, for systems without CUPS (Windows,
// macOS) or builds that leave it out. There Qt answers from the system's own list of printers,
// with no server to wait for, so the question is asked on this thread.

#include "print_service.h"

#include <QPrinterInfo>

namespace crepomante {

PrintProblem checkDefaultPrinter(std::chrono::milliseconds)
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return PrintProblem::NoDefaultPrinter;
    // Qt's word for a printer that is paused, stopped or in error: a job would wait, unprinted.
    if (printer.state() == QPrinter::Error)
        return PrintProblem::PrinterStopped;
    return PrintProblem::None;
}

PrintProblem checkDefaultPrinterWhileWaiting(std::chrono::milliseconds timeout,
                                             std::chrono::milliseconds)
{
    return checkDefaultPrinter(timeout);
}

PrintProblem lastJobProblem()
{
    // Qt tells of a job the system refused by the printer's state, which the page printer reads.
    return PrintProblem::None;
}

}  // namespace crepomante
