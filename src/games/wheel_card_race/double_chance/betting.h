#pragma once

#include "games/stakes.h"
#include "games/wheel_card_race/double_chance/game_sounds.h"
#include "games/wheel_card_race/double_chance/view/table_view.h"

namespace quelmarin::games::double_chance {

/// The board and its commands. Betting is closed at first.
class Betting {
public:
    Betting(session::global& record, TableView& view, GameSounds& sounds, const int& seconds_left);

    /// Opens betting on an empty board.
    void enableListeners_fn();
    /// Closes betting. The stakes stay drawn.
    void disableListeners_fn();
    /// Empties the board without giving anything back.
    void clearAll_fn();
    /// Remembers the board for the next round's repeat.
    void assignRebet_fn() { stakes_.remember(); }

    bool open() const { return open_; }
    std::span<const double> stakes() const { return stakes_.values(); }

private:
    void arm_cell(int position);
    void arm_line(ui::Button& line, const Positions& positions, bool sum_on_hover);
    void arm_commands();

    // The player's commands
    void coin_select_fn(int value);
    void bet_on_each(const Positions& positions);
    void bet_on_line(ui::Button& line, const Positions& positions, QPointF pointer);
    void remove_from_line(ui::Button& line, const Positions& positions, QPointF pointer);
    void clearMouseEvent_fn();
    void rebetEvent_fn();
    void doubleBetEvent_fn();

    // One cell
    void displayBet_fn(int position);
    void removeBets_fn(int position);
    void note_added(int position, double amount);

    void show_cell_win(int position, QPointF pointer);
    void show_line_sum(const Positions& positions, QPointF pointer);
    void show_purse();
    void invite_if_idle();

    session::global& sfs_global_;
    TableView& view_;
    GameSounds& sounds_;
    const int& seconds_left_;
    Stakes stakes_;
    /// For each cell the amounts that make up its stake, oldest first: a take-back undoes the last.
    std::array<std::vector<double>, position_count> coins_array_;
    bool open_ = false;
};

} // namespace quelmarin::games::double_chance
