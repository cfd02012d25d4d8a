#pragma once

#include "games/stakes.h"
#include "games/wheel_card_race/spin_table/table_view.h"
#include "session/visit.h"

namespace quelmarin::games::wheel_card_race {

/// The betting of the two spin wheels: chips on ten numbers, and the buttons that move them.
class SpinTable {
public:
    /// Starts empty and closed, but for the choice of a chip.
    SpinTable(session::Visit& visit, TableView& view, stage::Action on_short_of_credit);

    /// Empties the table and lets its controls act. Nothing is given back: the stakes have been played.
    void open();
    /// The stakes stay where they are.
    void close();

    Stakes& stakes() { return stakes_; }
    /// The total stake and the balance.
    void show_totals();

private:
    void reset_values_fn();
    void wire_controls();
    void arm_chips();

    void coin_select_fn(int value);
    void addBets_fn(int number);
    Stakes::Refusal addCoin_fn(int number);
    void bet_on_every_other(int first);
    void double_fn();
    void clearAll_fn();
    void prevBet_fn();

    void show_stakes();
    void show_buttons();

    session::Visit& visit_;
    session::global& sfs_global_;
    TableView& view_;
    stage::Action on_short_of_credit_;
    Stakes stakes_;
    bool open_ = false;
};

} // namespace quelmarin::games::wheel_card_race
