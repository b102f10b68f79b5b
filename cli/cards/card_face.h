#pragma once

#include "text/language.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRect>
#include <QString>

#include <string_view>

class QPaintDevice;
class QPainter;

namespace crepomante {
struct NpcPersona;
}

namespace crepomante::cli {

// What a card shows beyond the print layout as the program prints it: the NPC's name on the
// "Nome" line, which the card runs on as far as the name may go, and in the strip under the
// sheet's frame, inside the cut line, the hook above the captioned code, in type that reads at
// arm's length; and the NPC's note, where it has one, above the frame, in the hook's type; the code
// in a monospaced face whose 0 and O, 1 and I, 5 and S differ at a glance. Each text keeps to its
// own line, shortened with an ellipsis where it would not fit; an empty text leaves its line blank,
// so an NPC without a name has the "Nome" line free for writing by hand. Each text is drawn
// isolated, in its own direction, so that a name or a hook written right to left, or one holding a
// direction control, turns nothing around but itself and stays in its place.
class CardFace {
public:
    // Texts are measured for the device they are drawn on, whose dots are layout units; the
    // strip's captions are in the language.
    CardFace(QPaintDevice& device, text::Language language);
    CardFace(const CardFace&) = delete;
    CardFace& operator=(const CardFace&) = delete;

    // Draws the texts on the card whose top-left corner is at card, in device units.
    void draw(QPainter& painter, QPoint card, const NpcPersona& persona,
              std::string_view code) const;

    // Where the name goes: from the start of the "Nome" line as far as the caption
    // "Generazione", and from the top of the line's caption down to the line. In layout units
    // from the card's top-left corner.
    static QRect nameBox();

private:
    struct Type {
        QFont font;
        QFontMetricsF metrics;
    };
    // Where one line of text goes: what it is cut to, and its baseline.
    struct Place {
        QRectF box;
        double baseline = 0;
        Place translated(QPoint by) const;
    };
    // The strip's lines, top to bottom: the two halves of the hook, then the code. Each keeps its
    // place whether or not the others are there.
    enum StripLine { kManner, kWant, kCode, kStripLines };

    // Whose a text is: a persona's, from anyone and in any direction, or the program's own.
    enum class Source { Persona, Program };

    static void drawLine(QPainter& painter, const Place& place, const Type& captionType,
                         const QString& caption, const Type& textType, const QString& text,
                         Source source = Source::Persona);
    static void drawNameLineRunOn(QPainter& painter, QPoint card);
    const Type& nameType(const QString& name) const;
    const Type& textTypeOf(StripLine line) const;
    void placeStripLines();
    void placeNoteLine();

    QString mannerCaption_;
    QString wantCaption_;
    QString codeCaption_;
    QString noteCaption_;
    Type name_;
    Type smallerName_;
    Type hook_;
    Type code_;
    Place strip_[kStripLines];
    Place note_;
};

}  // namespace crepomante::cli
