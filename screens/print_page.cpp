#include "print_page.h"

#include <QPainter>
#include <QWidget>

namespace crepomante {

void drawPrintPage(QPainter& painter, QWidget& printLayout)
{
    painter.save();
    printLayout.render(&painter, QPoint(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

}  // namespace crepomante
