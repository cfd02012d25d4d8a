/*
 * Paints a board's betting table as one picture and lays a spot over each position. The
 * constructor asks `place_of` for the geometry, has `set_stretch` paint the boxes onto the cloth,
 * and then adds the spots. Places, spots and `board.positions` share one index, the wire order,
 * while the order in which spots are added follows their layers. Edges and crossings have no
 * painting of their own until `lit_art` shows them. The board is held by reference, so it must
 * outlive the layout.
 */
#include "games/roulette_boards/betting_layout.h"

#include "ui/paint.h"

namespace quelmarin::games::roulette {

namespace {

using Layer = SpotPlace::Layer;

constexpr QColor line_colour{0xef, 0xe2, 0xb8};
constexpr double line_width = 1.5;
constexpr double lit_dot_radius = 9;

// Meant for positions that are painted as boxes. Red and black do not get here, since
// `draw_lettering` gives them a diamond.
QString caption_of(const BetPosition& position)
{
    const int first = position.numbers.front();
    switch (position.kind) {
    case BetKind::straight:
        return QString::fromStdString(label_of(first));
    case BetKind::column:
        return "2 : 1";
    case BetKind::dozen:
        // The dozens begin at 1, 13 and 25, which divide by 12 to 0, 1 and 2.
        return QStringList{"1st 12", "2nd 12", "3rd 12"}.at(first / 12);
    default:
        // `first_19to36` reads "19 – 36" from its outer numbers, while `odd` falls through and
        // reads "ODD".
        if (position.name.starts_with("first_"))
            return QStringLiteral("%1 – %2").arg(first).arg(position.numbers.back());
        return QString::fromStdString(position.name).toUpper();
    }
}

void draw_diamond(QPainter& painter, QSizeF box, const QColor& colour)
{
    // Half the diamond's width: a box of 114 points gives 35, and one wider than about 142 stays
    // at 44.
    const double x = std::min(box.width() * 0.31, 44.0);
    const double y = box.height() * 0.34;
    painter.setPen(QPen(line_colour, 1));
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({{-x, 0}, {0, -y}, {x, 0}, {0, y}}));
}

/// About the origin.
void draw_lettering(QPainter& painter, const BetPosition& position, QSizeF box, double number_size)
{
    if (position.name == "red" || position.name == "black")
        return draw_diamond(painter, box, paint_of(position.numbers.front()));
    const bool number = position.kind == BetKind::straight;
    stage::draw_text(painter, stage::centred(box.width() - 6, box.height()), caption_of(position),
                     {.size = number ? number_size : number_size * 0.72,
                      .face = number ? stage::Face::bold : stage::Face::semibold,
                      .ink = ui::palette::ivory});
}

void draw_box(QPainter& painter, const BetPosition& position, const SpotPlace& place, double number_size,
              double stretch)
{
    if (position.kind == BetKind::straight) {
        const QColor colour = paint_of(position.numbers.front());
        painter.fillPath(place.area,
                         ui::vertical_brush(ui::lightened(colour, 0.05), ui::darkened(colour, 0.1)));
    } else {
        painter.fillPath(place.area, ui::faded(Qt::black, 0.16));
    }
    painter.strokePath(place.area, QPen(line_colour, line_width));

    painter.save();
    painter.translate(place.chip);
    // Undoes the layout's own scaling. At a stretch of 1.25 a cell 66 high offers 82.5 units to
    // the lettering, which the scale of 0.8 brings back to 66.
    painter.scale(1, 1 / stretch);
    const QRectF box = place.area.boundingRect();
    draw_lettering(painter, position, {box.width(), box.height() * stretch}, number_size);
    painter.restore();
}

} // namespace

QColor paint_of(int number)
{
    const Colour colour = colour_of(number);
    if (colour == Colour::green)
        return ui::palette::green;
    return colour == Colour::red ? ui::palette::red : ui::palette::black;
}

std::vector<ui::Segment> pockets_of(const Board& board, double zero_angle)
{
    std::vector<ui::Segment> pockets;
    for (const int number : board.wheel_order)
        pockets.push_back({QString::fromStdString(label_of(number)), paint_of(number)});
    return ui::evenly_spaced(std::move(pockets), zero_angle);
}

BettingLayout::BettingLayout(const Board& board, LayoutMeasures measures)
    : board_(board), measures_(measures), cloth_(decorate({})), underlay_(decorate({})), spots_(board.size())
{
    for (const BetPosition& position : board.positions)
        places_.push_back(place_of(position, board, measures));
    // Needs `places_` to be complete, because the cloth's painter takes a copy of it.
    set_stretch(1);

    // One pass per layer makes the order of adding the order of stacking. Board order alone would
    // put the trios, which come first, under the number boxes.
    for (const Layer layer : {Layer::box, Layer::edge, Layer::crossing}) {
        for (std::size_t index = 0; index < board.size(); ++index) {
            const SpotPlace& place = places_[index];
            if (place.layer != layer)
                continue;
            auto& spot = add<stage::Clip>(QString::fromStdString(board.positions[index].name), place.chip, 2);
            // The area is in layout points, but a spot's origin is its chip, so that offset comes
            // off.
            spot.set_hit_area(place.area.translated(-place.chip));
            spot.set_pose([this, &spot, index](int frame) {
                spot.set_art(frame == 2 ? lit_art(index) : stage::Art{});
            });
            spots_[index] = &spot;
        }
    }
}

stage::Art BettingLayout::lit_art(std::size_t position) const
{
    const SpotPlace& place = places_[position];
    if (place.layer != Layer::box) {
        return {ui::disc(lit_dot_radius + 2),
                [](QPainter& painter) {
                    ui::fill_disc(painter, lit_dot_radius, ui::gold_brush());
                    ui::draw_ring(painter, lit_dot_radius, ui::palette::pale_gold, 2);
                },
                "roulette-lit-dot"};
    }
    const QPainterPath outline = place.area.translated(-place.chip);
    const QRectF box = outline.boundingRect();
    // Half of the 3.5-point outline, 1.75, falls outside the path, so the bounds need a margin.
    // The element count in the key tells a pointed zero from a rectangle of equal size.
    return {ui::grown(box, 3),
            [outline](QPainter& painter) {
                painter.fillPath(outline, ui::faded(ui::palette::pale_gold, 0.3));
                painter.strokePath(
                    outline, QPen(ui::palette::pale_gold, 3.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            },
            ui::art_key("roulette-lit-box", box.width(), box.height(), outline.elementCount())};
}

void BettingLayout::set_stretch(double stretch)
{
    const QSizeF size = measures_.size();
    // In a cell of 57 by 66 without stretch the width decides, with 25.08 against 29.04 and the
    // cap of 32. At a stretch of 0.8 the height does, with 23.2.
    const double number_size =
        std::min({measures_.cell.width() * 0.44, measures_.cell.height() * stretch * 0.44, 32.0});
    // The board's size in the key, 156 or 160, tells the two boards apart, and a new stretch makes
    // a new key.
    cloth_.set_art(
        {ui::grown(stage::centred(size.width(), size.height()), line_width),
         [&board = board_, places = places_, number_size, stretch](QPainter& painter) {
             for (std::size_t index = 0; index < board.size(); ++index)
                 if (places[index].layer == Layer::box)
                     draw_box(painter, board.positions[index], places[index], number_size, stretch);
         },
         ui::art_key("roulette-cloth", board_.size(), size.width(), size.height(), number_size, stretch)});
}

} // namespace quelmarin::games::roulette
