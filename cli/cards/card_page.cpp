#include "card_page.h"

namespace crepomante::cli {
namespace {

// Half an inch between the columns, a quarter between the rows, room enough for scissors to pass
// between two cut lines: two cards leave A4 landscape little more than half an inch beside that
// for its two margins.
constexpr int kColumnGap = 720;
constexpr int kRowGap = 360;

}  // namespace

CardPage::CardPage(QSize paper, QSize card)
    : card_(card)
{
    const QSize block(2 * card.width() + kColumnGap, 2 * card.height() + kRowGap);
    origin_ = QPoint((paper.width() - block.width()) / 2, (paper.height() - block.height()) / 2);
}

QRect CardPage::card(int place) const
{
    const int column = place % 2;
    const int row = place / 2;
    return {origin_.x() + column * (card_.width() + kColumnGap),
            origin_.y() + row * (card_.height() + kRowGap), card_.width(), card_.height()};
}

}  // namespace crepomante::cli
