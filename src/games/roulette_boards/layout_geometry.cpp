/*
 * Works out where the chip of a bet position goes and which area belongs to it. `Grid` picks a
 * shape by the kind of bet, lays it out in units of cells, and turns it into points through
 * `to_points`. The middle of a split, corner, line or dozen is the average of its first and last
 * number's centres, so the numbers must be ascending. Bets that join a zero to other numbers go
 * through `beside_zero`, as their spacing depends on whether the board has one zero or two.
 */
#include "games/roulette_boards/layout_geometry.h"

#include <algorithm>
#include <array>

namespace quelmarin::games::roulette {

namespace {

using Layer = SpotPlace::Layer;

/// The share of a cell that the lines around it take as their target, both sides together.
constexpr double line_share = 0.42;
constexpr double zero_point = 16; ///< How far a zero's tip stands out, in points.
// From left to right along the bottom row, which is not the order these bets have on the board.
constexpr std::array even_chance_order{"first_1to18", "even", "red", "black", "odd", "first_19to36"};

bool is_zero(int number)
{
    return colour_of(number) == Colour::green;
}

/// Works in cells, from the top left corner of the number 3.
class Grid {
public:
    // Widths are divided by the cell's width and heights by its height, so a unit differs between
    // x and y: by default the zero is 0.91 cells wide and an outside row 0.76 cells high.
    Grid(const Board& board, const LayoutMeasures& measures)
        : two_zeros_(board.last_result() == double_zero), measures_(measures),
          zero_(measures.zero_width / measures.cell.width()),
          outside_(measures.outside_height / measures.cell.height())
    {
    }

    SpotPlace place(const BetPosition& position) const
    {
        const std::vector<int>& numbers = position.numbers;
        const QPointF first = centre(numbers.front());
        // For the corner of 1, 2, 4 and 5, the centres (0.5, 2.5) and (1.5, 1.5) give (1, 2),
        // where the four cells meet.
        const QPointF middle = (first + centre(numbers.back())) / 2;
        switch (position.kind) {
        case BetKind::straight:
            return is_zero(numbers.front()) ? zero_box(numbers.front()) : box(first, {1, 1});
        case BetKind::trio:
            return beside_zero(numbers, Layer::crossing);
        case BetKind::split:
            // Tested first, because a split of two zeros leaves `beside_zero` no other number to
            // measure by.
            if (std::ranges::all_of(numbers, is_zero))
                return target(Layer::edge, middle, {zero_, line_share});
            if (std::ranges::any_of(numbers, is_zero))
                return beside_zero(numbers, Layer::edge);
            // Equal x means one street, as with 1 and 2, so the shared line runs across; 1 and 4
            // share an upright one.
            return target(Layer::edge, middle,
                          middle.x() == first.x() ? QSizeF(1, line_share) : QSizeF(line_share, 1));
        case BetKind::corner:
            return target(Layer::crossing, middle, {line_share, line_share});
        case BetKind::street:
            // y = 3 is the line under the street's lowest number, where the dozens' row begins.
            return target(Layer::edge, {middle.x(), 3}, {1, line_share});
        case BetKind::line:
            return target(Layer::crossing, {middle.x(), 3}, {line_share, line_share});
        case BetKind::column: {
            const double width = measures_.column_width / measures_.cell.width();
            return box({12 + width / 2, first.y()}, {width, 1});
        }
        case BetKind::dozen:
            // The first dozen averages 1 and 12 to x = 2, so its four cells reach from 0 to 4.
            return box({middle.x(), 3 + outside_ / 2}, {4, outside_});
        case BetKind::even_chance:
            break;
        }
        // The kind is the same for all of these, so the name decides. `red` has rank 2, which
        // centres it on x = 5 and makes it span 4 to 6.
        const auto rank = std::ranges::find(even_chance_order, position.name) - even_chance_order.begin();
        return box({2.0 * static_cast<double>(rank) + 1, 3 + 1.5 * outside_}, {2, outside_});
    }

private:
    QPointF centre(int number) const
    {
        // For 17 the street is 5 and the remainder 1, which gives (5.5, 1.5). y grows downwards,
        // so 1 is at 2.5 and 3 at 0.5.
        if (const int street = (number - 1) / 3; !is_zero(number))
            return {street + 0.5, 2.5 - (number - 1) % 3};
        if (!two_zeros_)
            return {-zero_ / 2, 1.5};
        return {-zero_ / 2, number == 0 ? 2.25 : 0.75};
    }

    QPointF to_points(QPointF cells) const
    {
        // Counts x from the zero's left edge, then moves the origin to the middle. In the default
        // layout of 792 by 298 the chip of 17 lands at (-30.5, -50).
        const QSizeF half = measures_.size() / 2;
        return {(cells.x() + zero_) * measures_.cell.width() - half.width(),
                cells.y() * measures_.cell.height() - half.height()};
    }

    SpotPlace target(Layer layer, QPointF middle, QSizeF size) const
    {
        const QPointF half(size.width() / 2, size.height() / 2);
        QPainterPath area;
        area.addRect(QRectF(to_points(middle - half), to_points(middle + half)));
        return {layer, to_points(middle), area};
    }

    SpotPlace box(QPointF middle, QSizeF size) const { return target(Layer::box, middle, size); }

    /// Pointed towards the wheel.
    SpotPlace zero_box(int number) const
    {
        const double y = centre(number).y();
        // Half the height: a single zero fills all three rows, two zeros share them.
        const double reach = two_zeros_ ? 0.75 : 1.5;
        const double shoulder = zero_point / measures_.cell.width() - zero_;
        QPainterPath area(to_points({0, y - reach}));
        for (const QPointF corner : {QPointF(shoulder, y - reach), QPointF(-zero_, y),
                                     QPointF(shoulder, y + reach), QPointF(0, y + reach)})
            area.lineTo(to_points(corner));
        area.closeSubpath();
        return {Layer::box, to_points(centre(number)), area};
    }

    /// On the line between the zeros and the first street.
    SpotPlace beside_zero(std::vector<int> numbers, Layer layer) const
    {
        // Has to be read before the zeros are erased; 37, the highest number, is at the back.
        const bool upper_zero = numbers.back() == double_zero;
        std::erase_if(numbers, is_zero);
        double y = (centre(numbers.front()).y() + centre(numbers.back()).y()) / 2;
        if (!two_zeros_)
            return target(layer, {0, y}, {line_share, layer == Layer::edge ? 1 : line_share});

        // Two zeros put five spots along the side of the 2, so those share it out evenly.
        constexpr double crowded = 0.28;
        // From the top, the spots are 2-3-00 at 0.94, 2-00 at 1.22, 0-2-00 at 1.5, 0-2 at 1.78 and
        // 0-1-2 at 2.06. Splits with 1 or 3 keep a full cell's height.
        if (numbers.size() == 2)
            y = 1.5 + (upper_zero ? -2 : 2) * crowded;
        else if (numbers.front() != 2)
            return target(Layer::edge, {0, y}, {line_share, 1});
        else if (layer == Layer::edge)
            y += upper_zero ? -crowded : crowded;
        // The splits with 2 move up to the crossing layer too. On the edge layer the split 1-2,
        // which is added later, would cover part of the 0-2 spot.
        return target(Layer::crossing, {0, y}, {line_share, crowded});
    }

    bool two_zeros_;
    LayoutMeasures measures_;
    double zero_;
    double outside_;
};

} // namespace

SpotPlace place_of(const BetPosition& position, const Board& board, const LayoutMeasures& measures)
{
    return Grid(board, measures).place(position);
}

} // namespace quelmarin::games::roulette
