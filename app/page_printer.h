#pragma once

class QPrinter;
class QString;
class QWidget;

namespace crepomante {

// Both draw the page's client area as it is now, at its true size (a logical pixel is 1/96 inch,
// as layout units are 1/1440 inch), from the top-left corner of the printable area, as vector
// shapes and text rather than a screen image. Each writes one page and returns false when the
// device cannot begin or finish it.

// Onto a printer that is set up and ready.
bool printPageOn(QWidget& page, QPrinter& printer);

// Into a PDF file at the path, written without asking the print service anything.
bool writePagePdf(QWidget& page, const QString& path);

}  // namespace crepomante
