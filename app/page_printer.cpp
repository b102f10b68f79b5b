#include "page_printer.h"

#include "screens/print_page.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QWidget>

namespace crepomante {
namespace {

constexpr double kLogicalDpi = 96.0;
constexpr int kPdfResolution = 1200;

// The printer as a paint device of no particular type. QWidget::render paints into a device of
// type "printer" by way of a bitmap of the whole page, the size of the paper at the printer's
// resolution; into this one it paints through the same print engine as it paints into a PDF
// writer: shapes and text, as they are.
class VectorPrinterDevice : public QPaintDevice {
public:
    explicit VectorPrinterDevice(QPrinter& printer)
        : printer_(printer)
    {}
    QPaintEngine* paintEngine() const override { return printer_.paintEngine(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return printer_.width();
        case PdmHeight: return printer_.height();
        case PdmWidthMM: return printer_.widthMM();
        case PdmHeightMM: return printer_.heightMM();
        case PdmNumColors: return printer_.colorCount();
        case PdmDepth: return printer_.depth();
        case PdmDpiX: return printer_.logicalDpiX();
        case PdmDpiY: return printer_.logicalDpiY();
        case PdmPhysicalDpiX: return printer_.physicalDpiX();
        case PdmPhysicalDpiY: return printer_.physicalDpiY();
        case PdmDevicePixelRatio: return static_cast<int>(printer_.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return qRound(printer_.devicePixelRatioF() * devicePixelRatioFScale());
        }
        return QPaintDevice::metric(metric);
    }

private:
    QPrinter& printer_;
};

// The painter of a paged device starts at the top-left corner of the printable area.
bool drawPage(QWidget& page, QPaintDevice& device, int resolution)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scale = resolution / kLogicalDpi;
    painter.scale(scale, scale);
    drawPrintPage(painter, page);
    return painter.end();
}

}  // namespace

bool printPageOn(QWidget& page, QPrinter& printer)
{
    VectorPrinterDevice device(printer);
    return drawPage(page, device, printer.resolution()) &&
           printer.printerState() != QPrinter::Error;
}

bool writePagePdf(QWidget& page, const QString& path)
{
    // QPdfWriter rather than a QPrinter: a QPrinter asks the print service for its default
    // printer, which is the very service that may have just failed.
    QPdfWriter writer(path);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("Crepomante"));
    writer.setCreator(QStringLiteral("Crepomante"));
    return drawPage(page, writer, writer.resolution());
}

}  // namespace crepomante
