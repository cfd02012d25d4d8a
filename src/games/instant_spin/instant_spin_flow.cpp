/*
 * Runs one spin of an instant game as a single request and reply. smart_buy fills the form from
 * the session record and posts it; a granted reply goes to take_outcome, which reads and checks
 * the required values before it writes the first one. The game's handlers are therefore called
 * either with a complete outcome in the record or with the record untouched.
 */
#include "games/instant_spin/instant_spin_flow.h"

namespace quelmarin::games {

InstantSpinFlow::InstantSpinFlow(session::Visit& visit, Game game, Handlers handlers)
    : visit_(visit), game_(std::move(game)), handlers_(std::move(handlers))
{
}

void InstantSpinFlow::smart_buy(std::span<const double> bet_values, std::span<const double> win_values)
{
    const session::global& record = visit_.sfs_global;
    net::Form form{{"game_code", game_.code},
                   {"game_type", record.game_type},
                   {"bet_values", bet_values},
                   {"player_credit", record.player_credit},
                   {"total_bet_amount", record.total_bet}};
    if (!win_values.empty())
        form.emplace_back("win_values", win_values);

    const auto on_reply = [this](const net::Reply& reply) {
        // A granted reply that take_outcome turns down also ends in failure_of, which reports it
        // as unreadable because it was granted.
        if (reply.granted() && take_outcome(reply.json()))
            handlers_.on_result();
        else
            handlers_.on_failure(failure_of(reply));
    };
    visit_.post(record.sfs_smart_buy, form, on_reply,
                [this](net::NetError) { handlers_.on_failure(Failure::network); });
}

bool InstantSpinFlow::take_outcome(const net::Json& reply)
{
    const auto balance = reply["balance"].number();
    const auto play_count = reply["play_count"].whole();
    const auto result = reply["win_number"].unquoted().integer(0, game_.highest_result);
    const auto win = reply["total_coupon_amount"].amount();
    const auto bonus = reply["bonus"].integer(1, game_.highest_bonus);
    // The multiplier is required only where highest_bonus is above 0. This test has to stay ahead
    // of the first write below, or a bad reply would leave a new balance beside an old result.
    if (!balance || !play_count || !result || !win || (game_.highest_bonus > 0 && !bonus))
        return false;

    session::global& record = visit_.sfs_global;
    record.player_credit = *balance;
    record.game_count = *play_count;
    record.winNo = *result;
    record.win_amount = *win;
    if (bonus)
        record.bonus = *bonus;

    // Without its history the spin still counts. A single list is then empty; two parallel ones stay
    // as they were, so that no number gets another's multiplier.
    const net::Json numbers = reply["history_number"];
    const net::Json bonuses = reply["history_bonus"];
    if (!bonus) {
        record.history_winNo = numbers.history();
    } else if (numbers.list() && bonuses.list()) {
        record.history_winNo = numbers.history();
        record.history_bonus = bonuses.history();
    }
    return true;
}

} // namespace quelmarin::games
