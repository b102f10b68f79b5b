#pragma once

#include "platform.h"

#include <QPageLayout>

#include <memory>

class QObject;
class QString;

namespace crepomante {

class PrintFailurePrompt;

// The platform of the desktop program: Qt's beep, the end of its event loop, and the system's
// default printer, with a PDF file offered when printing fails.
class QtPlatform : public Platform {
public:
    // Asks the user through message boxes and a file dialog.
    QtPlatform();
    // Asks through the given prompt, which must outlive the platform.
    explicit QtPlatform(PrintFailurePrompt& prompt);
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

    // The default printer's paper and printable area as last seen, so that a PDF file offered
    // after a failure holds the page where the printer puts it.
    QPageLayout pdfLayout_;
    std::unique_ptr<PrintFailurePrompt> ownPrompt_;
    PrintFailurePrompt& prompt_;
    std::unique_ptr<QObject> endedFilter_;
};

}  // namespace crepomante
