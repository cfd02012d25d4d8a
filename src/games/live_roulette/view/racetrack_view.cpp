/*
 * Works out the outline of each racetrack spot, paints the whole track as one picture, and lays a
 * clickable clip over every spot. The cells are made in the order in which they run round the
 * track and then filed by number, with the sections after them. That gives the same indices as the
 * racetrack rules use, and the clips are returned in that order.
 */
#include "games/live_roulette/view/racetrack_view.h"

#include "games/live_roulette/rules/racetrack.h"
#include "games/roulette_boards/betting_layout.h"
#include "ui/paint.h"

namespace quelmarin::games::live_roulette {

namespace {

constexpr double cell_size = 44;
constexpr double inner_radius = 28;
constexpr double outer_radius = inner_radius + cell_size;
constexpr int cells_in_row = 15;
constexpr double half_row = cells_in_row * cell_size / 2;
/// The top row begins with this number, which keeps each section beside its own numbers.
constexpr int first_number = 5;
constexpr int cells_in_right_bend = 4;
// What the two rows and the right bend leave over: 37 - 30 - 4 = 3 cells.
constexpr int cells_in_left_bend = number_count - 2 * cells_in_row - cells_in_right_bend;

/// Where one section ends and the next begins, in cells from the left of each row.
struct Divider {
    int top;
    int bottom;
};
// The first and last lie a cell beyond the rows, so the end sections reach into the bends. The
// second, {4, 5}, gives Tier four numbers of the top row and five of the bottom one, which with
// the three in the left bend make its twelve.
constexpr std::array<Divider, 5> dividers{{{-1, -1}, {4, 5}, {9, 8}, {14, 13}, {16, 16}}};

/// About the middle of the track.
struct Shape {
    QPainterPath outline;
    QPointF label;
    /// Where its chip lies, which leaves room for the chip's tag on the right.
    QPointF chip;
};

Shape shape_with_chip_below(const QPainterPath& outline, QPointF middle)
{
    // The chip goes left to make room for its tag, and down far enough to stay within the cell: 13
    // plus its radius of 8.75 is just under the half height of 22.
    return {outline, middle + QPointF(0, -4), middle + QPointF(-13, 13)};
}

/// For the bends, where a chip below the label would seem to lie on the next number.
Shape shape_with_chip_on_label(const QPainterPath& outline, QPointF middle)
{
    return {outline, middle, middle + QPointF(-13, 0)};
}

// The x of a cell's left edge, with the middle of the row at 0: row_x(0) is -330 and row_x(15) is
// 330. Values outside that range are allowed, and the outer dividers use them.
constexpr double row_x(int cells)
{
    return cells * cell_size - half_row;
}

/// The top row and the right bend. The other two are the same, turned half round.
void append_half(std::vector<Shape>& cells, int cells_in_bend, const QTransform& turn)
{
    for (int i = 0; i < cells_in_row; ++i) {
        const QRectF box(row_x(i), -outer_radius, cell_size, cell_size);
        QPainterPath outline;
        outline.addRect(box);
        // Only the outline and its middle are turned. The offsets for label and chip are added
        // afterwards, so in the bottom row too the chip lies below its number.
        cells.push_back(shape_with_chip_below(turn.map(outline), turn.map(box.center())));
    }
    const QPointF hub{half_row, 0};
    // The right bend gets four cells of 45 degrees, the left one three of 60.
    const double step = 180.0 / cells_in_bend;
    for (int i = 0; i < cells_in_bend; ++i) {
        const QPainterPath outline = ui::sector(inner_radius, outer_radius, {i * step, (i + 1) * step});
        const QPointF middle = ui::polar(inner_radius + cell_size / 2, (i + 0.5) * step);
        cells.push_back(shape_with_chip_on_label(turn.map(outline.translated(hub)), turn.map(middle + hub)));
    }
}

// Cuts one section out of the rounded infield by a slanted slice between two dividers.
Shape section_shape(Divider left, Divider right)
{
    QPainterPath infield;
    infield.addRoundedRect(ui::disc(inner_radius).adjusted(-half_row, 0, half_row, 0), inner_radius,
                           inner_radius);
    QPainterPath slice;
    // The slice stands out by 1 above and below, so that the infield's own edge, and not the cut,
    // bounds the section there.
    slice.addPolygon(QPolygonF({{row_x(left.top), -inner_radius - 1},
                                {row_x(right.top), -inner_radius - 1},
                                {row_x(right.bottom), inner_radius + 1},
                                {row_x(left.bottom), inner_radius + 1}}));
    const QPainterPath outline = infield.intersected(slice);
    const auto mean_x = [](Divider divider) {
        // The outer dividers lie at 374, past the infield's end at 358. Clamping them centres the
        // label on what is visible: for Tier the edges are -358 and -132, which puts it at -245.
        return std::clamp((row_x(divider.top) + row_x(divider.bottom)) / 2, -half_row - inner_radius,
                          half_row + inner_radius);
    };
    return shape_with_chip_below(outline, {(mean_x(left) + mean_x(right)) / 2, 0});
}

/// In racetrack order.
std::vector<Shape> spot_shapes()
{
    std::vector<Shape> cells;
    append_half(cells, cells_in_right_bend, {});
    // Half a turn makes the second row run from right to left along the bottom and its bend climb
    // on the left, so the cells go on round the track without a break.
    append_half(cells, cells_in_left_bend, QTransform().rotate(180));

    std::vector<int> order = roulette::EuropeanBoard().wheel_order;
    // The wheel order is a ring, so it can start anywhere. From 5 on, the top row ends with 12,
    // and the right bend holds 35, 3, 26 and 0.
    std::rotate(order.begin(), std::ranges::find(order, first_number), order.end());
    std::vector<Shape> shapes(number_count);
    for (std::size_t i = 0; i < order.size(); ++i)
        shapes[static_cast<std::size_t>(order[i])] = cells[i];
    // Section i lies between dividers i and i + 1, so there must be one divider more than there
    // are sections.
    for (std::size_t i = 0; i < sections().size(); ++i)
        shapes.push_back(section_shape(dividers[i], dividers[i + 1]));
    return shapes;
}

void draw_spot(QPainter& painter, std::size_t spot, const Shape& shape)
{
    const QRectF label_box = stage::centred(150, cell_size).translated(shape.label);
    if (spot < number_count) {
        const QColor colour = roulette::paint_of(static_cast<int>(spot));
        painter.fillPath(shape.outline,
                         ui::vertical_brush(ui::lightened(colour, 0.05), ui::darkened(colour, 0.1)));
        stage::draw_text(painter, label_box, QString::number(spot), ui::value_style(17));
    } else {
        stage::TextStyle style = ui::caption_style(15);
        style.ink = ui::palette::gold;
        painter.fillPath(shape.outline, ui::faded(Qt::black, 0.2));
        stage::draw_text(painter, label_box,
                         QString::fromStdString(sections()[spot - number_count].title).toUpper(), style);
    }
}

stage::Art track_art(const std::vector<Shape>& shapes)
{
    const QRectF box = ui::disc(outer_radius).adjusted(-half_row, 0, half_row, 0);
    return {ui::grown(box, 2),
            [shapes](QPainter& painter) {
                for (std::size_t spot = 0; spot < shapes.size(); ++spot)
                    draw_spot(painter, spot, shapes[spot]);
                // The borders get a pass of their own after all the fills; otherwise the fill of
                // the next cell would cover half of a shared line.
                for (const Shape& shape : shapes)
                    painter.strokePath(shape.outline, QPen(ui::palette::gold, 1.2));
            },
            "racetrack"};
}

stage::Art lit_art(const QPainterPath& outline, std::size_t spot)
{
    // The margin leaves room for the border, half of whose width lies outside the outline.
    return {ui::grown(outline.boundingRect(), 3),
            [outline](QPainter& painter) {
                painter.fillPath(outline, ui::faded(ui::palette::pale_gold, 0.3));
                painter.strokePath(
                    outline, QPen(ui::palette::pale_gold, 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            },
            ui::art_key("racetrack-lit", spot)};
}

} // namespace

// The clips belong to `parent`, and the returned pointers are in racetrack order. `centre` is the
// middle of the track in the parent's coordinates.
std::vector<stage::Clip*> add_racetrack(stage::Node& parent, QPointF centre)
{
    const std::vector<Shape> shapes = spot_shapes();
    parent.decorate(track_art(shapes), centre);

    std::vector<stage::Clip*> spots;
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        // Each clip stands where its chip goes, so a chip added at the clip's origin is already in
        // place. Moving the outline back by the same offset keeps the hit area and the light over
        // the cell.
        const QPainterPath outline = shapes[index].outline.translated(-shapes[index].chip);
        auto& spot = parent.add<stage::Clip>(QString::fromStdString(racetrack_spot_name(index)),
                                             centre + shapes[index].chip, 2);
        spot.set_hit_area(outline);
        // Frame 2 shows the light and frame 1 nothing, as the track picture below already has the
        // unlit cell. The art is made once and kept in the closure.
        spot.set_pose([&spot, lit = lit_art(outline, index)](int frame) {
            spot.set_art(frame == 2 ? lit : stage::Art{});
        });
        spots.push_back(&spot);
    }
    return spots;
}

} // namespace quelmarin::games::live_roulette
