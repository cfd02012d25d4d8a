/*
 * Keeps the chips and result markers on a betting layout in step with the stakes and the result.
 * Chips are made and removed on demand, so a null slot in coins_array_ means that the position has
 * none.
 */
#include "games/coupon_roulette/view/board_view.h"

#include "ui/effects.h"
#include "ui/paint.h"

namespace quelmarin::games::roulette {

namespace {

/// A thick, shining frame: unlike the thin one of a spot that is only pointed at.
stage::Art marker_art(const QRectF& cell)
{
    constexpr double radius = 7;
    const QRectF box = ui::grown(cell, 3);
    const stage::Art halo = ui::glow_art(box, radius);
    return {halo.bounds, [=](QPainter& painter) {
                halo.draw(painter);
                ui::outline_box(painter, box, radius, ui::gold_ink(), 6);
            }};
}

} // namespace

BoardView::BoardView(const Board& board, LayoutMeasures measures, double chip_radius)
    : BettingLayout(board, measures), chip_radius_(chip_radius), coins_array_(board.size())
{
}

// The span may be shorter than the board, which leaves the rest unchanged, but not longer. A stake
// going from 0 to 5 to 0 creates a chip, then removes it.
void BoardView::show_stakes(std::span<const double> stakes)
{
    for (std::size_t position = 0; position < stakes.size(); ++position) {
        ui::StakeChip*& chip = coins_array_[position];
        if (stakes[position] > 0) {
            if (!chip) {
                chip = &spot(position).add<ui::StakeChip>("coinsss", {}, chip_radius_);
                chip->set_scale(chip_scale_.width(), chip_scale_.height());
            }
            chip->set_amount(stakes[position]);
        } else if (chip) {
            // Empties the slot as well, so that no pointer to the removed chip stays behind.
            spot(position).remove(*std::exchange(chip, nullptr));
        }
    }
}

void BoardView::scale_chips(QSizeF scale, stage::Tweens& tweens, stage::Duration length)
{
    // Stored first: a chip made during the animation starts at the final scale.
    chip_scale_ = scale;
    for (ui::StakeChip* chip : coins_array_)
        if (chip)
            tweens.start(*chip, length, {.scale_x = scale.width(), .scale_y = scale.height()});
}

stage::Node& BoardView::add_marker(const QString& name)
{
    stage::Node& marker = underlay().add(name);
    marker.hide();
    markers_.push_back(&marker);
    return marker;
}

void BoardView::show_marker(stage::Node& marker, int number)
{
    hide_markers();
    const stage::Clip& cell = straight(number);
    // Drawn anew for each result, because cells differ in size: a zero is not as wide as other
    // numbers.
    marker.set_art(marker_art(cell.hit_bounds()));
    marker.set_position(cell.position());
    marker.show();
}

void BoardView::hide_markers()
{
    for (stage::Node* marker : markers_)
        marker->hide();
}

} // namespace quelmarin::games::roulette
