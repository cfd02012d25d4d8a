#include "standin/games/live_roulette/exchange/live_book.h"

namespace quelmarin::standin {

LiveBook::LiveBook(House& house, const QString& game_code)
{
    const auto tell_balance = [this](Account& account, const Fields&) {
        return granted({{"balance", account.balance()}, {"play_count", play_counts_[account.id()]}});
    };
    house.serve("smart_init", game_code, tell_balance);
    house.serve("port_init", game_code, tell_balance);
}

void LiveBook::open_round()
{
    bets_.clear();
    open_ = true;
}

bool LiveBook::take(Account& account, Stakes stakes)
{
    const double total = total_of(stakes);
    if (!open_ || bets_.contains(account.id()) || !account.debit(total))
        return false;
    if (total > 0) {
        bets_[account.id()] = {&account, std::move(stakes), {.total_bet = total}};
        ++play_counts_[account.id()];
    }
    return true;
}

void LiveBook::settle(const Payout& payout)
{
    if (!std::exchange(open_, false))
        return;
    for (auto& [id, bet] : bets_) {
        bet.outcome.win = payout(bet.stakes);
        bet.account->credit(bet.outcome.win);
    }
}

LiveBook::Outcome LiveBook::outcome_of(const Account& account) const
{
    const auto bet = bets_.find(account.id());
    return bet == bets_.end() ? Outcome{} : bet->second.outcome;
}

} // namespace quelmarin::standin
