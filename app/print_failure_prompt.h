#pragma once

class QString;

namespace crepomante {

// What the user is asked when the page could not be printed. Tests script the answers.
class PrintFailurePrompt {
public:
    virtual ~PrintFailurePrompt() = default;

    // Tells why the page was not printed (one Italian sentence) and offers to keep it as a
    // PDF file; true when the user takes the offer.
    virtual bool offerPdf(const QString& reason) = 0;

    // The PDF file to write, or an empty text when the user gives up.
    virtual QString choosePdfPath() = 0;

    // Tells that the PDF file could not be written.
    virtual void tellPdfFailed(const QString& reason) = 0;
};

// The real prompt: message boxes and a file dialog over the active window.
class DialogPrintFailurePrompt : public PrintFailurePrompt {
public:
    bool offerPdf(const QString& reason) override;
    QString choosePdfPath() override;
    void tellPdfFailed(const QString& reason) override;
};

}  // namespace crepomante
