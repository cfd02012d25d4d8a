#pragma once

#include "stage/clip.h"

namespace quelmarin::games::live_roulette {

/// The board and the racetrack with the chips on them. It is added at the origin, so its spots stand
/// at stage points. A position is a wire index: the board's, then the racetrack's.
class BoardView : public stage::Node {
public:
    BoardView();

    stage::Clip& spot(std::size_t position) { return *spots_[position]; }
    stage::Clip& straight(int number);
    const std::vector<stage::Clip*>& racetrack() const { return racetrack_; }

    /// Replaces the position's chip; with a stake of 0 there is none.
    void displayCoins_fn(std::size_t position, double stake);
    /// Moves the position's chip, if it has one, into `parent`, which stands at the origin too.
    void lift_chip(std::size_t position, stage::Node& parent);

    /// Lights these numbers of the board, and leaves the others as they are.
    void glowPositions_fn(const std::vector<int>& numbers);
    void hide_glow_fn();

private:
    std::vector<stage::Clip*> racetrack_;
    std::vector<stage::Clip*> spots_;
    std::vector<stage::Node*> highlights_; ///< By number.
};

} // namespace quelmarin::games::live_roulette
