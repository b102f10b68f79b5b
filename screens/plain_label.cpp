#include "plain_label.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace crepomante {
namespace {

// A long text is laid out a piece at a time, each piece at least this long and long enough for
// all the box can show. A line that runs to the end of its piece may go on in the text, so it is
// laid out again from its start in the next piece; a line that already overflows the box is a
// single word wider than the box, whose rest lies beyond the right edge.
constexpr qsizetype kPiece = 2048;
// A line that fills a whole piece without overflowing (zero-width characters, a very wide box)
// gets a larger piece, up to this one; past it, it is drawn as far as this piece goes.
constexpr qsizetype kLargestPiece = 64 * 1024;
// The rules for graphemes and line breaks decide a boundary from a few characters around it.
constexpr qsizetype kContext = 64;
constexpr qsizetype kWindow = 4096;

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

// The first boundary of the given kind at or after `from`, looked for in windows of the text, so
// that finding the end of a megabyte-long word does not analyse the megabyte at once.
qsizetype nextBoundary(QTextBoundaryFinder::BoundaryType type, const QString& text, qsizetype from)
{
    // A line never breaks between two ASCII letters or digits: a long run of them is passed over
    // without the analysis.
    const auto isAsciiAlphanumeric = [](char16_t c) {
        return (c >= u'0' && c <= u'9') || ((c | 0x20) >= u'a' && (c | 0x20) <= u'z');
    };
    if (type == QTextBoundaryFinder::Line) {
        const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
        while (from > 0 && from < text.size() && isAsciiAlphanumeric(chars[from - 1]) &&
               isAsciiAlphanumeric(chars[from]))
            ++from;
    }
    for (;;) {
        const qsizetype begin = std::max<qsizetype>(0, from - kContext);
        const qsizetype end = std::min(text.size(), from + kWindow);
        QTextBoundaryFinder finder(type, text.constData() + begin, end - begin);
        finder.setPosition(from - begin);
        const qsizetype found = finder.isAtBoundary() ? finder.position() : finder.toNextBoundary();
        if (end == text.size())
            return found < 0 ? text.size() : begin + found;
        if (found >= 0 && begin + found <= end - kContext)
            return begin + found;
        from = end - kContext;
    }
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
    // part of such a text; a pasted one is drawn here whole, as typed.
    if (!holdsLongText() && !text().contains(QChar(0x9C))) {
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
    const QString shown = text();
    const bool rightToLeft = shown.isRightToLeft();
    const QFontMetricsF metrics(painter.font());
    QTextOption option;
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTabStopDistance(qRound(metrics.horizontalAdvance(u'x') * 8));
    const qreal leading = metrics.leading();
    const qreal lineWidth = std::max(0, box.width());

    // A piece long enough for every line the box can show, so that they come out of one layout.
    const qsizetype columns = box.width() / std::max(1, painter.fontMetrics().averageCharWidth());
    const auto rows =
        static_cast<qsizetype>(box.height() / std::max<qreal>(1, metrics.lineSpacing())) + 1;
    const qsizetype firstPiece = std::max(kPiece, 4 * (columns + 1) * rows);

    struct Piece {
        std::unique_ptr<QTextLayout> layout;
        QVarLengthArray<int, 16> lines;
    };
    std::vector<Piece> pieces;
    qreal height = -leading;
    qreal widest = 0;
    qsizetype start = 0;
    qsizetype piece = firstPiece;
    while (start < shown.size() && height < box.height()) {
        const qsizetype end = nextBoundary(QTextBoundaryFinder::Grapheme, shown,
                                           std::min(shown.size(), start + piece));
        auto layout = std::make_unique<QTextLayout>(
            asDrawn(QStringView(shown).sliced(start, end - start), !rightToLeft), painter.font());
        layout->setTextOption(option);
        layout->setCacheEnabled(true);

        QVarLengthArray<int, 16> kept;
        qreal laidHeight = height;
        qreal laidWidest = widest;
        qsizetype next = end;
        bool needsLargerPiece = false;
        layout->beginLayout();
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            const bool reachesPieceEnd =
                end < shown.size() && line.textStart() + line.textLength() >= end - start;
            if (reachesPieceEnd && line.naturalTextWidth() <= lineWidth) {
                if (line.textStart() > 0) {
                    next = start + line.textStart();
                    break;
                }
                if (piece < kLargestPiece) {
                    needsLargerPiece = true;
                    break;
                }
            }
            laidHeight = std::ceil(laidHeight + leading);
            line.setPosition(QPointF(0, laidHeight));
            laidHeight += line.ascent() + line.descent();
            laidWidest = std::max(laidWidest, line.naturalTextWidth());
            kept.append(line.lineNumber());
            if (laidHeight >= box.height())
                break;
            if (reachesPieceEnd) {
                next = nextBoundary(QTextBoundaryFinder::Line, shown, end);
                break;
            }
        }
        layout->endLayout();

        if (needsLargerPiece) {
            piece *= 2;
            continue;
        }
        pieces.push_back({std::move(layout), kept});
        height = laidHeight;
        widest = laidWidest;
        start = next;
        piece = firstPiece;
    }

    if (widest > box.width() || height > box.height())
        painter.setClipRect(box, Qt::IntersectClip);
    for (const Piece& laid : pieces)
        for (const int lineNumber : laid.lines)
            laid.layout->lineAt(lineNumber).draw(&painter, box.topLeft());
}

}  // namespace crepomante
