#include "card_face.h"

#include "generator/npc_persona.h"
#include "screens/print_layout_screen.h"
#include "text/closed_directions.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

namespace crepomante::cli {
namespace {

// The hook and the code are read across a table: no smaller than this.
constexpr double kStripPointSize = 7.5;
// A name too wide for its line at the layout's own size is drawn this much smaller before it
// is shortened, so that the line holds forty characters of a name.
constexpr double kSmallerNamePointSize = 6.5;

// The strip's texts stand in from the card's edges as the layout's captions do from its frame.
constexpr int kStripInset = 120;
// The caption "Generazione", to whose left the name may run, and the gap it keeps from it: the
// one between the captions "Nome" and "Clan" and the values after them.
constexpr int kGenerationCaptionLeft = 3720;
constexpr int kGapBeforeCaption = 120;

// The strip's lines, top to bottom: the two halves of the hook, then the code. Each keeps its
// place whether or not the others are there.
enum StripLine { kManner, kWant, kCode, kStripLines };

// Each text on its own: an isolate of its own direction (FSI ... PDI), so that a text that begins
// right to left is laid out as one, and neither it nor a control it leaves open reorders what
// comes after it on its line, the ellipsis included.
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// QPainter takes a line feed for a blank on a single line, but still breaks the line at the
// line and paragraph separators, and so at a line feed once it is one of them: on a card every
// such break is a blank.
QString onOneLine(QString text)
{
    for (QChar& c : text) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text;
}

QFont sizedFont(double pointSize)
{
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace

CardFace::CardFace(QPaintDevice& device)
    : name_{QApplication::font(), QFontMetricsF(QApplication::font(), &device)}
    , smallerName_{sizedFont(kSmallerNamePointSize),
                   QFontMetricsF(sizedFont(kSmallerNamePointSize), &device)}
    , small_{sizedFont(kStripPointSize), QFontMetricsF(sizedFont(kStripPointSize), &device)}
{}

QRect CardFace::nameBox()
{
    const QRect line = PrintLayoutScreen::nameLine();
    return {line.left(), line.top(), kGenerationCaptionLeft - kGapBeforeCaption - line.left(),
            line.height()};
}

void CardFace::draw(QPainter& painter, QPoint card, const NpcPersona& persona,
                    std::string_view code) const
{
    // The name stands where the layout's values do, at the start of its line.
    const QString name = fromUtf8(persona.name);
    drawLine(painter, nameType(name), nameBox().translated(card), QString(), name);
    drawLine(painter, small_, stripLine(kManner).translated(card),
             QStringLiteral("Atteggiamento: "), fromUtf8(persona.manner));
    drawLine(painter, small_, stripLine(kWant).translated(card), QStringLiteral("Desiderio: "),
             fromUtf8(persona.want));
    drawLine(painter, small_, stripLine(kCode).translated(card), QStringLiteral("Codice: "),
             fromUtf8(code));
}

// The layout's own size for a name that fits its line at it, a smaller one otherwise.
const CardFace::Type& CardFace::nameType(const QString& name) const
{
    return name_.metrics.horizontalAdvance(name) <= nameBox().width() ? name_ : smallerName_;
}

// One line of plain text, left to right from the box's left edge whatever the text's direction,
// as the layout's labels show theirs: the caption, then the text. Line ends and other breaks
// read as blanks. A text that still reaches beyond the box, such as marks stacked above a letter,
// is cut to it.
void CardFace::drawLine(QPainter& painter, const Type& type, const QRect& box,
                        const QString& caption, const QString& text)
{
    if (text.isEmpty())
        return;
    // Shortened before the isolate is closed, so that the ellipsis stays inside it, after the
    // text's end in its own direction.
    const QString line =
        caption + kFirstStrongIsolate +
        QString::fromStdU32String(text::withDirectionsClosed(onOneLine(text).toStdU32String()));
    const QString shown =
        type.metrics.elidedText(line, Qt::ElideRight, box.width(), Qt::TextSingleLine) +
        kPopDirectionalIsolate;
    painter.save();
    painter.setFont(type.font);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine,
                     shown);
    painter.restore();
}

// The strip's lines, as a block in the middle of its height.
QRect CardFace::stripLine(int line) const
{
    const QRect strip = PrintLayoutScreen::bottomStrip();
    const int spacing = qCeil(small_.metrics.lineSpacing());
    const int top = strip.top() + (strip.height() - kStripLines * spacing) / 2;
    return {strip.left() + kStripInset, top + line * spacing, strip.width() - 2 * kStripInset,
            qCeil(small_.metrics.height())};
}

}  // namespace crepomante::cli
