#pragma once

#include "games/draw/skin.h"

#include <QRectF>

namespace quelmarin::games::draw {

/// Where a skin puts things on its table. Points are centres.
struct Layout {
    std::array<QPointF, position_count> positions;
    QSizeF position_size;
    double position_radius;

    QPointF centrepiece;
    double centrepiece_scale = 1; ///< Of the size that it is drawn at.
    QPointF bonus;
    QPointF win_popup;
    QString glow_name;

    QRectF next_draw, draw_id;
    QRectF print_toggle, claim_toggle, info_button;

    /// The slots of the last draws, filled row by row in the server's order.
    struct Grid {
        QRectF first;
        QPointF pitch; ///< From one slot to the next in a row, and from one row to the next.
        int columns;

        QRectF slot(int index) const
        {
            return first.translated(pitch.x() * (index % columns), pitch.y() * (index / columns));
        }
    } history;
};

const Layout& layout_of(const Skin& skin);

} // namespace quelmarin::games::draw
