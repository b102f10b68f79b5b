#include "page_printer.h"

#include "screens/print_page.h"
#include "screens/repeatable_pdf.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

namespace crepomante {
namespace {

constexpr double kLogicalDpi = 96.0;
constexpr int kPdfResolution = 1200;

}  // namespace

// The painter of a paged device starts at the top-left corner of the printable area.
bool drawPageOn(QWidget& page, QPaintDevice& device, int resolution)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scale = resolution / kLogicalDpi;
    painter.scale(scale, scale);
    drawPrintPage(painter, page);
    return painter.end();
}

QPageLayout printerlessPageLayout()
{
    // The printable area of CUPS's generic PDF printer on A4, which most printers' drivers
    // give no less room than.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 36, 18, 36),
                       QPageLayout::Point);
}

bool writePagePdf(QWidget& page, const QString& path, const QPageLayout& layout)
{
    // QPdfWriter rather than a QPrinter: a QPrinter asks the print service for its default
    // printer, which is the very service that may have just failed.
    // The same page gives the same file in every run, but for its date. Not at the program's
    // start: until a page is saved its hashes keep Qt's salted seed.
    orderPdfObjectsRepeatably();
    QPdfWriter writer(path);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(layout);
    writer.setTitle(QStringLiteral("Crepomante"));
    writer.setCreator(QStringLiteral("Crepomante"));
    return drawPageOn(page, writer, writer.resolution());
}

}  // namespace crepomante
