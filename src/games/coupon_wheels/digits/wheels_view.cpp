/*
 * Draws three rings of digits around a hub and turns, rests and enlarges them. The outer ring
 * shows the hundreds, the middle one the tens and the inner one the units, read in the box at the
 * top. A spin calls start_turning(), then turn_to() on each frame and finally rest_on(), which
 * also writes the number on the plate that can cover the box. zoom_in() brings the wheels forward,
 * and they go back to their home layer only when zoom_out() has finished.
 */
#include "games/coupon_wheels/digits/wheels_view.h"

#include "games/coupon_wheels/digits/board_view.h"
#include "games/coupon_wheels/round_controls.h"
#include "net/numbers.h"
#include "stage/stage.h"
#include "ui/paint.h"

namespace quelmarin::games::coupon_wheels::digits {

namespace {

namespace palette = ui::palette;

constexpr double face_radius = 108;
constexpr double ring_width = 25;
// What the three rings leave free: 108 - 3 * 25 = 33.
constexpr double hub_radius = face_radius - 3 * ring_width;
constexpr double rim_width = 12;
constexpr double digit_size = 18;
constexpr QPointF pointer_tip{0, 2 - face_radius};
/// Around the three digits that count.
constexpr QRectF reading_box{-12, -face_radius, 24, 3 * ring_width};

constexpr int centre_frames = 46;
constexpr double rest_scale = 1.3;
constexpr double zoomed_scale = 3;
constexpr stage::Duration zoom_length = 1s;
constexpr stage::Duration zoom_out_pause = 2s;

stage::Art ring_art(int wheel)
{
    // The outer ring takes the colour of the triples and the inner one that of the singles, since
    // the units alone decide a single.
    const QColor colour = colour_of(boards[boards.size() - 1 - wheel]);
    std::vector<ui::Segment> segments;
    for (int digit = 0; digit < side; ++digit)
        segments.push_back({QString::number(digit), digit % 2 == 0 ? colour : ui::darkened(colour, 0.42)});
    // The outer radii are 108, 83 and 58, so each ring begins where the one before it ends.
    const double radius = face_radius - wheel * ring_width;
    return ui::wheel_face_art({.segments = ui::evenly_spaced(segments),
                               .radius = radius,
                               .inner_radius = radius - ring_width,
                               .text_size = digit_size});
}

/// What stands still over the rings. No gloss: zoomed, that would be one more large picture a frame.
void draw_cover(QPainter& painter)
{
    ui::outline_box(painter, ui::grown(reading_box, 1), 5, palette::pale_gold, 1.6);
    ui::wheel_hub_art(hub_radius).draw(painter);
}

stage::Art star_art()
{
    return {ui::disc(23), [](QPainter& painter) {
                draw_star(painter, 8, 22, 9, ui::gold_ink());
                ui::fill_disc(painter, 4.5, palette::red);
            }};
}

stage::Art pointer_art()
{
    return ui::wheel_pointer_art(20);
}

stage::Art backdrop_art()
{
    constexpr double radius = face_radius + 28;
    return {ui::disc(radius), [](QPainter& painter) {
                const QGradientStops shade{{0.88, ui::faded(palette::night, 0.9)},
                                           {1, ui::faded(palette::night, 0)}};
                // The stroke is 28 wide around radius 122 and so covers only 108 to 136, outside
                // the face. The shade starts to fade at 0.88 * 136, about 120, and is gone at the
                // edge.
                ui::draw_ring(painter, (radius + face_radius) / 2, ui::radial_brush({}, radius, shade),
                              radius - face_radius);
            }};
}

stage::Art plate_art()
{
    // The bounds join the box and the hub because the plate paints both. Its filled box hides the
    // digits of the rings, which is why add_plate() puts text fields there.
    return {ui::grown(reading_box | ui::disc(hub_radius), 2), [](QPainter& painter) {
                ui::fill_box(painter, ui::grown(reading_box, 1), 5,
                             ui::vertical_brush(palette::pale_gold, palette::gold));
                ui::wheel_hub_art(hub_radius).draw(painter);
            }};
}

} // namespace

void draw_wheels_emblem(QPainter& painter)
{
    painter.scale(0.75, 0.75);
    ui::wheel_rim_art(face_radius, rim_width).draw(painter);
    const Angles angles = rest_angles(729);
    for (int wheel = 0; wheel < std::ssize(angles); ++wheel) {
        // Saved and restored for each ring, or the rotations would add up from one to the next.
        painter.save();
        painter.rotate(angles[wheel]);
        ring_art(wheel).draw(painter);
        painter.restore();
    }
    draw_cover(painter);
    star_art().draw(painter);
    painter.translate(pointer_tip);
    pointer_art().draw(painter);
}

WheelsView::WheelsView(stage::Node& home_layer, stage::Node& front_layer)
    : home_layer_(home_layer), front_layer_(front_layer), wheel_bg_(&add("wheel_bg", {}, backdrop_art()))
{
    set_scale(rest_scale);
    wheel_bg_->hide();
    const ui::WheelRim rim = ui::wheel_rim_parts(face_radius, rim_width);
    // The parts are added from back to front: rim, lights, rings, cover, star, plate and, last,
    // the pointer.
    decorate(rim.well);
    decorate(rim.band);
    lights_ = &add<ui::WheelLights>({}, {}, face_radius, rim_width);
    for (int wheel = 0; wheel < std::ssize(wheels_); ++wheel)
        wheels_[wheel] = &add(QStringLiteral("tripple_wheel%1").arg(wheel + 1), {}, ring_art(wheel));
    decorate({ui::grown(reading_box | ui::disc(hub_radius), 8), draw_cover});

    triple_center_ = &add<stage::Clip>("triple_center", {}, centre_frames);
    stage::Node& star = triple_center_->decorate(star_art());
    // One turn backwards over the 46 frames. The last frame is a full -360 degrees, so the star
    // stands upright when rest_on() stops there.
    triple_center_->set_pose([&star](int frame) { star.set_rotation(-360.0 * frame / centre_frames); });
    add_plate();
    decorate(pointer_art(), pointer_tip);
}

void WheelsView::add_plate()
{
    wheel_arrow_ = &add("wheel_arrow", {}, plate_art());
    for (int wheel = 0; wheel < std::ssize(digit_txt_); ++wheel) {
        // Each box lies over its own ring: the tops are at -108, -83 and -58.
        const QRectF box{reading_box.left(), reading_box.top() + wheel * ring_width, reading_box.width(),
                         ring_width};
        digit_txt_[wheel] = &ui::add_text(*wheel_arrow_, QStringLiteral("wheel_%1_txt").arg(wheel + 1), box,
                                          ui::value_style(digit_size + 3, palette::on_gold));
    }
    main_txt_ = &ui::add_text(*wheel_arrow_, "main_txt", ui::disc(25), ui::value_style(23, ui::gold_ink()));
    show_plate(false);
}

Angles WheelsView::angles() const
{
    return {wheels_[0]->rotation(), wheels_[1]->rotation(), wheels_[2]->rotation()};
}

void WheelsView::turn_to(const Angles& angles)
{
    for (std::size_t wheel = 0; wheel < wheels_.size(); ++wheel)
        wheels_[wheel]->set_rotation(angles[wheel]);
}

void WheelsView::start_turning()
{
    triple_center_->play();
    lights_->play();
    // The plate would hide the turning digits in the reading box.
    show_plate(false);
}

// Fills in the plate but does not show it, which is left to the caller. For 45 the rings and their
// fields read 0, 4 and 5, and the hub reads "045".
void WheelsView::rest_on(int result)
{
    turn_to(rest_angles(result));
    triple_center_->goto_and_stop(centre_frames);
    lights_->goto_and_stop(1);
    for (std::size_t wheel = 0; wheel < digit_txt_.size(); ++wheel)
        digit_txt_[wheel]->set_text(QString::number(digits_of(result)[wheel]));
    main_txt_->set_text(net::padded(result, 3));
}

void WheelsView::prepare_zoom()
{
    // Away from a stage there is nothing to paint on, and the call does nothing.
    if (stage())
        stage()->paint_ahead(*this, {zoomed_scale, zoomed_scale});
}

void WheelsView::zoom_in(stage::Tweens& tweens)
{
    wheel_bg_->show();
    // The enlarged wheels spread over the boards, so clicks have to pass through them.
    set_pointer_transparent(true);
    come_to_front();
    // A zoom_out() may still be waiting or running from the last spin. Its end would hide the
    // backdrop and send the wheels home in the middle of this one.
    tweens.cancel(*this);
    tweens.start(*this, zoom_length, {.scale_x = zoomed_scale, .scale_y = zoomed_scale});
}

void WheelsView::zoom_out(stage::Tweens& tweens)
{
    // Runs only after the pause of 2 s and the shrinking of 1 s. Moving home any earlier would
    // take the wheels from the front while they are still large.
    const auto wheel_bg_invisible_fn = [this] {
        wheel_bg_->hide();
        set_pointer_transparent(false);
        move_into(home_layer_);
        // The zoom drew its pictures anew at rest, so those for the next one are drawn again.
        prepare_zoom();
    };
    tweens.start(*this, zoom_length,
                 {.scale_x = rest_scale,
                  .scale_y = rest_scale,
                  .delay = zoom_out_pause,
                  .on_complete = wheel_bg_invisible_fn});
}

} // namespace quelmarin::games::coupon_wheels::digits
