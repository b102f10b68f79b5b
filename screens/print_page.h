#pragma once

class QPainter;
class QWidget;

namespace crepomante {

// Draws the print layout as it prints: its client area, at the painter's current origin, in
// the painter's current units taken as the layout's pixels (15 layout units, 96 to the inch),
// clipped to the client rectangle, texts as real text except the parts a box hides.
//
// The caller sets the transform (a scale of the device's dots per inch over 96) and hides what
// must not print, such as the layout's buttons; the painter's state is left as it was. Every
// page the program makes of the layout, on a printer or in a PDF file, is drawn by this.
void drawPrintPage(QPainter& painter, QWidget& printLayout);

}  // namespace crepomante
