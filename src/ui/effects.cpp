/*
 * Draws lights, ribbons and coins, and builds the clips that animate them. A clip's constructor
 * adds its child nodes, sets a pose function that places them from the frame number alone, and
 * puts scripts on the frames where play must stop, jump or hide. The pose functions keep no state
 * between frames, so a jump to a frame gives the same pose as playing up to it.
 */
#include "ui/effects.h"

#include "stage/tweens.h"
#include "ui/paint.h"

#include <cmath>
#include <numbers>

namespace quelmarin::ui {
namespace {

constexpr int coin_turn_steps = 8;

/// Spreads the multiples of an irrational number evenly over 0..1: disorder that replays exactly.
double scattered(int index, double irrational)
{
    return std::fmod((index + 1) * irrational, 1.0);
}

stage::Art turning_coin_art(double radius, int step)
{
    // The cosine narrows the coin as it turns; at step 4 it is 0, and the floor of 0.14 leaves a
    // thin edge in view. Eight steps make half a turn, after which the coin looks the same again.
    const double squeeze = std::max(0.14, std::abs(std::cos(std::numbers::pi * step / coin_turn_steps)));
    return {disc(radius + 3),
            [=](QPainter& painter) {
                painter.rotate(25);
                painter.setBrush(palette::dark_gold);
                // A dark copy, shifted by up to 3, shows beside the face as its thickness.
                painter.drawEllipse(QPointF(3 * (1 - squeeze), 0), radius * squeeze, radius);
                painter.scale(squeeze, 1);
                draw_coin(painter, radius);
            },
            art_key("coin", radius, step)};
}

stage::Art spinner_art(double radius)
{
    return {disc(radius + 1), [radius](QPainter& painter) {
                const double width = radius * 0.2;
                const double middle = radius - width / 2;
                // A conical gradient runs counter-clockwise, here from the top, so the tail trails
                // a head that turns clockwise.
                QConicalGradient tail({}, 90);
                tail.setStops(
                    {{0, palette::pale_gold}, {0.2, palette::gold}, {0.85, faded(palette::gold, 0.08)}});
                draw_ring(painter, middle, tail, width);
                fill_disc(painter, width / 2, palette::pale_gold, {0, -middle});
            }};
}

} // namespace

double share_between(int frame, int from, int to)
{
    // From 1 to 10, frame 4 gives 3 / 9. The floor of 1 keeps equal ends from dividing by zero.
    return std::clamp((frame - from) / static_cast<double>(std::max(1, to - from)), 0.0, 1.0);
}

double pulse(int step, int period)
{
    return 0.65 + 0.35 * std::cos(2 * std::numbers::pi * step / period);
}

stage::Art glow_art(const QRectF& box, double radius, const QColor& colour)
{
    constexpr int reach = 12;
    return {grown(box, reach),
            [=](QPainter& painter) {
                // Ever wider faint lines add up to a halo.
                for (int spread = reach; spread > 0; spread -= 2) {
                    const double inward = spread * 0.4;
                    // Opacity climbs from 0.03 at spread 12 to 0.23 at spread 2, so the light
                    // gathers at the edge.
                    outline_box(painter, grown(box, spread), radius + spread,
                                faded(colour, 0.03 + 0.02 * (reach - spread)), spread + inward);
                }
                outline_box(painter, grown(box, 1), radius + 1, lightened(colour, 0.55), 2.5);
            },
            art_key("glow", box.x(), box.y(), box.width(), box.height(), radius, colour.rgba())};
}

Glow::Glow(QSizeF size, double radius, FirstFrame first, const QColor& colour)
    : Glow(glow_art(stage::centred(size.width(), size.height()), radius, colour), first)
{
}

Glow::Glow(stage::Art art, FirstFrame first, int frame_count) : Clip(frame_count)
{
    set_pointer_transparent(true);
    stage::Node& light = decorate(std::move(art));
    const bool dark = first == FirstFrame::dark;
    set_pose([&light, dark, frame_count](int frame) {
        light.set_visible(!dark || frame > 1);
        // With 31 frames the dark pulse takes 29 steps from frame 2, so frame 31 is as bright as
        // frame 2 and the jump back does not flicker.
        light.set_opacity(dark ? pulse(frame - 2, std::max(1, frame_count - 2))
                               : pulse(frame - 1, frame_count));
    });
    if (dark && frame_count > 2)
        set_script(frame_count, [this] { goto_and_play(2); });
}

Pop::Pop(PopFrames frames, QPointF comes_from) : Clip(frames.last), body_(add({}))
{
    hide();
    set_pointer_transparent(true);
    // Must come before the pose copies `frames`: a waiting pop starts to leave from the very frame
    // it stops on.
    if (frames.waits)
        frames.leaves = frames.entered;
    set_pose([this, frames, comes_from](int frame) {
        const double in = stage::eased(stage::Ease::quad_out, share_between(frame, 1, frames.entered));
        const double out = std::pow(share_between(frame, frames.leaves, frames.last), 2);
        // The offset goes from `comes_from` through 0 to its opposite, so the body leaves on the
        // far side. With the defaults, frame 54 has `out` at 0.25, which gives x = 22.5 and
        // opacity 0.75.
        body_.set_position(comes_from * (1 - in - out));
        body_.set_opacity(in - out);
    });

    const auto rest = [this] {
        stop();
        hide();
    };
    set_script(2, [this] { show(); });
    if (frames.waits)
        set_script(frames.entered, [this] { stop(); });
    if (frames.rests_on_first) {
        set_script(1, rest);
        set_script(frames.last, [this] { goto_and_stop(1); });
    } else {
        set_script(frames.last, rest);
    }
}

stage::Art ribbon_art(QSizeF size, const QColor& colour)
{
    const QRectF box = stage::centred(size.width(), size.height());
    return {box, [=](QPainter& painter) {
                QLinearGradient ground(box.topLeft(), box.topRight());
                const QColor clear = faded(colour, 0);
                const QColor solid = faded(colour, 0.96);
                ground.setStops({{0, clear}, {0.14, solid}, {0.86, solid}, {1, clear}});
                painter.fillRect(box, ground);
                draw_gold_rule(painter, {box.left(), box.top(), box.width(), 2});
                draw_gold_rule(painter, {box.left(), box.bottom() - 2, box.width(), 2});
            }};
}

Banner::Banner(const BannerDesign& design)
    : Pop(design.frames),
      text_(body().add<stage::TextField>(design.text_name, {},
                                         stage::centred(design.size.width() * 0.76, design.size.height() - 8),
                                         title_style(design.size.height() * 0.46), design.text))
{
    body().set_art(ribbon_art(design.size, design.colour));
}

void Banner::announce(const QString& text)
{
    text_.set_text(text);
    show();
    // With `rests_on_first`, frame 1 would stop and hide the banner again.
    goto_and_play(2);
}

void draw_coin(QPainter& painter, double radius)
{
    fill_disc(painter, radius, gold_brush());
    fill_disc(painter, radius * 0.78, vertical_brush(QColor(0xd9a437), QColor(0xffe291)));
    draw_ring(painter, radius * 0.78, faded(palette::dark_gold, 0.8), radius * 0.06);
    QPainterPath star(polar(radius * 0.56, 0));
    for (int i = 1; i < 10; ++i)
        star.lineTo(polar(radius * (i % 2 == 0 ? 0.56 : 0.25), i * 36));
    painter.fillPath(star.translated(0, radius * 0.06), palette::dark_gold);
    painter.fillPath(star, palette::pale_gold);
}

CoinShower::CoinShower(QSizeF size, int frame_count, bool repeats) : Clip(frame_count)
{
    constexpr int coin_count = 36;
    set_pointer_transparent(true);
    for (int i = 0; i < coin_count; ++i)
        decorate({});

    set_pose([this, size, frame_count](int frame) {
        constexpr double fall_share = 0.45;
        const double time = share_between(frame, 1, frame_count);
        for (int i = 0; i < coin_count; ++i) {
            // The coins are the first children, in the order they were added.
            stage::Node& coin = *children()[i];
            // Coin i starts at 0.55 * i / 36 of the time and falls for 0.45 of it. Coin 35 starts
            // at 0.535 and lands at 0.985, so the first and last frames are both empty and a
            // repeat shows no seam.
            const double fallen = (time - (1 - fall_share) * i / coin_count) / fall_share;
            coin.set_visible(fallen > 0 && fallen < 1);
            if (!coin.visible())
                continue;
            const double drift = (scattered(i, std::numbers::sqrt2) - 0.5) * 70;
            coin.set_position({(scattered(i, std::numbers::phi) - 0.5) * size.width() + drift * fallen,
                               (fallen * (0.35 + 0.65 * fallen) - 0.5) * size.height()});
            coin.set_opacity(std::min({1.0, fallen * 8, (1 - fallen) * 8}));
            // Three sizes and eight steps need only 24 pictures. A coin takes its next step every
            // second frame, and 3 * i starts neighbours at different angles.
            coin.set_art(turning_coin_art(13 + 4 * (i % 3), (frame / 2 + 3 * i) % coin_turn_steps));
        }
    });
    if (!repeats)
        set_script(frame_count, [this] { goto_and_stop(1); });
}

Spinner::Spinner(double radius) : Clip(stage::frame_rate)
{
    set_pointer_transparent(true);
    stage::Node& ring = decorate(spinner_art(radius));
    // The last frame falls one step short of 360 degrees, so starting over on frame 1 is just
    // another even step.
    set_pose([this, &ring](int frame) { ring.set_rotation(360.0 * (frame - 1) / frame_count()); });
}

} // namespace quelmarin::ui
