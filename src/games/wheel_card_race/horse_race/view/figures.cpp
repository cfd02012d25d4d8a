/*
 * Paints the horses, riders, number cloths, turf spray, shadows and backdrops of the race, mostly
 * in centimetres that a scale turns into stage units. The art functions pair such a drawing with
 * its scaled box, while the portrait, card and emblem functions paint into a given place. A pose
 * number links the layers: 0 is the standing horse, and 1 up to stride_poses run through one
 * gallop stride. Figure, cloth and spray therefore fit together only when they are given the same
 * pose.
 */
#include "games/wheel_card_race/horse_race/view/figures.h"

#include "games/wheel_card_race/horse_race/rules.h"
#include "ui/paint.h"

#include <cmath>
#include <numbers>

namespace quelmarin::games::wheel_card_race::horse_race {
namespace {

/// The view box that all the drawings share, in centimetres.
constexpr QRectF figure_box{-185, -235, 380, 250};
// These boxes share the coordinates of figure_box, with y growing downwards and the shadow centred
// on y = 0.
constexpr QRectF rider_box{-15, -225, 105, 90};
constexpr QRectF cloth_box{-34, -153, 48, 40};
constexpr QRectF spray_box{-200, -60, 150, 66};
constexpr QRectF shadow_box{-135, -13, 280, 26};

QRectF scaled(const QRectF& box, double scale)
{
    // The corner is scaled along with the size, since the painter is scaled about the origin. At
    // 0.5, figure_box becomes -92.5, -117.5, 190 by 125.
    return {box.topLeft() * scale, box.size() * scale};
}

/// Art that is drawn in centimetres.
stage::Art scaled_art(const QRectF& box, double scale, const QString& key,
                      std::function<void(QPainter&)> draw)
{
    return {scaled(box, scale),
            [scale, draw = std::move(draw)](QPainter& painter) {
                painter.scale(scale, scale);
                draw(painter);
            },
            key};
}

double share_of_stride(int pose)
{
    // Pose 1 is at 0, and the last pose stays one step short of 1, which would be pose 1 again.
    // Pose 0 would give a negative share, so callers have to treat it apart.
    return (pose - 1.0) / stride_poses;
}

/// How far the saddle is below its standing height, as gallop.py draws it.
double saddle_drop(int pose)
{
    // In the gallop the drop swings between 3 and 11 centimetres, least at 0.88 of the stride and
    // greatest half a stride away from that.
    return pose == 0 ? 0 : 7 - 4 * std::cos(2 * std::numbers::pi * (share_of_stride(pose) - 0.88));
}

void draw_figure(QPainter& painter, Figure figure, int variant, int pose)
{
    // Qt fills the lowest placeholder first, so variant and pose take %1 and %2, and %3 is left
    // for the layer. Variant 2 in pose 5 gives horse_race/horse_2_5.
    const QString drawing = QStringLiteral("horse_race/%3_%1_%2").arg(variant).arg(pose);
    if (figure != Figure::rider)
        stage::draw_svg(painter, drawing.arg("horse"), figure_box);
    if (figure != Figure::horse)
        stage::draw_svg(painter, drawing.arg("rider"), figure_box);
}

void draw_saddle_cloth(QPainter& painter, int horse, int pose)
{
    draw_number_plate(painter, horse, cloth_box.translated(0, saddle_drop(pose)));
}

void draw_spray(QPainter& painter, int pose)
{
    constexpr int clod_count = 7;
    for (int clod = 0; clod < clod_count; ++clod) {
        // The step of 0.37 spreads the clods over the flight: at the start of a stride, clod 1 is
        // at 0.37 and clod 3, from 1.11, at 0.11. Each fades out fully by the end of its flight,
        // so its jump back to the start does not show.
        const double flown = std::fmod(share_of_stride(pose) + clod * 0.37, 1);
        const double height = (22 + 14 * (clod % 3)) * std::sin(flown * 2.6);
        ui::fill_disc(painter, 2.2 + clod % 2 * 1.2, ui::faded(QColor(0x4a3419), 1 - flown * flown),
                      {-60 - 130 * flown, -height});
    }
}

void draw_ground_shadow(QPainter& painter)
{
    QRadialGradient shade({0.5, 0.5}, 0.5);
    // In object mode the gradient stretches with the filled box, which turns the round shade into
    // a flat ellipse.
    shade.setCoordinateMode(QGradient::ObjectMode);
    shade.setStops({{0.35, ui::faded(Qt::black, 0.34)}, {1, Qt::transparent}});
    painter.fillRect(shadow_box, shade);
}

/// A horse at full stretch, standing on the bottom of `box`.
void draw_portrait(QPainter& painter, int horse, const QRectF& box)
{
    constexpr std::array handsome_poses{5, 7, 4, 6, 3};
    // The second five horses are shifted by two places, so horses five apart differ: horse 0 gets
    // pose 5, and horse 5, at index 7 % 5 = 2, gets pose 4.
    const int pose = handsome_poses[(horse + horse / 5 * 2) % handsome_poses.size()];
    // The smaller ratio keeps the whole figure inside the box undistorted. For the emblem's 200 by
    // 138 the width decides, with 200 / 380, or about 0.53.
    const double scale = std::min(box.width() / figure_box.width(), box.height() / figure_box.height());
    painter.save();
    painter.translate(box.center().x(), box.bottom());
    painter.scale(scale, scale);
    painter.translate(-figure_box.center().x(), -figure_box.bottom());
    draw_ground_shadow(painter);
    draw_figure(painter, Figure::both, ClrArray[horse], pose);
    draw_saddle_cloth(painter, horse, pose);
    painter.restore();
}

QBrush sky_and_turf()
{
    QLinearGradient view(0, 0, 0, 1);
    view.setCoordinateMode(QGradient::ObjectMode);
    // The stops at 0.62 and 0.621 lie so close together that the sky meets the turf in a sharp
    // line.
    view.setStops(
        {{0, QColor(0x6db3ea)}, {0.62, QColor(0xe6f3f4)}, {0.621, QColor(0x74bd4e)}, {1, QColor(0x378a35)}});
    return view;
}

} // namespace

Stride::Stride(const std::function<stage::Art(int pose)>& art_of, int phase) : Clip(stride_poses + 2)
{
    // A node for each pose, so that a whole field keeps its pixels however large the display is.
    for (int pose = 0; pose <= stride_poses; ++pose)
        decorate(art_of(pose));
    // Frame 1 stands still and the later frames gallop, beginning at the phase: with phase 3,
    // frame 2 shows pose 4. The phase must not be negative, since % would keep the sign.
    set_pose([this, phase](int frame) {
        const int shown = frame == 1 ? 0 : (frame - 2 + phase) % stride_poses + 1;
        // Relies on the poses being the first children, added in order.
        for (int pose = 0; pose <= stride_poses; ++pose)
            children()[pose]->set_visible(pose == shown);
    });
    // The last frame shows the same pose as frame 2, so the jump back leaves no visible break.
    set_script(frame_count(), [this] { goto_and_play(2); });
}

stage::Art figure_art(Figure figure, int variant, int pose, double scale)
{
    return scaled_art(figure_box, scale, ui::art_key("racehorse", static_cast<int>(figure), variant, pose),
                      [=](QPainter& painter) { draw_figure(painter, figure, variant, pose); });
}

stage::Art saddle_cloth_art(int horse, int pose, double scale)
{
    // Cloth and spray share one picture, so its box has to span both.
    return scaled_art(cloth_box | spray_box, scale, {}, [=](QPainter& painter) {
        draw_saddle_cloth(painter, horse, pose);
        if (pose > 0)
            draw_spray(painter, pose);
    });
}

stage::Art ground_shadow_art(double scale)
{
    return scaled_art(shadow_box, scale, "racehorse shadow", draw_ground_shadow);
}

QRectF figure_bounds(Figure figure, double scale)
{
    // The rider's art still uses the full figure box; only the bounds given here are narrower.
    return scaled(figure == Figure::rider ? rider_box : figure_box, scale);
}

void draw_backdrop(QPainter& painter, const QRectF& box)
{
    constexpr int posts = 6;
    // Measures are shares of the box, so rail and posts keep their places at any card size.
    const auto share_of = [&](double left, double top, double width, double height) {
        return QRectF(box.left() + left * box.width(), box.top() + top * box.height(), width * box.width(),
                      height * box.height());
    };
    ui::fill_box(painter, box, 8, sky_and_turf());
    painter.fillRect(share_of(0, 0.52, 1, 0.11), ui::vertical_brush(QColor(0x8fc294), QColor(0x55985a)));
    painter.fillRect(share_of(0, 0.565, 1, 0.014), Qt::white);
    for (int post = 0; post < posts; ++post)
        painter.fillRect(share_of((post + 0.5) / posts, 0.57, 0.008, 0.085), Qt::white);
}

void draw_portrait_card(QPainter& painter, int horse, const QRectF& box)
{
    draw_backdrop(painter, box);
    draw_portrait(painter, horse, ui::grown(box, -3));
}

QColor colour_of(int horse)
{
    // Indexed by horse without a check, so the horse must be from 0 to 9.
    constexpr std::array<QRgb, horse_count> cloths{0xd0202f, 0xf3f0e6, 0x1f5fd0, 0xf7d11e, 0x0f7a45,
                                                   0x23252c, 0xf5851f, 0xf79ac8, 0x3fd3d6, 0x7a35b8};
    return cloths[horse];
}

void draw_number_plate(QPainter& painter, int horse, const QRectF& box)
{
    const QColor colour = colour_of(horse);
    ui::draw_tile(painter, box, colour, box.height() * 0.2);
    // The text follows the plate's height: the cloth, 40 high, gets a size of 28.
    stage::draw_text(painter, box, QString::number(number_of(horse)),
                     ui::value_style(box.height() * 0.7, ui::ink_on(colour)));
}

session::Emblem emblem()
{
    return {turf, [](QPainter& painter) {
                constexpr double radius = 84;
                ui::draw_shadow(painter, ui::disc(radius), radius, 8);
                ui::fill_disc(painter, radius, sky_and_turf());
                ui::draw_ring(painter, radius, ui::gold_brush(), 8);
                // Painted after the ring, because the horse's box reaches 100 to either side, past
                // the disc's radius of 84.
                draw_portrait(painter, 0, {-100, -78, 200, 138});
            }};
}

} // namespace quelmarin::games::wheel_card_race::horse_race
