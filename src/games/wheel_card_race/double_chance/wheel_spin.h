#pragma once

#include "games/wheel_card_race/double_chance/view/wheel_panel.h"
#include "session/visit.h"

namespace quelmarin::games::double_chance {

/// The motion of the wheel panel and its two wheels. What their stops mean is the game's.
class WheelSpin {
public:
    struct Stops {
        stage::Action on_outer;
        stage::Action on_inner; ///< The later of the two, and the end of the spin.
    };

    WheelSpin(session::Visit& visit, WheelPanel& panel);

    void slide_in(stage::Action on_arrival);
    void slide_out();
    /// Takes the panel out of view at once.
    void put_away();

    /// Turns the wheels evenly, until `spin_to` or `halt`.
    void spin_while_waiting();
    void spin_to(Digits digits, Stops stops);
    /// Ends the wait spin and the spin-up. Wheels that are already running down go on to their stops.
    void halt() { step_.detach(); }
    /// From `spin_to` to the inner stop.
    bool under_way() const { return under_way_; }

private:
    void turn_by(double degrees);
    void wheelRotateEvent_fn();
    void run_down();

    stage::Tweens& tweens_;
    WheelPanel& panel_;
    stage::FrameHandler step_;
    Digits target_;
    Stops stops_;
    double dbl_speed_ = 0;
    bool under_way_ = false;
};

} // namespace quelmarin::games::double_chance
