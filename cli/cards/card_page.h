#pragma once

#include <QRect>
#include <QSize>

namespace crepomante::cli {

// Where a page's cards go: two columns by two rows, row by row, the whole block centred on the
// paper. Each card keeps its true size. Everything is in layout units (1/1440 inch) from the
// paper's top-left corner.
class CardPage {
public:
    static constexpr int kCards = 4;

    // A cut line this wide lies just outside each card, so it hides nothing of the card.
    static constexpr int kCutLineWidth = 10;  // half a point

    CardPage(QSize paper, QSize card);

    // The card at a place, 0 to kCards - 1.
    QRect card(int place) const;

private:
    QSize card_;
    QPoint origin_;  // the top-left card's top-left corner
};

}  // namespace crepomante::cli
