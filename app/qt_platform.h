#pragma once

#include "platform.h"

#include "print_module.h"

#include <QPageLayout>
#include <QString>

#include <memory>

class QObject;

namespace crepomante {

class PrintFailurePrompt;

// The platform of the desktop program: Qt's beep, the end of its event loop, and the system's
// default printer through the print module, with a PDF file offered when printing fails.
class QtPlatform : public Platform {
public:
    // Asks the user through message boxes and a file dialog.
    QtPlatform();
    // Asks through the given prompt, which must outlive the platform. The print module is the
    // one at printModule, or when that is empty the one found beside the program or installed.
    explicit QtPlatform(PrintFailurePrompt& prompt, QString printModule = {});
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    void beep() override;

    // Leaves the event loop; from then on no input, timer or queued call reaches a handler.
    void endProgram() override;

    // Sends the page to the default printer. When that fails, says why and offers the same
    // page as a PDF file; the page itself is left as it was.
    void printPage(QWidget& page) override;

private:
    QString printOnDefaultPrinter(QWidget& page);
    void offerPdf(QWidget& page, const QString& reason);
    // The module's entry, loaded on the first print; nothing when it cannot be loaded.
    PrintModuleEntry printModule();

    // The default printer's paper and printable area as last seen, so that a PDF file offered
    // after a failure holds the page where the printer puts it. Set on the first print: naming
    // its paper reads Qt's texts, which the start does without.
    QPageLayout pdfLayout_;
    QString printModulePath_;
    PrintModuleEntry printEntry_ = nullptr;
    std::unique_ptr<PrintFailurePrompt> ownPrompt_;
    PrintFailurePrompt& prompt_;
    std::unique_ptr<QObject> endedFilter_;
};

}  // namespace crepomante
