/*
 * Turns a face of segments under a pointer fixed at the top. The base class drives it through the
 * overrides: begin_spin starts the clips, turn_to sets wheel, pointer and hub from one travel in
 * degrees, end_spin marks the outcome, and rest puts the arrow and the lights back to their first
 * frame. The frames of the wheel clip do not turn it; they only tell which position it stands on.
 */
#include "games/draw/view/prize_wheel.h"

#include "games/draw/view/figures.h"
#include "ui/effects.h"
#include "ui/number_wheel.h"
#include "ui/paint.h"

#include <cmath>

namespace quelmarin::games::draw {
namespace {

constexpr double face_radius = 218;
constexpr double rim_width = 24;
constexpr int bulb_count = 2 * position_count;
constexpr double hub_radius = 84;
constexpr double token_radius = 74;
constexpr double pointer_length = 52;
constexpr double pointer_tip = face_radius - 12;
constexpr int arrow_frames = 26;

QString label_of(int position)
{
    return "pos" + QString::number(position + 1);
}

stage::Art face_art(const Skin& skin)
{
    std::vector<ui::Segment> segments;
    for (int position = 0; position < position_count; ++position)
        segments.push_back({QString::number(position + 1), skin.figures[position].colour});
    stage::Art art = ui::wheel_face_art({.segments = ui::evenly_spaced(std::move(segments)),
                                         .radius = face_radius,
                                         .text_size = 25,
                                         .text_radius = 119});
    art.draw = [&skin, draw_segments = art.draw](QPainter& painter) {
        draw_segments(painter);
        for (int position = 0; position < position_count; ++position) {
            painter.save();
            // Each figure is drawn at the top and carried round by the rotation. Without the save
            // and restore the angles would add up.
            painter.rotate(position * degrees_per_position);
            draw_figure(painter, skin, position, ui::disc(35).translated(0, -173));
            painter.restore();
        }
    };
    return art;
}

/// A peg between two segments pushes the pointer aside, and it springs back behind the peg.
double flap(double travel)
{
    constexpr double contact = 9;
    constexpr double widest = 22;
    // Pegs lie halfway between segment centres. With 30 degrees to a segment, a travel of 15 is on
    // the peg and gives 22 degrees, 19.5 gives 11, and from 24 the pointer hangs straight until
    // the next peg comes within 9.
    const double from_peg = std::abs(std::fmod(travel, degrees_per_position) - degrees_per_position / 2);
    return widest * std::max(0.0, 1 - from_peg / contact);
}

} // namespace

PrizeWheel::PrizeWheel(const Skin& skin, std::optional<int> last_result)
    : Centrepiece(skin), wheel_(add_wheel()),
      lights_(add<ui::WheelLights>({}, {}, face_radius, rim_width, bulb_count))
{
    decorate(ui::wheel_gloss_art(face_radius));
    add_arrow();
    decorate(ui::wheel_hub_art(hub_radius));
    // turn_to writes to the hub token and the pointer, so both must exist before the wheel is
    // first placed.
    hub_token_ = &decorate({});
    assemble(wheel_, hub_radius - 12);

    if (last_result) {
        wheel_.goto_and_stop(label_of(*last_result));
        stand_on(*last_result);
    } else {
        stand_blank();
    }
}

void PrizeWheel::draw_emblem(QPainter& painter, const Skin& skin)
{
    const double scale = 96 / (face_radius + rim_width);
    painter.save();
    painter.scale(scale, scale);
    // The hub is wider than on the table, 130 against 84, and so covers the face's numbers, which
    // are centred at 119.
    for (const stage::Art& layer : {ui::wheel_rim_art(face_radius, rim_width, bulb_count), face_art(skin),
                                    ui::wheel_hub_art(130), token_art(skin, 0, 116)})
        layer.draw(painter);
    painter.restore();
}

void PrizeWheel::rest()
{
    arrow_->goto_and_stop(1);
    lights_.goto_and_stop(1);
}

void PrizeWheel::begin_spin()
{
    wheel_.play();
    lights_.goto_and_play(2);
}

void PrizeWheel::end_spin(std::optional<int> position)
{
    // With no position the wheel halts as it is and the hub goes blank. Otherwise the arrow starts
    // to pulse, and the lights are left to rest().
    if (!position) {
        wheel_.stop();
        lights_.goto_and_stop(1);
        hub_token_->set_art({});
        return;
    }
    wheel_.goto_and_stop(label_of(*position));
    arrow_->goto_and_play(2);
}

void PrizeWheel::turn_to(double travel)
{
    // The wheel turns against the travel: position 3 is painted 90 degrees round from the top, so
    // a travel of 90 turns the face by -90 and brings it under the pointer.
    wheel_.set_rotation(-travel);
    flapper_->set_rotation(flap(travel));
    hub_token_->set_art(token_art(skin(), position_at(travel), token_radius));
}

stage::Clip& PrizeWheel::add_wheel()
{
    decorate(ui::wheel_rim_art(face_radius, rim_width, bulb_count));
    auto& wheel = add<stage::Clip>(skin().named("wheel"), {}, position_count);
    wheel.set_art(face_art(skin()));
    for (int position = 0; position < position_count; ++position)
        wheel.set_label(label_of(position), position + 1);
    return wheel;
}

/// Playing, it lights up the segment that it points at.
void PrizeWheel::add_arrow()
{
    arrow_ = &add<stage::Clip>(skin().named("arrow"), {}, arrow_frames);
    stage::Node& light = arrow_->decorate(ui::wheel_highlight_art(hub_radius, face_radius, position_count));

    constexpr double pivot = pointer_length * 2 / 3;
    // The node stands at the pivot, beyond the tip by two thirds of the pointer's length, and the
    // art is shifted back by as much. A flap thus swings the pointer about the pivot and leaves
    // its place at rest unchanged.
    flapper_ = &arrow_->add({}, {0, -pointer_tip - pivot});
    flapper_->decorate(ui::wheel_pointer_art(pointer_length), {0, pivot});

    arrow_->set_pose([&light](int frame) {
        light.set_visible(frame > 1);
        light.set_opacity(ui::pulse(frame - 2, arrow_frames - 2));
    });
    // Looping to frame 2 skips frame 1, where the light is off, so the pulse has no dark gap.
    arrow_->set_script(arrow_frames, [this] { arrow_->goto_and_play(2); });
}

} // namespace quelmarin::games::draw
