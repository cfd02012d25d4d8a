#pragma once

#include "session/game_entry.h"

namespace quelmarin::session {

/// What the session record takes from a granted load, read and checked before anything changes.
class LoadReply {
public:
    /// Nothing if a key that `game` needs is missing, of another type or out of range.
    static std::optional<LoadReply> read(const GameEntry& game, const net::Json& reply);

    void prime(global& record) const;

private:
    /// The running round of a coupon or draw game.
    struct Round {
        int length;
        int seconds_gone;
        int last_result;
    };
    struct Coupon {
        double total_play;
        double untaken_win;
    };
    struct DrawTimes {
        QStringList past;
        QString next;
    };

    static std::optional<Round> read_round(const net::Json& reply);
    static std::optional<Coupon> read_coupon(const net::Json& reply);
    static DrawTimes read_draw_times(const net::Json& reply);

    double balance_ = 0;
    qint64 play_count_ = 0;
    std::optional<double> last_bonus_;
    std::optional<Round> round_;
    std::optional<Coupon> coupon_;
    std::optional<DrawTimes> draw_times_;
    std::vector<std::pair<net::History global::*, net::History>> histories_;
};

} // namespace quelmarin::session
