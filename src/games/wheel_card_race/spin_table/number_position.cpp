/*
 * Makes one number's place on the board: a painted tile, a halo for the winner and a stack of
 * chips at the origin. The tile never changes once painted; a stake goes to the stack and its
 * text, and a win only shows or hides the halo. The node is scaled up by `unit` and the face back
 * down, so chips are measured in chip thicknesses and the tile in stage points.
 */
#include "games/wheel_card_race/spin_table/number_position.h"

#include "games/wheel_card_race/spin_table/looks.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace quelmarin::games::wheel_card_race {
namespace {

/// Stage points to a unit of the position, and so the thickness of a chip. The tallest stack, of
/// twenty, ends below the number.
constexpr double unit = 2;
// In stage points. The stack sits in the enlarged node, so it is given 28 / 2 = 14.
constexpr double chip_radius = 28;
constexpr double corner = 12;
constexpr QRectF stake_box{-50, 32, 100, 26};

stage::Art position_art(int number)
{
    constexpr QRectF box = NumberPosition::box;
    return {ui::grown(box, ui::shadow_reach(5)), [=](QPainter& painter) {
                const QColor colour = number_colour(number);
                const QRectF head(box.left() + 6, box.top() + 6, box.width() - 12, 62);
                ui::draw_shadow(painter, box, corner, 5);
                ui::fill_box(painter, box, corner,
                             ui::vertical_brush(ui::darkened(colour, 0.58), ui::darkened(colour, 0.84)));
                ui::draw_tile(painter, head, colour, 8);
                stage::draw_text(painter, head.translated(0, 2), QString::number(number),
                                 ui::value_style(46, ui::faded(Qt::black, 0.35)));
                stage::draw_text(painter, head, QString::number(number), ui::value_style(46));

                ui::fill_disc(painter, chip_radius, ui::faded(Qt::black, 0.22));
                ui::draw_ring(painter, chip_radius, ui::faded(ui::palette::gold, 0.4), 1.2);
                // Fades the star alone. Without the return to 1 the gold frame would be faint as
                // well.
                painter.setOpacity(0.2);
                draw_art(painter, star_art(13));
                painter.setOpacity(1);
                ui::draw_gold_frame(painter, box, corner, 1.5);
            }};
}

} // namespace

// The halo and the stake text are both hung on face_, so face_ must stay declared before halo_ and
// stack_.
NumberPosition::NumberPosition(int number, double chip_scale)
    : face_(add({}, {}, position_art(number))), halo_(face_.decorate(ui::glow_art(box, corner))),
      stack_(*this, ui::add_text(face_, "bet_txt", stake_box, ui::value_style(21, ui::palette::pale_gold)),
             ChipStack::Design::spin_wheel(chip_scale, chip_radius / unit))
{
    set_scale(unit);
    // 2 times 1/2 leaves the face at full size, 116 by 186 stage points.
    face_.set_scale(1 / unit);
    face_.set_hit_area(box);
    halo_.hide();
}

} // namespace quelmarin::games::wheel_card_race
