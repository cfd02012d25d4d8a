/*
 * Runs the part of a spin that doesn't depend on how the centrepiece looks: the motion, the plate
 * with the result's name and the hook on the wheel's frames. A derived class calls assemble()
 * first, since it creates the plate that the other methods use. Then spin() starts a draw,
 * aim_at() sets the goal before or during it, and land_on() ends it through stand_on() or
 * stand_blank().
 */
#include "games/draw/view/centrepiece.h"

#include "games/draw/view/figures.h"
#include "ui/paint.h"

namespace quelmarin::games::draw {
namespace {

constexpr QRectF plate_box = stage::centred(126, 30);

stage::Art plate_art(const Skin& skin)
{
    return {ui::grown(plate_box, ui::shadow_reach(3)), [&skin](QPainter& painter) {
                const double radius = plate_box.height() / 2;
                ui::draw_shadow(painter, plate_box, radius, 3);
                ui::fill_box(painter, plate_box, radius, ui::palette::night);
                ui::outline_box(painter, plate_box, radius, metal_brush(skin), 2);
            }};
}

} // namespace

void Centrepiece::spin()
{
    plate_->hide();
    begin_spin();
}

void Centrepiece::aim_at(std::optional<int> position)
{
    if (position)
        motion_.aim_at(*position);
    else
        motion_.aim_between();
}

void Centrepiece::land_on(std::optional<int> position)
{
    end_spin(position);
    if (position)
        stand_on(*position);
    else
        stand_blank();
}

void Centrepiece::assemble(stage::Clip& wheel, double plate_y)
{
    plate_ = &decorate(plate_art(skin_), {0, plate_y});
    result_name_ = &ui::add_text(*plate_, "result_name_txt", plate_box.adjusted(12, 0, -12, 0),
                                 ui::value_style(16, ui::palette::pale_gold));
    wheel.set_pose([this, &wheel](int) {
        // Only a playing wheel may advance the motion, as each step counts towards the fixed
        // length of a spin.
        if (!wheel.playing())
            return;
        motion_.step();
        turn_to(motion_.travel());
    });
}

void Centrepiece::stand_blank()
{
    // A spin that ran its course would stay at rest in the next draw.
    motion_.rest();
    plate_->hide();
}

void Centrepiece::stand_on(int position)
{
    // A new motion drops the old target and braking along with the steps. With twelve positions,
    // position 3 starts it at 90 degrees.
    motion_ = SpinMotion(position);
    turn_to(motion_.travel());
    result_name_->set_text(QString::number(position + 1) + "  " + figure_name(skin_, position));
    plate_->show();
}

} // namespace quelmarin::games::draw
