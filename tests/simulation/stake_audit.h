#pragma once

#include "simulation/games.h"

namespace quelmarin::simulation {

/// Decides whether a stake on the wire is the player's, without asking the game what it has sent.
///
/// Points are placed when they leave the credit under the player's hand, whether by a chip, a held button,
/// a double or a repeat. A stake spends all that was placed, so a second copy of it finds nothing left.
class StakeAudit {
public:
    /// Counts the credit's move since the last call as the player's, or as someone else's.
    void follow(double credit, bool moved_by_player);
    /// A game may sweep chips away unsent, and they must not cover a later stake. Its word can only lower
    /// what counts as placed.
    void limit_to(double on_the_board) { placed_ = std::min(placed_, on_the_board); }
    /// The player has ordered the last stake so many times more.
    void allow_repeats(int count) { repeats_ = count; }

    /// What is wrong with a stake that goes out now.
    std::optional<QString> objection_to(const Stake& stake);
    /// And not yet sent.
    double placed() const { return placed_; }

private:
    std::optional<double> credit_;
    double placed_ = 0;
    double last_total_ = 0;
    int repeats_ = 0;
};

} // namespace quelmarin::simulation
