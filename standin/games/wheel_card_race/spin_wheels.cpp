/*
 * Opens two games over one ten-number wheel: SpinTimer, whose rounds run through an ActionRoom,
 * and an InstantTable set up by rules alone. Both draw with draw_spin and settle with payout, so a
 * change to either function reaches both games. SpinTimer also keeps parallel lists of past
 * numbers and multipliers, which its room asks for through a callback.
 */
#include "standin/games/wheel_card_race/spin_wheels.h"

#include "standin/games/live_roulette/exchange/instant_table.h"
#include "standin/games/wheel_card_race/action_room.h"

namespace quelmarin::standin {
namespace {

using Spin = InstantTable::Spin;

constexpr int number_count = 10;
constexpr int history_length = 10;
constexpr double odds = 9;

/// Generous with multipliers, so that a practice session gets to see them.
Spin draw_spin(Random& random)
{
    const int number = random.below(number_count);
    // An average spin multiplies by 7/8 + 3.5/8 = 1.3125.
    return {number, random.one_in(8) ? random.between(2, 5) : 1};
}

double payout(const Stakes& stakes, const Spin& spin)
{
    // Only the stake on the drawn number pays: 10 points there with a multiplier of 3 return 10 *
    // 9 * 3 = 270.
    return stakes[spin.number] * odds * spin.bonus;
}

class SpinTimer {
public:
    explicit SpinTimer(House& house)
        : random_(house.random(game_code)), room_(house, {.game_code = game_code,
                                                          .role = SocketRole::spin_timer,
                                                          .countdown = 40s,
                                                          .positions = number_count,
                                                          .bets = ActionRoom::race_set,
                                                          .histories = [this] { return histories(); },
                                                          .draw = [this] { return draw(); }})
    {
    }

private:
    static constexpr auto game_code = "G-24";
    /// The wheel runs down for six seconds, and a client takes no new round until its win display is up.
    static constexpr auto pause = 14s;

    QJsonObject histories()
    {
        // Fills both lists on the first request; later calls find ten entries and use up no random
        // values.
        while (numbers_.size() < history_length)
            record(draw_spin(random_));
        return {{"history", numbers_}, {"bonus", bonuses_}};
    }

    ActionRoom::Result draw()
    {
        const Spin spin = draw_spin(random_);
        // Recording before removing means that removeFirst never meets an empty list, and the
        // length stays as it was.
        record(spin);
        numbers_.removeFirst();
        bonuses_.removeFirst();
        // The spin is captured by value because the payout runs after this method has returned.
        return {.payout = [spin](const Stakes& stakes) { return payout(stakes, spin); },
                .message = {{"message", "angle_no"}, {"win_no", spin.number}, {"bonus", spin.bonus}},
                .pause = pause};
    }

    void record(const Spin& spin)
    {
        numbers_.append(spin.number);
        bonuses_.append(spin.bonus);
    }

    Random random_;
    QJsonArray numbers_;
    QJsonArray bonuses_;
    // Declared last, so that it is built after, and destroyed before, the stream and lists that
    // its callbacks use.
    ActionRoom room_;
};

} // namespace

void open_spin_wheels(House& house)
{
    house.open<SpinTimer>();
    house.open<InstantTable>(InstantTable::Rules{.game_code = "G-13",
                                                 .positions = number_count,
                                                 .history_length = history_length,
                                                 .has_bonus = true,
                                                 .draw = draw_spin,
                                                 .payout = payout});
}

} // namespace quelmarin::standin
