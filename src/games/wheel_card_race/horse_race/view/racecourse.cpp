/*
 * Paints the racecourse as layers that repeat sideways, together with the finish line. A Strip
 * pairs a function that paints one period with the strip's extent and speed; its art repeats that
 * period over a picture wider than the stage. The Racecourse constructor makes a node of each
 * strip, back to front, and set_camera afterwards only shifts those nodes. The painters keep no
 * state and take their disorder from jitter, so every repeat matches the last. draw_panorama
 * reuses the same strips for a still picture of the background.
 */
#include "games/wheel_card_race/horse_race/view/racecourse.h"

#include "games/wheel_card_race/horse_race/view/figures.h"
#include "ui/paint.h"

#include <cmath>

namespace quelmarin::games::wheel_card_race::horse_race {
namespace {

constexpr double horizon = 262;
constexpr double turf_top = 304;

/// From 0 to 1: disorder that is the same in every repeat of a strip.
double jitter(int index, int salt)
{
    // Only the fraction of a large, fast changing number is kept, so neighbouring indices look
    // unrelated while the same pair gives the same value. Different salts keep, say, a tree's
    // place and its height from varying together. The result stays below 1, which the colour picks
    // in draw_crowd rely on.
    const double wild = std::sin(index * 12.9898 + salt * 78.233) * 43758.5453;
    return wild - std::floor(wild);
}

void fill_polygon(QPainter& painter, const QPolygonF& corners, const QBrush& brush)
{
    painter.setBrush(brush);
    painter.drawPolygon(corners);
}

void draw_sky(QPainter& painter)
{
    // The extra point on either side hides the joint where draw_panorama sets one sky beside the
    // next.
    painter.fillRect(QRectF(QPointF(-1, course_area.top() - 1), QPointF(stage::width + 1, turf_top)),
                     ui::vertical_brush(QColor(0x4f9fe0), QColor(0xf2f8f4)));
    painter.fillRect(QRectF(QPointF(-1, horizon - 26), QPointF(stage::width + 1, turf_top)),
                     QColor(0x5d9470));
    for (int cloud = 0; cloud < 6; ++cloud) {
        const QPointF middle{90 + cloud * 236.0, 98 + 46 * jitter(cloud, 1)};
        QPainterPath puffs;
        // The puffs overlap. With the default odd-even rule the overlaps would be holes, and puffs
        // painted one by one would be whiter there, as the fill is translucent.
        puffs.setFillRule(Qt::WindingFill);
        for (int puff = -2; puff <= 2; ++puff) {
            const double radius = 19 - 4 * std::abs(puff) + 4 * jitter(cloud, puff);
            puffs.addEllipse(middle + QPointF(puff * 21, -radius * 0.5), radius * 1.4, radius * 0.75);
        }
        painter.fillPath(puffs, ui::faded(Qt::white, 0.7));
    }
}

constexpr double trees_period = 620;

void draw_trees(QPainter& painter)
{
    constexpr int tree_count = 8;
    for (const auto& [row, leaves] : {std::pair{0, QColor(0x79a98c)}, {1, QColor(0x3c8248)}}) {
        for (int tree = 0; tree < tree_count; ++tree) {
            const int seed = row * tree_count + tree;
            // Trees stand 77.5 points apart, each moved by up to 0.4 of that. The nearer row is
            // half a place further on and 22 points lower, so that its crowns fill the gaps of the
            // far row.
            const QPointF crown{(tree + row * 0.5 + 0.4 * jitter(seed, 2)) * trees_period / tree_count,
                                horizon - 62 + row * 22 + 22 * jitter(seed, 3)};
            painter.fillRect(QRectF(crown - QPointF(3, 0), QPointF(crown.x() + 3, turf_top)),
                             QColor(0x54402c));
            // Six boughs form a ring of radius 23, about 60 degrees apart, and the seventh is
            // painted last near the middle to close the hole.
            for (int bough = 0; bough < 7; ++bough) {
                const QPointF offset =
                    ui::polar(bough == 6 ? 4 : 23, 120 + bough * 60 + 25 * jitter(seed, bough));
                ui::fill_disc(painter, 17 + 6 * jitter(seed, bough + 9),
                              ui::vertical_brush(ui::lightened(leaves, 0.13), ui::darkened(leaves, 0.14)),
                              crown + offset);
            }
        }
    }
}

void draw_crowd(QPainter& painter, const QRectF& tiers)
{
    constexpr std::array<QRgb, 8> clothes{0xd9444f, 0xf4efe2, 0x3f7fdc, 0xf3c544,
                                          0x3aa872, 0xe88bb5, 0x30384a, 0xf08a3c};
    constexpr std::array<QRgb, 3> skins{0xf0c6a0, 0xc68d5e, 0x8a5a38};
    constexpr QSizeF seat{10.5, 13};
    int person = 0;
    for (double y = tiers.top(); y < tiers.bottom(); y += seat.height()) {
        // `person` runs on from tier to tier; if it began again at 0, each tier would repeat the
        // people of the one above.
        for (double x = tiers.left() + 5; x < tiers.right() - 6; x += seat.width(), ++person) {
            const QPointF head{x + 4 * jitter(person, 4), y + 3 * jitter(person, 5)};
            // The product is cut down to a whole number, so 0.99 * 8 = 7.92 picks entry 7, the
            // last one.
            painter.fillRect(QRectF(head + QPointF(-4, 3), QSizeF(8, 9)),
                             QColor(clothes[static_cast<int>(jitter(person, 6) * clothes.size())]));
            ui::fill_disc(painter, 3, QColor(skins[static_cast<int>(jitter(person, 7) * skins.size())]),
                          head);
        }
        // Painted after its own people, the bar crosses their bodies, which end 12 to 15 points
        // below y, so they seem to sit behind it.
        painter.fillRect(QRectF(tiers.left(), y + 11, tiers.width(), 2), QColor(0x55617a));
    }
}

constexpr double stands_period = 960;

void draw_stand(QPainter& painter)
{
    constexpr int bays = 5;
    constexpr double bay = 132;
    constexpr QRectF house{40, 146, bays * bay, 132};
    painter.fillRect(house, QColor(0x2b3447));
    draw_crowd(painter, house.adjusted(0, 20, 0, -10));
    // Some haze, so that the far horses stand out against the crowd.
    painter.fillRect(house, ui::faded(QColor(0x8fa6c4), 0.3));
    painter.fillRect(house.adjusted(0, 0, 0, -70),
                     ui::vertical_brush(ui::faded(Qt::black, 0.6), Qt::transparent));

    for (int post = 0; post <= bays; ++post) {
        const double x = house.left() + post * bay;
        painter.fillRect(QRectF(x - 2.5, house.top(), 5, house.height()), QColor(0xe9e6dc));
        painter.fillRect(QRectF(x - 1, 86, 2, 36), QColor(0xf6f3ea));
        // Steps of three vary the colours from flag to flag, and the remainder keeps the index
        // within the horses.
        fill_polygon(painter, {{x + 1, 86}, {x + 27, 93}, {x + 1, 100}}, colour_of(post * 3 % horse_count));
    }

    constexpr double stripe = bay / 6;
    // Six stripes of 22 points cover a bay, and one more on each side makes the roof overhang. For
    // i = -1 the remainder is -1, not 0, so that stripe is red and the colours still alternate.
    for (int i = -1; i <= bays * 6; ++i) {
        const double x = house.left() + i * stripe;
        const QColor canvas = i % 2 == 0 ? QColor(0xfaf6ea) : ui::palette::red;
        const auto ridge = [&](double eaves) {
            // Each point of the ridge is moved 6% towards the middle of the house, so the roof
            // narrows upwards: eaves at x = 40 meet the ridge at 59.8.
            return QPointF(std::lerp(eaves, house.center().x(), 0.06), 118);
        };
        // The disc comes before its stripe of canvas, which covers the upper part and leaves the
        // lower half hanging as a scallop.
        ui::fill_disc(painter, stripe / 2, ui::darkened(canvas, 0.16), {x + stripe / 2, house.top()});
        fill_polygon(painter, {{x, house.top()}, ridge(x), ridge(x + stripe), {x + stripe, house.top()}},
                     canvas);
    }
}

/// Posts under a rail whose top is at `top`.
void draw_rail(QPainter& painter, double period, double top, double thickness, double foot)
{
    // The post stands half a period in, clear of the joints. The rail is painted after it to cover
    // its top, and runs a point over each end so that the repeats join up.
    const QRectF post(period / 2, top, thickness * 0.8, foot - top);
    painter.fillRect(post, ui::vertical_brush(QColor(0xb9c0c4), Qt::white));
    painter.fillRect(QRectF(-1, top, period + 2, thickness), ui::vertical_brush(Qt::white, QColor(0xc4cbd0)));
}

constexpr double hedge_period = 170;

void draw_hedge(QPainter& painter)
{
    constexpr int bushes = 8;
    painter.fillRect(QRectF(-1, horizon + 12, hedge_period + 2, turf_top - horizon - 11), QColor(0x1f5a2b));
    for (int bush = 0; bush < bushes; ++bush)
        ui::fill_disc(painter, 13 + 3 * jitter(bush, 8),
                      ui::vertical_brush(QColor(0x3f8f41), QColor(0x1f5a2b)),
                      {bush * hedge_period / bushes, horizon + 16});
    for (int flower = 0; flower < 12; ++flower)
        ui::fill_disc(painter, 1.8, flower % 2 == 0 ? QColor(0xffd9e8) : QColor(0xffe27a),
                      {hedge_period * jitter(flower, 9), horizon + 6 + 14 * jitter(flower, 10)});
}

void draw_far_rail(QPainter& painter)
{
    draw_rail(painter, hedge_period, 284, 5, turf_top + 10);
}

constexpr double turf_period = 520;

/// Where the place `x` of the track is at the height `y` of the screen.
QPointF across(double x, double y)
{
    // The height is turned into a number of lanes, negative above lane 0, so that on_track
    // supplies the slant. lane_step.y() must not be 0.
    return on_track(x, (y - on_track(0, 0).y()) / lane_step.y());
}

/// From rail to rail.
QPolygonF band(double from, double to)
{
    constexpr double bottom = stage::height + 1;
    return {across(from, turf_top - 1), across(to, turf_top - 1), across(to, bottom), across(from, bottom)};
}

void draw_turf(QPainter& painter)
{
    // The stripes that the mower leaves. Each overlaps the one before, so that no seam shows.
    fill_polygon(painter, band(-1, turf_period / 2 + 1),
                 ui::vertical_brush(QColor(0x69b548), QColor(0x3b8d35)));
    // The first stripe covers -1 to 261, this one 260 to 521, and the next repeat begins at 519.
    fill_polygon(painter, band(turf_period / 2, turf_period + 1),
                 ui::vertical_brush(QColor(0x5ca941), QColor(0x328130)));
    for (int streak = 0; streak < 150; ++streak) {
        const double y = std::lerp(turf_top + 4, stage::height, jitter(streak, 11));
        const double length = 8 + 30 * jitter(streak, 12);
        const QColor shade = streak % 2 == 0 ? ui::faded(QColor(0xd8f59a), 0.2) : ui::faded(Qt::black, 0.1);
        // The start is drawn from the period less the streak's length, so a streak of 20 starts at
        // 500 at the latest. A longer reach would be cut off by the next repeat's turf.
        painter.fillRect(QRectF(across((turf_period - length) * jitter(streak, 13), y), QSizeF(length, 1.6)),
                         shade);
    }
}

constexpr double near_rail_period = 290;

void draw_near_rail(QPainter& painter)
{
    draw_rail(painter, near_rail_period, 742, 10, stage::height);
}

/// One layer of the course: a picture that repeats sideways.
struct Strip {
    const char* name; ///< Null for mere decoration.
    void (*draw_once)(QPainter&);
    double period;
    double top;
    double bottom;
    double parallax; ///< Its speed, as a share of the ground's.
    bool opaque = false;

    void draw(QPainter& painter, double width) const
    {
        // Starts a period early because parts reach past the end of their own period: a crown can
        // stand at 612 of 620 and be over 20 points wide on each side. The half period more at the
        // other end brings in parts that reach left of their origin, such as the first bush of the
        // hedge.
        for (double x = -period; x < width + period / 2; x += period) {
            painter.save();
            painter.translate(x, 0);
            draw_once(painter);
            painter.restore();
        }
    }

    stage::Art art() const
    {
        // set_camera moves the node left by up to one period, so the picture needs that much more
        // than the stage's width to keep the right edge covered.
        const double width = stage::width + period + 2;
        return {.bounds = {0, top, width, bottom - top},
                .draw = [strip = *this, width](QPainter& painter) { strip.draw(painter, width); },
                .opaque = opaque};
    }
};

/// Back to front.
constexpr std::array strips{
    Strip{"tree", draw_trees, trees_period, 150, horizon + 14, 0.1},
    Strip{nullptr, draw_stand, stands_period, 84, horizon + 14, 0.3},
    Strip{nullptr, draw_hedge, hedge_period, horizon - 1, turf_top + 1, 0.7},
    Strip{nullptr, draw_turf, turf_period, turf_top, stage::height + 1, 1, true},
    Strip{nullptr, draw_far_rail, hedge_period, 283, turf_top + 10, 1},
    Strip{nullptr, draw_near_rail, near_rail_period, 741, stage::height, 1.3},
};

void draw_winning_post(QPainter& painter, QPointF foot)
{
    // The painter is left moved, without a save or restore, so finish_line_art calls this after
    // everything else.
    painter.translate(foot);
    painter.fillRect(QRectF(-4, -84, 8, 90), Qt::white);
    for (int ring = 0; ring < 3; ++ring)
        painter.fillRect(QRectF(-4, -60 + ring * 24, 8, 12), ui::palette::red);
    painter.translate(0, -91);
    ui::fill_disc(painter, 29, Qt::white);
    ui::draw_ring(painter, 26, ui::palette::red, 7);
    ui::draw_ring(painter, 30, ui::gold_brush(), 2.5);
    stage::draw_text(painter, ui::disc(20), "FINISH", ui::value_style(12, ui::palette::black));
}

} // namespace

Racecourse::Racecourse()
    // Opaque down to the bottom, so that the table beneath is never painted during a race.
    : Node({.bounds = course_area, .draw = draw_sky, .opaque = true})
{
    for (const Strip& strip : strips) {
        stage::Node& layer = strip.name ? add(strip.name, {}, strip.art()) : decorate(strip.art());
        layers_.push_back({&layer, strip.period, strip.parallax});
    }
}

void Racecourse::set_camera(double distance)
{
    // Whole periods are dropped, as the picture looks the same after each. At a distance of 7000
    // the trees have gone 700, and 700 less 620 puts them at -80. The distance must not be
    // negative: fmod keeps its sign, which would move the layers right and bare the left edge.
    for (const Layer& layer : layers_)
        layer.node->set_x(-std::fmod(distance * layer.parallax, layer.period));
}

void draw_panorama(QPainter& painter, const QRectF& box)
{
    // The height from the top of the course to the turf fills the box, and the width is counted in
    // the course's own points, so a wide box simply shows more repeats.
    const double scale = box.height() / (turf_top - course_area.top());
    const double width = box.width() / scale;
    painter.save();
    // Intersecting keeps any clip that the caller has set, and hides the repeat that Strip::draw
    // starts to the left of the box.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.translate(box.topLeft());
    painter.scale(scale, scale);
    painter.translate(0, -course_area.top());
    Strip{.draw_once = draw_sky, .period = stage::width}.draw(painter, width);
    for (const Strip& strip : strips) {
        // Leaves out the turf, whose top equals turf_top, and the near rail at 741, but keeps the
        // far rail, which starts at 283.
        if (strip.top < turf_top)
            strip.draw(painter, width);
    }
    painter.restore();
}

stage::Art finish_line_art()
{
    // A nose is seen against the ground two lanes further off, where the line has slanted forwards.
    constexpr double line = finish_x + nose_lead + 2 * lane_step.x();
    constexpr double square = 13;
    const QPointF far_end = across(line, turf_top);
    // The sign stands above the band, its centre 91 points over the foot, so the bounds are joined
    // with a disc around it. Its radius of 34 leaves some room around the gold ring, which reaches
    // 31.25.
    return {band(line - 4, line + 40).boundingRect() | ui::disc(34).translated(far_end - QPointF(0, 91)),
            [=](QPainter& painter) {
                int row = 0;
                for (double y = turf_top; y < stage::height; y += square, ++row) {
                    for (int column = 0; column < 2; ++column) {
                        const double x = line + column * square;
                        // All four corners go through across(), so the squares lean with the line.
                        // Adding row and column makes neighbours differ in both directions: (0, 0)
                        // is white, (0, 1) and (1, 0) are black.
                        fill_polygon(painter,
                                     {across(x, y), across(x + square, y), across(x + square, y + square),
                                      across(x, y + square)},
                                     (row + column) % 2 == 0 ? QColor(Qt::white) : ui::palette::black);
                    }
                }
                draw_winning_post(painter, far_end);
            }};
}

} // namespace quelmarin::games::wheel_card_race::horse_race
