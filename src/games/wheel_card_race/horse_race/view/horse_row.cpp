/*
 * Shows one horse in a list, as a coloured plate with its number, its name and a box behind. The
 * constructor lays everything out once from the row's size. After that two things vary
 * independently: the clip's frame picks the background, plain or staked, and set_horse alone
 * changes the plate, number and name.
 */
#include "games/wheel_card_race/horse_race/view/horse_row.h"

#include "games/wheel_card_race/horse_race/rules.h"
#include "games/wheel_card_race/horse_race/view/figures.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace quelmarin::games::wheel_card_race::horse_race {
namespace {

constexpr double margin = 4;

QRectF plate_box(QSizeF row)
{
    // A row of 176 by 33 gets a plate 30 wide and 25 high at (5, 4), and its name runs from x = 45
    // to 146. The 30 points left on the right hold the coin of a staked row.
    const double height = row.height() - 2 * margin;
    return {margin + 1, margin, height * 1.2, height};
}

QRectF name_box(QSizeF row)
{
    return {QPointF(plate_box(row).right() + 10, 0), QPointF(row.width() - 30, row.height())};
}

stage::Art row_art(QSizeF size, bool staked)
{
    // The box stops a point short at top and bottom, so rows stacked at their own height show a
    // gap of two points.
    const QRectF box = QRectF({}, size).adjusted(0, 1, 0, -1);
    return {box,
            [=](QPainter& painter) {
                ui::fill_box(painter, box, 7,
                             staked ? ui::faded(ui::palette::gold, 0.3) : ui::faded(Qt::white, 0.06));
                if (!staked)
                    return;
                ui::outline_box(painter, box, 7, ui::palette::gold, 1.5);
                painter.translate(box.right() - 16, box.center().y());
                ui::draw_coin(painter, 9);
            },
            ui::art_key("horse row", int{staked})};
}

stage::Art plate_art(const QRectF& box, const QColor& colour)
{
    return {box, [=](QPainter& painter) { ui::draw_tile(painter, box, colour, 5); },
            ui::art_key("horse plate", colour.rgb())};
}

} // namespace

HorseRow::HorseRow(QSizeF size)
    : Clip(2), plate_(decorate({}, plate_box(size).topLeft())),
      no_(ui::add_text(*this, "no", plate_box(size), ui::value_style(size.height() * 0.52))),
      nameId_(ui::add_text(*this, "nameId", name_box(size),
                           ui::value_style(size.height() * 0.48, ui::palette::ivory, ui::align_left)))
{
    set_pose([this, size](int frame) { set_art(row_art(size, frame == 2)); });
}

void HorseRow::set_horse(std::optional<int> horse)
{
    // std::exchange stores the new horse and returns the old one, so setting the horse that is
    // already shown makes no new art or text.
    if (std::exchange(horse_, horse) == horse)
        return;
    plate_.set_visible(horse.has_value());
    no_.set_text(horse ? QString::number(number_of(*horse)) : QString());
    nameId_.set_text(horse ? nameArray[*horse] : "");
    if (horse) {
        plate_.set_art(plate_art(no_.art().bounds, colour_of(*horse)));
        no_.set_colour(ui::ink_on(colour_of(*horse)));
    }
}

} // namespace quelmarin::games::wheel_card_race::horse_race
