#pragma once

#include <chrono>

namespace crepomante {

// Why a page could not go to the default printer, as far as the print service tells.
enum class PrintProblem {
    None,
    NoService,         // no print service answers, or it answers too slowly
    NoDefaultPrinter,  // the service knows no default printer
    PrinterStopped,    // the default printer is disabled: a job would wait, unprinted
    NotAccepting,      // the default printer rejects new jobs
    PrinterGone,       // the printer went away while the job was sent
    JobRefused,        // the service refused the job for another reason
};

// Asks the print service about the default printer, waiting no longer than about twice the
// timeout even when the service has stalled (Qt's own queries have no such bound).
PrintProblem checkDefaultPrinter(std::chrono::milliseconds timeout);

// How the print service answered the last request made from this thread. Qt's print engine
// sends the job when its painter ends, but does not say whether the service took it; this does.
PrintProblem lastJobProblem();

}  // namespace crepomante
