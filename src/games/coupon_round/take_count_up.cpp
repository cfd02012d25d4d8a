/*
 * Moves the win from one text field to the other in timed steps; the timer's end, finish and
 * land_on all write the final figures through show_end.
 */
#include "games/coupon_round/take_count_up.h"

#include "net/numbers.h"

namespace quelmarin::games {

namespace {
constexpr int step_count = 10;
}

void TakeCountUp::start(double credit, double win)
{
    act_bal_ = credit + win;
    balance_.set_text(net::two_decimals(credit));
    const auto step = [this, credit, win] {
        const int steps = take_timer_.ticks();
        // With a credit of 100 and a win of 50, the third step shows 115 and 35.
        balance_.set_text(net::two_decimals(credit + win * steps / step_count));
        won_.set_text(net::two_decimals(win * (step_count - steps) / step_count));
    };
    take_timer_.start_counted(period_, step_count, step, [this] { show_end(); });
}

void TakeCountUp::finish()
{
    // When idle, act_bal_ may be older than the balance on show, so nothing is written.
    if (!take_timer_.running())
        return;
    take_timer_.stop();
    show_end();
}

void TakeCountUp::land_on(double balance)
{
    // Steps still to come keep counting towards the old sum; show_end then puts this balance up.
    act_bal_ = balance;
    if (!take_timer_.running())
        show_end();
}

void TakeCountUp::show_end()
{
    balance_.set_text(net::two_decimals(act_bal_));
    won_.set_text("0");
}

} // namespace quelmarin::games
