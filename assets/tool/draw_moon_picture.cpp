/*
 * Paints a small night scene in code: a starry sky, a shaded moon, and a bare tree, a crag, a
 * cloaked figure and three bats as silhouettes. Each layer covers the one before, so the call
 * order in drawMoonPicture is the depth order. The vector layers go through QPainter in picture
 * units scaled up by kScale, while the moon is written straight into the pixels of the enlarged
 * canvas between two painter sessions. The result is then shrunk to its final size. Randomness
 * comes from fixed seeds, so the order of the draws is part of the picture.
 */
#include "pictures.h"
#include "texture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace crepomante::draw {

namespace {

// Width and height are in picture units, which are also the pixels of the finished image. The
// canvas is kScale times larger each way, 580 by 600.
constexpr int kWidth = 145;
constexpr int kHeight = 150;
constexpr int kScale = 4;
const QPointF kMoonCentre(76.0, 64.0);
constexpr double kMoonRadius = 45.0;
// Every silhouette shares this one near-black, so overlapping parts merge without visible seams.
const QColor kShadow(3, 3, 9);

void paintSky(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(3, 5, 18));
    sky.setColorAt(0.6, QColor(12, 16, 44));
    sky.setColorAt(1.0, QColor(30, 30, 64));
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), sky);

    Rng rng(0x57A25);
    painter.setPen(Qt::NoPen);
    // All stars draw from one sequence. An extra or missing draw in the loop would move every
    // later star.
    for (int star = 0; star < 70; ++star) {
        // One draw per statement: the order of evaluation of arguments is unspecified, and
        // the stars must not move between compilers.
        const double x = rng.range(0, kWidth);
        const double y = rng.range(0, kHeight * 0.8);
        const QPointF at(x, y);
        const double brightness = rng.range(0.3, 1.0);
        const double radius = brightness > 0.9 ? 0.7 : 0.4;
        painter.setBrush(QColor(220, 225, 255, static_cast<int>(255 * brightness)));
        painter.drawEllipse(at, radius, radius);
    }

    // The glow is painted over the stars, so that none shine right beside the moon.
    QRadialGradient glow(kMoonCentre, kMoonRadius * 1.7);
    glow.setColorAt(0.0, QColor(150, 150, 130, 200));
    // This stop, 1 / 1.7 or about 0.59, falls exactly on the moon's rim. Only the stops beyond it
    // stay visible, since the disc later covers the rest, and the last fades to zero alpha so that
    // the ellipse shows no edge.
    glow.setColorAt(kMoonRadius / (kMoonRadius * 1.7), QColor(96, 100, 110, 130));
    glow.setColorAt(0.8, QColor(30, 34, 60, 40));
    glow.setColorAt(1.0, QColor(12, 16, 44, 0));
    painter.setBrush(glow);
    painter.drawEllipse(kMoonCentre, kMoonRadius * 1.7, kMoonRadius * 1.7);
}

// The disc is shaded pixel by pixel: dark seas from noise, a darker limb, a few craters.
void paintMoon(QImage& canvas)
{
    const Noise seas(0x3A2E);
    const Noise speckle(0x5BEC);
    struct Crater {
        double x, y, r;
    };
    const Crater craters[] = {{-18, 20, 4.5}, {14, -22, 3.2}, {22, 14, 5.0},
                              {-4, 30, 2.6},  {-26, -8, 3.0}, {6, 4, 2.2}};
    for (int y = 0; y < canvas.height(); ++y) {
        // The cast needs a canvas with 32 bits per pixel.
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Takes the centre of the canvas pixel back to picture units, relative to the moon's
            // centre. Crater positions use the same frame, with y growing downwards.
            const double px = (x + 0.5) / kScale - kMoonCentre.x();
            const double py = (y + 0.5) / kScale - kMoonCentre.y();
            const double r = std::hypot(px, py) / kMoonRadius;
            // The cut lies one canvas pixel outside the rim, where coverage is already zero. The
            // radius is 180 canvas pixels, so coverage is 0.5 at r = 1 and reaches 0 half a pixel
            // further out.
            if (r > 1.0 + 1.0 / (kScale * kMoonRadius))
                continue;
            // The fourth power keeps the darkening near the limb: at r = 0.5 light is still about
            // 0.99, at r = 1 it is 0.78.
            double light = 1.0 - 0.22 * r * r * r * r;
            const double sea = seas.fbm(px / 16.0 + 3.0, py / 16.0 + 7.0, 4);
            light *= 1.0 - 0.28 * smoothstep(0.48, 0.66, sea);
            light *= 0.95 + 0.08 * speckle.fbm(px / 2.0, py / 2.0, 2);
            for (const Crater& c : craters) {
                // Distance in crater radii. The floor brightens from 0.86 at the centre to 0.94 at
                // the edge, and a raised rim 6% brighter runs out to 1.3 radii.
                const double d = std::hypot(px - c.x, py - c.y) / c.r;
                if (d < 1.0)
                    light *= 0.86 + 0.08 * d;
                else if (d < 1.3)
                    light *= 1.06;
            }
            const QColor colour = mix(QColor(150, 146, 128), QColor(252, 248, 230), light);
            // Edge antialiasing against the glow underneath.
            const double coverage = clamp01((1.0 - r) * kScale * kMoonRadius + 0.5);
            line[x] = mix(QColor(line[x]), colour, coverage).rgb();
        }
    }
}

// Draws one curved limb and recurses from its tip. Angles are in radians, anticlockwise from the
// right, hence the negated sine with y pointing down. The generator is shared by reference, so
// each subtree's shape depends on all the draws made before it.
void paintBranch(QPainter& painter, Rng& rng, QPointF from, double angle, double length,
                 double width, int depth)
{
    const QPointF to = from + QPointF(std::cos(angle), -std::sin(angle)) * length;
    const double jitterX = rng.range(-1, 1);
    const double jitterY = rng.range(-1, 1);
    const QPointF bend = (from + to) / 2 + QPointF(jitterX, jitterY) * length * 0.2;
    QPainterPath limb(from);
    limb.quadTo(bend, to);
    painter.setPen(QPen(kShadow, width, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(limb);
    // With the starting widths in paintTree, depth is what ends every limb: 2.0 has only thinned
    // to about 0.48 after three levels.
    if (depth == 0 || width < 0.35)
        return;
    const int children = depth > 2 ? 2 : 2 + rng.below(2);
    for (int i = 0; i < children; ++i) {
        const double spread = rng.range(0.45, 0.8);
        const double wobble = rng.range(-0.2, 0.2);
        const double shrink = rng.range(0.62, 0.8);
        // Centres the children on the parent's direction: two get -0.5 and +0.5 times their
        // spread, three get -1, 0 and +1, each with a little wobble.
        const double turn = (i - (children - 1) / 2.0) * spread + wobble;
        paintBranch(painter, rng, to, angle + turn, length * shrink, width * 0.62, depth - 1);
    }
}

// A bare tree at the right edge, leaning in over the moon.
void paintTree(QPainter& painter)
{
    Rng rng(0x7BEE);
    QPainterPath trunk;
    trunk.moveTo(133, kHeight);
    trunk.cubicTo(136, 130, 128, 112, 132, 96);
    trunk.lineTo(135, 96);
    trunk.cubicTo(134, 112, 143, 128, 145, kHeight);
    trunk.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShadow);
    painter.drawPath(trunk);
    const double pi = std::numbers::pi;
    // The limbs start just inside the trunk, which hides their round ends. Angles above half of pi
    // lean left, towards the moon. Reordering these calls would reshape the branches.
    paintBranch(painter, rng, QPointF(133.5, 97), pi * 0.62, 15, 2.6, 4);
    paintBranch(painter, rng, QPointF(134, 104), pi * 0.86, 13, 2.0, 4);
    paintBranch(painter, rng, QPointF(134.5, 97), pi * 0.4, 12, 2.2, 3);
}

// The rocky crag the figure stands on, rising from the left.
void paintCrag(QPainter& painter)
{
    QPainterPath crag;
    crag.moveTo(0, kHeight);
    crag.lineTo(0, 112);
    crag.lineTo(9, 109);
    crag.lineTo(17, 111);
    crag.lineTo(28, 106);
    crag.lineTo(40, 108);
    crag.lineTo(52, 110);
    crag.lineTo(62, 116);
    crag.lineTo(70, 115.5);
    crag.lineTo(92, 116);
    crag.lineTo(100, 119);
    crag.lineTo(108, 126);
    crag.lineTo(118, 130);
    crag.lineTo(128, 136);
    crag.lineTo(kWidth, 139);
    crag.lineTo(kWidth, kHeight);
    crag.closeSubpath();
    // paintBranch leaves a stroking pen and no brush on the painter, so both must be set again
    // here.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShadow);
    painter.drawPath(crag);
}

// A cloaked figure facing us, a tall collar round its head and its cape blown out to one
// side. Coordinates are relative to the point between its feet.
void paintFigure(QPainter& painter, QPointF feet)
{
    // Saved and restored so that the shift and the scale don't carry over to the bats.
    painter.save();
    painter.translate(feet);
    painter.scale(1.08, 1.08);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShadow);

    painter.drawEllipse(QPointF(0, -53), 4.3, 5.4);
    // Hair swept back to a point on the brow.
    QPainterPath hair;
    hair.moveTo(-4.4, -54);
    hair.cubicTo(-4.6, -59, -2, -60.5, 0, -60.5);
    hair.cubicTo(2, -60.5, 4.6, -59, 4.4, -54);
    hair.closeSubpath();
    painter.drawPath(hair);

    // The body: shoulders, a narrow waist, legs apart.
    QPainterPath body;
    body.moveTo(-2, -48);
    body.lineTo(2, -48);
    body.lineTo(2.5, -45.5);
    body.cubicTo(6, -45, 9.5, -44, 10.5, -41);
    body.cubicTo(10, -35, 7, -30, 6, -25);
    body.lineTo(7.5, -12);
    body.lineTo(9.5, -0.5);
    body.lineTo(5.5, 0);
    body.lineTo(3.2, -12);
    body.lineTo(0, -21);
    body.lineTo(-3.2, -12);
    body.lineTo(-5.5, 0);
    body.lineTo(-9.5, -0.5);
    body.lineTo(-7.5, -12);
    body.lineTo(-6, -25);
    body.cubicTo(-7, -30, -10, -35, -10.5, -41);
    body.cubicTo(-9.5, -44, -6, -45, -2.5, -45.5);
    body.closeSubpath();
    painter.drawPath(body);

    // The high collar, flaring up on both sides of the head.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath collar;
        collar.moveTo(side * 2.5, -46);
        collar.cubicTo(side * 5.0, -47.5, side * 6.2, -50, side * 6.8, -54);
        collar.cubicTo(side * 8.2, -51, side * 9.4, -46, side * 10, -42);
        collar.closeSubpath();
        painter.drawPath(collar);
    }

    // The cape: hanging straight on the left, billowing out on the right, ragged at the hem.
    QPainterPath cape;
    cape.moveTo(-10, -42);
    cape.cubicTo(-12.5, -30, -13.5, -18, -14.5, -6);
    cape.lineTo(-11.5, -8);
    cape.lineTo(-9.5, -4);
    cape.lineTo(-7, -7);
    // The hem climbs to the waist and crosses there, leaving the gap between the legs open to the
    // background.
    cape.lineTo(-6, -25);
    cape.lineTo(6, -25);
    cape.lineTo(8, -8);
    cape.lineTo(13, -4);
    cape.lineTo(16, -8.5);
    cape.lineTo(21, -6);
    cape.lineTo(24, -12);
    cape.lineTo(30, -11);
    cape.lineTo(31, -17);
    cape.lineTo(37, -18);
    cape.cubicTo(31, -28, 22, -38, 10, -42);
    cape.closeSubpath();
    painter.drawPath(cape);
    painter.restore();
}

// The outline is 20 units from wingtip to wingtip, so span is the finished width in picture units:
// 13 gives a scale of 0.65. Tilt is in degrees, positive turning clockwise.
void paintBat(QPainter& painter, QPointF at, double span, double tilt)
{
    painter.save();
    painter.translate(at);
    painter.rotate(tilt);
    painter.scale(span / 20.0, span / 20.0);
    QPainterPath bat;
    bat.moveTo(0, -1.5);
    bat.cubicTo(3, -5, 7, -6, 10, -3);
    bat.cubicTo(8.5, -1.5, 8, 0, 8, 1);
    bat.cubicTo(6.5, -0.5, 5, -0.5, 4, 1);
    bat.cubicTo(3, 0, 1.8, 0.5, 1.2, 2);
    bat.lineTo(0, 3);
    bat.lineTo(-1.2, 2);
    bat.cubicTo(-1.8, 0.5, -3, 0, -4, 1);
    bat.cubicTo(-5, -0.5, -6.5, -0.5, -8, 1);
    bat.cubicTo(-8, 0, -8.5, -1.5, -10, -3);
    bat.cubicTo(-7, -6, -3, -5, 0, -1.5);
    bat.closeSubpath();
    bat.addEllipse(QPointF(0, -1.2), 1.2, 1.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShadow);
    painter.drawPath(bat);
    painter.restore();
}

}  // namespace

QImage drawMoonPicture()
{
    QImage canvas = supersampled(QSize(kWidth, kHeight), kScale, Qt::black);
    {
        // The block ends this painter before paintMoon writes to the pixels directly. The second
        // painter starts afresh, so it needs the hint and the scale again.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(kScale, kScale);
        paintSky(painter);
    }
    paintMoon(canvas);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(kScale, kScale);
        paintTree(painter);
        paintCrag(painter);
        // The crag's ledge is at about y = 115.7 here, so the feet sink slightly into it and no
        // gap shows.
        paintFigure(painter, QPointF(80, 116.5));
        paintBat(painter, QPointF(56, 36), 13, -10);
        paintBat(painter, QPointF(22, 24), 10, 14);
        paintBat(painter, QPointF(108, 26), 9, 20);
    }
    return shrunk(canvas, QSize(kWidth, kHeight)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace crepomante::draw
