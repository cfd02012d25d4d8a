#include "standin/games/wheel_card_race/double_chance.h"

#include "standin/games/live_roulette/exchange/live_book.h"
#include "standin/games/live_roulette/exchange/round_schedule.h"

#include <algorithm>

namespace quelmarin::standin {

namespace {

constexpr auto game_code = "G-23";
constexpr int countdown = 60;
/// Clients bet with 10 seconds left, which leaves a slow record five seconds to arrive.
constexpr int seconds_left_at_result = 5;
/// The client's show takes a little over 12 seconds.
constexpr int pause_seconds = 14;
constexpr std::size_t history_length = 10;

/// The three lists of a bet record, in the order in which the book keeps them.
struct BetList {
    const char* key;
    std::size_t count;
    double limit;
};
constexpr BetList bet_lists[] = {
    {"andar_betvalues", 10, 10000}, {"bahar_betvalues", 10, 10000}, {"double_betvalues", 100, 1000}};

int units_of(int number)
{
    return number % 10;
}

int tens_of(int number)
{
    return number / 10;
}

double payout(const Stakes& stakes, int number)
{
    return 9 * (stakes[units_of(number)] + stakes[10 + tens_of(number)]) + 90 * stakes[20 + number];
}

std::optional<Stakes> read_board(const net::Json& record)
{
    Stakes board;
    for (const BetList& list : bet_lists) {
        const auto stakes = read_stakes(record[list.key], list.count);
        if (!stakes || std::ranges::max(*stakes) > list.limit)
            return std::nullopt;
        board.insert(board.end(), stakes->begin(), stakes->end());
    }
    return board;
}

QJsonObject with_histories(QJsonObject message, const std::deque<int>& numbers)
{
    QJsonArray units, tens;
    for (const int number : numbers) {
        units.append(units_of(number));
        tens.append(tens_of(number));
    }
    message["historyA"] = units;
    message["historyB"] = tens;
    message["historyD"] = json_list(numbers);
    return message;
}

class DoubleChance {
public:
    explicit DoubleChance(House& house)
        : accounts_(house.accounts()), room_(house.room(SocketRole::double_chance)),
          random_(house.random(game_code)), book_(house, game_code), history_(earlier_results()),
          clock_(house.clock()), schedule_(house.clock(), countdown + pause_seconds,
                                           {{0, [this] { start_round(); }},
                                            {countdown - seconds_left_at_result, [this] { draw(); }}})
    {
        room_.on_message = [this](Guest& guest, const net::Json& message) { hear(guest, message); };
        house.serve_openly("index", [this](const Fields& form) { return take_record(form.json("test1")); });
    }

private:
    std::deque<int> earlier_results()
    {
        std::deque<int> results(history_length);
        std::ranges::generate(results, [this] { return random_.below(100); });
        return results;
    }

    void hear(Guest& guest, const net::Json& message)
    {
        if (message["hello"].text() != "initial_start" || !guest.admit(message["game_key"]))
            return;
        const int time_left = std::max(0, countdown - schedule_.seconds_gone());
        // A client that counts down needs a result to spin to, and must not see it in its history yet.
        const bool missed_result = time_left > 0 && time_left <= seconds_left_at_result;
        QJsonObject answer = round_message("initial_start", missed_result ? history_before_ : history_);
        answer["time_left"] = time_left;
        guest.send(answer);
        if (const Account* account = guest.account(); account && missed_result)
            guest.send(result_for(*account));
    }

    QJsonObject take_record(const net::Json& record)
    {
        Account* account = accounts_.holding(record["game_key"].text().value_or(QString()));
        if (!account)
            return expired();
        if (record["total_bet"].number() == 0)
            return granted();
        const auto board = read_board(record);
        return board && book_.take(*account, *board) ? granted() : stakes_refused();
    }

    void start_round()
    {
        book_.open_round();
        room_.countdown_ends = clock_.now() + std::chrono::seconds(countdown);
        room_.broadcast(round_message("start_timer", history_));
    }

    void draw()
    {
        history_before_ = history_;
        history_.pop_front();
        history_.push_back(random_.below(100));
        bonus_ = random_.one_in(20) ? random_.between(2, 4) : 1;
        book_.settle([this](const Stakes& stakes) { return bonus_ * payout(stakes, history_.back()); });
        room_.send_each([this](const Account& account) { return result_for(account); });
    }

    static QJsonObject round_message(const QString& name, const std::deque<int>& history)
    {
        return with_histories({{"messsage", name},
                               {"last_baharValue", tens_of(history.back())},
                               {"last_andharValue", units_of(history.back())}},
                              history);
    }

    QJsonObject result_for(const Account& account) const
    {
        return with_histories({{"messsage", "angle_no"},
                               {"winamount", book_.outcome_of(account).win},
                               {"doubleBonus", bonus_},
                               {"baharValue", tens_of(history_.back())},
                               {"andharValue", units_of(history_.back())}},
                              history_);
    }

    Accounts& accounts_;
    Room& room_;
    Random random_;
    LiveBook book_;
    std::deque<int> history_;        ///< Newest last.
    std::deque<int> history_before_; ///< As it was before the last draw.
    int bonus_ = 1;
    stage::Clock& clock_;
    RoundSchedule schedule_;
};

} // namespace

void open_double_chance(House& house)
{
    house.open<DoubleChance>();
}

} // namespace quelmarin::standin
