#pragma once

#include "standin/house.h"

namespace quelmarin::standin {

struct CouponDraw {
    int number = 0;
    int bonus = 1;
};

/// What makes one coupon game that game.
struct CouponRules {
    /// A list of stakes in a buy. A coupon's stakes are those of all its lists, one after the other.
    struct StakeList {
        QString variable;
        std::size_t size;
        /// Its key in `coupon_details`. Without one, `coupon_details` is the list itself.
        QString details_key = {};
    };
    /// A list of the last results in the replies, newest first.
    struct History {
        QString key;
        std::function<int(const CouponDraw&)> entry;
    };

    QString game_code;
    int result_count = 0;
    std::vector<StakeList> stake_lists;
    /// What the stakes return on a number, stake included, before the multiplier.
    std::function<double(const Stakes&, int number)> payout;
    int round_seconds = 60;
    double minimum_total = 1;
    /// Now and then a round has one of these.
    std::vector<int> multipliers = {};
    /// Besides `history_number` and `history_bonus`.
    std::vector<History> more_histories = {};
};

/// Serves one coupon game: rounds back to back from the start of the service, one coupon a round for
/// each player, and wins that wait until they are taken. It needs no timer, since a round's draw
/// follows from its number.
class CouponTable {
public:
    CouponTable(House& house, CouponRules rules);

private:
    struct Coupon {
        int round;
        Stakes stakes;
    };
    struct Seat {
        std::optional<Coupon> coupon;
        double waiting_win = 0;
        int won_in_round = 0;
        /// The newest round whose result the player has been told.
        int told_round = -1;
        int play_count = 0;
        bool was_put_on_hold = false;
    };

    Seat& seat_of(const Account& account) { return seats_[account.id()]; }
    QJsonObject take_start(Account& account);
    QJsonObject take_buy_coupon(Account& account, const Fields& form);
    QJsonObject take_win(Account& account);
    QJsonObject take_prize_take(Account& account);

    int uptime_seconds() const;
    int round() const { return uptime_seconds() / rules_.round_seconds; }
    int seconds_gone() const { return uptime_seconds() % rules_.round_seconds; }
    /// The running round once it takes no more coupons; until then the one before.
    int last_drawn_round() const;
    CouponDraw draw_of(int round) const;
    double win_of(const Coupon& coupon) const;

    /// With a coupon of a round up to `round` turned into its win.
    Seat& seat_settled_up_to(const Account& account, int round);
    std::optional<Stakes> read_coupon(const Fields& form) const;
    QJsonValue coupon_details(const Stakes& stakes) const;
    QJsonObject with_histories(QJsonObject reply, int newest_round) const;
    QJsonObject standing(const Account& account, const Seat& seat) const;
    /// A coupon of the running round beside a waiting win, as if bought on another device.
    void maybe_buy_elsewhere(Account& account, Seat& seat);

    House& house_;
    CouponRules rules_;
    Random holds_;
    Random elsewhere_;
    std::map<int, Seat> seats_; ///< By account.
};

} // namespace quelmarin::standin
