#include "print_page.h"

#include "plain_label.h"

#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <optional>

namespace crepomante {
namespace {

// A paint device that passes each shape a widget paints on to another painter, in that
// painter's current place and units.
//
// Qt's own QWidget::render does not serve here: into a printer it paints by way of a bitmap of
// the whole page, and it cuts its drawing by the painter's clip in device pixels, so that a clip
// on a scaled painter loses most of the page. Passed on one shape at a time, the drawing stays
// shapes and text, and each widget is clipped to its own box as on screen.
class ForwardingEngine : public QPaintEngine {
public:
    explicit ForwardingEngine(QPainter& target)
        : QPaintEngine(AllFeatures)
        , target_(target)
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
    }
    Type type() const override { return User; }

    void drawRects(const QRectF* rects, int count) override
    {
        forwardShape([&](QPainter& painter) { painter.drawRects(rects, count); });
    }
    void drawLines(const QLineF* lines, int count) override
    {
        forwardShape([&](QPainter& painter) { painter.drawLines(lines, count); });
    }
    void drawEllipse(const QRectF& rect) override
    {
        forwardShape([&](QPainter& painter) { painter.drawEllipse(rect); });
    }
    void drawPath(const QPainterPath& path) override
    {
        forwardShape([&](QPainter& painter) { painter.drawPath(path); });
    }
    void drawPoints(const QPointF* points, int count) override
    {
        forwardShape([&](QPainter& painter) { painter.drawPoints(points, count); });
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        forwardShape([&](QPainter& painter) {
            switch (mode) {
            case PolylineMode: painter.drawPolyline(points, count); break;
            case WindingMode: painter.drawPolygon(points, count, Qt::WindingFill); break;
            case OddEvenMode:
            case ConvexMode: painter.drawPolygon(points, count, Qt::OddEvenFill); break;
            }
        });
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override
    {
        forward([&](QPainter& painter) { painter.drawPixmap(rect, pixmap, source); });
    }
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override
    {
        forward([&](QPainter& painter) { painter.drawTiledPixmap(rect, pixmap, offset); });
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        forward([&](QPainter& painter) { painter.drawImage(rect, image, source, flags); });
    }
    void drawTextItem(const QPointF& origin, const QTextItem& text) override
    {
        // QPaintEngine's own way turns the glyphs into one filled path, which comes back here.
        if (textAsOutlines_)
            QPaintEngine::drawTextItem(origin, text);
        else
            forward([&](QPainter& painter) { painter.drawTextItem(origin, text); });
    }

    void setTextAsOutlines(bool outlines) { textAsOutlines_ = outlines; }

private:
    void clipWith(const QPainterPath& path, Qt::ClipOperation operation)
    {
        switch (operation) {
        case Qt::NoClip: clip_.reset(); break;
        case Qt::ReplaceClip: clip_ = path; break;
        case Qt::IntersectClip: clip_ = clip_ ? clip_->intersected(path) : path; break;
        }
    }

    enum class Part { Whole, Fill, Stroke };

    // On screen a line one pixel wide or less, drawn without anti-aliasing, covers the pixels
    // right of and below its mathematical line; on paper it is centred on it. Stroked half a
    // pixel over, each such line lies where the screen has it, and the left and top edges of a
    // label's frame stay inside its box as the other two do.
    bool strokesOnPixels() const
    {
        return state->pen().style() != Qt::NoPen && state->pen().widthF() <= 1 &&
               !state->renderHints().testFlag(QPainter::Antialiasing);
    }

    template <typename Draw>
    void forwardShape(const Draw& draw)
    {
        if (!strokesOnPixels()) {
            forward(draw);
            return;
        }
        if (state->brush().style() != Qt::NoBrush)
            forward(draw, Part::Fill);
        forward(draw, Part::Stroke);
    }

    template <typename Draw>
    void forward(const Draw& draw, Part part = Part::Whole)
    {
        target_.save();
        if (clipEnabled_ && clip_)
            target_.setClipPath(*clip_, Qt::IntersectClip);
        if (part == Part::Stroke)
            target_.translate(0.5, 0.5);
        target_.setTransform(state->transform(), true);
        target_.setPen(part == Part::Fill ? QPen(Qt::NoPen) : state->pen());
        target_.setBrush(part == Part::Stroke ? QBrush() : state->brush());
        target_.setBrushOrigin(state->brushOrigin());
        target_.setBackground(state->backgroundBrush());
        target_.setBackgroundMode(state->backgroundMode());
        target_.setFont(state->font());
        target_.setOpacity(target_.opacity() * state->opacity());
        target_.setRenderHints(target_.renderHints(), false);
        target_.setRenderHints(state->renderHints());
        draw(target_);
        target_.restore();
    }

    QPainter& target_;
    bool textAsOutlines_ = false;
    bool clipEnabled_ = false;
    std::optional<QPainterPath> clip_;
};

// One widget's surface, the size of the widget, in its own pixels.
class ForwardingDevice : public QPaintDevice {
public:
    ForwardingDevice(const QWidget& widget, QPainter& target)
        : widget_(widget)
        , engine_(target)
    {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    void setTextAsOutlines(bool outlines) { engine_.setTextAsOutlines(outlines); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return widget_.width();
        case PdmHeight: return widget_.height();
        case PdmWidthMM: return widget_.widthMM();
        case PdmHeightMM: return widget_.heightMM();
        case PdmNumColors: return widget_.colorCount();
        case PdmDepth: return widget_.depth();
        case PdmDpiX: return widget_.logicalDpiX();
        case PdmDpiY: return widget_.logicalDpiY();
        case PdmPhysicalDpiX: return widget_.physicalDpiX();
        case PdmPhysicalDpiY: return widget_.physicalDpiY();
        // Shapes, not pixels: nothing gains from drawing for a denser screen.
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return QPaintDevice::metric(metric);
    }

private:
    const QWidget& widget_;
    mutable ForwardingEngine engine_;
};

// Where QLabel puts its text: the contents less the margin and, in a frame with no indent set,
// half an "x" in from the top-left corner.
QRect textBoxOf(const QLabel& label)
{
    const int margin = label.margin();
    QRect box = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int inset = label.indent();
    if (inset < 0 && label.frameWidth())
        inset = label.fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    if (inset > 0)
        box.adjust(inset, inset, 0, 0);
    return box;
}

// A label whose box shows only part of its text: a word wider than the box, or more lines than
// it holds. Such a text printed as text would leave the hidden words in the page's text, where a
// search or a copy finds what nobody sees on paper.
bool showsPartOfItsText(const QLabel& label)
{
    const QString text = label.text();
    if (text.isEmpty())
        return false;
    // A pasted megabyte never fits, and is not measured whole.
    if (text.size() > PlainLabel::kLongText)
        return true;
    const QRect box = textBoxOf(label);
    const int flags = static_cast<int>(label.alignment()) | Qt::TextExpandTabs |
                      (label.wordWrap() ? Qt::TextWordWrap : 0);
    return !box.contains(label.fontMetrics().boundingRect(box, flags, text));
}

// The widget itself and then its children, bottom first, as Qt paints them on screen; each in
// its own box.
void drawWidget(QPainter& painter, QWidget& widget, QWidget::RenderFlags background)
{
    painter.save();
    painter.setClipRect(widget.rect(), Qt::IntersectClip);
    {
        ForwardingDevice device(widget, painter);
        // Drawn as shapes, cut to the box, what shows of such a text is on paper and no more.
        const auto* label = qobject_cast<const QLabel*>(&widget);
        device.setTextAsOutlines(label && showsPartOfItsText(*label));
        QPainter forwarding(&device);
        widget.render(&forwarding, QPoint(), QRegion(), background);
    }
    for (QObject* object : widget.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || child->isHidden())
            continue;
        painter.save();
        painter.translate(child->pos());
        drawWidget(painter, *child, {});
        painter.restore();
    }
    painter.restore();
}

}  // namespace

void drawPrintPage(QPainter& painter, QWidget& printLayout)
{
    // The layout's lines may run past its client area, as the frame's right edge does; on screen
    // the window's edge cuts them, and so does the clip of the layout's own box on paper.
    drawWidget(painter, printLayout, QWidget::DrawWindowBackground);
}

}  // namespace crepomante
