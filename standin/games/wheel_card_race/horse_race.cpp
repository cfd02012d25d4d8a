#include "standin/games/wheel_card_race/horse_race.h"

#include "standin/games/wheel_card_race/action_room.h"

#include <algorithm>
#include <numeric>

namespace quelmarin::standin {
namespace {

constexpr int horse_count = 10;
constexpr int history_length = 11;
constexpr double odds = 9;

/// Where the leader is at the end of a leg, and how far the field is strung out behind it.
struct Leg {
    int front;
    int gap; ///< From one place to the next.
    /// The winner has one of these places: it comes from behind, so the lead always changes.
    int best_place;
    int worst_place;
};

constexpr std::array legs{Leg{560, 40, 3, 8}, Leg{800, 62, 2, 6}, Leg{860, 68, 1, 4}, Leg{760, 60, 0, 2},
                          Leg{650, 50, 0, 0}};

/// The ten "pos" keys of a race that `winner` wins.
QJsonObject plan_race(Random& random, int winner)
{
    std::vector<int> order(horse_count);
    std::iota(order.begin(), order.end(), 0);
    random.shuffle(order);

    std::array<QJsonArray, horse_count> courses;
    for (const Leg& leg : legs) {
        // Only neighbours change places, so that no horse shoots through the whole field.
        for (int overtakes = 0; overtakes < horse_count; ++overtakes) {
            const int place = random.below(horse_count - 1);
            std::swap(order[place], order[place + 1]);
        }
        std::erase(order, winner);
        order.insert(order.begin() + random.between(leg.best_place, leg.worst_place), winner);
        for (int place = 0; place < horse_count; ++place)
            courses[order[place]].append(leg.front - place * leg.gap +
                                         (place > 0 ? random.below(leg.gap - 12) : 0));
    }

    QJsonObject plan;
    for (int horse = 0; horse < horse_count; ++horse)
        plan["pos" + QString::number(horse)] = courses[horse];
    return plan;
}

class HorseRace {
public:
    explicit HorseRace(House& house)
        : random_(house.random(game_code)), winners_(past_winners(random_)),
          room_(house, {.game_code = game_code,
                        .role = SocketRole::horse,
                        .countdown = 60s,
                        .positions = horse_count,
                        .bets = ActionRoom::race_set,
                        .histories =
                            [this] {
                                return QJsonObject{{"history", winners_}, {"bonus", no_bonuses()}};
                            },
                        .draw = [this] { return draw(); }})
    {
    }

private:
    static constexpr auto game_code = "G-17";
    /// A client takes no new round until its race and its winner's panel are over, after 27 seconds.
    static constexpr auto pause = 30s;

    static QJsonArray past_winners(Random& random)
    {
        QJsonArray winners;
        while (winners.size() < history_length)
            winners.append(random.below(horse_count));
        return winners;
    }

    static QJsonArray no_bonuses() { return QJsonArray::fromVariantList(QVariantList(history_length, 1)); }

    ActionRoom::Result draw()
    {
        const int winner = random_.below(horse_count);
        winners_.removeFirst();
        winners_.append(winner);

        QJsonObject message = plan_race(random_, winner);
        message["message"] = "angle_no";
        message["win_no"] = winner;
        message["bonus"] = 1;
        message["history"] = winners_;
        message["historyBonus"] = no_bonuses();
        return {.payout = [winner](const Stakes& stakes) { return stakes[winner] * odds; },
                .message = message,
                .pause = pause};
    }

    Random random_;
    QJsonArray winners_;
    ActionRoom room_;
};

} // namespace

void open_horse_race(House& house)
{
    house.open<HorseRace>();
}

} // namespace quelmarin::standin
