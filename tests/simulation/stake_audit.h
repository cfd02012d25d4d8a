#pragma once

#include "simulation/games.h"
#include "stage/clock.h"

#include <set>

namespace quelmarin::simulation {

/// Decides whether a stake on the wire is the player's, without asking the game what it has sent.
///
/// Points are placed when they leave the credit under the player's hand, whether by a chip, a held button,
/// a double or a repeat. A stake spends all that was placed, so a second copy of it finds nothing left.
/// Where the hand was on a spot of the board, the points are that spot's: a stake may carry no more on a
/// spot than was placed there, unless points placed elsewhere (by a double, a repeat or a shortcut) cover it.
/// Once a button moves the credit, or a chip is taken back, all placed so far counts as placed anywhere.
class StakeAudit {
public:
    StakeAudit() = default;
    /// The names of the board's spots, in the order of the stake's amounts.
    explicit StakeAudit(std::vector<QString> spots) : spots_(std::move(spots)) {}

    /// Counts the credit's move since the last call as the player's, or as someone else's. The player's
    /// hand was on `spot`, or on nothing that the board names.
    void follow(double credit, bool moved_by_player, const QString& spot = {});
    /// A game may sweep chips away unsent, and they must not cover a later stake. Its word can only lower
    /// what counts as placed.
    void limit_to(double on_the_board);
    /// The player has ordered the last stake so many times more.
    void allow_repeats(int count) { repeats_ = count; }
    /// A new round has begun: what was placed before it is not its own.
    void forget_placed() { placed_.clear(); }
    /// All that the player has ever moved onto the board.
    double placed_ever() const { return placed_ever_; }

    bool is_spot(const QString& name) const { return std::ranges::count(spots_, name) > 0; }
    /// What is wrong with a stake that goes out now.
    std::optional<QString> objection_to(const Stake& stake);
    /// And not yet sent.
    double placed() const;

private:
    /// A spot of -1 is anywhere.
    struct Placement {
        int spot;
        double points;
    };

    /// Counts all that is left after `taken_back` as placed anywhere.
    void forget_spots(double taken_back);
    std::optional<QString> objection_by_spot(const Stake& stake, const std::vector<Placement>& placed) const;

    std::vector<QString> spots_;
    std::optional<double> credit_;
    std::vector<Placement> placed_; ///< Oldest first.
    double last_total_ = 0;
    double placed_ever_ = 0;
    int repeats_ = 0;
};

/// One coupon a round, judged from the requests that leave and the replies that come back: a coupon
/// opens its game's round, and only a result, a load that shows no coupon, or a prize taken in a later
/// round (which empties the board of a round that ended unsettled) ends it. A late reply can
/// pass for the result, so over a bad network the second coupon must also fall in the service's round of
/// the first, by the round clock that its replies tell.
class CouponRounds {
public:
    explicit CouponRounds(bool network_is_sound = true) : network_is_sound_(network_is_sound) {}

    /// What is wrong with a request that goes out now, to the endpoint at the end of `url`.
    std::optional<QString> sent(int request, const QString& url, const QByteArray& form,
                                stage::Duration now = {});
    /// A reply as the service sent it.
    void heard(const QByteArray& text, stage::Duration now = {});
    /// Whatever came back to the request; null if it failed.
    void answered(int request, const QByteArray* reply, stage::Duration now = {});

private:
    struct Open {
        QString endpoint;
        QString game;
    };
    struct Clock {
        stage::Duration start{}; ///< Of some round.
        std::optional<int> seconds;
    };

    bool in_one_round(const QString& game, stage::Duration first, stage::Duration second) const;
    bool in_later_round(const QString& game, stage::Duration first, stage::Duration second) const;
    std::optional<double> round_of(const QString& game, stage::Duration time) const;

    bool network_is_sound_;
    std::map<int, Open> open_;
    /// The games whose running round has a coupon, and when it went out.
    std::map<QString, stage::Duration> with_coupon_;
    std::map<QString, Clock> clocks_;
};

} // namespace quelmarin::simulation
