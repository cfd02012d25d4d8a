#include "standin/games/draw/draw_schedule.h"

#include <algorithm>

namespace quelmarin::standin {
namespace {

/// That of the draw with which the service starts: about a year of draws lies before it.
constexpr DrawSchedule::Id opening_draw = 500'000;
constexpr auto draw_length = DrawSchedule::period * 1s;

constexpr int bonus_odds = 12;
constexpr int highest_bonus = 4;

} // namespace

DrawSchedule::DrawSchedule(House& house, const QString& game_code)
    : house_(house), seed_(house.random(game_code).bits())
{
}

DrawSchedule::Id DrawSchedule::running() const
{
    return opening_draw + static_cast<Id>(house_.uptime() / draw_length);
}

int DrawSchedule::seconds_gone() const
{
    return static_cast<int>(house_.uptime() / 1s % period);
}

DrawSchedule::Result DrawSchedule::result_of(Id draw) const
{
    Random random(seed_ + static_cast<std::uint64_t>(draw));
    const int position = random.below(position_count);
    return {position, random.one_in(bonus_odds) ? random.between(2, highest_bonus) : 1};
}

QDateTime DrawSchedule::end_of(Id draw) const
{
    return house_.date_at((draw - opening_draw + 1) * draw_length);
}

std::vector<DrawSchedule::Id> DrawSchedule::drawn_on(QDate day) const
{
    // The first draw that ends at or after the start of a day.
    const auto first_of = [this](QDate date) {
        constexpr qint64 length = period * 1000;
        const qint64 draws = (end_of(0).msecsTo(date.startOfDay()) + length - 1) / length;
        return static_cast<Id>(std::clamp<qint64>(draws, 1, last_drawn() + 1));
    };
    std::vector<Id> draws;
    for (Id first = first_of(day), draw = first_of(day.addDays(1)) - 1; draw >= first; --draw)
        draws.push_back(draw);
    return draws;
}

} // namespace quelmarin::standin
