#pragma once

#include "games/stakes.h"
#include "games/wheel_card_race/horse_race/view/table_view.h"

namespace quelmarin::games::wheel_card_race::horse_race {

/// The stakes on the ten horses, and the controls that move them while betting is open.
class BettingTable {
public:
    BettingTable(session::Visit& visit, TableView& view);

    /// Sweeps the last race's stakes away, and wires the controls.
    void open();
    /// Unwires them. The stakes stay where they are.
    void close();

    Stakes& stakes() { return stakes_; }

private:
    void set_wired(bool wired);

    void addBets_fn(int horse);
    void removeBetMouseEvent_fn(int horse);
    void double_fn();
    void clearAll_mouseEvent_fn();
    void prevBet_mouseEvent_fn();
    void coin_select_fn(int value);

    void show_stakes();
    void offer_previous();
    void invite_if_empty();

    session::global& sfs_global_;
    stage::Sounds& sounds_;
    TableView& view_;
    Stakes stakes_;
};

} // namespace quelmarin::games::wheel_card_race::horse_race
