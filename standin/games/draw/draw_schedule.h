#pragma once

#include "standin/house.h"

namespace quelmarin::standin {

/// The draws of one game, a minute each and back to back. A result follows from the seed and the draw's
/// id alone, so any past day can be listed without having been played.
class DrawSchedule {
public:
    using Id = int;

    static constexpr int position_count = 12;
    static constexpr int period = 60;
    /// A client buys at 10 seconds left and asks for the result at 5, by a clock up to a second late.
    static constexpr int drawn_after = 54;

    struct Result {
        int position;
        int bonus;
    };

    DrawSchedule(House& house, const QString& game_code);

    Id running() const;
    int seconds_gone() const;
    bool is_drawn(Id draw) const { return draw <= last_drawn(); }
    Id last_drawn() const { return running() - (seconds_gone() < drawn_after ? 1 : 0); }

    Result result_of(Id draw) const;
    QDateTime end_of(Id draw) const;
    /// Those of `day` that have been drawn, newest first.
    std::vector<Id> drawn_on(QDate day) const;

private:
    House& house_;
    std::uint64_t seed_;
};

} // namespace quelmarin::standin
