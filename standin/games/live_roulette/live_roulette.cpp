#include "standin/games/live_roulette/live_roulette.h"

#include "standin/games/live_roulette/exchange/instant_table.h"
#include "standin/games/live_roulette/exchange/live_book.h"
#include "standin/games/live_roulette/exchange/round_schedule.h"
#include "standin/games/roulette_board.h"

#include <algorithm>

namespace quelmarin::standin {

namespace {

constexpr int pocket_count = 37;
constexpr std::size_t history_length = 13;
/// Clients bet with 7 seconds left, which leaves a slow record three seconds to arrive.
constexpr int seconds_left_at_result = 4;
constexpr int pause_seconds = 10;

struct Bet {
    Cover numbers;
    double rate;
};

using Bets = std::vector<Bet>;

Bets board_bets()
{
    const std::map<std::size_t, double> rate_by_size{{1, 35}, {2, 17.5}, {3, 12}, {4, 8.75},
                                                     {6, 6},  {12, 3},   {18, 2}};
    Bets bets;
    for (const Cover& cover : single_zero_board())
        bets.push_back({cover, rate_by_size.at(cover.size())});
    return bets;
}

Bets board_and_racetrack_bets()
{
    Bets bets = board_bets();
    for (int number = 0; number < pocket_count; ++number)
        bets.push_back({{number}, 35});
    bets.push_back({{27, 13, 36, 11, 30, 8, 23, 10, 5, 24, 16, 33}, 3});
    bets.push_back({{17, 34, 6, 1, 20, 14, 31, 9}, 4.5});
    bets.push_back({{19, 4, 21, 2, 25, 22, 18, 29, 7, 28}, 3.5});
    bets.push_back({{12, 35, 3, 26, 0, 32, 15}, 5});
    return bets;
}

double payout(const Bets& bets, const Stakes& stakes, int result)
{
    double sum = 0;
    for (std::size_t i = 0; i < bets.size(); ++i)
        if (std::ranges::count(bets[i].numbers, result) > 0)
            sum += stakes[i] * bets[i].rate;
    return sum;
}

class LiveTable {
public:
    LiveTable(House& house, const QString& game_code, SocketRole role, int round_length)
        : room_(house.room(role)), random_(house.random(game_code)), book_(house, game_code),
          history_(earlier_results()), clock_(house.clock()), round_length_(round_length),
          schedule_(
              house.clock(), round_length + pause_seconds,
              {{0, [this] { start_round(); }}, {round_length - seconds_left_at_result, [this] { roll(); }}})
    {
        room_.on_message = [this](Guest& guest, const net::Json& message) { hear(guest, message); };
    }

private:
    std::deque<int> earlier_results()
    {
        std::deque<int> results(history_length);
        std::ranges::generate(results, [this] { return random_.below(pocket_count); });
        return results;
    }

    void hear(Guest& guest, const net::Json& message)
    {
        const auto name = message["hello"].text();
        if (name == "initial_start" && guest.admit(message["game_key"])) {
            guest.send({{"messsage", "initial_start"},
                        {"time_left", schedule_.seconds_gone()},
                        {"roll_no", result_.value_or(-1)},
                        {"history", json_list(history_)}});
        } else if (name == "values" && guest.account()) {
            const auto stakes = read_stakes(message["bet_values"], bets_.size());
            if (stakes && book_.take(*guest.account(), *stakes))
                guest.send({{"messsage", "bet_ok"}});
        }
    }

    void start_round()
    {
        // Only now, so that a strip does not give the result away while the ball still runs.
        if (const auto last = std::exchange(result_, std::nullopt)) {
            history_.pop_front();
            history_.push_back(*last);
        }
        book_.open_round();
        room_.countdown_ends = clock_.now() + std::chrono::seconds(round_length_);
        room_.broadcast({{"messsage", "start_timer"}, {"history", json_list(history_)}});
    }

    void roll()
    {
        result_ = random_.below(pocket_count);
        book_.settle([this](const Stakes& stakes) { return payout(bets_, stakes, *result_); });
        room_.send_each([this](const Account& account) {
            const LiveBook::Outcome outcome = book_.outcome_of(account);
            return QJsonObject{{"messsage", "roll_no"},
                               {"numb", *result_},
                               {"total_bet", outcome.total_bet},
                               {"win_amount", outcome.win}};
        });
    }

    Room& room_;
    Random random_;
    LiveBook book_;
    Bets bets_ = board_and_racetrack_bets();
    std::deque<int> history_; ///< Newest last.
    std::optional<int> result_;
    stage::Clock& clock_;
    int round_length_;
    RoundSchedule schedule_;
};

InstantTable::Rules instant_rules()
{
    using Spin = InstantTable::Spin;
    const Bets bets = board_bets();
    return {.game_code = "G-25",
            .positions = bets.size(),
            .history_length = history_length,
            .draw = [](Random& random) { return Spin{.number = random.below(pocket_count)}; },
            .payout = [bets](const Stakes& stakes,
                             const Spin& spin) { return payout(bets, stakes, spin.number); }};
}

} // namespace

void open_live_roulette(House& house)
{
    house.open<LiveTable>("G-15", SocketRole::green, 60);
    house.open<LiveTable>("G-16", SocketRole::blue, 40);
    house.open<InstantTable>(instant_rules());
}

} // namespace quelmarin::standin
