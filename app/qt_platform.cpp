#include "qt_platform.h"

#include "page_printer.h"
#include "print_failure_prompt.h"

#include "modules/module_loading.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLoggingCategory>

#include <string>

namespace crepomante {
namespace {

Q_LOGGING_CATEGORY(printing, "crepomante.print")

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
    : ownPrompt_(std::make_unique<DialogPrintFailurePrompt>())
    , prompt_(*ownPrompt_)
{}

QtPlatform::QtPlatform(PrintFailurePrompt& prompt, QString printModule)
    : printModulePath_(std::move(printModule))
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
    if (!pdfLayout_.isValid())
        pdfLayout_ = printerlessPageLayout();
    const QString failure = printOnDefaultPrinter(page);
    // The program may have ended while the print service was asked: nothing more to tell.
    if (endedFilter_)
        return;
    if (!failure.isEmpty())
        offerPdf(page, failure);
}

PrintModuleEntry QtPlatform::printModule()
{
    if (printEntry_)
        return printEntry_;
    const std::string path = printModulePath_.isEmpty() ? findModule(kPrintModuleFileName)
                                                        : printModulePath_.toStdString();
    std::string problem = std::string("missing ") + kPrintModuleFileName;
    if (!path.empty())
        printEntry_ =
            reinterpret_cast<PrintModuleEntry>(loadModuleEntry(path, kPrintModuleEntry, problem));
    // The user hears only that printing is not available; this says why to whoever looks.
    if (!printEntry_)
        qCWarning(printing, "printing is not available: %s", problem.c_str());
    return printEntry_;
}

QString QtPlatform::printOnDefaultPrinter(QWidget& page)
{
    const PrintModuleEntry print = printModule();
    if (!print)
        return QStringLiteral("Impossibile stampare la scheda: la stampa non è disponibile.");
    QString failure;
    print([&page](QPaintDevice& device,
                  int resolution) { return drawPageOn(page, device, resolution); },
          [this] { return endedFilter_ != nullptr; }, pdfLayout_, failure);
    return failure;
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
