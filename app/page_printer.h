#pragma once

class QPageLayout;
class QPaintDevice;
class QString;
class QWidget;

namespace crepomante {

// Both draw the page's client area as it is now, at its true size (a logical pixel is 1/96 inch,
// as layout units are 1/1440 inch), from the top-left corner of the printable area, as vector
// shapes and text rather than a screen image. Each writes one page and returns false when the
// device cannot begin or finish it.

// Onto a paged device that is set up and ready, such as the print module's printer, at its
// resolution in dots per inch.
bool drawPageOn(QWidget& page, QPaintDevice& device, int resolution);

// Into a PDF file at the path, on paper of the layout and at the corner of its printable area,
// written without asking the print service anything. Given the printer's own layout, the page
// lands in the file where it lands on the printer's paper.
bool writePagePdf(QWidget& page, const QString& path, const QPageLayout& layout);

// The layout for a PDF file when no printer has told its own: A4, with the margins of CUPS's
// generic PDF printer.
QPageLayout printerlessPageLayout();

}  // namespace crepomante
