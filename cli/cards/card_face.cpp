#include "card_face.h"

#include "forms/english_words.h"
#include "forms/sheet_rows.h"
#include "generator/npc_persona.h"
#include "screens/layout_units.h"
#include "screens/print_layout_screen.h"
#include "text/closed_directions.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace crepomante::cli {
namespace {

// The hook is read across a table: no smaller than this.
constexpr double kHookPointSize = 7.5;
// The code is typed back from the card, so it is set larger, in a monospaced face named here
// (never one that a fallback picks) whose zero is dotted and whose 1 and I, 5 and S differ: a Q
// read as an O or a 0 is a code refused.
constexpr double kCodePointSize = 9;
constexpr auto kCodeFamily = "Liberation Mono";
// A name too wide for its line at the layout's own size is drawn this much smaller before it
// is shortened, so that the line holds forty characters of a name.
constexpr double kSmallerNamePointSize = 6.5;

// The strip's texts stand in from the card's edges as the layout's captions do from its frame.
constexpr int kStripInset = 120;
// The caption "Generazione", to whose left the name may run, and the gap it keeps from it: the
// one between the captions "Nome" and "Clan" and the values after them.
constexpr int kGenerationCaptionLeft = 3720;
constexpr int kGapBeforeCaption = 120;
// Each strip line is cut to a box this much of a line taller than its type's line, half above
// and half below: the tails of g, j, p, q and y, which some faces hang below their own descent,
// and a taller face that stands in for a letter the type lacks stay whole.
constexpr double kLineRoom = 1.0 / 8;

// Each text on its own: an embedding of its own direction (LRE or RLE ... PDF), so that a text
// that begins right to left is laid out as one, and neither it nor a control it leaves open
// reorders what comes after it on its line, the ellipsis included. After a caption and at the end
// of a line, an embedding lays a text out as an isolate of its first strong letter's direction
// (FSI ... PDI) would; but Liberation Sans has the embedding controls and not the isolates, and
// for a character its face lacks Qt embeds in the PDF whatever face fontconfig finds with it (Noto
// Sans Mono, say, where ghostscript is installed), so that the file would depend on the machine.
constexpr QChar kLeftToRightEmbedding(0x202A);
constexpr QChar kRightToLeftEmbedding(0x202B);
constexpr QChar kPopDirectionalFormatting(0x202C);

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

// A strip line's caption, as "Codice: " or "Code: ".
QString stripCaption(text::Language language, std::string_view italian)
{
    return fromUtf8(forms::wordIn(language, italian)) + QStringLiteral(": ");
}

QFont codeFont()
{
    QFont font(QString::fromLatin1(kCodeFamily));
    font.setPointSizeF(kCodePointSize);
    return font;
}

}  // namespace

CardFace::CardFace(QPaintDevice& device, text::Language language)
    : mannerCaption_(stripCaption(language, forms::kMannerCaption))
    , wantCaption_(stripCaption(language, forms::kWantCaption))
    , codeCaption_(stripCaption(language, forms::kCodeCaption))
    , noteCaption_(stripCaption(language, forms::kNoteCaption))
    , name_{QApplication::font(), QFontMetricsF(QApplication::font(), &device)}
    , smallerName_{sizedFont(kSmallerNamePointSize),
                   QFontMetricsF(sizedFont(kSmallerNamePointSize), &device)}
    , hook_{sizedFont(kHookPointSize), QFontMetricsF(sizedFont(kHookPointSize), &device)}
    , code_{codeFont(), QFontMetricsF(codeFont(), &device)}
{
    placeStripLines();
    placeNoteLine();
}

CardFace::Place CardFace::Place::translated(QPoint by) const
{
    return {box.translated(by), baseline + by.y()};
}

QRect CardFace::nameBox()
{
    const QRect line = PrintLayoutScreen::nameLine();
    return {line.left(), line.top(), kGenerationCaptionLeft - kGapBeforeCaption - line.left(),
            line.height()};
}

void CardFace::draw(QPainter& painter, QPoint card, const NpcPersona& persona,
                    std::string_view code) const
{
    drawNameLineRunOn(painter, card);
    // The name stands where the layout's values do, at the start of its line, at the top of its
    // box.
    const QString name = fromUtf8(persona.name);
    const Type& type = nameType(name);
    const QRectF box = nameBox().translated(card);
    drawLine(painter, {box, box.top() + type.metrics.ascent()}, type, QString(), type, name);
    drawLine(painter, strip_[kManner].translated(card), hook_, mannerCaption_, hook_,
             fromUtf8(persona.manner));
    drawLine(painter, strip_[kWant].translated(card), hook_, wantCaption_, hook_,
             fromUtf8(persona.want));
    drawLine(painter, strip_[kCode].translated(card), hook_, codeCaption_, code_, fromUtf8(code),
             Source::Program);
    drawLine(painter, note_.translated(card), hook_, noteCaption_, hook_, fromUtf8(persona.note));
}

// The layout's "Nome" line ends short of the caption "Generazione", to which a name may run: on
// a card it runs on under the whole of the name's box, drawn as the page drawing strokes the
// layout's lines (one of its pixels wide, half a pixel over, where the screen shows them, in its
// text colour), so that the two read as one line.
void CardFace::drawNameLineRunOn(QPainter& painter, QPoint card)
{
    const QRect line = PrintLayoutScreen::nameLine();
    const int y = line.top() + line.height();
    const QRect box = nameBox();
    const QPointF onPixels(0.5, 0.5);
    painter.save();
    painter.translate(card);
    painter.scale(kUnitsPerPixel, kUnitsPerPixel);
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    painter.drawLine(QPointF(unitPoint(line.left() + line.width(), y)) + onPixels,
                     QPointF(unitPoint(box.left() + box.width(), y)) + onPixels);
    painter.restore();
}

// The layout's own size for a name that fits its line at it, a smaller one otherwise.
const CardFace::Type& CardFace::nameType(const QString& name) const
{
    return name_.metrics.horizontalAdvance(name) <= nameBox().width() ? name_ : smallerName_;
}

const CardFace::Type& CardFace::textTypeOf(StripLine line) const
{
    return line == kCode ? code_ : hook_;
}

// One line of plain text, left to right from the box's left edge whatever the text's direction,
// as the layout's labels show theirs: the caption, then the text, on one baseline. Line ends and
// other breaks read as blanks. A text that still reaches beyond the box, such as marks stacked
// above a letter, is cut to it.
void CardFace::drawLine(QPainter& painter, const Place& place, const Type& captionType,
                        const QString& caption, const Type& textType, const QString& text,
                        Source source)
{
    if (text.isEmpty())
        return;
    const double captionWidth = captionType.metrics.horizontalAdvance(caption);
    const double width = place.box.width() - captionWidth;
    // Shortened before the embedding is closed, so that the ellipsis stays inside it, after the
    // text's end in its own direction. The direction is that of the first strong letter shown, as
    // an isolate's would be, so it is told once the text is shortened. The program's own texts,
    // left to right, go without one: Liberation Mono has no glyphs for the controls, and a
    // fallback face would be drawn into the file for them.
    QString shown;
    if (source == Source::Program) {
        shown = textType.metrics.elidedText(text, Qt::ElideRight, width, Qt::TextSingleLine);
    } else {
        shown = textType.metrics.elidedText(
            kLeftToRightEmbedding + QString::fromStdU32String(text::withDirectionsClosed(
                                        onOneLine(text).toStdU32String())),
            Qt::ElideRight, width, Qt::TextSingleLine);
        if (shown.startsWith(kLeftToRightEmbedding) && QStringView(shown).sliced(1).isRightToLeft())
            shown[0] = kRightToLeftEmbedding;
        shown += kPopDirectionalFormatting;
    }
    constexpr int kFlags =
        Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    painter.save();
    // Qt would cut a text to its box only where the text's line comes out taller than the box,
    // and then at the box, however close under the baseline that is; the line's own box, with
    // room above and below, cuts only what goes beyond it.
    painter.setClipRect(place.box, Qt::IntersectClip);
    painter.setPen(Qt::black);
    // Qt sets a line's first baseline below its box's top by the line's ascent, that of every
    // face it is drawn in: each part's box stands that far above the common baseline.
    if (!caption.isEmpty()) {
        painter.setFont(captionType.font);
        painter.drawText(QRectF(place.box.left(),
                                place.baseline + captionType.metrics.boundingRect(caption).top(),
                                captionWidth, place.box.height()),
                         kFlags, caption);
    }
    painter.setFont(textType.font);
    painter.drawText(QRectF(place.box.left() + captionWidth,
                            place.baseline + textType.metrics.boundingRect(shown).top(),
                            place.box.width() - captionWidth, place.box.height()),
                     kFlags, shown);
    painter.restore();
}

// The strip under the frame holds three lines and no more at the hook's size: the note goes above
// the frame, in the band the layout leaves empty there, its one line in the middle of it. So a
// card without a note is what it was before notes.
void CardFace::placeNoteLine()
{
    const QRect band = PrintLayoutScreen::topStrip();
    const double spacing = hook_.metrics.lineSpacing();
    const double top = band.top() + (band.height() - spacing) / 2;
    note_ = {QRectF(band.left() + kStripInset, top, band.width() - 2 * kStripInset, spacing),
             top + hook_.metrics.ascent()};
}

// The strip's lines as a block in the middle of its height, each with room about its type's
// line, all of a line's texts on one baseline.
void CardFace::placeStripLines()
{
    const QRect strip = PrintLayoutScreen::bottomStrip();
    double spacings[kStripLines] = {};
    double block = 0;
    for (int line = 0; line < kStripLines; ++line) {
        spacings[line] = std::max(hook_.metrics.lineSpacing(),
                                  textTypeOf(StripLine(line)).metrics.lineSpacing());
        block += spacings[line] * (1 + kLineRoom);
    }
    double top = strip.top() + (strip.height() - block) / 2;
    for (int line = 0; line < kStripLines; ++line) {
        const double ascent =
            std::max(hook_.metrics.ascent(), textTypeOf(StripLine(line)).metrics.ascent());
        const double room = spacings[line] * kLineRoom;
        strip_[line] = {QRectF(strip.left() + kStripInset, top, strip.width() - 2 * kStripInset,
                               spacings[line] + room),
                        top + room / 2 + ascent};
        top += spacings[line] + room;
    }
}

}  // namespace crepomante::cli
