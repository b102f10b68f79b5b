#include "print_service.h"

#include <QEventLoop>
#include <QLibrary>
#include <QTimer>

#include <cups/cups.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace crepomante {
namespace {

// The CUPS client library is opened on the first print, not at start: with the libraries it
// pulls in it would take a tenth of the program's memory for a feature most sessions never use.
// Qt's own print plugin, loaded at the same moment, links the same library.
struct CupsLibrary {
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::httpSetTimeout) httpSetTimeout = nullptr;
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsGetOption) cupsGetOption = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;

    bool loaded() const { return cupsLastError != nullptr; }
};

template <typename Function>
void resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
}

const CupsLibrary& cups()
{
    static const CupsLibrary library = [] {
        CupsLibrary functions;
        QLibrary file(QStringLiteral("cups"), 2);
        if (!file.load())
            return functions;
        CupsLibrary all;
        resolve(file, "httpConnect2", all.httpConnect2);
        resolve(file, "httpClose", all.httpClose);
        resolve(file, "httpSetTimeout", all.httpSetTimeout);
        resolve(file, "cupsServer", all.cupsServer);
        resolve(file, "ippPort", all.ippPort);
        resolve(file, "cupsEncryption", all.cupsEncryption);
        resolve(file, "cupsGetNamedDest", all.cupsGetNamedDest);
        resolve(file, "cupsFreeDests", all.cupsFreeDests);
        resolve(file, "cupsGetOption", all.cupsGetOption);
        resolve(file, "cupsLastError", all.cupsLastError);
        const bool complete = all.httpConnect2 && all.httpClose && all.httpSetTimeout &&
                              all.cupsServer && all.ippPort && all.cupsEncryption &&
                              all.cupsGetNamedDest && all.cupsFreeDests && all.cupsGetOption &&
                              all.cupsLastError;
        return complete ? all : functions;
    }();
    return library;
}

struct HttpClose {
    void operator()(http_t* http) const { cups().httpClose(http); }
};
struct DestFree {
    void operator()(cups_dest_t* dest) const { cups().cupsFreeDests(1, dest); }
};

// Called when a wait for the service has timed out: notes it, and gives up the request.
int giveUp(http_t*, void* timedOut)
{
    *static_cast<bool*>(timedOut) = true;
    return 0;
}

std::string_view option(const cups_dest_t& dest, const char* name)
{
    const char* value = cups().cupsGetOption(name, dest.num_options, dest.options);
    return value ? value : "";
}

}  // namespace

PrintProblem checkDefaultPrinter(std::chrono::milliseconds timeout)
{
    const CupsLibrary& cups = crepomante::cups();
    if (!cups.loaded())
        return PrintProblem::NoService;
    // A connection of our own, so that its waits can be bounded: on the shared connection of
    // libcups, which Qt's printer lookups use, a server that has stopped answering holds the
    // caller for two minutes.
    std::unique_ptr<http_t, HttpClose> http(
        cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC,
                          cups.cupsEncryption(), 1, static_cast<int>(timeout.count()), nullptr));
    if (!http)
        return PrintProblem::NoService;
    bool timedOut = false;
    cups.httpSetTimeout(http.get(), std::chrono::duration<double>(timeout).count(), giveUp,
                        &timedOut);

    // With no name, the user's default (PRINTER, lpoptions) or else the server's. A request
    // given up reads as "no default destination" too, hence the flag.
    std::unique_ptr<cups_dest_t, DestFree> dest(
        cups.cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest)
        return !timedOut && cups.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND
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
    const CupsLibrary& cups = crepomante::cups();
    if (!cups.loaded())
        return PrintProblem::None;  // no check was possible; Qt found the printer without us
    const ipp_status_t status = cups.cupsLastError();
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
