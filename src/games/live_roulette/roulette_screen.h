#pragma once

#include "games/failure.h"
#include "games/live_roulette/betting_table.h"
#include "games/live_roulette/wheel_ball_animation.h"

namespace quelmarin::games::live_roulette {

/// A table with its wheel and its ways out. When the wheel spins, and to what, is up to the game.
class RouletteScreen : public session::Screen {
protected:
    RouletteScreen(session::Visit& visit, const Edition& edition);

    /// Ends the game, with the login screen or under an overlay.
    void fail(Failure failure);
    /// Stops what the game itself has running.
    virtual void stop_playing() = 0;

    session::Visit& visit_;
    session::global& sfs_global_;
    const Edition edition_;
    TableView view_;
    BettingTable table_;
    WheelBallAnimation wheel_;

private:
    void closeGames_fn();
    void gotoLobby_fn();
};

} // namespace quelmarin::games::live_roulette
