/*
 * Draws the race from the side and moves the camera along the track. Each frame of the clip goes
 * through `pose`, which works out the pan, doors, lamps, finish line and flash from the frame
 * number. From `off` until just before `finish`, `camera_` also calls `travel` by the clock, so
 * the ground can keep moving while the clip is held on one frame. Both paths end in
 * `place_camera`, which turns `look_ahead_` and `travelled_` into positions. The horses do not
 * follow `travelled_`; each has its own `x`.
 */
#include "games/wheel_card_race/horse_race/view/side_view.h"

#include "stage/stage.h"
#include "stage/tweens.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace quelmarin::games::wheel_card_race::horse_race {
namespace {

constexpr double horse_scale = 0.56;
constexpr int door_steps = 6;
constexpr int lamp_count = 3;

/// The tag points down at its horse. A staked horse's wears a coin, and the leader's a crown.
stage::Art tag_art(int horse, Horse::Tag tag)
{
    constexpr double radius = 13;
    return {{-22, -28, 46, 50},
            [=](QPainter& painter) {
                const bool plain = tag == Horse::Tag::plain;
                const QBrush rim = plain ? QBrush(ui::palette::ivory) : ui::gold_ink();
                painter.setBrush(rim);
                painter.drawPolygon(QPolygonF{{-6, radius - 2}, {6, radius - 2}, {0, radius + 8}});
                // The crown comes before the discs, so that they cover its foot.
                if (tag == Horse::Tag::leader) {
                    painter.setPen(QPen(ui::palette::on_gold, 1));
                    painter.drawPolygon(QPolygonF{
                        {-10, -10}, {-14, -25}, {-6, -19}, {0, -27}, {6, -19}, {14, -25}, {10, -10}});
                    painter.setPen(Qt::NoPen);
                }
                ui::fill_disc(painter, radius + (plain ? 1.5 : 3.5), rim);
                ui::fill_disc(painter, radius, colour_of(horse));
                if (tag == Horse::Tag::staked) {
                    painter.translate(-12, -14);
                    ui::draw_coin(painter, 9);
                }
            },
            ui::art_key("horse tag", horse, static_cast<int>(tag))};
}

/// The near side of a stall and its door, with the front post standing on the origin.
stage::Art stall_art(int door_step, bool with_door)
{
    constexpr double length = 158;
    constexpr double height = 96;
    return {{-length - 6, -height - 42, length + 62, height + 48},
            [=](QPainter& painter) {
                const QColor steel(0xeef1f3);
                if (with_door) {
                    const double open = static_cast<double>(door_step) / door_steps;
                    // The free edge of the door moves from the closed swing to the open one: at
                    // step 3 of 6 `open` is 0.5 and the swing is (35, -21). Closed, it reaches 39
                    // up, a whole lane, towards the farther side. The fill fades from 0.9 to 0.3
                    // on the way.
                    const QPointF swing = QPointF(20, -lane_step.y()) * (1 - open) + QPointF(50, -3) * open;
                    const QPointF low{0, -26};
                    const QPointF high{0, -height + 8};
                    painter.setPen(QPen(steel, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    painter.setBrush(ui::faded(ui::palette::red, 0.9 - 0.6 * open));
                    painter.drawPolygon(QPolygonF{low, high, high + swing, low + swing});
                    painter.drawLines({QLineF(low, high + swing), QLineF(high, low + swing)});
                    painter.setPen(Qt::NoPen);
                }
                painter.fillRect(QRectF(-length, -16, length, 4), ui::darkened(steel, 0.2));
                ui::draw_tile(painter, {-length, -54, length, 20}, QColor(0x14543a), 5);
                painter.fillRect(QRectF(-length, -45, length, 2), ui::palette::gold);
                for (const double x : {-length, 0.0})
                    ui::fill_box(painter, {x - 3, -height, 6, height}, 3,
                                 ui::vertical_brush(steel, ui::darkened(steel, 0.3)));
            },
            ui::art_key("stall", door_step, int{with_door})};
}

// Side 0 lies at lane -0.6 and side 1 at 0.4, so lane 0 runs between them. The post stands 4
// behind the noses of the waiting horses.
QPointF stall_position(int side)
{
    return on_track(start_x + nose_lead - 4, side - 0.6);
}

/// The lamps come on one by one, and turn green as the gates open.
stage::Art start_sign_art(int lit, bool green)
{
    // Wraps the ribbon's own `draw`, which is copied into the lambda because `art.draw` is about
    // to be replaced. The key changes too, as the picture now depends on `lit` and `green`.
    stage::Art art = ui::ribbon_art({620, 128});
    art.key = ui::art_key("start sign", lit, int{green});
    art.draw = [=, draw_ribbon = art.draw](QPainter& painter) {
        draw_ribbon(painter);
        stage::draw_text(painter, {-240, -56, 480, 56}, green ? "They're Off!" : "Under Starter's Orders",
                         ui::title_style(36));
        for (int lamp = 0; lamp < lamp_count; ++lamp) {
            const QPointF centre{(lamp - 1) * 56.0, 26};
            const QColor light = green        ? QColor(0x35e06a)
                                 : lamp < lit ? QColor(0xff3b30)
                                              : ui::palette::slate;
            ui::fill_disc(painter, 21, ui::gold_brush(), centre);
            ui::fill_disc(painter, 18,
                          ui::radial_brush(
                              centre - QPointF(4, 6), 24,
                              {{0, ui::lightened(light, 0.4)}, {0.4, light}, {1, ui::darkened(light, 0.5)}}),
                          centre);
        }
    };
    return art;
}

stage::Art flash_art()
{
    return {course_area, [](QPainter& painter) { painter.fillRect(course_area, Qt::white); }};
}

} // namespace

Horse::Horse(int index)
{
    // `on_track` adds the sideways shift of the lane to x. The y stays 0 because `SideView` puts
    // the whole horse at the lane's y.
    const QPointF girth{on_track(nose_lead - nose_reach * horse_scale, index).x(), 0};
    // Body and cloth get the same phase, or the cloth would slip against the horse.
    const int phase = index * 5 % stride_poses;
    decorate(ground_shadow_art(horse_scale), girth);
    // Each variant becomes a child, but only the one that `ClrArray` names is shown. That entry
    // must be below `variant_count`: otherwise `horseColor_` stays null, and the methods below use
    // it unchecked.
    for (int variant = 0; variant < variant_count; ++variant) {
        auto& running = add<Stride>(
            "horseColor" + QString::number(variant), girth,
            [variant](int pose) { return figure_art(Figure::both, variant, pose, horse_scale); }, phase);
        running.set_visible(variant == ClrArray[index]);
        if (running.visible())
            horseColor_ = &running;
    }
    color_ = &add<Stride>(
        "color", girth, [index](int pose) { return saddle_cloth_art(index, pose, horse_scale); }, phase);

    pointer_ = &add<stage::Clip>("pointer", girth + QPointF(-44, -110), 3);
    // Frames 1 to 3 are the values of `Tag`, so `set_tag` changes the picture just by going to a
    // frame.
    pointer_->set_pose(
        [this, index](int frame) { pointer_->set_art(tag_art(index, static_cast<Tag>(frame))); });
    ui::add_text(*pointer_, "txt", ui::disc(12), ui::value_style(16, ui::ink_on(colour_of(index))),
                 QString::number(number_of(index)));
}

void Horse::paint_ahead()
{
    stage()->paint_ahead(*horseColor_);
    stage()->paint_ahead(*color_);
}

// Rewinds body and cloth together, so that they start the next race in step; `halt` only stops
// them.
void Horse::reset()
{
    set_x(start_x);
    set_tag(Tag::plain);
    horseColor_->goto_and_stop(1);
    color_->goto_and_stop(1);
}

void Horse::gallop()
{
    horseColor_->play();
    color_->play();
}

void Horse::halt()
{
    horseColor_->stop();
    color_->stop();
}

SideView::SideView(stage::Clock& clock)
    : Clip(timeline::last), course_(add<Racecourse>({})),
      finishLine_(add("finishLine", {}, finish_line_art())), field_(add({})),
      start_sign_(decorate({}, {700, 500})), flash_(decorate(flash_art())), camera_(clock)
{
    // Each horse stands between two sides of the gate.
    stalls_.push_back(&field_.decorate({}));
    // Horse i is added after `stalls_[i]` and before `stalls_[i + 1]`, so the farther side lies
    // behind it and the nearer one in front.
    for (int index = 0; index < horse_count; ++index) {
        horses_.push_back(
            &field_.add<Horse>("horse" + QString::number(index), {start_x, on_track(0, index).y()}, index));
        stalls_.push_back(&field_.decorate({}));
    }
    set_label("go", timeline::go);
    set_label("winbg", timeline::winbg);
    set_script(timeline::last, [this] { stop(); });
    // Comes after the loop, as `pose` needs all sides of the gate in `stalls_`.
    set_pose([this](int frame) { pose(frame); });
}

void SideView::paint_ahead()
{
    for (stage::Node* scenery : std::initializer_list<stage::Node*>{&course_, &finishLine_, &flash_})
        stage()->paint_ahead(*scenery);
    for (Horse* horse : horses_)
        horse->paint_ahead();
}

void SideView::pose(int frame)
{
    using namespace timeline;
    constexpr double pan = 260;
    constexpr int pan_ends = 36;
    constexpr int flash_frames = 9;

    // Clears the distance of the last run, so that the gate is back at its place for the next one.
    if (frame < off)
        travelled_ = speed_ = 0;
    if (frame >= off && frame < finish)
        camera_.attach([this] { travel(); });
    else
        camera_.detach();
    // The pan starts 260 down the track and eases to 0 by frame 36.
    look_ahead_ = pan * (1 - stage::eased(stage::Ease::quad_out, ui::share_between(frame, run_up, pan_ends)));
    place_camera();

    // Frame 95 gives 0, 96 gives 1, and from 101 on the doors stay at 6.
    const int door_step = std::clamp(frame - gates_open + 1, 0, door_steps);
    for (int side = 0; side <= horse_count; ++side)
        stalls_[side]->set_art(stall_art(door_step, side > 0));

    // With three lamps and the gates at 96, one more lights at frames 24, 48 and 72. Frame 96
    // would give 4, hence the limit.
    start_sign_.set_art(
        start_sign_art(std::min(frame * (lamp_count + 1) / gates_open, lamp_count), frame >= gates_open));
    start_sign_.set_opacity(1 - ui::share_between(frame, off - 3, off));

    finishLine_.set_visible(frame >= winbg);
    // Comes in from 840 at frame 116 and reaches 0 at 144. Its 30 a frame equals the top speed of
    // `travel`, so it moves with the turf.
    finishLine_.set_x(gallop_speed * std::max(0, finish - frame));
    // Only after the finish, or the photo would be white.
    flash_.set_opacity(
        frame > finish ? 0.8 * (1 - ui::share_between(frame, finish + 1, finish + flash_frames)) : 0);
}

// Full speed takes about 25 calls, in which the camera covers about 390.
void SideView::travel()
{
    constexpr double acceleration = 1.2;
    speed_ = std::min(speed_ + acceleration, gallop_speed);
    travelled_ += speed_;
    place_camera();
}

// The stalls are children of `field_`, so they already shift by `look_ahead_` and need only take
// off `travelled_`; together that matches the distance given to the course. The field leaves
// `travelled_` out, so the gate drops behind while the horses do not.
void SideView::place_camera()
{
    course_.set_camera(look_ahead_ + travelled_);
    field_.set_x(-look_ahead_);
    for (int side = 0; side <= horse_count; ++side)
        stalls_[side]->set_position(stall_position(side) - QPointF(travelled_, 0));
}

} // namespace quelmarin::games::wheel_card_race::horse_race
