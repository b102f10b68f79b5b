#include "plain_label.h"

#include "text/closed_directions.h"
#include "text/turning_controls.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace crepomante {
namespace {

// A long text is laid out only as far as its box can show it: this many characters at least, and
// more for a larger box.
constexpr qsizetype kOpening = 2048;
// The end of the opening moves on to the next grapheme boundary, looked for this far at most.
constexpr qsizetype kLookAhead = 64;

// What QPainter::drawText, with which QLabel draws a plain text, shows for these characters: a
// line feed breaks the line, a carriage return is a blank, and so is a tab that is not expanded.
QString asDrawn(QStringView piece, bool expandTabs)
{
    QString drawn = piece.toString();
    for (QChar& c : drawn) {
        if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'\r' || (c == u'\t' && !expandTabs))
            c = u' ';
    }
    return drawn;
}

// The first grapheme boundary at or after `wanted`, so that the opening never ends inside a
// character as drawn (a letter and its accents, an emoji sequence).
qsizetype openingEnd(const QString& text, qsizetype wanted)
{
    if (wanted >= text.size())
        return text.size();
    const qsizetype window = std::min(text.size(), wanted + kLookAhead);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData(), window);
    finder.setPosition(wanted);
    if (finder.isAtBoundary())
        return wanted;
    const qsizetype next = finder.toNextBoundary();
    return next < 0 ? window : next;
}

bool holdsDirectionControl(const QString& text)
{
    // Every direction control lies in the Basic Multilingual Plane: a UTF-16 unit is one.
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return text::isDirectionControl(c.unicode()); });
}

// The one rule of text/, on code points; a text is converted only when it holds a control to
// close, so that every other is drawn exactly as QLabel draws it.
QString withDirectionsClosed(const QString& text)
{
    if (!holdsDirectionControl(text))
        return text;
    return QString::fromStdU32String(text::withDirectionsClosed(text.toStdU32String()));
}

}  // namespace

PlainLabel::PlainLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // Absolute: a text that begins right to left (a Hebrew name, a right-to-left mark) stays at
    // the left of its box like every other, instead of QLabel's mirroring it to the right.
    setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    setWordWrap(true);
    setAutoFillBackground(true);
    setOpenExternalLinks(false);
}

QSize PlainLabel::sizeHint() const
{
    return holdsLongText() ? size() : QLabel::sizeHint();
}

QSize PlainLabel::minimumSizeHint() const
{
    return holdsLongText() ? size() : QLabel::minimumSizeHint();
}

int PlainLabel::heightForWidth(int width) const
{
    return holdsLongText() ? height() : QLabel::heightForWidth(width);
}

void PlainLabel::paintEvent(QPaintEvent* event)
{
    // QPainter::drawText takes U+009C for a separator of length variants and draws only the first
    // part of such a text; a pasted one is drawn here whole, as typed. A direction control left
    // open would turn the rest of the text around.
    if (!holdsLongText() && !text().contains(QChar(0x9C)) && !holdsDirectionControl(text())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    drawOpening(painter, textBox());
}

bool PlainLabel::holdsLongText() const
{
    return text().size() > kLongText;
}

// Where QLabel puts a plain text: the contents less the margin and, in a frame with no indent
// set, half an "x" in from the top-left corner.
QRect PlainLabel::textBox() const
{
    QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int inset = indent();
    if (inset < 0 && frameWidth())
        inset = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (inset > 0)
        box.adjust(inset, inset, 0, 0);
    return box;
}

// Lays the lines out as QPainter::drawText does — the label's font, word wrap, tabs expanded in
// a left-to-right text, the direction of the whole text, each line on a whole pixel below the
// last, clipped to the box only when the text overflows it — and stops when the box is full.
// What it draws of a text that fits its box is what QLabel draws, pixel for pixel.
void PlainLabel::drawOpening(QPainter& painter, const QRect& box) const
{
    const QString whole = text();
    const QFontMetricsF metrics(painter.font());
    const qsizetype columns = box.width() / std::max(1, painter.fontMetrics().averageCharWidth());
    const auto rows =
        static_cast<qsizetype>(box.height() / std::max<qreal>(1, metrics.lineSpacing())) + 1;
    const qsizetype end = openingEnd(whole, std::max(kOpening, 4 * (columns + 1) * rows));
    const bool cut = end < whole.size();

    const bool rightToLeft = whole.isRightToLeft();
    QTextOption option;
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTabStopDistance(qRound(metrics.horizontalAdvance(u'x') * 8));
    QTextLayout layout(withDirectionsClosed(asDrawn(QStringView(whole).first(end), !rightToLeft)),
                       painter.font());
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    const qreal leading = metrics.leading();
    const qreal lineWidth = std::max(0, box.width());
    QVarLengthArray<int, 16> shown;
    qreal height = -leading;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        // In the whole text the line that runs to the cut may break later; it is left out,
        // unless it is one word wider than the box, whose rest lies beyond the right edge.
        if (cut && line.textStart() + line.textLength() >= end &&
            line.naturalTextWidth() <= lineWidth)
            break;
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        widest = std::max(widest, line.naturalTextWidth());
        shown.append(line.lineNumber());
        if (height >= box.height())
            break;
    }
    layout.endLayout();

    if (widest > box.width() || height > box.height())
        painter.setClipRect(box, Qt::IntersectClip);
    for (const int lineNumber : shown)
        layout.lineAt(lineNumber).draw(&painter, box.topLeft());
}

}  // namespace crepomante
