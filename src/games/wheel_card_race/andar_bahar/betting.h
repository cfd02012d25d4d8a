#pragma once

#include "games/stakes.h"
#include "games/wheel_card_race/andar_bahar/table_sounds.h"
#include "games/wheel_card_race/andar_bahar/view/table_view.h"
#include "session/visit.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {

/// The stakes on the table, and the controls that answer only while betting is open.
class Betting {
public:
    Betting(session::global& record, TableView& view, TableSounds& sounds);

    /// Sweeps the last round's stakes away and wires the controls.
    void add_betting_fn();
    /// The stakes stay on the table.
    void remove_betting_fn();
    void rebet_setting_fn() { stakes_.remember(); }
    void show_totals();

    bool open() const { return open_; }
    const Stakes& stakes() const { return stakes_; }

private:
    void wire_controls();
    void coin_selection_fn(int value);
    void betting_fn(int position);
    void clear_all_fn();
    void double_fn();
    void rebet_fn();
    void toggle_music();
    /// False if it is refused; only a lack of credit is told to the player.
    bool place(int position, double amount);
    bool can_repeat() const;
    void show_stakes();
    void show_buttons();

    session::global& sfs_global_;
    TableView& view_;
    TableSounds& sounds_;
    Stakes stakes_;
    bool open_ = false;
};

} // namespace quelmarin::games::wheel_card_race::andar_bahar
