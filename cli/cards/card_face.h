#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRect>

#include <string_view>

class QPaintDevice;
class QPainter;

namespace crepomante {
struct NpcPersona;
}

namespace crepomante::cli {

// What a card shows beyond the print layout as the program prints it: the NPC's name on the
// "Nome" line, and in the strip under the sheet's frame, inside the cut line, the hook above the
// captioned code, in type that reads at arm's length. Each text keeps to its own line, shortened
// with an ellipsis where it would not fit; an empty text leaves its line blank, so an NPC without
// a name has the "Nome" line free for writing by hand. Each text is drawn isolated, in its own
// direction, so that a name or a hook written right to left, or one holding a direction control,
// turns nothing around but itself and stays in its place.
class CardFace {
public:
    // Texts are measured for the device they are drawn on, whose dots are layout units.
    explicit CardFace(QPaintDevice& device);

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
    static void drawLine(QPainter& painter, const Type& type, const QRect& box,
                         const QString& caption, const QString& text);
    const Type& nameType(const QString& name) const;
    QRect stripLine(int line) const;

    Type name_;
    Type smallerName_;
    Type small_;
};

}  // namespace crepomante::cli
