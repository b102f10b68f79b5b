#include "pictures.h"
#include "texture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace crepomante::draw {

namespace {

constexpr int kWidth = 199;
constexpr int kHeight = 192;
constexpr int kScale = 4;
constexpr double kPi = std::numbers::pi;
// Three rows of scrollwork, the middle one half a wave out of step. Across the tile the
// pattern repeats exactly, so its two copies side by side in the strip line up.
constexpr double kRowPitch = 64.0;
constexpr double kWavePeriod = kWidth / 2.0;
constexpr double kWaveDepth = 11.0;

double stemY(double x, double row)
{
    const double phase = row * kPi;
    return 25.0 + row * kRowPitch + kWaveDepth * std::sin(2 * kPi * x / kWavePeriod + phase);
}

// A tendril from `start` that winds inwards round `centre`, tapering to a knob. `turns` is
// how far it winds; a negative value winds the other way.
void paintCurl(QPainter& painter, QPointF start, QPointF centre, double turns, double width)
{
    constexpr int kSteps = 160;
    const QPointF offset = start - centre;
    const double startAngle = std::atan2(offset.y(), offset.x());
    const double startRadius = std::hypot(offset.x(), offset.y());
    painter.setPen(Qt::NoPen);
    QPointF at = start;
    for (int i = 0; i <= kSteps; ++i) {
        const double s = double(i) / kSteps;
        const double angle = startAngle + 2 * kPi * turns * s;
        const double radius = startRadius * std::pow(0.1, s);
        at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        const double w = width * (1.0 - 0.6 * s);
        painter.drawEllipse(at, w / 2, w / 2);
    }
    painter.drawEllipse(at, width * 0.45, width * 0.45);
}

// A curved, pointed leaf from `base` along `heading`, bending towards `bendSign`.
QPainterPath leafPath(QPointF base, double heading, double length, double width, double bendSign)
{
    const QPointF along(std::cos(heading), std::sin(heading));
    const QPointF across(-along.y(), along.x());
    auto point = [&](double a, double c) {
        return base + along * (a * length) + across * (c * length);
    };
    const double bend = 0.25 * bendSign;
    const double w = width / length;
    QPainterPath leaf(base);
    leaf.cubicTo(point(0.2, w * 1.0 + bend * 0.2), point(0.65, w * 0.8 + bend),
                 point(1.0, bend * 1.3));
    leaf.cubicTo(point(0.7, -w * 0.4 + bend), point(0.3, -w * 0.9 + bend * 0.2), base);
    return leaf;
}

QPointF onStem(double x, double row)
{
    return {x, stemY(x, row)};
}

// One row of scrollwork, drawn as a white relief mask on black: a wavy stem, a tendril curling
// into every hollow of the wave, leaves where the tendrils spring.
void paintRow(QPainter& painter, double row, double dx)
{
    painter.save();
    painter.translate(dx, 0);
    painter.setBrush(Qt::white);

    // The stem, as a chain of dots so that it stays an even, rounded width.
    painter.setPen(Qt::NoPen);
    for (double x = -30; x <= kWidth + 30; x += 0.25)
        painter.drawEllipse(onStem(x, row), 2.2, 2.2);

    const double quarter = kWavePeriod / 4;
    for (int wave = -1; wave <= 2; ++wave) {
        for (int half = 0; half < 2; ++half) {
            const double phaseShift = (row == 1 ? kWavePeriod / 2 : 0.0);
            const double x = kWavePeriod * wave + quarter * (1 + 2 * half) - phaseShift;
            // Where the stem is at its lowest the hollow is above it, and the other way round.
            const bool low = stemY(x, row) > 25.0 + row * kRowPitch;
            const double up = low ? -1.0 : 1.0;
            const QPointF spring = onStem(x - 9.0, row);
            const QPointF centre(x + 1.0, stemY(x, row) + up * 13.5);
            paintCurl(painter, spring, centre, low ? 1.5 : -1.5, 4.0);
            // A leaf sheathing the spring of the tendril, laid back along the stem.
            painter.drawPath(leafPath(spring, low ? kPi * 0.98 : kPi * 1.02, 19, 8, up));
            // Leaves fanning out of the outer side of the bend.
            const QPointF bend = onStem(x + 2.0, row);
            painter.drawPath(leafPath(bend, -up * kPi / 2 - 0.6, 17, 7.5, -1.0));
            painter.drawPath(leafPath(bend, -up * kPi / 2 + 0.6, 17, 7.5, 1.0));
            painter.drawPath(leafPath(bend, -up * kPi / 2, 12, 5.5, 0.0));
            // A small curl on the rising slope, pointing onwards.
            const QPointF on = onStem(x + quarter * 1.05, row);
            paintCurl(painter, on, on + QPointF(4.5, up * 6.0), low ? -1.3 : 1.3, 2.8);
        }
    }
    painter.restore();
}

}  // namespace

QImage drawStripTexture()
{
    QImage mask = supersampled(QSize(kWidth, kHeight), kScale, Qt::black);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(kScale, kScale);
        for (int row = 0; row < 3; ++row)
            for (const double dx : {-double(kWidth), 0.0, double(kWidth)})
                paintRow(painter, row, dx);
    }
    const Field full = fieldFromImage(mask);
    // Rounded relief: the mask softened, then read at the picture's own size.
    const Field soft = blurred(full, 5);
    Field relief(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            double sum = 0;
            for (int j = 0; j < kScale; ++j)
                for (int i = 0; i < kScale; ++i)
                    sum += soft.at(x * kScale + i, y * kScale + j);
            relief.at(x, y) = sum / (kScale * kScale);
        }
    const Field occlusion = blurred(relief, 3);

    const Noise grain(0x6E41);
    const Noise blotch(0xB7C4);
    QImage image(kWidth, kHeight, QImage::Format_Grayscale8);
    for (int y = 0; y < kHeight; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            const double h = relief.at(x, y);
            // Light from the upper left.
            const double gx = relief.clamped(x + 1, y) - relief.clamped(x - 1, y);
            const double gy = relief.clamped(x, y + 1) - relief.clamped(x, y - 1);
            const double lit = (gx + gy) * 1.6;
            const double ground = 26.0 + 12.0 * (grain.fbm(x / 3.0, y / 3.0, 3) - 0.5) +
                                  12.0 * (blotch.fbm(x / 30.0, y / 30.0, 3) - 0.5);
            // The ground sinks into shadow close to the ornament.
            const double shadowed =
                ground * (1.0 - 0.45 * occlusion.clamped(x - 2, y - 2) * (1 - h));
            const double value = shadowed + h * 16.0 + lit * 90.0;
            line[x] = static_cast<uchar>(std::clamp(value, 4.0, 200.0));
        }
    }
    return image;
}

}  // namespace crepomante::draw
