#pragma once

#include "games/live_roulette/view/table_view.h"
#include "session/visit.h"

namespace quelmarin::games::live_roulette {

/// Turns the wheel from the moment it is made, spins it to a result, and shows that result.
class WheelBallAnimation {
public:
    WheelBallAnimation(session::Visit& visit, TableView& view);

    /// `on_stop` runs when the ball rests and the number has been shown and spoken.
    void rotateBall_fn(int result, stage::Action on_stop);
    bool spinning() const { return motion_.spinning(); }
    void show_win(double win);
    /// Sends the lifted winning chips off the table; those in flight start again from where they are.
    void removeMovingCoins_fn();
    /// Stops all motion and sound for good.
    void halt();

private:
    void idle();
    void ballMoves(int result, const stage::Action& on_stop);
    void show_number(int result);

    session::Visit& visit_;
    TableView& view_;
    WheelMotion motion_;
    stage::FrameHandler step_;
};

} // namespace quelmarin::games::live_roulette
