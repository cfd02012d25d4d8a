#pragma once

#include "games/roulette_boards/board.h"

#include <QPainterPath>

namespace quelmarin::games::roulette {

struct LayoutMeasures {
    QSizeF cell{57, 66};
    double zero_width = 52;
    double column_width = 56;   ///< Of the "2 : 1" boxes.
    double outside_height = 50; ///< Of the dozens' row, and of the even chances' below it.

    QSizeF size() const
    {
        return {zero_width + 12 * cell.width() + column_width, 3 * cell.height() + 2 * outside_height};
    }
};

/// Where a position lies, in the points of a layout that is centred on the origin.
struct SpotPlace {
    /// Spots lie on each other in this order, so the smaller target always wins.
    enum class Layer { box, edge, crossing };

    Layer layer;
    QPointF chip;
    /// A box's outline; on an edge or a crossing, what a finger may hit.
    QPainterPath area;
};

/// Zero is on the left, and 1 at the bottom of the first street.
SpotPlace place_of(const BetPosition& position, const Board& board, const LayoutMeasures& measures);

} // namespace quelmarin::games::roulette
