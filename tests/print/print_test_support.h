#pragma once

// What the print tests share: a prompt whose answers are scripted, a stand-in page, the private
// CUPS server of tests/print/cups-test-server, and what poppler's tools read out of a PDF file.

#include "app/print_failure_prompt.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

namespace crepomante::testing {

// The print module of this build, which the tests' platforms load as the program does.
QString printModulePath();

// Answers as scripted, and remembers what it was told.
class ScriptedPrompt : public PrintFailurePrompt {
public:
    bool offerPdf(const QString& reason) override;
    QString choosePdfPath() override;
    void tellPdfFailed(const QString& reason) override;

    bool takeOffer = true;
    QString pdfPath;  // empty: the user cancels the file dialog

    QStringList reasons;
    int pathsAsked = 0;
    QStringList pdfFailures;
};

// A small page: three labels, and two buttons hidden as the print layout hides its own.
class StandInPage : public QWidget {
public:
    StandInPage();
    static QStringList texts()
    {
        return {QStringLiteral("Brujah"), QStringLiteral("Punti Sangue"),
                QStringLiteral("Potenza")};
    }
    static QStringList buttonCaptions()
    {
        return {QStringLiteral("Stampa"), QStringLiteral("Esci")};
    }
};

// Everything the page shows: its visible labels' texts and a grab of its image.
struct PageState {
    QStringList labelTexts;
    QImage image;
    bool operator==(const PageState&) const = default;
};
PageState stateOf(QWidget& page);

struct PdfWord {
    QString text;
    QPointF topLeft;  // in points from the top-left corner of the paper
};

int pdfPageCount(const QString& path);
// The first page's size in points, or an empty size.
QSizeF pdfPageSize(const QString& path);
QStringList pdfWords(const QString& path);
QList<PdfWord> pdfWordBoxes(const QString& path);

// The PDF's first page as pdftoppm draws it at the given dots per inch.
QImage pdfPageImage(const QString& path, int dpi);
// Whether any pixel of the image, outside the rectangle, is other than white.
bool inkOutside(const QImage& image, const QRect& rect);
// Whether any pixel of the image, inside the rectangle, is other than white.
bool inkInside(const QImage& image, const QRect& rect);
// A rectangle given in points from the paper's top-left corner, in the pixels of an image drawn
// at the given dots per inch: the smallest one of whole pixels that holds it.
QRect pointsToPixels(const QRectF& points, int dpi);

// Every word of every text, in the PDF's words.
bool pdfShowsAll(const QStringList& pdfWords, const QStringList& texts);
bool pdfShowsAny(const QStringList& pdfWords, const QStringList& texts);

// The private CUPS server in one directory; the test's CUPS_SERVER points into it.
class CupsTestServer {
public:
    explicit CupsTestServer(QString dir)
        : dir_(std::move(dir))
    {}
    static QString queue() { return QStringLiteral("crepomante-test"); }
    // The user name that this process prints as.
    static QString clientUser();

    bool start() const;
    bool stop() const;
    // Freezes or thaws cupsd, for a server that takes connections but never answers.
    bool freeze(bool frozen) const;
    // Runs a CUPS command-line tool (lpadmin, cupsdisable, ...) against this server.
    bool run(const QString& tool, const QStringList& arguments) const;

    // Writes the queue's PPD file, as changed by the function, to the path; false when it is
    // unchanged or cannot be written.
    bool writeQueuePpd(const QString& path,
                       const std::function<QByteArray(QByteArray)>& change) const;

    QString outputPdf() const { return dir_ + QStringLiteral("/out/page.pdf"); }

    // Every job the queue has seen, finished or not.
    int jobCount() const;
    // Waits until no job is pending; true when every job so far has completed.
    bool waitForJobs(std::chrono::milliseconds timeout) const;

private:
    QString dir_;
};

}  // namespace crepomante::testing
