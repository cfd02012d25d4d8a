#pragma once

#include "games/roulette_boards/betting_layout.h"
#include "stage/tweens.h"
#include "ui/chips.h"

namespace quelmarin::games::roulette {

/// A betting layout with its chips and its result markers.
class BoardView : public BettingLayout {
public:
    BoardView(const Board& board, LayoutMeasures measures, double chip_radius);

    /// A position has a chip exactly while its stake is above 0.
    void show_stakes(std::span<const double> stakes);
    /// Gives all chips, those to come too, this scale: over `length` while the layout itself is scaled.
    void scale_chips(QSizeF scale, stage::Tweens& tweens, stage::Duration length);

    /// Hidden at first.
    stage::Node& add_marker(const QString& name);
    void show_marker(stage::Node& marker, int number);
    void hide_markers();

private:
    double chip_radius_;
    QSizeF chip_scale_{1, 1};
    std::vector<ui::StakeChip*> coins_array_; ///< By position.
    std::vector<stage::Node*> markers_;
};

} // namespace quelmarin::games::roulette
