#include "standin/games/live_roulette/exchange/instant_table.h"

namespace quelmarin::standin {

InstantTable::InstantTable(House& house, Rules rules)
    : rules_(std::move(rules)), random_(house.random(rules_.game_code))
{
    house.serve("smart_init", rules_.game_code,
                [this](Account& account, const Fields&) { return state_of(account); });
    house.serve("smart_buy", rules_.game_code,
                [this](Account& account, const Fields& form) { return smart_buy(account, form); });
}

InstantTable::Player& InstantTable::player_of(const Account& account)
{
    Player& player = players_[account.id()];
    while (player.history.size() < rules_.history_length)
        player.history.push_back(rules_.draw(random_));
    return player;
}

QJsonObject InstantTable::state_of(const Account& account)
{
    const Player& player = player_of(account);
    QJsonArray numbers;
    QJsonArray bonuses;
    for (const Spin& spin : player.history) {
        numbers.append(spin.number);
        bonuses.append(spin.bonus);
    }
    QJsonObject state = granted(
        {{"balance", account.balance()}, {"play_count", player.play_count}, {"history_number", numbers}});
    if (rules_.has_bonus)
        state["history_bonus"] = bonuses;
    return state;
}

QJsonObject InstantTable::smart_buy(Account& account, const Fields& form)
{
    const auto stakes = take_stakes(account, form.json("bet_values"), rules_.positions);
    if (!stakes)
        return stakes_refused();

    Player& player = player_of(account);
    const Spin spin = rules_.draw(random_);
    const double win = rules_.payout(*stakes, spin);
    account.credit(win);
    ++player.play_count;
    player.history.push_back(spin);
    player.history.pop_front();

    QJsonObject reply = state_of(account);
    reply["win_number"] = spin.number;
    reply["total_coupon_amount"] = win;
    if (rules_.has_bonus)
        reply["bonus"] = spin.bonus;
    return reply;
}

} // namespace quelmarin::standin
