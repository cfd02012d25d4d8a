#pragma once

#include "games/roulette_boards/layout_geometry.h"
#include "stage/clip.h"
#include "ui/segments.h"

namespace quelmarin::games::roulette {

QColor paint_of(int number);
/// The pockets of the board's wheel, with 0 at `zero_angle` degrees clockwise from straight up.
std::vector<ui::Segment> pockets_of(const Board& board, double zero_angle = 0);

/// The painted table of a board, centred on its position. Each position has a spot: a clip of its
/// name, standing where its chip goes, plain on frame 1 and lit on frame 2. A spot has no children, so
/// a game adds its chip there.
class BettingLayout : public stage::Node {
public:
    explicit BettingLayout(const Board& board, LayoutMeasures measures = {});

    /// In wire order.
    const std::vector<stage::Clip*>& spots() const { return spots_; }
    stage::Clip& spot(std::size_t position) { return *spots_[position]; }
    stage::Clip& straight(int number) { return spot(board_.straight(number)); }

    /// The lit look of a position, about its spot: for a highlight or a marker that is a node of its own.
    stage::Art lit_art(std::size_t position) const;
    /// Empty; in front of the cloth and behind all spots, so that highlights in it lie under the chips.
    stage::Node& underlay() { return underlay_; }

    /// Keeps the lettering in shape on a layout that is scaled `stretch` times more in y than in x.
    void set_stretch(double stretch);

private:
    const Board& board_;
    LayoutMeasures measures_;
    std::vector<SpotPlace> places_;
    stage::Node& cloth_;
    stage::Node& underlay_;
    std::vector<stage::Clip*> spots_;
};

} // namespace quelmarin::games::roulette
