#include "card_face.h"

#include "generator/npc_persona.h"
#include "screens/print_layout_screen.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

namespace crepomante::cli {
namespace {

constexpr double kSmallPointSize = 6.5;

// The strip's texts stand in from the card's edges as the layout's captions do from its frame.
constexpr int kStripInset = 120;

// The strip's lines, top to bottom: the two halves of the hook, then the code. Each keeps its
// place whether or not the others are there.
enum StripLine { kManner, kWant, kCode, kStripLines };

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString captioned(const char* caption, const std::string& text)
{
    return text.empty() ? QString() : QString::fromUtf8(caption) + fromUtf8(text);
}

QFont smallFont()
{
    QFont font = QApplication::font();
    font.setPointSizeF(kSmallPointSize);
    return font;
}

}  // namespace

CardFace::CardFace(QPaintDevice& device)
    : name_{QApplication::font(), QFontMetricsF(QApplication::font(), &device)}
    , small_{smallFont(), QFontMetricsF(smallFont(), &device)}
{}

void CardFace::draw(QPainter& painter, QPoint card, const NpcPersona& persona,
                    std::string_view code) const
{
    // The name stands where the layout's values do, at the start of its line.
    drawLine(painter, name_, PrintLayoutScreen::nameLine().translated(card),
             fromUtf8(persona.name));
    drawLine(painter, small_, stripLine(kManner).translated(card),
             captioned("Atteggiamento: ", persona.manner));
    drawLine(painter, small_, stripLine(kWant).translated(card),
             captioned("Desiderio: ", persona.want));
    drawLine(painter, small_, stripLine(kCode).translated(card), fromUtf8(code));
}

// One line of plain text, left to right from the box's left edge whatever the text's direction,
// as the layout's labels show theirs. Line ends and other breaks read as blanks. A text that
// still reaches beyond the box, such as marks stacked above a letter, is cut to it.
void CardFace::drawLine(QPainter& painter, const Type& type, const QRect& box, const QString& text)
{
    if (text.isEmpty())
        return;
    const QString shown =
        type.metrics.elidedText(text, Qt::ElideRight, box.width(), Qt::TextSingleLine);
    painter.save();
    painter.setFont(type.font);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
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
