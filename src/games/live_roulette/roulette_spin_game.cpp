/*
 * Runs the instant table as a loop: betting opens, a press sends the stakes, the answer starts the
 * wheel, and the end of the spin shows the win and starts a pause that leads back to betting. The
 * flow's callbacks and the wheel's callback drive the steps. The outcome, credit and history pass
 * between them through the session's shared state.
 */
#include "games/live_roulette/roulette_spin_game.h"

#include "net/numbers.h"

namespace quelmarin::games::live_roulette {

namespace {

constexpr std::chrono::seconds result_pause{3};

} // namespace

RouletteSpinGame::RouletteSpinGame(session::Visit& visit)
    : RouletteScreen(visit, RouletteSpin),
      flow_(visit, {.code = edition_.game_code, .highest_result = roulette::highest_number},
            {.on_result = [this] { sendToServer_Complete_fn(); },
             .on_failure = [this](Failure failure) { fail(failure); }}),
      restart_timer_(visit.clock)
{
    // The button shows only while betting is open and there is a stake.
    view_.Spin_btn->on_press = [this] { send_bet_fn(); };
    view_.show_credit(sfs_global_.player_credit);
    view_.hist_pan.displayHistory_fn(sfs_global_.history_winNo);
    open_betting_if_affordable();
}

void RouletteSpinGame::open_betting_if_affordable()
{
    // A credit of exactly 2, the smallest chip, still opens betting. Below that no timer is
    // started, so the table stays closed.
    if (sfs_global_.player_credit < smallest_chip) {
        view_.show_prompt("Not enough points to play");
        return;
    }
    view_.hand_id.set_text(edition_.game_code + net::plain(sfs_global_.game_count));
    table_.addBetting_fn();
}

void RouletteSpinGame::send_bet_fn()
{
    // The stakes are read and sent before betting is taken away from the table.
    flow_.smart_buy(table_.bet_values(), table_.win_values());
    table_.removeBetting_fn();
    view_.show_prompt("No more bets");
}

void RouletteSpinGame::sendToServer_Complete_fn()
{
    // The closure keeps its own copy of the number, so the ball and the payout agree even if the
    // shared state changes during the spin.
    const int result = sfs_global_.winNo;
    wheel_.rotateBall_fn(result, [this, result] { show_final_result(result); });
    table_.assignRebetValues_fn();
}

void RouletteSpinGame::show_final_result(int result)
{
    wheel_.show_win(table_.return_on(result));
    table_.winCoins_fn(result);
    view_.hist_pan.displayHistory_fn(sfs_global_.history_winNo);
    wheel_.removeMovingCoins_fn();
    restart_timer_.start_once(result_pause, [this] { restart_game(); });
}

void RouletteSpinGame::restart_game()
{
    sfs_global_.win_amount = 0;
    view_.totalBets_text.set_text("0");
    view_.Total_won_txt.clear();
    open_betting_if_affordable();
}

} // namespace quelmarin::games::live_roulette
