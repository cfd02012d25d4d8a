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
    QPointF bonus;
    QPointF win_popup;
    QString glow_name;

    QRectF next_draw, draw_id;
    QRectF print_toggle, claim_toggle, info_button;
};

const Layout& layout_of(const Skin& skin);

} // namespace quelmarin::games::draw
