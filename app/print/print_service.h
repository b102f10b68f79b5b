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

// Two builds: one asks CUPS itself (print_service_cups.cpp), the other only what Qt's own print
// support tells (print_service_qt.cpp), which knows a default printer or none.

// Asks the print service about the default printer. With CUPS it waits no longer than about
// twice the timeout even when the service has stalled (Qt's own queries have no such bound).
PrintProblem checkDefaultPrinter(std::chrono::milliseconds timeout);

// Asks as checkDefaultPrinter does, but with CUPS on a thread of its own, while this thread's
// event loop goes on: windows keep painting, and input reaches its handlers as usual. Returns
// within the deadline, NoService when no answer has come by then; returns at once, with
// NoService too, when the event loops are told to end meanwhile. The thread that asks may
// outlive the call: it holds nothing of the caller's.
PrintProblem checkDefaultPrinterWhileWaiting(std::chrono::milliseconds timeout,
                                             std::chrono::milliseconds deadline);

// How the print service answered the last request made from this thread. Qt's print engine
// sends the job when its painter ends, but does not say whether CUPS took it; this does.
PrintProblem lastJobProblem();

}  // namespace crepomante
