/*
 * Paints the picture at kScale times its final size and shrinks it at the end, which smooths edges
 * and grain. The surface is computed pixel by pixel from noise, while the vine is drawn with
 * QPainter on a transparent layer of its own. That layer's alpha is blurred into a shadow that
 * darkens the surface, and only then is the vine laid on top. The painting helpers work in
 * final-size pixels and rely on the painter being scaled already; later shapes cover earlier ones,
 * so the order of calls decides what lies in front.
 */
#include "pictures.h"
#include "texture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace crepomante::draw {

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 250;
constexpr int kScale = 2;
constexpr double kPi = std::numbers::pi;

// Dark red at the left edge to black at the right, over an embossed, leathery grain.
QImage paintSurface()
{
    // Fixed seeds make the grain the same on each run; two separate ones keep the fine bumps and
    // the broad blotches from following each other.
    const Noise bumps(0xBA5E);
    const Noise blotches(0xB10C);
    const int w = kWidth * kScale;
    const int h = kHeight * kScale;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    auto height = [&](double x, double y) { return bumps.fbm(x / 9.0, y / 9.0, 4, 0.5); };
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Noise and gradient are looked up in final-size pixels, so a change of kScale adds
            // detail without changing the size of the pattern.
            const double px = double(x) / kScale;
            const double py = double(y) / kScale;
            const double t = px / kWidth;
            // Most of the fall happens in the part the window shows.
            const double red =
                96.0 * std::pow(1.0 - smoothstep(0.0, 0.62, t), 1.25) + 4.0 * (1 - t);
            // The height difference along the diagonal is positive where the ground falls away to
            // the lower right, and those slopes are brightened. This is what makes the flat noise
            // look embossed.
            const double slope = height(px - 0.7, py - 0.7) - height(px + 0.7, py + 0.7);
            // fbm stays within 0 to 1, so the mottling runs from 0.8 to 1.16.
            const double mottle = 0.8 + 0.36 * blotches.fbm(px / 60.0, py / 40.0, 4);
            // A slope below -1/3 would turn the factor negative, so it stops at black.
            const double shade = std::max(0.0, mottle * (1.0 + 3.0 * slope));
            // Green and blue are small fixed shares of the red, which keeps the hue while the
            // brightness varies. At the left edge red is 96 + 4 = 100, so a shade of 1 gives (100,
            // 9, 10).
            const int r = std::clamp(static_cast<int>(red * shade), 0, 255);
            const int g = std::clamp(static_cast<int>(red * 0.09 * shade), 0, 255);
            const int b = std::clamp(static_cast<int>(red * 0.1 * shade), 0, 255);
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

// A rose seen from above: rings of cupped grey petals around a spiral heart. The light comes
// from the upper left, so each petal is shaded by the way it faces.
void paintRose(QPainter& painter, QPointF centre, double radius, double turn)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(turn);

    // A petal starts and ends at the origin and reaches up to y = -r, mirrored about the y axis.
    // Turning the painter about the origin is therefore enough to place it in its ring.
    auto petal = [](double r) {
        QPainterPath path;
        path.moveTo(0, 0);
        path.cubicTo(-1.05 * r, -0.3 * r, -0.85 * r, -1.1 * r, -0.1 * r, -r);
        path.quadTo(0, -1.04 * r, 0.1 * r, -r);
        path.cubicTo(0.85 * r, -1.1 * r, 1.05 * r, -0.3 * r, 0, 0);
        return path;
    };
    // Size is a fraction of the rose's radius and offset turns the whole ring, in degrees, so that
    // petals do not sit right behind those of the next ring. Base and edge are grey levels at the
    // petal's foot and near its tip.
    struct Ring {
        int petals;
        double size;
        double offset;
        int base;
        int edge;
    };
    // Ordered from the outermost ring to the innermost, because each ring is painted over the one
    // before.
    const Ring rings[] = {
        {5, 1.0, 0, 46, 176}, {5, 0.8, 38, 60, 192}, {4, 0.6, 14, 72, 208}, {3, 0.43, 70, 86, 224}};
    // The painter is already rotated by the rose's turn, so the turn is taken off the light's
    // direction. Otherwise the light would rotate with the flower.
    const double lightAngle = -135.0 - turn;
    for (const Ring& ring : rings) {
        const double r = radius * ring.size;
        if (ring.size < 1.0) {
            // Each inner ring casts a soft shadow onto the petals around it.
            QRadialGradient shadow(QPointF(0, 0), r * 1.18);
            shadow.setColorAt(0.0, QColor(0, 0, 0, 0));
            // The darkest point lies at 0.78 * 1.18, about 0.92 of the ring's radius. The ring's
            // own petals then cover most of the inside, leaving the fading outer part visible.
            shadow.setColorAt(0.78, QColor(0, 0, 0, 110));
            shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(shadow);
            painter.drawEllipse(QPointF(0, 0), r * 1.18, r * 1.18);
        }
        for (int i = 0; i < ring.petals; ++i) {
            const double angle = ring.offset + i * 360.0 / ring.petals;
            // Petals point "up" (-90 degrees) before rotation.
            const double facing = std::cos((angle - 90.0 - lightAngle) * kPi / 180.0);
            // A petal pointing at the light gets 1.02 and one pointing away 0.58. With no turn, a
            // petal at -45 degrees has facing cos(-45 - 90 + 135) = cos(0) = 1.
            const double lit = 0.8 + 0.22 * facing;
            // Scales a grey level by this petal's light and adds 4 to blue for a slightly cool
            // tone. Clamping keeps the channels valid for QColor.
            auto grey = [&](double level, int alpha = 255) {
                const int v = std::clamp(static_cast<int>(level * lit), 0, 255);
                return QColor(v, v, std::min(255, v + 4), alpha);
            };
            // Saved for each petal so that the rotations do not add up.
            painter.save();
            painter.rotate(angle);
            QRadialGradient shade(QPointF(0, 0), r);
            shade.setColorAt(0.0, grey(ring.base));
            shade.setColorAt(0.55, grey((ring.base + ring.edge) / 2.0));
            shade.setColorAt(0.9, grey(ring.edge));
            shade.setColorAt(1.0, grey(ring.edge * 0.8));
            painter.setBrush(shade);
            painter.setPen(QPen(QColor(30, 30, 34), radius * 0.045));
            painter.drawPath(petal(r));
            // The rolled-back rim of the petal.
            QPainterPath rim;
            rim.moveTo(-0.62 * r, -0.8 * r);
            rim.cubicTo(-0.35 * r, -0.97 * r, 0.35 * r, -0.97 * r, 0.62 * r, -0.8 * r);
            painter.setPen(QPen(grey(250, 150), radius * 0.045, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(rim);
            painter.restore();
        }
    }

    // The heart: a tight bud with its petals wrapped in a spiral.
    const double heart = radius * 0.26;
    // The gradient's centre is moved to the upper left of the bud to suggest a highlight. It sits
    // in rotated coordinates, so unlike the petals' shading it turns with the rose.
    QRadialGradient bud(QPointF(-heart * 0.35, -heart * 0.35), heart * 1.4);
    bud.setColorAt(0.0, QColor(236, 236, 240));
    bud.setColorAt(1.0, QColor(110, 110, 114));
    painter.setBrush(bud);
    painter.setPen(QPen(QColor(30, 30, 34), radius * 0.04));
    painter.drawEllipse(QPointF(0, 0), heart, heart);
    QPainterPath spiral;
    // Sixty short segments make 1.3 turns (2.6 pi) while the radius shrinks steadily from 0.9 to
    // 0.1 of the heart, so the line stays inside the disc.
    for (int step = 0; step <= 60; ++step) {
        const double a = step / 60.0 * 2.6 * kPi;
        const double r = heart * (0.9 - 0.8 * step / 60.0);
        const QPointF p(r * std::cos(a), r * std::sin(a));
        step == 0 ? spiral.moveTo(p) : spiral.lineTo(p);
    }
    painter.setPen(QPen(QColor(44, 44, 48), radius * 0.05, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(spiral);
    painter.restore();
}

// A rose bud: a closed grey bud in a cup of green sepals.
void paintBud(QPainter& painter, QPointF at, double size, double angle)
{
    painter.save();
    painter.translate(at);
    painter.rotate(angle);
    QPainterPath bud;
    bud.moveTo(0, 0);
    bud.cubicTo(-0.55 * size, -0.2 * size, -0.45 * size, -0.85 * size, 0, -size);
    bud.cubicTo(0.45 * size, -0.85 * size, 0.55 * size, -0.2 * size, 0, 0);
    QLinearGradient grey(-0.5 * size, 0, 0.5 * size, 0);
    grey.setColorAt(0.0, QColor(210, 210, 214));
    grey.setColorAt(1.0, QColor(96, 96, 100));
    painter.setBrush(grey);
    painter.setPen(QPen(QColor(40, 40, 44), size * 0.05));
    painter.drawPath(bud);
    painter.setBrush(QColor(52, 110, 40));
    painter.setPen(QPen(QColor(18, 44, 16), size * 0.04));
    // The sign mirrors one sepal shape to both sides. They are drawn after the bud so that they
    // overlap its lower part.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath sepal;
        sepal.moveTo(0, 0.05 * size);
        sepal.cubicTo(side * 0.5 * size, -0.05 * size, side * 0.45 * size, -0.4 * size,
                      side * 0.25 * size, -0.7 * size);
        sepal.cubicTo(side * 0.2 * size, -0.35 * size, side * 0.1 * size, -0.15 * size, 0,
                      0.05 * size);
        painter.drawPath(sepal);
    }
    painter.restore();
}

// A serrated leaf pointing along `angle` (degrees, clockwise from the +x axis), with its
// two halves shaded differently as if folded along the midrib.
void paintLeaf(QPainter& painter, QPointF base, double angle, double length, double width)
{
    painter.save();
    painter.translate(base);
    painter.rotate(angle);
    constexpr int kTeeth = 9;
    // Returns the outline of one half from base to tip as 19 points. The sine of t to the power
    // 0.75 peaks where that power is 0.5, at t of about 0.4, so the leaf is broadest nearer its
    // base.
    auto edge = [&](double side) {
        std::vector<QPointF> points;
        for (int i = 0; i <= 2 * kTeeth; ++i) {
            const double t = double(i) / (2 * kTeeth);
            double half = 0.5 * width * std::sin(kPi * std::pow(t, 0.75)) * (1.0 - 0.15 * t);
            // Odd points are pushed outwards, and below also a little forwards, to form the teeth.
            // The last odd point is not pushed outwards, which keeps the tip slender.
            if (i % 2 == 1 && i < 2 * kTeeth - 1)
                half += width * 0.06;
            points.emplace_back(length * t + (i % 2 == 1 ? length * 0.02 : 0.0), side * half);
        }
        return points;
    };
    for (const double side : {-1.0, 1.0}) {
        QPainterPath half;
        half.moveTo(0, 0);
        for (const QPointF& p : edge(side))
            half.lineTo(p);
        half.closeSubpath();
        // Runs from the midrib outwards; the sign of side points it into the half being filled.
        QLinearGradient shade(0, 0, 0, side * width * 0.5);
        // The negative side is the upper half of a leaf pointing right, and gets the lighter
        // greens.
        if (side < 0) {
            shade.setColorAt(0.0, QColor(66, 128, 46));
            shade.setColorAt(1.0, QColor(104, 160, 66));
        } else {
            shade.setColorAt(0.0, QColor(34, 82, 30));
            shade.setColorAt(1.0, QColor(48, 100, 36));
        }
        painter.setBrush(shade);
        painter.setPen(QPen(QColor(14, 38, 14), 0.7));
        painter.drawPath(half);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(150, 190, 100), 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(0, 0), QPointF(length * 0.95, 0));
    painter.setPen(QPen(QColor(26, 64, 24), 0.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 4; ++i) {
        const double x = length * i / 5.5;
        // The veins follow the same sine curve as the outline with a smaller factor, so they
        // shorten towards the tip as the leaf narrows.
        const double reach = 0.32 * width * std::sin(kPi * std::pow(x / length, 0.75));
        for (const double side : {-1.0, 1.0})
            painter.drawLine(QPointF(x, 0), QPointF(x + reach * 0.9, side * reach));
    }
    painter.restore();
}

// Three leaflets on a short stalk, the way rose leaves grow.
void paintLeafSpray(QPainter& painter, QPointF base, double angle, double size)
{
    const double a = angle * kPi / 180.0;
    const QPointF tip = base + QPointF(std::cos(a), std::sin(a)) * size * 0.9;
    painter.setPen(QPen(QColor(58, 70, 30), size * 0.09, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(base, tip);
    // The side leaflets leave the stalk at 45% of its length, 55 degrees to either side, and are
    // three quarters as long as the one at the tip.
    const QPointF middle = base + (tip - base) * 0.45;
    paintLeaf(painter, middle, angle - 55, size * 0.75, size * 0.4);
    paintLeaf(painter, middle, angle + 55, size * 0.75, size * 0.4);
    paintLeaf(painter, tip, angle, size, size * 0.5);
}

void paintStem(QPainter& painter, const QPainterPath& stem, double width)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(22, 26, 10), width + 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(stem);
    painter.setPen(QPen(QColor(70, 84, 36), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(stem);
    painter.setPen(QPen(QColor(122, 140, 70, 160), width * 0.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(stem.translated(-width * 0.22, -width * 0.22));
}

void paintThorns(QPainter& painter, const QPainterPath& stem, double width, int count)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 44, 18));
    // Starts at 1 and stops before count, so neither end of the stem gets a thorn: a count of 18
    // draws 17.
    for (int i = 1; i < count; ++i) {
        const double t = double(i) / count;
        const QPointF at = stem.pointAtPercent(t);
        // Qt measures path angles anticlockwise, while y grows downwards here, so the angle is
        // negated before it becomes a direction.
        const double a = -stem.angleAtPercent(t) * kPi / 180.0;
        const QPointF along(std::cos(a), std::sin(a));
        // The perpendicular to the stem, flipped for even thorns so that they alternate between
        // the sides.
        const QPointF across = QPointF(-along.y(), along.x()) * (i % 2 ? 1.0 : -1.0);
        // At 0.45 of the width the thorn's foot lies just inside the stem's edge, which leaves no
        // gap between them.
        const QPointF side = at + across * width * 0.45;
        QPainterPath thorn;
        thorn.moveTo(side - along * width * 0.6);
        thorn.lineTo(side + across * width * 0.9 + along * width * 0.5);
        thorn.lineTo(side + along * width * 0.3);
        thorn.closeSubpath();
        painter.drawPath(thorn);
    }
}

// The whole climbing vine; everything stays left of x = 175.
void paintVine(QPainter& painter)
{
    // The stem begins below the picture's bottom (y = 262 of 250) and ends above its top (y =
    // -12), so its round ends are never seen.
    QPainterPath stem(QPointF(58, 262));
    stem.cubicTo(78, 240, 88, 226, 80, 212);
    stem.cubicTo(70, 194, 44, 186, 48, 168);
    stem.cubicTo(52, 148, 86, 144, 88, 124);
    stem.cubicTo(90, 104, 56, 100, 54, 80);
    stem.cubicTo(52, 58, 88, 54, 88, 34);
    stem.cubicTo(88, 18, 70, 8, 70, -12);

    // A quadratic curve: bend is the control point that pulls the twig, not a point it passes
    // through.
    struct Twig {
        QPointF from;
        QPointF bend;
        QPointF to;
    };
    const Twig twigs[] = {
        {{86, 40}, {104, 40}, {116, 32}},    {{55, 86}, {42, 88}, {32, 84}},
        {{86, 130}, {104, 134}, {122, 130}}, {{49, 172}, {36, 176}, {26, 172}},
        {{82, 214}, {98, 220}, {114, 214}},  {{88, 30}, {112, 22}, {144, 70}},
        {{50, 176}, {30, 200}, {20, 232}},
    };
    for (const Twig& twig : twigs) {
        QPainterPath path(twig.from);
        path.quadTo(twig.bend, twig.to);
        paintStem(painter, path, 2.2);
    }
    // Drawn after the twigs to cover the places where they join it.
    paintStem(painter, stem, 4.6);
    paintThorns(painter, stem, 4.6, 18);

    struct Spray {
        QPointF at;
        double angle;
        double size;
    };
    const Spray sprays[] = {
        {{78, 8}, -150, 20},  {{66, 62}, 20, 22},   {{56, 70}, 200, 19}, {{72, 104}, 160, 20},
        {{78, 112}, 10, 22},  {{62, 150}, 190, 21}, {{56, 156}, 30, 19}, {{66, 192}, -20, 22},
        {{72, 232}, 185, 22}, {{84, 222}, 40, 18},  {{84, 60}, -30, 16}, {{124, 44}, -70, 15},
        {{135, 56}, 30, 13},
    };
    for (const Spray& spray : sprays)
        paintLeafSpray(painter, spray.at, spray.angle, spray.size);

    // The buds sit exactly on the ends of the last two twigs, so move both together.
    paintBud(painter, QPointF(144, 70), 14, 150);
    paintBud(painter, QPointF(20, 232), 11, 200);
    // Roses come last and hide the ends of the twigs beneath them, such as the one ending at (122,
    // 130) under the rose at (128, 128).
    paintRose(painter, QPointF(122, 30), 19, 8);
    paintRose(painter, QPointF(28, 84), 21, 30);
    paintRose(painter, QPointF(128, 128), 20, 50);
    paintRose(painter, QPointF(24, 170), 18, 14);
    paintRose(painter, QPointF(120, 210), 17, 70);
}

}  // namespace

QImage drawSettingsBackdrop()
{
    QImage canvas = paintSurface();

    QImage vine(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    vine.fill(Qt::transparent);
    {
        // The inner block ends the painter before the layer's pixels are read below.
        QPainter painter(&vine);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(kScale, kScale);
        paintVine(painter);
    }

    // A soft shadow of the vine, cast down and to the right onto the surface.
    Field alpha(vine.width(), vine.height());
    for (int y = 0; y < vine.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(vine.constScanLine(y));
        for (int x = 0; x < vine.width(); ++x)
            alpha.at(x, y) = qAlpha(line[x]) / 255.0;
    }
    // Blur radius and offsets are multiplied by kScale because these fields are in enlarged
    // pixels.
    const Field shadow = blurred(alpha, 3 * kScale);
    const int dx = 4 * kScale;
    const int dy = 5 * kScale;
    for (int y = 0; y < canvas.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Reading up and to the left moves the shadow down and to the right. Full cover leaves
            // 0.3 of the brightness; half cover leaves 0.65, so a red of 100 becomes 65.
            const double dark = 1.0 - 0.7 * shadow.clamped(x - dx, y - dy);
            line[x] = qRgb(int(qRed(line[x]) * dark), int(qGreen(line[x]) * dark),
                           int(qBlue(line[x]) * dark));
        }
    }
    {
        QPainter painter(&canvas);
        painter.drawImage(0, 0, vine);
    }
    // The surface is opaque throughout, so dropping the alpha channel loses nothing.
    return shrunk(canvas, QSize(kWidth, kHeight)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace crepomante::draw
