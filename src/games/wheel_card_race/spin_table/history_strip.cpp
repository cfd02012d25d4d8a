/*
 * Shows past results as a row of coloured tiles. `HistoryStrip` lays out the boxes once, and
 * callers fill each through `box(index).display`, which picks the tile by frame and one of two
 * text fields by multiplier.
 */
#include "games/wheel_card_race/spin_table/history_strip.h"

#include "games/wheel_card_race/spin_table/layout.h"
#include "games/wheel_card_race/spin_table/looks.h"
#include "games/wheel_card_race/spin_table/ten_numbers.h"
#include "ui/paint.h"

namespace quelmarin::games::wheel_card_race {
namespace {

// Tiles are 58 square, as high as the row, and follow each other every 66.
constexpr double side = layout::history_row.height();
constexpr double pitch = side + 8;
constexpr QRectF tile = stage::centred(side, side);

stage::Art tile_art(int number, bool newest)
{
    return {ui::grown(tile, 3),
            [=](QPainter& painter) {
                ui::draw_tile(painter, tile, number_colour(number), 10);
                if (newest)
                    ui::draw_gold_frame(painter, ui::grown(tile, 2), 12, 3);
            },
            ui::art_key("ten-number tile", number, newest)};
}

} // namespace

// The second text field is 20 shorter at the foot, which lifts its number by 10 and clears room
// for the badge.
HistoryBox::HistoryBox(bool newest)
    : Clip(ten_numbers::count), number_txt_(ui::add_text(*this, "number_txt", tile, ui::value_style(29))),
      bonusnumber_txt_(
          ui::add_text(*this, "bonusnumber_txt", tile.adjusted(0, 0, 0, -20), ui::value_style(25))),
      bns_(add<stage::Clip>("bns", {0, 15}, ten_numbers::highest_bonus))
{
    // Frames start at 1 but numbers at 0, hence the step of one here and in `display`.
    set_pose([this, newest](int frame) { set_art(tile_art(frame - 1, newest)); });
    bns_.set_pose([this](int frame) { bns_.set_art(bonus_badge_art(frame, 19)); });
}

void HistoryBox::display(std::optional<int> number, int bonus)
{
    set_visible(number.has_value());
    if (!number)
        return;
    const QString text = QString::number(*number);
    goto_and_stop(*number + 1);
    // Just one of the two fields holds the number; the other is emptied, or an old result would
    // show through.
    number_txt_.set_text(bonus > 1 ? QString() : text);
    bonusnumber_txt_.set_text(bonus > 1 ? text : QString());
    bns_.goto_and_stop(bonus);
}

HistoryStrip::HistoryStrip(bool marks_last)
{
    constexpr QRectF row = layout::history_row;
    constexpr int last = ten_numbers::history_length - 1;
    decorate(ui::label_art({row.topLeft(), QSizeF(70, side)}, "LAST",
                           {14, stage::Face::bold, ui::palette::gold, Qt::AlignCenter, 2}));
    for (int index = 0; index <= last; ++index) {
        // Counts back from the right edge: box 9 of ten is centred at 1313 and box 0 at 719, clear
        // of the label. The inlay is not part of the box, so an empty place stays marked when its
        // box hides.
        const QPointF centre{row.right() - side / 2 - pitch * (last - index), row.center().y()};
        decorate(ui::inlay_art(ui::grown(tile, -1), 10), centre);
        boxes_.push_back(
            &add<HistoryBox>("history_box_" + QString::number(index), centre, marks_last && index == last));
    }
}

} // namespace quelmarin::games::wheel_card_race
