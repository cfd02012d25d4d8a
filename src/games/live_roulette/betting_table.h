#pragma once

#include "games/live_roulette/rules/positions.h"
#include "games/live_roulette/view/table_view.h"
#include "games/stakes.h"
#include "session/visit.h"

namespace quelmarin::games::live_roulette {

/// The player's side of a table: chips, eraser, double, rebet and clear. It talks to no server. Where
/// the racetrack holds no stakes, its spots are shortcuts to positions of the board.
class BettingTable {
public:
    /// Starts empty, with betting closed and the smallest chip chosen.
    BettingTable(session::Visit& visit, TableView& view, const Edition& edition);

    void addBetting_fn();
    /// The stakes stay on the board, and have gone out.
    void removeBetting_fn();
    /// The same, for stakes that never went out.
    void close_unsent();
    /// Shows the rebet button and arms it, if the credit covers the stakes last spun.
    void offer_rebet();
    /// Ends eraser mode.
    void reset_coin_val();

    std::span<const double> bet_values() const { return stakes_.values(); }
    double return_on(int result) const;
    std::vector<double> win_values() const;

    void assignRebetValues_fn() { stakes_.remember(); }
    /// Lifts the chips that win on `result` off the board, and empties it.
    void winCoins_fn(int result);
    /// Empties the board and gives nothing back: the balance is for the server to tell. Once the stakes
    /// have gone out, TOTAL BET goes on showing what was played, until the next opening; otherwise it
    /// reads the empty board.
    void resetToZero_fn();

private:
    void wire_shortcut_hover();
    void arm_positions(bool open);
    void arm_shortcuts(bool open);

    void choose_chip(double value);
    void remove_Sel_coin();
    bool erasing() const { return sfs_global_.coinValue == 0; }

    /// A click on a position, or a press on a shortcut to several.
    void addCoin_fn(std::span<const std::size_t> positions);
    void place_chip(std::size_t position);
    void rgtClick_rmvCoin_fn(std::size_t position);
    void clrSingleCoin_fn(std::size_t position);
    void clearAllBets_fn();
    void clearAll_coins_fn();
    void doubleUp_fn();
    void rebet_fn();

    void stakes_placed();
    void board_emptied();
    void show_stake_buttons(bool shown);
    void redraw_chips();
    void show_figures();

    session::global& sfs_global_;
    stage::Sounds& sounds_;
    TableView& view_;
    bool has_shortcuts_;
    Positions positions_;
    Stakes stakes_;
    /// The chip that eraser mode replaced.
    double last_coin_val_ = smallest_chip;
    /// Since betting last closed with its stakes sent.
    bool sent_ = false;
};

} // namespace quelmarin::games::live_roulette
