#pragma once

#include "page_painter.h"

#include <QPaintDevice>

#include <array>
#include <memory>
#include <optional>

class QWidget;

namespace crepomante {

class ForwardingEngine;

// The metrics of the screen a layout is on, which every widget in it shares, each read from the
// layout at most once: a widget finds its screen afresh at each reading, and a page's fonts read
// the dots per inch some hundred times.
class ScreenMetrics {
public:
    explicit ScreenMetrics(const QWidget& layout);
    int value(QPaintDevice::PaintDeviceMetric metric) const;

private:
    const QWidget& layout_;
    mutable std::array<std::optional<int>, QPaintDevice::PdmDevicePixelRatioScaled + 1> values_;
};

// One widget's surface, the size of the widget, in its own pixels, that passes each shape painted
// on it to the page's painter: where the widget stands on the page (`offset`, its top-left
// corner), cut to `box`, the part of the page the widget shows on, and to the clips the widget's
// own painting sets. The shapes stay shapes and the texts text, unless told otherwise.
class ForwardingDevice : public QPaintDevice {
public:
    ForwardingDevice(const QWidget& widget, const ScreenMetrics& screen, PagePainter& page,
                     QPoint offset, const PageArea& box);
    ~ForwardingDevice() override;
    ForwardingDevice(const ForwardingDevice&) = delete;
    ForwardingDevice& operator=(const ForwardingDevice&) = delete;

    QPaintEngine* paintEngine() const override;

    // When texts are drawn as the outlines of their glyphs, which hold no text for a reader to
    // find: never, always, or while the widget's own painting cuts them to a clip of its own, as
    // a label does with a text that does not fit its text box.
    enum class Outlines { Never, Always, WhenCut };
    void setTextOutlines(Outlines when);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    const QWidget& widget_;
    const ScreenMetrics& screen_;
    std::unique_ptr<ForwardingEngine> engine_;
};

}  // namespace crepomante
