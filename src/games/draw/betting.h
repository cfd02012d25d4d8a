#pragma once

#include "games/draw/view/draw_view.h"
#include "session/visit.h"

namespace quelmarin::games::draw {

/// The board, the chips, the buttons and the toggles, as the player uses them.
class Betting {
public:
    /// What the controls ask of the rest of the game.
    struct Handlers {
        stage::Action on_bet;
        stage::Action on_info;
        /// Tickets can be cancelled only while betting is open.
        std::function<void(bool open)> on_open_changed;
    };

    Betting(session::Visit& visit, DrawView& view, Handlers handlers);

    /// Opens betting and invites the player, unless too little of the draw is left.
    void open_if_in_time();
    void disableBetting_fn();

    std::span<const double> stakes() const { return board_.values(); }
    void rebet_setting_fn() { board_.remember(); }
    /// Gives nothing back: the server's balance has taken the client's place.
    void clear_all_bet_position();
    /// Takes a balance that knows nothing of the stakes on the board.
    void correct_balance(double balance);

private:
    void enableBetting_fn();
    void addCoin(int position);
    void remove_lastBet(int position);
    void coin_select_fn(int value);
    void double_bet();
    void clear_all_bet();
    void repeat_bet();
    void show_board();
    void blackAndWhite_buttons();

    session::global& sfs_global_;
    stage::Sounds& sounds_;
    DrawView& view_;
    Handlers handlers_;
    DrawBoard board_;
    bool open_ = false;
};

} // namespace quelmarin::games::draw
