#include "plain_label.h"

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

bool isEmbedding(char16_t c)
{
    return c >= 0x202A && c <= 0x202E && c != 0x202C;
}

bool isIsolate(char16_t c)
{
    return c >= 0x2066 && c <= 0x2068;
}

constexpr char16_t kPopDirectionalFormatting = 0x202C;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

bool holdsDirectionControl(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    });
}

}  // namespace

QString withDirectionsClosed(const QString& text)
{
    if (!holdsDirectionControl(text))
        return text;
    // The openers not yet closed, innermost last, and every control that is left out. As the
    // bidirectional algorithm pairs them: a closing PDF pairs with the innermost opener if that is
    // an embedding or override; a PDI with the innermost isolate, closing any embedding opened
    // after it (left out here, since it closes nothing of its own).
    QVarLengthArray<qsizetype, 16> open;
    QVarLengthArray<qsizetype, 16> dropped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (isEmbedding(c) || isIsolate(c)) {
            open.append(i);
        } else if (c == kPopDirectionalFormatting) {
            if (!open.isEmpty() && isEmbedding(text[open.back()].unicode()))
                open.removeLast();
            else
                dropped.append(i);
        } else if (c == kPopDirectionalIsolate) {
            const auto isolate = std::find_if(open.rbegin(), open.rend(), [&](qsizetype at) {
                return isIsolate(text[at].unicode());
            });
            if (isolate == open.rend()) {
                dropped.append(i);
                continue;
            }
            const qsizetype kept = open.size() - (isolate - open.rbegin()) - 1;
            for (qsizetype unclosed = kept + 1; unclosed < open.size(); ++unclosed)
                dropped.append(open[unclosed]);
            open.resize(kept);
        }
    }
    dropped.append(open.constBegin(), open.size());
    std::sort(dropped.begin(), dropped.end());
    QString closed;
    closed.reserve(text.size() - dropped.size());
    qsizetype from = 0;
    for (const qsizetype at : dropped) {
        closed += QStringView(text).sliced(from, at - from);
        from = at + 1;
    }
    closed += QStringView(text).sliced(from);
    return closed;
}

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
