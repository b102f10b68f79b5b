#include "print_page.h"

#include "forwarding_device.h"
#include "page_painter.h"
#include "plain_label.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace crepomante {
namespace {

// A label whose box shows only part of its text, a word wider than the box or more lines than it
// holds, clips the text to the box as it paints it, which is how the page drawing tells. Such a
// text printed as text would leave the hidden words in the page's text, where a search or a copy
// finds what nobody sees on paper; drawn as shapes, cut to the box, what shows of it is on paper
// and no more. A pasted megabyte, of which a label draws only the opening, never fits.
ForwardingDevice::Outlines outlinesFor(const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (!label)
        return ForwardingDevice::Outlines::Never;
    return label->text().size() > PlainLabel::kLongText ? ForwardingDevice::Outlines::Always
                                                        : ForwardingDevice::Outlines::WhenCut;
}

// The widget itself and then its children, bottom first, as Qt paints them on screen; each in
// its own box, which those around it cut. The offset is where the widget's pixels start on the
// page.
//
// Each widget paints on a device of its own that passes the shapes on to the page. Qt's own
// QWidget::render of the whole layout does not serve: into a printer it paints by way of a bitmap
// of the whole page, and it cuts its drawing by the painter's clip in device pixels, so that a
// clip on a scaled painter loses most of the page. Nor does a QPicture of the layout: what it
// records is QWidget::render's drawing, every text as text, so a label's hidden words are in the
// page's text and the frame's lines run past the layout's client area; and played into a device
// of more dots per inch than the screen, it scales itself up by their ratio on top of the
// painter's own scale, drawing the card fifteen times its size into a PDF of 1440.
void drawWidget(PagePainter& page, const ScreenMetrics& screen, QWidget& widget, QPoint offset,
                const PageArea& around, QWidget::RenderFlags background)
{
    const PageArea box = around.intersected(PageArea(QRectF(widget.rect().translated(offset))));
    if (box.isEmpty())
        return;
    {
        ForwardingDevice device(widget, screen, page, offset, box);
        device.setTextOutlines(outlinesFor(widget));
        QPainter forwarding(&device);
        widget.render(&forwarding, QPoint(), QRegion(), background);
    }
    for (QObject* object : widget.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || child->isHidden())
            continue;
        drawWidget(page, screen, *child, offset + child->pos(), box, {});
    }
}

}  // namespace

void drawPrintPage(QPainter& painter, QWidget& printLayout)
{
    PagePainter page(painter);
    const ScreenMetrics screen(printLayout);
    // The layout's lines may run past its client area, as the frame's right edge does; on screen
    // the window's edge cuts them, and so does the layout's own box on paper.
    drawWidget(page, screen, printLayout, QPoint(), page.visible(QRectF(printLayout.rect())),
               QWidget::DrawWindowBackground);
}

}  // namespace crepomante
