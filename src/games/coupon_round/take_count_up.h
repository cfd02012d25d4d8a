#pragma once

#include "stage/text.h"
#include "stage/timers.h"

namespace quelmarin::games {

/// Moves a taken win into the shown balance in ten steps. It is only a display: the credit itself
/// changes with the server's reply.
class TakeCountUp {
public:
    TakeCountUp(stage::Clock& clock, stage::Duration period, stage::TextField& balance, stage::TextField& won)
        : period_(period), balance_(balance), won_(won), take_timer_(clock)
    {
    }

    void start(double credit, double win);
    /// Jumps to the end, if it runs. Call it before showing a newer balance, or the remaining steps
    /// would write over that.
    void finish();
    /// Makes the server's balance the one it ends on. If it has already ended, or was cut short, it
    /// shows that balance now.
    void land_on(double balance);

private:
    void show_end();

    stage::Duration period_;
    stage::TextField& balance_;
    stage::TextField& won_;
    stage::Timer take_timer_;
    double act_bal_ = 0;
};

} // namespace quelmarin::games
