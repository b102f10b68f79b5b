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
// "Nome" line, and in the strip under the sheet's frame, inside the cut line, the hook in small
// type above the code. Each text keeps to its own line, shortened with an ellipsis where it would
// not fit; an empty text leaves its line blank, so an NPC without a name has the "Nome" line free
// for writing by hand.
class CardFace {
public:
    // Texts are measured for the device they are drawn on, whose dots are layout units.
    explicit CardFace(QPaintDevice& device);

    // Draws the texts on the card whose top-left corner is at card, in device units.
    void draw(QPainter& painter, QPoint card, const NpcPersona& persona,
              std::string_view code) const;

private:
    struct Type {
        QFont font;
        QFontMetricsF metrics;
    };
    static void drawLine(QPainter& painter, const Type& type, const QRect& box,
                         const QString& text);
    QRect stripLine(int line) const;

    Type name_;
    Type small_;
};

}  // namespace crepomante::cli
