/*
 * Assembles the wheel in layers and gives a game the means to turn it, run the reel in its hub and
 * light the winning segment. Only the face turns with set_angle(); the glow and the pointer stay
 * put, so the winning number must be brought to the pointer before the glow is played. The reel
 * and the glow are clips that start again from frame 1 each time.
 */
#include "games/wheel_card_race/spin_table/wheel_view.h"

#include "games/wheel_card_race/spin_table/layout.h"
#include "games/wheel_card_race/spin_table/looks.h"
#include "games/wheel_card_race/spin_table/ten_numbers.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace quelmarin::games::wheel_card_race {
namespace {

using namespace layout;

// Shared by the reel and the result disc, so a result fills the space where the reel ran.
constexpr double hub_inside = hub_radius * 0.87;

/// The multipliers that may come up.
stage::Art reel_art(const QColor& colour)
{
    std::vector<ui::Segment> segments;
    // The darkening falls from 0.48 for 1× to 0 for 5×. A higher highest_bonus would make it
    // negative, so the step of 0.12 depends on that constant.
    for (int bonus = 1; bonus <= ten_numbers::highest_bonus; ++bonus)
        segments.push_back({QStringLiteral("%1×").arg(bonus), ui::darkened(colour, 0.6 - 0.12 * bonus)});
    return ui::wheel_face_art({.segments = ui::evenly_spaced(segments),
                               .radius = hub_inside,
                               .text_size = 27,
                               .text_radius = hub_inside * 0.62});
}

/// Turns against the wheel, and keeps the bulbs of the rim chasing.
class InnerWheel final : public stage::Clip {
public:
    explicit InnerWheel(const QColor& colour) : Clip(turn_frames)
    {
        stage::Node& reel = decorate(reel_art(colour));
        decorate(star_art(19));
        auto& lights = add<ui::WheelLights>({}, {}, wheel_radius, rim_width);
        set_pose([&reel, &lights](int frame) {
            // 7.5 degrees a frame, backwards. Frame 1 stands at 0 and frame 48 at -352.5, so the
            // step back to frame 1 continues the turn without a jump.
            reel.set_rotation(-360.0 * (frame - 1) / turn_frames);
            // Runs through the frames of the lights without the first and the last: with 10 frames
            // it shows 2 to 9. The lights need more than two frames, or the remainder has no valid
            // divisor.
            lights.goto_and_stop(2 + (frame - 1) % (lights.frame_count() - 2));
        });
    }

private:
    static constexpr int turn_frames = 48;
};

void hide_at_start(stage::Clip& clip)
{
    // Also stops the clip, so it does not run on while hidden.
    clip.goto_and_stop(1);
    clip.hide();
}

void play_from_start(stage::Clip& clip)
{
    clip.goto_and_play(1);
    clip.show();
}

} // namespace

WheelView::WheelView(const Design& design)
    : Node(design.rim), wheel_(add(design.wheel_name, {}, ui::wheel_face_art(ten_number_face(wheel_radius)))),
      glow_(add<ui::Glow>(design.glow_name, {},
                          ui::wheel_highlight_art(hub_radius, wheel_radius - 2, ten_numbers::count),
                          ui::Glow::FirstFrame::lit)),
      inner_wheel_(add<InnerWheel>(design.inner_wheel_name, {}, design.hub_colour))
{
    // The layers from here up are gloss, glow, hub, reel and pointer. The glow and the reel
    // already exist from the initializers, so each is raised when its turn comes; otherwise the
    // gloss or the hub would cover it.
    decorate(ui::wheel_gloss_art(wheel_radius));
    glow_.bring_to_front();
    decorate(ui::wheel_hub_art(hub_radius, design.hub_colour)).decorate(design.hub_emblem);
    inner_wheel_.bring_to_front();
    // Straight above the centre, 24 inside the wheel's edge.
    decorate(ui::wheel_pointer_art(68), {0, 24 - wheel_radius});
    hide_inner_wheel();
    hide_glow();
}

void WheelView::play_inner_wheel()
{
    play_from_start(inner_wheel_);
}

void WheelView::hide_inner_wheel()
{
    hide_at_start(inner_wheel_);
}

void WheelView::play_glow()
{
    play_from_start(glow_);
}

void WheelView::hide_glow()
{
    hide_at_start(glow_);
}

stage::Art result_disc_art()
{
    return {ui::disc(hub_inside + 1),
            [](QPainter& painter) {
                ui::fill_disc(painter, hub_inside,
                              ui::radial_brush({0, -20}, hub_inside * 1.2,
                                               {{0, QColor(0x2c3547)}, {1, ui::palette::well}}));
                ui::draw_ring(painter, hub_inside - 7, ui::faded(ui::palette::gold, 0.5), 1.2);
            },
            ui::art_key("ten-number result")};
}

} // namespace quelmarin::games::wheel_card_race
