#pragma once

#include "games/draw/draw_board.h"

#include <QColor>
#include <QString>

namespace quelmarin::games::draw {

/// What stands on a position.
struct Figure {
    const char* name; ///< Also that of its drawing, in the skin's folder.
    QColor colour;
};

/// All that tells the two draw games apart, but for where their views put things.
struct Skin {
    enum class Style {
        wheel,     ///< Cards beside a wheel of fortune.
        clockwork, ///< Medallions around a machine with a reel.
    };

    QString prefix;
    QString game_code;
    QString title;
    Style style;
    QColor table;
    std::array<Figure, position_count> figures;
    std::vector<int> chips;
    int win_popup_seconds;
    /// Otherwise the glow waits for the win show.
    bool glows_with_result;
    bool refused_claim_closes;
    int rules_frame;

    /// The instance name of one of the game's own controls.
    QString named(const QString& stem) const { return prefix + '_' + stem; }
};

const Skin& rizuvizu_skin();
const Skin& duzud_skin();

} // namespace quelmarin::games::draw
