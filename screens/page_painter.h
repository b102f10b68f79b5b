#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QTransform>

#include <optional>

class QPainter;
class QPaintEngineState;

namespace crepomante {

// A part of the page: most often a rectangle, now and then any shape.
class PageArea {
public:
    explicit PageArea(const QRectF& rect);
    explicit PageArea(const QPainterPath& path);

    PageArea intersected(const PageArea& other) const;
    bool isEmpty() const;
    // Whether the rectangle lies wholly inside, and whether any of it does.
    bool contains(const QRectF& rect) const;
    bool meets(const QRectF& rect) const;
    bool isRectangle() const { return !shape_; }
    const QRectF& bounds() const { return bounds_; }
    QPainterPath path() const;

    bool operator==(const PageArea& other) const;

private:
    QRectF bounds_;
    std::optional<QPainterPath> shape_;  // only when the area is no rectangle
};

// The painter of a page, and the clip and state it was last given, so that a shape drawn with
// what the one before it had writes no clip or state of its own. A shape that lies wholly
// inside the part of the page it may show on is drawn without a clip. A paged device such as a
// PDF writes every change of clip, transform, pen or brush out into the page, and the page
// drawing's shapes come widget by widget with much the same state.
//
// Coordinates are the page's: the painter's own when the page drawing began.
class PagePainter {
public:
    // Keeps the painter's state, to be given back at the end, and its clip as a bound on all
    // that is drawn.
    explicit PagePainter(QPainter& painter);
    ~PagePainter();
    PagePainter(const PagePainter&) = delete;
    PagePainter& operator=(const PagePainter&) = delete;

    // What a rectangle of the page the painter may show: it, less what the painter's own clip
    // hides.
    PageArea visible(const QRectF& box) const;

    // A shape's own part: the whole of it, only its inside, or only its outline.
    enum class Part { Whole, Fill, Stroke };

    // A shape to be drawn, in its own coordinates: `toPage` puts it on the page, `box` holds all
    // it covers but its pen, and its pen reaches out `reach` pen widths from its lines (a half
    // for a rectangle's outline, more where joins and caps meet at an angle).
    struct Shape {
        QTransform toPage;
        QRectF box;
        double reach = 0;
        Part part = Part::Whole;
    };

    // Whether any of the shape, drawn with the state's pen, would show in `visible`, the part of
    // the page it may show on.
    bool shows(const Shape& shape, const QPaintEngineState& state, const PageArea& visible) const;
    // Whether the painter's clip is the area, as last given for a shape.
    bool clipsTo(const PageArea& area) const { return clip_ == area; }

    // How a prepared shape is drawn: its own coordinates moved by shift, in the painter's
    // transform. A shape that is only moved onto the page is drawn in the page's transform, moved,
    // so that shapes in different places share one transform; any other keeps its coordinates.
    struct Placement {
        QPointF shift;
    };

    // Gives the painter what the shape needs of the state and the clip to show in `visible`, and
    // says where the shape is then drawn. Nothing when none of the shape would show, and there is
    // nothing to draw.
    std::optional<Placement> prepare(const Shape& shape, const QPaintEngineState& state,
                                     const PageArea& visible);
    QPainter& painter() { return painter_; }

private:
    QRectF coverOf(const Shape& shape, const QPaintEngineState& state) const;
    void useClip(const std::optional<PageArea>& clip);
    void useState(const QPaintEngineState& state, Part part, QPointF shift);

    QPainter& painter_;
    QTransform start_;
    double startOpacity_ = 1;
    std::optional<PageArea> startClip_;
    // The clip the painter was last given, in page coordinates; none while it has the one it
    // came with.
    std::optional<PageArea> clip_;
    // As last given: the painter gives its brush origin back rounded to whole units.
    std::optional<QPointF> brushOrigin_;
};

}  // namespace crepomante
