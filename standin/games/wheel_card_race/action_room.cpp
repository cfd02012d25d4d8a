#include "standin/games/wheel_card_race/action_room.h"

namespace quelmarin::standin {

ActionRoom::ActionRoom(House& house, Rules rules)
    : rules_(std::move(rules)), clock_(house.clock()), room_(house.room(rules_.role)),
      book_(house, rules_.game_code), timer_(house.clock())
{
    room_.on_message = [this](Guest& guest, const net::Json& message) { hear(guest, message); };
    start_round();
}

void ActionRoom::start_round()
{
    book_.open_round();
    countdown_ends_ = room_.countdown_ends = clock_.now() + rules_.countdown;
    timer_.start_once(rules_.countdown, [this] { end_round(); });

    QJsonObject message = rules_.histories();
    message["message"] = "Start_game";
    room_.broadcast(message);
}

void ActionRoom::end_round()
{
    const Result result = rules_.draw();
    book_.settle(result.payout);
    timer_.start_once(result.pause, [this] { start_round(); });

    room_.send_each([&](Account& account) {
        const LiveBook::Outcome outcome = book_.outcome_of(account);
        QJsonObject message = result.message;
        message["win_amount"] = outcome.win;
        message["total_bet"] = outcome.total_bet;
        return message;
    });
}

void ActionRoom::hear(Guest& guest, const net::Json& message)
{
    const QString action = message["action"].text().value_or(QString());
    if (action == "Initial_start" && guest.admit(message["game_key"]))
        welcome(guest);
    else if (action == rules_.bets.name)
        take_bets(guest, message);
}

void ActionRoom::welcome(Guest& guest) const
{
    const stage::Duration left = std::max(countdown_ends_ - clock_.now(), stage::Duration{});
    QJsonObject message = rules_.histories();
    message["message"] = "Initial_start";
    message["time"] = static_cast<int>(left / 1s);
    message["game_progress"] = left < 1s;
    guest.send(message);
}

void ActionRoom::take_bets(Guest& guest, const net::Json& message)
{
    Account* const account = guest.account();
    const auto stakes = read_stakes(message[rules_.bets.stakes_key], rules_.positions);
    const bool taken = account && stakes && book_.take(*account, *stakes);
    if (!taken && rules_.bets.refusal)
        guest.send({{"message", rules_.bets.refusal}});
}

} // namespace quelmarin::standin
