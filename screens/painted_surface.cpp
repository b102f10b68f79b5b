#include "painted_surface.h"

#include "layout_units.h"
#include "pictures.h"

#include <QPaintEvent>
#include <QPainter>

namespace crepomante {

PaintedSurface::PaintedSurface(QWidget* parent)
    : QFrame(parent)
{
    setAutoFillBackground(true);
}

void PaintedSurface::setBackground(Colour colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour.resolve(palette));
    setPalette(palette);
}

void PaintedSurface::setPicture(const QString& resourcePath)
{
    picture_ = loadPicture(resourcePath);
    update();
}

void PaintedSurface::addPictureBoxes(std::span<const PictureRow> rows)
{
    for (const PictureRow& row : rows)
        pictureBoxes_.push_back({loadPicture(QString::fromLatin1(row.resource)),
                                 unitRect(row.left, row.top, row.width, row.height)});
    update();
}

void PaintedSurface::addLines(std::span<const LineRow> rows)
{
    lines_.insert(lines_.end(), rows.begin(), rows.end());
    update();
}

void PaintedSurface::addRects(std::span<const RectRow> rows)
{
    rects_.insert(rects_.end(), rows.begin(), rows.end());
    update();
}

void PaintedSurface::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const QPoint origin = contentsRect().topLeft();
        // The area to paint is the surface less its opaque controls, many rectangles. Through
        // such a clip Qt blends a picture on worker threads that it starts for the purpose;
        // through one rectangle at a time it copies the picture on this thread, the same pixels.
        for (const QRect& part : event->region()) {
            if (!picture_.isNull()) {
                painter.setClipRect(part);
                painter.drawPixmap(origin, picture_);
            }
            for (const PictureBox& picture : pictureBoxes_) {
                const QRect box = picture.box.translated(origin);
                painter.setClipRect(box.intersected(part));
                painter.drawPixmap(box.topLeft(), picture.picture);
            }
        }
        painter.setClipping(false);

        for (const RectRow& rect : rects_) {
            const QRect box =
                unitRect(rect.left, rect.top, rect.width, rect.height).translated(origin);
            if (rect.filled)
                painter.fillRect(box, rect.fill.resolve(palette()));
            painter.setPen(rect.outline.resolve(palette()));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        for (const LineRow& line : lines_) {
            painter.setPen(line.colour.resolve(palette()));
            painter.drawLine(unitPoint(line.x1, line.y1) + origin,
                             unitPoint(line.x2, line.y2) + origin);
        }
    }
    QFrame::paintEvent(event);  // the frame, if any, on top
}

}  // namespace crepomante
