/*
 * Paints the main menu's picture, a horned figure in armour and cloak holding a staff with a
 * glowing orb. The parts share one coordinate system of 186 by 260 units, are painted back to
 * front on a canvas four times larger, and are shrunk at the end. Most parts use a QPainter, but
 * the horns are computed pixel by pixel straight in the image, so they come between two painting
 * passes. The order of the calls decides what covers what, and several parts rely on a later one
 * to hide their joints.
 */
#include "pictures.h"
#include "texture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace crepomante::draw {

namespace {

constexpr int kWidth = 186;
constexpr int kHeight = 260;
// One unit is four canvas pixels each way, so the picture spans 744 by 1040 pixels while it is
// being painted.
constexpr int kScale = 4;
// The figure stands on the vertical through kAxis; the staff stands at kStaffX.
constexpr double kAxis = 86.0;
constexpr double kStaffX = 155.0;
// Works out to (158, 27), over the top of the shaft. The halo, the ball and the claw are placed
// from it.
const QPointF kOrb(kStaffX + 3.0, 27.0);

const QColor kInk(12, 10, 14);

// Mirror an x coordinate about the figure's axis.
double mirrored(double x)
{
    // With the axis at 86, 64 becomes 108, and 108 becomes 64 again. Shapes written for the left
    // side pass through this to give the right one.
    return 2 * kAxis - x;
}

// Shades metal along the line from one point to the other; beyond the ends the end colours
// continue. Swapping or mirroring the points moves the highlight to the other side, which is how
// paired parts keep their outer edges bright.
QLinearGradient steel(QPointF from, QPointF to, double brightness = 1.0)
{
    // The limit matters for a brightness above 1: at 1.1, the blue of the first stop would be 261,
    // outside what QColor accepts.
    auto tone = [&](int r, int g, int b) {
        return QColor(std::min(255, int(r * brightness)), std::min(255, int(g * brightness)),
                      std::min(255, int(b * brightness)));
    };
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0.0, tone(226, 230, 238));
    gradient.setColorAt(0.25, tone(150, 156, 172));
    gradient.setColorAt(0.55, tone(78, 82, 98));
    gradient.setColorAt(0.8, tone(46, 48, 60));
    gradient.setColorAt(1.0, tone(96, 70, 70));  // warm bounce from the orb's light
    return gradient;
}

void paintBackground(QPainter& painter)
{
    // The ground stays black at the edges, where the window's own black takes over.
    QRadialGradient haze(QPointF(kAxis + 6, 112), 96);
    haze.setColorAt(0.0, QColor(34, 22, 44));
    haze.setColorAt(0.6, QColor(14, 8, 18));
    haze.setColorAt(1.0, QColor(0, 0, 0));
    // Fills the picture first, so the haze circle, which is cut by the left and right edges,
    // leaves no corner unpainted.
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::black);
    painter.setPen(Qt::NoPen);
    painter.setBrush(haze);
    // The circle has the gradient's own radius, so its rim lands on the black last stop and melts
    // into the fill without a visible edge.
    painter.drawEllipse(QPointF(kAxis + 6, 112), 96, 96);

    QRadialGradient shadow(QPointF(kAxis + 4, 251), 64);
    shadow.setColorAt(0.0, QColor(40, 34, 46));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setBrush(shadow);
    painter.save();
    painter.translate(kAxis + 4, 251);
    painter.scale(1.0, 0.13);
    painter.drawEllipse(QPointF(0, 0), 64, 64);
    painter.restore();
}

// A horn springing from the side of the helmet, sweeping out and up; `side` is -1 for the
// horn on the viewer's left and +1 for the other. It is shaded pixel by pixel as a tapering
// tube of bone, lit from the upper left, with growth rings along it.
void paintHorn(QImage& canvas, double side)
{
    // The points are written for the left horn; for the other, 73 becomes 99.
    auto x = [&](double leftX) { return side < 0 ? leftX : mirrored(leftX); };
    constexpr int kSamples = 240;
    // Control points of a cubic curve: the horn grows from p0 at the helmet to its tip at p3,
    // while p1 and p2 pull it outwards without lying on it.
    const QPointF p0(x(73), 61), p1(x(52), 57), p2(x(34), 44), p3(x(42), 13);
    std::vector<QPointF> centre(kSamples + 1);
    for (int i = 0; i <= kSamples; ++i) {
        const double t = double(i) / kSamples;
        const double u = 1 - t;
        // The weights sum to 1. Halfway, with t = 0.5, they are 1/8, 3/8, 3/8 and 1/8, which puts
        // the left horn's centre near (46.6, 47.1).
        centre[i] =
            p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    }
    // Tapers from 7.8 units at the root to 0.2 at the tip. The added 0.2 also keeps the later
    // division by hw away from zero.
    auto halfWidth = [](double t) { return 7.6 * std::pow(1.0 - t, 0.9) + 0.2; };
    // Nearly of length 1, as the shading needs. Negative y points up in image coordinates. It is
    // not mirrored with the horn, so both horns are lit from the same side.
    const double lx = -0.45, ly = -0.6, lz = 0.66;  // towards the light

    // Normalized because the tip is left of the root on one horn and right of it on the other. The
    // margins take in the horn's width and its outward bulge. The box has to stay inside the
    // canvas, since its pixels are indexed directly.
    const QRectF box = QRectF(p3, p0).normalized().adjusted(-10, -4, 10, 10);
    for (int py = int(box.top() * kScale); py < int(box.bottom() * kScale); ++py) {
        // Treats a row as 32-bit pixels, so the canvas must keep a format of that size.
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(py));
        for (int px = int(box.left() * kScale); px < int(box.right() * kScale); ++px) {
            // The centre of the pixel, converted back to drawing units so it can be compared with
            // the curve.
            const QPointF at((px + 0.5) / kScale, (py + 0.5) / kScale);
            int best = 0;
            double bestDistance = 1e9;
            // Searches the 241 samples for the one nearest this pixel. Squared distances give the
            // same winner without a root for each sample.
            for (int i = 0; i <= kSamples; ++i) {
                const QPointF d = at - centre[i];
                const double distance = d.x() * d.x() + d.y() * d.y();
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = i;
                }
            }
            const double t = double(best) / kSamples;
            // The direction of the curve, taken between the two neighbours of the nearest sample.
            // At the root and the tip the missing neighbour is replaced by the sample itself, so
            // the difference stays non-zero.
            const QPointF tangent =
                centre[std::min(best + 1, kSamples)] - centre[std::max(best - 1, 0)];
            const double length = std::hypot(tangent.x(), tangent.y());
            // The direction turned by a quarter and brought to length 1, pointing across the horn.
            const double nx = -tangent.y() / length;
            const double ny = tangent.x() / length;
            const QPointF offset = at - centre[best];
            // Signed distance from the centre line: the sign tells the two flanks apart, which the
            // shading needs.
            const double across = offset.x() * nx + offset.y() * ny;
            const double hw = halfWidth(t);
            // A soft edge one canvas pixel wide: 0.5 where across equals hw, full from 1/8 unit
            // inside, nothing from 1/8 unit outside. Pixels nearest the last sample also fade with
            // distance, or the horn would run on past its tip. The root has no such end, because
            // the dome is painted over it later.
            const double coverage =
                clamp01((hw - std::abs(across)) * kScale + 0.5) *
                (best == kSamples ? clamp01(1.0 - std::sqrt(bestDistance)) : 1.0);
            if (coverage <= 0.0)
                continue;
            // The soft edge lets across exceed hw slightly, and without the clamp the next line
            // would take the root of a negative number.
            const double u = std::clamp(across / hw, -1.0, 1.0);
            const double nz = std::sqrt(1.0 - u * u);
            // Treats the cross-section as half a circle: the surface faces the viewer at the
            // centre line, where nz is 1, and turns sideways at the flanks, where it is 0.
            // Surfaces turned from the light get 0, not a negative value.
            const double diffuse = std::max(0.0, nx * u * lx + ny * u * ly + nz * lz);
            // Highlight: the light's reflection seen from straight in front.
            const double rz = 2 * diffuse * nz - lz;
            // The high power narrows the highlight to a thin streak.
            const double gloss = std::pow(std::max(0.0, rz), 18.0);
            // The sine has nine peaks between root and tip, sharpened into narrow dark rings by
            // the fifth power. They darken by at most 0.28 and fade towards the tip: the first, at
            // t = 1/18, leaves a factor of about 0.74.
            const double ring =
                1.0 - 0.28 * std::pow(std::abs(std::sin(t * 3.14159 * 9)), 5.0) * (1.0 - t);
            QColor bone = mix(QColor(226, 212, 174), QColor(58, 42, 30), smoothstep(0.55, 1.0, t));
            bone = mix(QColor(150, 128, 92), bone, smoothstep(0.0, 0.2, t));
            const double shade = (0.45 + 0.72 * diffuse) * ring;
            // The highlight is added after the shading, so it stays bright inside a dark ring; the
            // sum is limited to 255 for QColor.
            const double r = std::min(255.0, bone.red() * shade + 255 * gloss * 0.55);
            const double g = std::min(255.0, bone.green() * shade + 250 * gloss * 0.55);
            const double b = std::min(255.0, bone.blue() * shade + 235 * gloss * 0.55);
            // A dark outline, like the rest of the figure.
            const double edge = smoothstep(hw - 0.7, hw - 0.2, std::abs(across));
            const QColor lit{int(r), int(g), int(b)};
            // The outline grows over the outer 0.7 unit of each flank. Near the tip the horn is
            // narrower than that, so the darkening takes in its whole width.
            const QColor outlined = mix(lit, QColor(30, 20, 14), edge * 0.7);
            // Blended with what the first painting pass left here, so the horn's edges take on the
            // background or armour behind them.
            line[px] = mix(QColor(line[px]), outlined, coverage).rgb();
        }
    }
}

void paintHelmet(QPainter& painter)
{
    // Cheek guards first: the dome and the brow band overlap their tops.
    for (const double side : {-1.0, 1.0}) {
        auto x = [&](double leftX) { return side < 0 ? leftX : mirrored(leftX); };
        QPainterPath guard;
        guard.moveTo(x(64), 74);
        guard.cubicTo(x(62), 86, x(64), 96, x(72), 104);
        guard.lineTo(x(77), 101);
        guard.cubicTo(x(75), 94, x(74), 86, x(76), 76);
        guard.closeSubpath();
        painter.setPen(QPen(kInk, 0.9));
        // The gradient's ends are mirrored along with the shape, so each guard is brightest on its
        // outer side. The right one is dimmed to 0.75, being further from the light.
        painter.setBrush(steel(QPointF(x(60), 74), QPointF(x(80), 104), side < 0 ? 1.0 : 0.75));
        painter.drawPath(guard);
    }

    // Shadowed face in the opening, and the eyes burning in it.
    QPainterPath face;
    face.moveTo(75, 76);
    // The opening is painted larger than what stays visible: the dome, the band and the nasal
    // cover its top and middle afterwards.
    face.lineTo(mirrored(75), 76);
    face.cubicTo(mirrored(75), 90, mirrored(76), 100, kAxis + 6, 106);
    face.lineTo(kAxis - 6, 106);
    face.cubicTo(75, 100, 75, 90, 75, 76);
    face.closeSubpath();
    QLinearGradient shade(0, 76, 0, 106);
    shade.setColorAt(0.0, QColor(6, 4, 6));
    shade.setColorAt(1.0, QColor(54, 40, 40));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(face);
    for (const double side : {-1.0, 1.0}) {
        // The eyes lie at x = 79.2 and 92.8. Offsets multiplied by side point away from the nose,
        // so one set of numbers shapes both.
        const QPointF eye(kAxis + side * 6.8, 86.5);
        QRadialGradient glow(eye, 6);
        glow.setColorAt(0.0, QColor(255, 120, 60, 200));
        // Fades to transparent rather than to a colour, so the glow tints the shadowed face
        // without leaving a disc.
        glow.setColorAt(1.0, QColor(255, 0, 0, 0));
        painter.setBrush(glow);
        painter.drawEllipse(eye, 6, 6);
        QPainterPath slit;
        slit.moveTo(eye + QPointF(-side * 3.2, -1.2));
        slit.quadTo(eye + QPointF(0, -1.4), eye + QPointF(side * 3.0, 1.0));
        slit.quadTo(eye + QPointF(0, 1.6), eye + QPointF(-side * 3.2, -1.2));
        painter.setBrush(QColor(255, 226, 150));
        painter.drawPath(slit);
    }
    // A grim mouth under the nasal.
    painter.setPen(QPen(QColor(10, 6, 6), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(kAxis - 4, 100), QPointF(kAxis + 4, 100));

    // The dome, with a raised ridge along its crown.
    QPainterPath dome;
    dome.moveTo(63, 77);
    // The second curve repeats the first with mirrored points in reverse order, which keeps the
    // dome symmetrical if both are edited together.
    dome.cubicTo(61, 52, 74, 41, kAxis, 41);
    dome.cubicTo(mirrored(74), 41, mirrored(61), 52, mirrored(63), 77);
    dome.closeSubpath();
    // Centred 10 units left of the axis, so the dome is brightest on the left, in line with the
    // horns' light.
    QRadialGradient metal(QPointF(kAxis - 10, 50), 34);
    metal.setColorAt(0.0, QColor(236, 240, 246));
    metal.setColorAt(0.25, QColor(164, 170, 186));
    metal.setColorAt(0.65, QColor(82, 86, 104));
    metal.setColorAt(1.0, QColor(38, 40, 52));
    painter.setPen(QPen(kInk, 1.0));
    painter.setBrush(metal);
    painter.drawPath(dome);
    QPainterPath ridge;
    ridge.moveTo(kAxis - 2.2, 42);
    ridge.cubicTo(kAxis - 2.8, 55, kAxis - 2.8, 66, kAxis - 2.4, 74);
    ridge.lineTo(kAxis + 2.4, 74);
    ridge.cubicTo(kAxis + 2.8, 66, kAxis + 2.8, 55, kAxis + 2.2, 42);
    ridge.closeSubpath();
    // Six units wide around the axis, just more than the ridge at its widest, so the ridge runs
    // from light to dark within its own width.
    QLinearGradient ridgeShade(kAxis - 3, 0, kAxis + 3, 0);
    ridgeShade.setColorAt(0.0, QColor(250, 250, 255));
    ridgeShade.setColorAt(0.5, QColor(160, 164, 180));
    ridgeShade.setColorAt(1.0, QColor(60, 62, 76));
    painter.setPen(QPen(kInk, 0.6));
    painter.setBrush(ridgeShade);
    painter.drawPath(ridge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(QPointF(kAxis - 12, 51), 4.5, 2.6);

    // The brow band, riveted, and the nasal guard hanging from it.
    QPainterPath band;
    band.moveTo(62, 72);
    // The curve rises half way to its control point: the top edge is at 69 on the axis and 72 at
    // the ends. The lower edge rises alike, so the band stays 8 units high and meets the dome's
    // base at 77 in the middle.
    band.quadTo(kAxis, 66, mirrored(62), 72);
    band.lineTo(mirrored(62.5), 80);
    band.quadTo(kAxis, 74, 62.5, 80);
    band.closeSubpath();
    painter.setPen(QPen(kInk, 0.9));
    painter.setBrush(steel(QPointF(kAxis - 20, 68), QPointF(kAxis + 24, 82), 0.95));
    painter.drawPath(band);
    QPainterPath nasal;
    nasal.moveTo(kAxis - 3, 76);
    nasal.lineTo(kAxis + 3, 76);
    nasal.lineTo(kAxis + 2, 94);
    nasal.lineTo(kAxis, 97);
    nasal.lineTo(kAxis - 2, 94);
    nasal.closeSubpath();
    painter.setBrush(steel(QPointF(kAxis - 3, 76), QPointF(kAxis + 3, 96)));
    painter.drawPath(nasal);
    for (const double rx : {66.0, 74.0, mirrored(74.0), mirrored(66.0)}) {
        // Follows the band's arch: the inner rivets, 12 units from the axis, sit at 76.5, the
        // outer ones, 20 units away, at about 77.5.
        const double ry = 76.0 - 0.12 * (12 - std::abs(rx - kAxis)) + 0.5;
        QRadialGradient rivet(QPointF(rx - 0.5, ry - 0.5), 1.6);
        rivet.setColorAt(0.0, QColor(255, 255, 255));
        rivet.setColorAt(1.0, QColor(70, 72, 86));
        painter.setPen(Qt::NoPen);
        painter.setBrush(rivet);
        painter.drawEllipse(QPointF(rx, ry), 1.4, 1.4);
    }
}

// The cloak's hem from x0 to x1, in soft scallops where the folds end.
void addHem(QPainterPath& path, double x0, double x1, double y)
{
    // Aims at scallops about 14 units wide: from 18 to 160 gives 10 of 14.2. A hem shorter than
    // that still gets one, which also avoids dividing by zero.
    const int scallops = std::max(1, int(std::abs(x1 - x0) / 14.0));
    // Keeps its sign, so a hem can run leftwards: from 110 to 64 it takes three steps of about
    // -15.3.
    const double step = (x1 - x0) / scallops;
    for (int i = 0; i < scallops; ++i) {
        const double from = x0 + step * i;
        // Each curve starts where the path stands, so the caller must have brought it to (x0, y)
        // first. Odd scallops end 1.5 units higher, which makes the hem uneven; with an even
        // number of them the hem itself ends at that height.
        path.quadTo(QPointF(from + step * 0.5, y + 3.5), QPointF(from + step, y - (i % 2) * 1.5));
    }
}

QLinearGradient cloakShade(double x0, double x1)
{
    // Runs straight across, with light and dark stops alternating to suggest hanging folds. The
    // caller passes the panel's approximate left and right edges.
    QLinearGradient gradient(x0, 0, x1, 0);
    gradient.setColorAt(0.0, QColor(58, 48, 72));
    gradient.setColorAt(0.18, QColor(32, 25, 42));
    gradient.setColorAt(0.4, QColor(46, 37, 58));
    gradient.setColorAt(0.62, QColor(20, 15, 27));
    gradient.setColorAt(0.82, QColor(36, 28, 46));
    gradient.setColorAt(1.0, QColor(15, 10, 20));
    return gradient;
}

void paintFolds(QPainter& painter, const QPainterPath& clip, std::initializer_list<QLineF> folds)
{
    painter.save();
    // Lets the fold lines be given roughly: one that runs past the hem or the side is trimmed to
    // the shape. The intersection also respects a clip already set, and restore() brings that one
    // back.
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    for (const QLineF& fold : folds) {
        QPainterPath crease(fold.p1());
        // Moves the control point 2.5 units left of the middle, which bows the crease by half as
        // much.
        const QPointF bend = (fold.p1() + fold.p2()) / 2 + QPointF(-2.5, 0);
        crease.quadTo(bend, fold.p2());
        painter.setPen(QPen(QColor(6, 4, 10, 200), 2.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(crease);
        painter.setPen(QPen(QColor(96, 82, 124, 90), 1.2, Qt::SolidLine, Qt::RoundCap));
        // The pale line goes on second and 2 units to the left, so it reads as the lit side of the
        // dark crease.
        painter.drawPath(crease.translated(-2.0, 0.0));
    }
    painter.restore();
}

// Back of the cloak, the armoured body in its opening, and the two front panels.
void paintCloakAndBody(QPainter& painter)
{
    // The back goes first because everything else in this function lies in front of it; it shows
    // where the opening is not filled by the body.
    QPainterPath back;
    back.moveTo(52, 106);
    back.cubicTo(40, 140, 30, 200, 18, 250);
    addHem(back, 18, 160, 250);
    back.cubicTo(148, 200, 142, 150, 124, 106);
    back.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(14, 10, 18));
    painter.drawPath(back);

    // The body: breastplate, belt, a dark red skirt of cloth, and boots.
    QPainterPath skirt;
    skirt.moveTo(70, 172);
    skirt.lineTo(104, 172);
    skirt.lineTo(110, 238);
    addHem(skirt, 110, 64, 238);
    skirt.closeSubpath();
    QLinearGradient cloth(64, 0, 110, 0);
    cloth.setColorAt(0.0, QColor(54, 6, 12));
    cloth.setColorAt(0.35, QColor(104, 14, 24));
    cloth.setColorAt(0.7, QColor(62, 6, 14));
    cloth.setColorAt(1.0, QColor(30, 3, 8));
    painter.setBrush(cloth);
    painter.setPen(QPen(kInk, 0.8));
    painter.drawPath(skirt);
    // The middle fold ends at 240, below the skirt's hem line, and relies on the clip to cut it at
    // the scallops.
    paintFolds(painter, skirt,
               {QLineF(77, 176, 75, 238), QLineF(88, 176, 88, 240), QLineF(99, 176, 102, 238)});
    for (const double side : {-1.0, 1.0}) {
        // Armoured boots, toes turned a little outwards.
        const double bx = kAxis + side * 9.0;
        QPainterPath boot;
        // The boots begin at 234, above the hem at 238, and are painted after the skirt, so no gap
        // opens between them.
        boot.moveTo(bx - 5.5, 234);
        boot.lineTo(bx + 5.5, 234);
        boot.cubicTo(bx + 6 + side * 2, 242, bx + 6 + side * 5, 248, bx + side * 11 + 2, 253);
        boot.lineTo(bx - 7 + side * 2, 253.5);
        boot.cubicTo(bx - 7, 248, bx - 6.5, 242, bx - 5.5, 234);
        boot.closeSubpath();
        painter.setPen(QPen(kInk, 0.8));
        painter.setBrush(steel(QPointF(bx - 8, 234), QPointF(bx + 10, 254), 0.75));
        painter.drawPath(boot);
        painter.setPen(QPen(QColor(20, 20, 28, 200), 0.7));
        painter.drawLine(QPointF(bx - 6, 244), QPointF(bx + 6 + side * 2.5, 244));
    }

    QPainterPath chest;
    chest.moveTo(72, 106);
    chest.lineTo(100, 106);
    chest.cubicTo(104, 130, 106, 150, 104, 170);
    chest.lineTo(70, 170);
    chest.cubicTo(67, 150, 68, 130, 72, 106);
    chest.closeSubpath();
    // The light falls left of the axis here too, at x = 80, so the plate darkens towards the
    // right.
    QRadialGradient plate(QPointF(80, 124), 40);
    plate.setColorAt(0.0, QColor(200, 206, 218));
    plate.setColorAt(0.35, QColor(110, 116, 134));
    plate.setColorAt(0.8, QColor(44, 46, 58));
    plate.setColorAt(1.0, QColor(30, 30, 40));
    painter.setBrush(plate);
    painter.drawPath(chest);
    painter.setPen(QPen(QColor(20, 20, 28, 180), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(kAxis, 112), QPointF(kAxis, 166));
    QPainterPath pecs(QPointF(72, 136));
    // Both curves sag to 139, half way to their control points, and meet on the centre seam.
    pecs.quadTo(QPointF(79, 142), QPointF(kAxis, 136));
    pecs.quadTo(QPointF(93, 142), QPointF(102, 136));
    painter.drawPath(pecs);

    QLinearGradient leather(0, 166, 0, 176);
    leather.setColorAt(0.0, QColor(86, 56, 34));
    leather.setColorAt(1.0, QColor(34, 20, 12));
    painter.setPen(QPen(kInk, 0.7));
    painter.setBrush(leather);
    // Spans 166 to 175 and so covers the joint where the breastplate ends at 170 and the skirt
    // begins at 172.
    painter.drawRect(QRectF(67, 166, 40, 9));
    QLinearGradient gold(kAxis - 5, 164, kAxis + 5, 178);
    gold.setColorAt(0.0, QColor(255, 232, 140));
    gold.setColorAt(0.5, QColor(196, 148, 48));
    gold.setColorAt(1.0, QColor(96, 64, 16));
    painter.setBrush(gold);
    painter.drawRoundedRect(QRectF(kAxis - 5, 164.5, 10, 12), 2, 2);
    painter.setBrush(QColor(30, 20, 10));
    painter.drawRect(QRectF(kAxis - 2.5, 167.5, 5, 6));

    // The helmet and the gorget shade the top of the breastplate.
    QRadialGradient underHead(QPointF(kAxis, 108), 22);
    underHead.setColorAt(0.0, QColor(0, 0, 0, 170));
    underHead.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.save();
    // Keeps the shadow on the breastplate. The clip is undone by restore(), or the cloak panels
    // painted next would be cut to the chest.
    painter.setClipPath(chest);
    painter.setPen(Qt::NoPen);
    painter.setBrush(underHead);
    painter.drawEllipse(QPointF(kAxis, 108), 22, 22);
    painter.restore();

    // Front panels of the cloak, with a blood-red lining along their edges.
    QPainterPath left;
    // Both panels come after the body and overlap its sides; the armour stays visible in the gap
    // between their inner edges.
    left.moveTo(50, 106);
    left.cubicTo(38, 140, 28, 200, 16, 250);
    addHem(left, 16, 68, 250);
    left.cubicTo(66, 200, 68, 140, 76, 108);
    left.closeSubpath();
    painter.setPen(QPen(kInk, 0.9));
    painter.setBrush(cloakShade(18, 74));
    painter.drawPath(left);
    paintFolds(painter, left,
               {QLineF(46, 140, 30, 248), QLineF(58, 150, 50, 250), QLineF(66, 170, 62, 248),
                QLineF(40, 190, 36, 246)});

    QPainterPath right;
    right.moveTo(124, 106);
    right.cubicTo(140, 118, 144, 140, 141, 162);
    right.cubicTo(146, 190, 152, 220, 160, 250);
    // Starts from the outer edge and runs leftwards, since this panel is traced from its outer
    // side.
    addHem(right, 160, 106, 250);
    right.cubicTo(106, 200, 104, 140, 98, 108);
    right.closeSubpath();
    painter.setBrush(cloakShade(100, 160));
    painter.drawPath(right);
    paintFolds(painter, right,
               {QLineF(112, 150, 116, 248), QLineF(126, 160, 134, 248), QLineF(140, 180, 150, 248),
                QLineF(108, 190, 110, 246)});

    // The shoulder plates cast shadow on the top of the cloak.
    for (const double cx : {56.0, mirrored(56.0)}) {
        QRadialGradient shade(QPointF(cx, 128), 20);
        shade.setColorAt(0.0, QColor(0, 0, 0, 150));
        shade.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter.save();
        // Joins the two panels into one clip, so the shadows darken the cloth and not the armour
        // in the opening. They have to come after both panels, or the cloth would cover them.
        painter.setClipPath(left.united(right));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawEllipse(QPointF(cx, 128), 20, 20);
        painter.restore();
    }

    // The lines that follow are open paths, and drawPath() would fill them with the brush left
    // from the shadows.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(150, 20, 34), 2.0));
    QPainterPath liningLeft(QPointF(76, 109));
    liningLeft.cubicTo(68, 140, 66, 200, 67, 250);
    painter.drawPath(liningLeft);
    QPainterPath liningRight(QPointF(98, 109));
    liningRight.cubicTo(104, 140, 106, 200, 107, 250);
    painter.drawPath(liningRight);

    // Light grazing the outer edges lifts the dark cloak off the black ground: cool on the
    // left, warm on the right where the orb glows.
    QPainterPath rimLeft(QPointF(50, 108));
    // Follows the panel's outer edge but starts and stops 2 units short of it, so the rounded ends
    // do not stick out beyond the cloth.
    rimLeft.cubicTo(38, 140, 28, 200, 17, 248);
    painter.setPen(QPen(QColor(140, 124, 180, 150), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(rimLeft);
    QPainterPath rimRight(QPointF(126, 108));
    rimRight.cubicTo(140, 118, 144, 140, 141, 162);
    rimRight.cubicTo(146, 190, 152, 220, 159, 248);
    painter.setPen(QPen(QColor(220, 80, 60, 150), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(rimRight);
}

void paintShoulders(QPainter& painter)
{
    // A gorget closing the neck under the helmet.
    QPainterPath gorget;
    // Painted in the first pass, ahead of the helmet, whose lower parts then overlap the collar's
    // upper edge.
    gorget.moveTo(70, 100);
    gorget.quadTo(kAxis, 108, mirrored(70), 100);
    gorget.lineTo(mirrored(68), 110);
    gorget.quadTo(kAxis, 118, 68, 110);
    gorget.closeSubpath();
    painter.setPen(QPen(kInk, 0.9));
    painter.setBrush(steel(QPointF(70, 100), QPointF(102, 116), 0.9));
    painter.drawPath(gorget);

    for (const double side : {-1.0, 1.0}) {
        // Mirrors the plates' shapes and their gradients together; the factor below then dims the
        // right shoulder to 0.8.
        auto x = [&](double leftX) { return side < 0 ? leftX : mirrored(leftX); };
        const double light = side < 0 ? 1.0 : 0.8;
        // Three overlapping plates, the lowest first.
        for (int lame = 2; lame >= 0; --lame) {
            // Each plate lies 6 units lower than the one above it, 12 for the lowest. Its outer
            // corner also moves out by 1 unit a step, from 39 to 37, so the lower ones show
            // beneath the upper.
            const double drop = lame * 6.0;
            QPainterPath plate;
            plate.moveTo(x(74), 104 + drop * 0.6);
            plate.cubicTo(x(60), 98 + drop, x(44), 104 + drop, x(39 - lame), 118 + drop);
            plate.cubicTo(x(48), 116 + drop, x(62), 114 + drop, x(75), 116 + drop * 0.6);
            plate.closeSubpath();
            // Lower plates are darker: the lowest gets 0.76 on the left and about 0.61 on the
            // right.
            painter.setBrush(steel(QPointF(x(44), 100 + drop), QPointF(x(70), 122 + drop),
                                   light * (1.0 - 0.12 * lame)));
            painter.drawPath(plate);
        }
        QRadialGradient rivet(QPointF(x(52) - 0.4, 106.6), 1.6);
        rivet.setColorAt(0.0, QColor(255, 255, 255));
        rivet.setColorAt(1.0, QColor(70, 72, 86));
        painter.setPen(Qt::NoPen);
        painter.setBrush(rivet);
        painter.drawEllipse(QPointF(x(52), 107), 1.4, 1.4);
        // The rivet switched the outline off; without this the second shoulder's plates would have
        // none.
        painter.setPen(QPen(kInk, 0.9));
    }

    // The cloak's clasp: two gold studs and the chain between them.
    QLinearGradient gold(0, 108, 0, 116);
    gold.setColorAt(0.0, QColor(255, 236, 150));
    gold.setColorAt(1.0, QColor(130, 86, 20));
    painter.setPen(QPen(QColor(200, 160, 60), 0.8));
    // The chain goes before the studs, which cover its two ends.
    painter.drawLine(QPointF(76, 112), QPointF(96, 112));
    painter.setPen(QPen(kInk, 0.7));
    painter.setBrush(gold);
    painter.drawEllipse(QPointF(75, 112), 3.4, 3.4);
    painter.drawEllipse(QPointF(97, 112), 3.4, 3.4);
    painter.setBrush(QColor(190, 20, 30));
    painter.drawEllipse(QPointF(75, 112), 1.5, 1.5);
    painter.drawEllipse(QPointF(97, 112), 1.5, 1.5);
}

void paintStaff(QPainter& painter)
{
    QPainterPath shaft;
    // The staff leans slightly: its centre moves from 158 at the top to about 161 at the foot, and
    // it is a little wider there.
    shaft.moveTo(kStaffX + 0.5, 38);
    shaft.lineTo(kStaffX + 3.5, 255);
    shaft.lineTo(kStaffX + 9.0, 255);
    shaft.lineTo(kStaffX + 5.5, 38);
    shaft.closeSubpath();
    QLinearGradient wood(kStaffX + 1, 0, kStaffX + 8, 0);
    wood.setColorAt(0.0, QColor(70, 40, 22));
    wood.setColorAt(0.35, QColor(156, 104, 60));
    wood.setColorAt(1.0, QColor(44, 24, 12));
    painter.setPen(QPen(kInk, 0.8));
    painter.setBrush(wood);
    painter.drawPath(shaft);
    // Knots and bands of iron along the shaft.
    painter.setPen(QPen(QColor(40, 22, 10, 200), 0.8));
    for (const double y : {70.0, 112.0, 196.0, 228.0}) {
        // Finds the shaft's approximate centre at this height, 3 units of drift over its 217 units
        // of length: at y = 112 it gives about 159. The bands below use the same line, so a change
        // to the shaft's slope belongs in both.
        const double cx = kStaffX + 3 + (y - 38) * 3.0 / 217;
        painter.drawLine(QPointF(cx - 1.5, y), QPointF(cx + 0.5, y + 3));
    }
    for (const double y : {44.0, 250.0}) {
        const double cx = kStaffX + 3 + (y - 38) * 3.0 / 217;
        painter.setPen(QPen(kInk, 0.6));
        painter.setBrush(steel(QPointF(cx - 4, y), QPointF(cx + 4, y + 4), 0.8));
        painter.drawRect(QRectF(cx - 3.6, y - 2, 7.2, 4));
    }
}

void paintOrb(QPainter& painter)
{
    painter.save();
    // Adds the halo's colour to what is there, so it brightens armour and background alike. The
    // black outer stop adds nothing and leaves no edge. The mode must be restored before the ball,
    // which has to cover, not add.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    QRadialGradient halo(kOrb, 26);
    halo.setColorAt(0.0, QColor(150, 40, 20));
    halo.setColorAt(0.3, QColor(80, 14, 8));
    halo.setColorAt(1.0, QColor(0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(kOrb, 26, 26);
    painter.restore();

    // The bright centre is shifted up and left, which makes the disc look round.
    QRadialGradient orb(kOrb + QPointF(-2, -2), 8);
    orb.setColorAt(0.0, QColor(255, 244, 210));
    orb.setColorAt(0.3, QColor(255, 110, 60));
    orb.setColorAt(0.8, QColor(190, 16, 20));
    orb.setColorAt(1.0, QColor(96, 0, 8));
    painter.setPen(QPen(QColor(40, 0, 0), 0.6));
    painter.setBrush(orb);
    painter.drawEllipse(kOrb, 7.5, 7.5);

    // An iron claw on the head of the staff: two prongs hugging the orb's sides and a short
    // one in front.
    painter.setPen(QPen(kInk, 0.7));
    const double base = kStaffX + 3.0;
    for (const double side : {-1.0, 1.0}) {
        QPainterPath prong;
        // Each prong starts on the far side of the base, so the two roots cross and leave no gap
        // under the orb.
        prong.moveTo(base - side * 1.0, 44);
        prong.cubicTo(kOrb.x() + side * 9.5, 40, kOrb.x() + side * 10.5, 30, kOrb.x() + side * 6.2,
                      21.5);
        prong.cubicTo(kOrb.x() + side * 8.0, 30, kOrb.x() + side * 6.5, 36, base + side * 2.0,
                      39.5);
        prong.closeSubpath();
        painter.setBrush(
            steel(QPointF(kOrb.x() - 10, 22), QPointF(kOrb.x() + 10, 44), side < 0 ? 1.0 : 0.8));
        painter.drawPath(prong);
    }
    QPainterPath front;
    front.moveTo(base - 2.2, 42);
    // The tip at 31.5 lies above the ball's lower edge at 34.5, so this prong overlaps the glass
    // and seems to stand in front of it.
    front.cubicTo(base - 2.5, 38, kOrb.x() - 1.0, 36, kOrb.x(), 31.5);
    front.cubicTo(kOrb.x() + 1.0, 36, base + 2.5, 38, base + 2.2, 42);
    front.closeSubpath();
    painter.setBrush(steel(QPointF(kOrb.x() - 3, 32), QPointF(kOrb.x() + 3, 42), 0.95));
    painter.drawPath(front);
    painter.setBrush(steel(QPointF(base - 4, 40), QPointF(base + 4, 46), 0.8));
    // Painted last to cover the roots of the three prongs.
    painter.drawRoundedRect(QRectF(base - 3.5, 40, 7, 5), 1.5, 1.5);
}

// The forearm coming out from under the cloak, and the gauntleted fist round the staff.
void paintArmAndHand(QPainter& painter)
{
    // The sleeve ends at about 151, under the fist, which starts at 149 and is painted over it.
    QPainterPath sleeve;
    sleeve.moveTo(128, 140);
    sleeve.cubicTo(136, 150, 142, 152, 150, 150);
    sleeve.lineTo(151, 140);
    sleeve.cubicTo(144, 141, 138, 138, 134, 132);
    sleeve.closeSubpath();
    painter.setPen(QPen(kInk, 0.8));
    painter.setBrush(steel(QPointF(132, 132), QPointF(146, 154), 0.85));
    painter.drawPath(sleeve);
    painter.setPen(QPen(QColor(20, 20, 28, 200), 0.7));
    painter.drawLine(QPointF(139, 137.5), QPointF(138, 149));
    painter.drawLine(QPointF(144, 139.5), QPointF(143.5, 151));

    QPainterPath fist;
    // Wraps the shaft by covering it: at this height the staff's centre is near 159.5, inside the
    // 149 to 163 of the fist. The staff therefore has to be painted before this function runs.
    fist.addRoundedRect(QRectF(149, 137, 14, 15), 4, 4);
    painter.setPen(QPen(kInk, 0.8));
    painter.setBrush(steel(QPointF(149, 137), QPointF(163, 152), 1.0));
    painter.drawPath(fist);
    painter.setPen(QPen(QColor(20, 20, 28), 0.7));
    // Three lines split the fist into four fingers.
    for (const double y : {140.8, 144.6, 148.4})
        painter.drawLine(QPointF(151.5, y), QPointF(162.5, y));
    painter.setBrush(steel(QPointF(148, 138), QPointF(154, 146), 1.1));
    painter.drawRoundedRect(QRectF(147.5, 139, 5, 9), 2, 2);  // the thumb
}

}  // namespace

QImage drawMenuPicture()
{
    QImage canvas = supersampled(QSize(kWidth, kHeight), kScale, Qt::black);
    {
        // The braces end this painter before the horns are written to the image directly; the two
        // must not be active on the canvas together.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(kScale, kScale);
        paintBackground(painter);
        paintCloakAndBody(painter);
        paintStaff(painter);
        paintShoulders(painter);
        paintArmAndHand(painter);
    }
    // The horns go over the cloak and shoulders but before the helmet, which hides their roots.
    for (const double side : {-1.0, 1.0})
        paintHorn(canvas, side);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        // A new painter starts with default settings, so smoothing and scale are set again.
        painter.scale(kScale, kScale);
        paintHelmet(painter);
        // Last of all, so that the halo also brightens the parts already painted around the orb.
        paintOrb(painter);
    }
    // The final format carries no transparency; the black ground is part of the picture.
    return shrunk(canvas, QSize(kWidth, kHeight)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace crepomante::draw
