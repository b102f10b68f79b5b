#include "print_service.h"

#include <QEventLoop>
#include <QTimer>

#include <cups/cups.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace crepomante {
namespace {

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

// Called when a wait for the service has timed out: notes it, and gives up the request.
int giveUp(http_t*, void* timedOut)
{
    *static_cast<bool*>(timedOut) = true;
    return 0;
}

std::string_view option(const cups_dest_t& dest, const char* name)
{
    const char* value = cupsGetOption(name, dest.num_options, dest.options);
    return value ? value : "";
}

}  // namespace

PrintProblem checkDefaultPrinter(std::chrono::milliseconds timeout)
{
    // A connection of our own, so that its waits can be bounded: on the shared connection of
    // libcups, which Qt's printer lookups use, a server that has stopped answering holds the
    // caller for two minutes.
    std::unique_ptr<http_t, HttpClose> http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                     static_cast<int>(timeout.count()), nullptr));
    if (!http)
        return PrintProblem::NoService;
    bool timedOut = false;
    httpSetTimeout(http.get(), std::chrono::duration<double>(timeout).count(), giveUp, &timedOut);

    // With no name, the user's default (PRINTER, lpoptions) or else the server's. A request
    // given up reads as "no default destination" too, hence the flag.
    std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest)
        return !timedOut && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND
                   ? PrintProblem::NoDefaultPrinter
                   : PrintProblem::NoService;
    if (option(*dest, "printer-is-accepting-jobs") == "false")
        return PrintProblem::NotAccepting;
    if (option(*dest, "printer-state") == "5")  // IPP_PSTATE_STOPPED
        return PrintProblem::PrinterStopped;
    return PrintProblem::None;
}

PrintProblem checkDefaultPrinterWhileWaiting(std::chrono::milliseconds timeout,
                                             std::chrono::milliseconds deadline)
{
    // Shared with the asking thread, which may still be waiting for the service long after
    // the caller has given up on it and gone on, or the program has ended.
    struct Pending {
        std::mutex mutex;
        std::optional<PrintProblem> answer;
        QEventLoop* waiting = nullptr;
    };
    const auto pending = std::make_shared<Pending>();
    QEventLoop loop;
    pending->waiting = &loop;
    std::thread([pending, timeout] {
        const PrintProblem problem = checkDefaultPrinter(timeout);
        const std::lock_guard lock(pending->mutex);
        pending->answer = problem;
        if (pending->waiting)
            QMetaObject::invokeMethod(pending->waiting, &QEventLoop::quit, Qt::QueuedConnection);
    }).detach();
    QTimer::singleShot(deadline, &loop, &QEventLoop::quit);
    loop.exec();

    const std::lock_guard lock(pending->mutex);
    pending->waiting = nullptr;
    return pending->answer.value_or(PrintProblem::NoService);
}

PrintProblem lastJobProblem()
{
    const ipp_status_t status = cupsLastError();
    if (status <= IPP_STATUS_OK_CONFLICTING)
        return PrintProblem::None;
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return PrintProblem::NotAccepting;
    case IPP_STATUS_ERROR_NOT_FOUND: return PrintProblem::PrinterGone;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE: return PrintProblem::NoService;
    default: return PrintProblem::JobRefused;
    }
}

}  // namespace crepomante
