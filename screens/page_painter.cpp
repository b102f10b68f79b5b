#include "page_painter.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace crepomante {
namespace {

// How near a shape may come to the edge of the part of the page it shows on and still be drawn
// without a clip: a pixel of the layout.
constexpr double kNearEdge = 1;

QPainterPath pathOf(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// Edges count as inside, and a rectangle of no width or height is still a place: a line's box.
bool holds(const QRectF& outer, const QRectF& inner)
{
    return outer.left() <= inner.left() && inner.right() <= outer.right() &&
           outer.top() <= inner.top() && inner.bottom() <= outer.bottom();
}

bool overlap(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

}  // namespace

PageArea::PageArea(const QRectF& rect)
    : bounds_(rect.normalized())
{}

PageArea::PageArea(const QPainterPath& path)
    : bounds_(path.boundingRect())
{
    QPainterPath rectangle = pathOf(bounds_);
    rectangle.setFillRule(path.fillRule());
    if (path != rectangle)
        shape_ = path;
}

PageArea PageArea::intersected(const PageArea& other) const
{
    if (!shape_ && !other.shape_)
        return PageArea(bounds_.intersected(other.bounds_));
    return PageArea(path().intersected(other.path()));
}

bool PageArea::isEmpty() const
{
    return bounds_.isEmpty() || (shape_ && shape_->isEmpty());
}

bool PageArea::contains(const QRectF& rect) const
{
    if (!holds(bounds_, rect))
        return false;
    return !shape_ || shape_->contains(rect);
}

bool PageArea::meets(const QRectF& rect) const
{
    if (isEmpty() || !overlap(bounds_, rect))
        return false;
    // A line's box has no inside for the path to meet; it is taken as shown, and cut.
    return !shape_ || rect.isEmpty() || shape_->intersects(rect);
}

QPainterPath PageArea::path() const
{
    return shape_ ? *shape_ : pathOf(bounds_);
}

bool PageArea::operator==(const PageArea& other) const
{
    return bounds_ == other.bounds_ && shape_ == other.shape_;
}

PagePainter::PagePainter(QPainter& painter)
    : painter_(painter)
    , start_(painter.transform())
    , startOpacity_(painter.opacity())
{
    painter_.save();
    if (painter_.hasClipping())
        startClip_ = PageArea(painter_.clipPath());
}

PagePainter::~PagePainter()
{
    painter_.restore();
}

PageArea PagePainter::visible(const QRectF& box) const
{
    return startClip_ ? PageArea(box).intersected(*startClip_) : PageArea(box);
}

bool PagePainter::shows(const Shape& shape, const QPaintEngineState& state,
                        const PageArea& visible) const
{
    return visible.meets(coverOf(shape, state));
}

std::optional<PagePainter::Placement>
PagePainter::prepare(const Shape& shape, const QPaintEngineState& state, const PageArea& visible)
{
    const QRectF cover = coverOf(shape, state);
    if (!visible.meets(cover))
        return std::nullopt;
    const bool moved = shape.toPage.type() <= QTransform::TxTranslate;
    const QTransform transform = moved ? start_ : shape.toPage * start_;
    if (painter_.transform() != transform)
        painter_.setTransform(transform);
    // A shape at the edge of the part it may show on is cut there even when it only reaches the
    // edge: a PDF viewer that widens thin lines to whole pixels, or blends a clip's edge into
    // what it cuts, draws such a shape otherwise uncut. A clip the painter has already serves a
    // shape well inside it.
    const QRectF nearby = cover.adjusted(-kNearEdge, -kNearEdge, kNearEdge, kNearEdge);
    if (visible.contains(nearby)) {
        if (clip_ && !clip_->contains(nearby))
            useClip(std::nullopt);
    } else if (clip_ != visible) {
        useClip(visible);
    }
    const QPointF shift = moved ? QPointF(shape.toPage.dx(), shape.toPage.dy()) : QPointF();
    useState(state, shape.part, shift);
    return Placement{shift};
}

// The part of the page the shape's ink may reach, its pen included.
QRectF PagePainter::coverOf(const Shape& shape, const QPaintEngineState& state) const
{
    QRectF box = shape.box;
    const QPen& pen = state.pen();
    if (shape.part != Part::Fill && pen.style() != Qt::NoPen) {
        double width = pen.widthF();
        if (pen.isCosmetic()) {
            // A cosmetic pen's width is in the device's dots, whatever the shape's units.
            const double dotsPerUnit = std::sqrt(std::abs((shape.toPage * start_).determinant()));
            width = (width > 0 ? width : 1) / (dotsPerUnit > 0 ? dotsPerUnit : 1);
        }
        const double out = width * shape.reach;
        box.adjust(-out, -out, out, out);
    }
    return shape.toPage.mapRect(box);
}

// The painter keeps a clip where it was set on the device, whatever transform comes after; it
// is set here in the coordinates of the transform just given.
void PagePainter::useClip(const std::optional<PageArea>& clip)
{
    clip_ = clip;
    const std::optional<PageArea>& wanted = clip ? clip : startClip_;
    if (!wanted) {
        painter_.setClipping(false);
        return;
    }
    const QTransform fromPage = start_ * painter_.transform().inverted();
    // A rectangle stays one for the device, which cuts by it more cheaply than by a path.
    if (wanted->isRectangle() && fromPage.type() <= QTransform::TxScale)
        painter_.setClipRect(fromPage.mapRect(wanted->bounds()), Qt::ReplaceClip);
    else
        painter_.setClipPath(fromPage.map(wanted->path()), Qt::ReplaceClip);
}

// Each setter of a paged device's painter writes its value out again even when it is the same.
void PagePainter::useState(const QPaintEngineState& state, Part part, QPointF shift)
{
    const QPen pen = part == Part::Fill ? QPen(Qt::NoPen) : state.pen();
    if (painter_.pen() != pen)
        painter_.setPen(pen);
    const QBrush brush = part == Part::Stroke ? QBrush() : state.brush();
    if (painter_.brush() != brush)
        painter_.setBrush(brush);
    if (brushOrigin_ != state.brushOrigin() + shift) {
        brushOrigin_ = state.brushOrigin() + shift;
        painter_.setBrushOrigin(*brushOrigin_);
    }
    if (painter_.background() != state.backgroundBrush())
        painter_.setBackground(state.backgroundBrush());
    if (painter_.backgroundMode() != state.backgroundMode())
        painter_.setBackgroundMode(state.backgroundMode());
    if (painter_.font() != state.font())
        painter_.setFont(state.font());
    const double opacity = startOpacity_ * state.opacity();
    if (painter_.opacity() != opacity)
        painter_.setOpacity(opacity);
    if (painter_.renderHints() != state.renderHints()) {
        painter_.setRenderHints(painter_.renderHints(), false);
        painter_.setRenderHints(state.renderHints());
    }
}

}  // namespace crepomante
