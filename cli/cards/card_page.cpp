#include "card_page.h"

namespace crepomante::cli {
namespace {

// Half an inch between the columns. Between the rows there is only the code strip: two cards and
// their strips leave A4 landscape little more than half an inch for its two margins.
constexpr int kColumnGap = 720;
constexpr int kCodeGap = 25;      // from the card's edge to the top of its code
constexpr int kCodeHeight = 185;  // a line of the code's small type
constexpr int kStrip = kCodeGap + kCodeHeight;

}  // namespace

CardPage::CardPage(QSize paper, QSize card)
    : card_(card)
{
    const QSize block(2 * card.width() + kColumnGap, 2 * (card.height() + kStrip));
    origin_ = QPoint((paper.width() - block.width()) / 2, (paper.height() - block.height()) / 2);
}

QRect CardPage::card(int place) const
{
    const int column = place % 2;
    const int row = place / 2;
    return {origin_.x() + column * (card_.width() + kColumnGap),
            origin_.y() + row * (card_.height() + kStrip), card_.width(), card_.height()};
}

QRect CardPage::code(int place) const
{
    const QRect under = card(place);
    return {under.left(), under.bottom() + 1 + kCodeGap, under.width(), kCodeHeight};
}

}  // namespace crepomante::cli
