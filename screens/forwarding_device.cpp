#include "forwarding_device.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>
#include <numbers>
#include <optional>
#include <span>
#include <utility>

namespace crepomante {
namespace {

// Qt's own engines answer types below User. User itself is what some print and label engines
// answer, and code that meets it may take this engine for theirs: a type of its own above it,
// which no engine of Qt's claims, says that the engine is this program's. Any offset above User
// would do, since only this file compares it; 17 keeps clear of the first few, which another
// library's engine in the same process is likeliest to take, and must simply never change.
constexpr int kOffsetAboveUser = 17;
constexpr auto kForwardingEngineType =
    static_cast<QPaintEngine::Type>(QPaintEngine::User + kOffsetAboveUser);

// The smallest rectangle that holds some points; a line's has no height.
class Bounds {
public:
    Bounds() = default;
    explicit Bounds(std::span<const QPointF> points)
    {
        for (const QPointF& point : points)
            add(point);
    }

    void add(const QPointF& point)
    {
        if (!any_) {
            low_ = high_ = point;
            any_ = true;
            return;
        }
        low_ = QPointF(std::min(low_.x(), point.x()), std::min(low_.y(), point.y()));
        high_ = QPointF(std::max(high_.x(), point.x()), std::max(high_.y(), point.y()));
    }
    QRectF rect() const { return QRectF(low_, high_); }

private:
    bool any_ = false;
    QPointF low_;
    QPointF high_;
};

QRectF moved(const QRectF& rect, QPointF by)
{
    return rect.translated(by);
}
QLineF moved(const QLineF& line, QPointF by)
{
    return line.translated(by);
}
QPointF moved(const QPointF& point, QPointF by)
{
    return point + by;
}

// Shapes in a widget's coordinates, moved to where the page draws them.
template <typename Shape>
QVarLengthArray<Shape, 32> movedAll(const Shape* shapes, int count, QPointF by)
{
    QVarLengthArray<Shape, 32> all;
    all.reserve(count);
    for (const Shape& shape : std::span(shapes, count))
        all.append(moved(shape, by));
    return all;
}

}  // namespace

class ForwardingEngine : public QPaintEngine {
public:
    using Outlines = ForwardingDevice::Outlines;

    ForwardingEngine(PagePainter& page, QPoint offset, PageArea box)
        : QPaintEngine(AllFeatures)
        , page_(page)
        , offset_(offset)
        , box_(std::move(box))
    {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // The painter's state is read where it is used, at each shape; only the widget's own clips
    // are gathered here, in this device's coordinates, as they come.
    void updateState(const QPaintEngineState& state) override
    {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyClipEnabled)
            clipEnabled_ = state.isClipEnabled();
        if (dirty & DirtyClipRegion) {
            QPainterPath path;
            path.addRegion(state.clipRegion());
            clipWith(state.transform().map(path), state.clipOperation());
        }
        if (dirty & DirtyClipPath)
            clipWith(state.transform().map(state.clipPath()), state.clipOperation());
        if (dirty & (DirtyClipEnabled | DirtyClipRegion | DirtyClipPath))
            visible_.reset();
    }
    Type type() const override { return kForwardingEngineType; }

    void drawRects(const QRectF* rects, int count) override
    {
        Bounds bounds;
        for (const QRectF& rect : std::span(rects, count)) {
            bounds.add(rect.topLeft());
            bounds.add(rect.bottomRight());
        }
        forwardShape(bounds.rect(), kSquareReach, [&](QPainter& painter, QPointF by) {
            painter.drawRects(movedAll(rects, count, by).data(), count);
        });
    }
    void drawLines(const QLineF* lines, int count) override
    {
        Bounds bounds;
        bool square = true;
        for (const QLineF& line : std::span(lines, count)) {
            bounds.add(line.p1());
            bounds.add(line.p2());
            square = square && (line.dx() == 0 || line.dy() == 0);
        }
        forwardShape(bounds.rect(), square ? kSquareReach : kCapReach,
                     [&](QPainter& painter, QPointF by) {
                         painter.drawLines(movedAll(lines, count, by).data(), count);
                     });
    }
    void drawEllipse(const QRectF& rect) override
    {
        forwardShape(rect.normalized(), kSquareReach, [&](QPainter& painter, QPointF by) {
            painter.drawEllipse(rect.translated(by));
        });
    }
    void drawPath(const QPainterPath& path) override
    {
        const QPainterPath& drawn = outliningText_ ? shownPart(path) : path;
        forwardShape(drawn.controlPointRect(), joinReach(), [&](QPainter& painter, QPointF by) {
            painter.drawPath(by.isNull() ? drawn : drawn.translated(by));
        });
    }
    void drawPoints(const QPointF* points, int count) override
    {
        forwardShape(Bounds(std::span(points, count)).rect(), kCapReach,
                     [&](QPainter& painter, QPointF by) {
                         painter.drawPoints(movedAll(points, count, by).data(), count);
                     });
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        forwardShape(Bounds(std::span(points, count)).rect(), joinReach(),
                     [&](QPainter& painter, QPointF by) {
                         const auto polygon = movedAll(points, count, by);
                         switch (mode) {
                         case PolylineMode: painter.drawPolyline(polygon.data(), count); break;
                         case WindingMode:
                             painter.drawPolygon(polygon.data(), count, Qt::WindingFill);
                             break;
                         case OddEvenMode:
                         case ConvexMode:
                             painter.drawPolygon(polygon.data(), count, Qt::OddEvenFill);
                             break;
                         }
                     });
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override
    {
        forward(rect, 0, Part::Whole, [&](QPainter& painter, QPointF by) {
            painter.drawPixmap(rect.translated(by), pixmap, source);
        });
    }
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override
    {
        forward(rect, 0, Part::Whole, [&](QPainter& painter, QPointF by) {
            painter.drawTiledPixmap(rect.translated(by), pixmap, offset);
        });
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        forward(rect, 0, Part::Whole, [&](QPainter& painter, QPointF by) {
            painter.drawImage(rect.translated(by), image, source, flags);
        });
    }
    void drawTextItem(const QPointF& origin, const QTextItem& text) override
    {
        if (outlines_ == Outlines::Always || (outlines_ == Outlines::WhenCut && cutsItself())) {
            // QPaintEngine's own way turns the glyphs into one filled path, which comes back here.
            outliningText_ = true;
            QPaintEngine::drawTextItem(origin, text);
            outliningText_ = false;
            return;
        }
        // Under a clip to the very part of the page it shows on, as a label's text mostly is
        // after its background, the text's line stands for its glyphs: whatever of them stands
        // out of the line is cut all the same. The glyphs are measured only where their box
        // decides whether the text needs a clip, or shows at all.
        QRectF box(origin.x(), origin.y() - text.ascent(), text.width(),
                   text.ascent() + text.descent());
        if (!page_.clipsTo(visible()) ||
            !page_.shows({toPage(Part::Whole), box, 0, Part::Whole}, *state, visible()))
            box = inkOf(origin, text);
        forward(box, 0, Part::Whole,
                [&](QPainter& painter, QPointF by) { painter.drawTextItem(origin + by, text); });
    }

    void setTextOutlines(Outlines when) { outlines_ = when; }

private:
    using Part = PagePainter::Part;

    // How far a pen reaches out from a shape's lines, in pen widths: half a width where lines
    // meet square or end along the axes, further where a square cap or a mitred join stands at
    // an angle.
    static constexpr double kSquareReach = 0.5;
    static constexpr double kCapReach = 0.5 * std::numbers::sqrt2;

    double joinReach() const
    {
        const QPen& pen = state->pen();
        const bool mitred = pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin;
        return mitred ? std::max(kCapReach, 0.5 * pen.miterLimit()) : kCapReach;
    }

    // Where a text's glyphs may reach: its line, and any glyph that stands out of it.
    QRectF inkOf(const QPointF& origin, const QTextItem& text) const
    {
        const QFontMetricsF metrics(text.font(), paintDevice());
        const QRectF line(0, -text.ascent(), text.width(), text.ascent() + text.descent());
        return metrics.boundingRect(text.text()).united(line).translated(origin);
    }

    // A text's outlines without the glyphs that no part of the page shows: a long text in a thin
    // box would otherwise be written out whole, to be cut away.
    QPainterPath shownPart(const QPainterPath& path)
    {
        QPainterPath shown;
        shown.setFillRule(path.fillRule());
        const int count = path.elementCount();
        for (int start = 0, end = 0; start < count; start = end) {
            Bounds bounds;
            for (end = start; end < count; ++end) {
                if (end > start && path.elementAt(end).type == QPainterPath::MoveToElement)
                    break;
                bounds.add(path.elementAt(end));
            }
            if (page_.shows({toPage(Part::Whole), bounds.rect(), 0, Part::Whole}, *state,
                            visible()))
                appendElements(shown, path, start, end);
        }
        return shown;
    }

    static void appendElements(QPainterPath& to, const QPainterPath& from, int start, int end)
    {
        for (int i = start; i < end; ++i) {
            const QPainterPath::Element& element = from.elementAt(i);
            switch (element.type) {
            case QPainterPath::MoveToElement: to.moveTo(element); break;
            case QPainterPath::LineToElement: to.lineTo(element); break;
            case QPainterPath::CurveToElement:
                to.cubicTo(element, from.elementAt(i + 1), from.elementAt(i + 2));
                i += 2;
                break;
            case QPainterPath::CurveToDataElement: break;
            }
        }
    }

    bool cutsItself() const { return clipEnabled_ && clip_; }

    void clipWith(const QPainterPath& path, Qt::ClipOperation operation)
    {
        switch (operation) {
        case Qt::NoClip: clip_.reset(); break;
        case Qt::ReplaceClip: clip_ = path; break;
        case Qt::IntersectClip: clip_ = clip_ ? clip_->intersected(path) : path; break;
        }
    }

    // The part of the page the widget's drawing shows on: its box, less its own clip.
    const PageArea& visible()
    {
        if (!visible_) {
            visible_ = box_;
            if (clipEnabled_ && clip_)
                visible_ = box_.intersected(PageArea(clip_->translated(offset_)));
        }
        return *visible_;
    }

    // On screen a line one pixel wide or less, drawn without anti-aliasing, covers the pixels
    // right of and below its mathematical line; on paper it is centred on it. Stroked half a
    // pixel over, each such line lies where the screen has it, and the left and top edges of a
    // label's frame stay inside its box as the other two do.
    bool strokesOnPixels() const
    {
        return state->pen().style() != Qt::NoPen && state->pen().widthF() <= 1 &&
               !state->renderHints().testFlag(QPainter::Antialiasing);
    }

    QTransform toPage(Part part) const
    {
        const double shift = part == Part::Stroke ? 0.5 : 0;
        return state->transform() *
               QTransform::fromTranslate(offset_.x() + shift, offset_.y() + shift);
    }

    template <typename Draw>
    void forwardShape(const QRectF& box, double reach, const Draw& draw)
    {
        if (!strokesOnPixels()) {
            forward(box, reach, Part::Whole, draw);
            return;
        }
        if (state->brush().style() != Qt::NoBrush)
            forward(box, reach, Part::Fill, draw);
        forward(box, reach, Part::Stroke, draw);
    }

    template <typename Draw>
    void forward(const QRectF& box, double reach, Part part, const Draw& draw)
    {
        if (const auto placement =
                page_.prepare({toPage(part), box, reach, part}, *state, visible()))
            draw(page_.painter(), placement->shift);
    }

    PagePainter& page_;
    const QPoint offset_;
    const PageArea box_;
    Outlines outlines_ = Outlines::Never;
    bool outliningText_ = false;
    bool clipEnabled_ = false;
    std::optional<QPainterPath> clip_;
    std::optional<PageArea> visible_;
};

ScreenMetrics::ScreenMetrics(const QWidget& layout)
    : layout_(layout)
{}

int ScreenMetrics::value(QPaintDevice::PaintDeviceMetric metric) const
{
    std::optional<int>& value = values_.at(metric);
    if (!value) {
        switch (metric) {
        case QPaintDevice::PdmNumColors: value = layout_.colorCount(); break;
        case QPaintDevice::PdmDepth: value = layout_.depth(); break;
        case QPaintDevice::PdmDpiX: value = layout_.logicalDpiX(); break;
        case QPaintDevice::PdmDpiY: value = layout_.logicalDpiY(); break;
        case QPaintDevice::PdmPhysicalDpiX: value = layout_.physicalDpiX(); break;
        case QPaintDevice::PdmPhysicalDpiY: value = layout_.physicalDpiY(); break;
        default: value = 0; break;
        }
    }
    return *value;
}

ForwardingDevice::ForwardingDevice(const QWidget& widget, const ScreenMetrics& screen,
                                   PagePainter& page, QPoint offset, const PageArea& box)
    : widget_(widget)
    , screen_(screen)
    , engine_(std::make_unique<ForwardingEngine>(page, offset, box))
{}

ForwardingDevice::~ForwardingDevice() = default;

QPaintEngine* ForwardingDevice::paintEngine() const
{
    return engine_.get();
}

void ForwardingDevice::setTextOutlines(Outlines when)
{
    engine_->setTextOutlines(when);
}

int ForwardingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return widget_.width();
    case PdmHeight: return widget_.height();
    case PdmWidthMM: return widget_.widthMM();
    case PdmHeightMM: return widget_.heightMM();
    case PdmNumColors:
    case PdmDepth:
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return screen_.value(metric);
    // Shapes, not pixels: nothing gains from drawing for a denser screen.
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}

}  // namespace crepomante
