/*
 * Draws the program's icon at a requested pixel size: a blood drop before a full moon on a dark
 * round badge. The shapes are laid out in a unit square, painted back to front on an enlarged
 * canvas, then reduced to the final size with smoothing.
 */
#include "pictures.h"
#include "texture.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace crepomante::draw {

namespace {

// The drop, in a unit square: a point at the top, a round belly below.
QPainterPath dropPath()
{
    // The sides mirror each other about x = 0.5: 0.72 on the right answers 0.28 on the left.
    QPainterPath drop;
    drop.moveTo(0.5, 0.17);
    drop.cubicTo(0.56, 0.33, 0.72, 0.47, 0.72, 0.62);
    drop.cubicTo(0.72, 0.75, 0.62, 0.84, 0.5, 0.84);
    drop.cubicTo(0.38, 0.84, 0.28, 0.75, 0.28, 0.62);
    drop.cubicTo(0.28, 0.47, 0.44, 0.33, 0.5, 0.17);
    drop.closeSubpath();
    return drop;
}

}  // namespace

QImage drawIcon(int size)
{
    // Small sizes are drawn larger and shrunk, so that the drop keeps a clean edge.
    const int scale = size < 64 ? 8 : 4;
    // Size 16 is painted at 128 pixels, size 64 at 256. Premultiplied alpha keeps the transparent
    // surround from tinting the edge when pixels are averaged.
    QImage canvas(size * scale, size * scale, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size * scale, size * scale);
    // At 16 pixels or fewer, outlines and the glint are thickened and the moon's spots left out,
    // as they would blur away.
    const bool tiny = size <= 16;

    // Night sky badge.
    QRadialGradient sky(0.5, 0.4, 0.6);
    sky.setColorAt(0.0, QColor(48, 36, 82));
    sky.setColorAt(1.0, QColor(10, 6, 24));
    // Half the pen lies outside the ellipse: 0.47 + 0.03 reaches exactly 0.5, the canvas edge, so
    // a wider tiny outline would be cut.
    painter.setPen(QPen(QColor(90, 0, 8), tiny ? 0.06 : 0.03));
    painter.setBrush(sky);
    painter.drawEllipse(QPointF(0.5, 0.5), 0.47, 0.47);

    // Full moon behind the drop.
    QRadialGradient moon(0.42, 0.34, 0.42);
    moon.setColorAt(0.0, QColor(255, 251, 232));
    moon.setColorAt(0.7, QColor(232, 224, 196));
    moon.setColorAt(1.0, QColor(196, 186, 156));
    painter.setPen(Qt::NoPen);
    painter.setBrush(moon);
    painter.drawEllipse(QPointF(0.5, 0.47), 0.34, 0.34);
    if (!tiny) {
        painter.setBrush(QColor(180, 170, 142, 150));
        painter.drawEllipse(QPointF(0.31, 0.36), 0.06, 0.05);
        painter.drawEllipse(QPointF(0.7, 0.3), 0.045, 0.04);
        painter.drawEllipse(QPointF(0.72, 0.58), 0.05, 0.045);
    }

    // The drop of blood.
    const QPainterPath drop = dropPath();
    QRadialGradient blood(0.42, 0.55, 0.36);
    blood.setColorAt(0.0, QColor(236, 34, 40));
    blood.setColorAt(0.6, QColor(178, 4, 16));
    blood.setColorAt(1.0, QColor(104, 0, 8));
    painter.setPen(QPen(QColor(56, 0, 4), tiny ? 0.05 : 0.025));
    painter.setBrush(blood);
    painter.drawPath(drop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 236, 200));
    painter.drawEllipse(QPointF(0.4, 0.6), tiny ? 0.05 : 0.04, tiny ? 0.08 : 0.07);
    // Painting has to be finished before the canvas is read for scaling.
    painter.end();

    return canvas.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace crepomante::draw
