#pragma once

#include "net/json.h"
#include "net/requests.h"
#include "stage/clock.h"

#include <map>
#include <set>
#include <vector>

namespace quelmarin::simulation {

/// The countdown that a coupon table must be running, worked out from the replies that reach it: the
/// load starts it, and a resync that finds it behind the service restarts it. Rounds are numbered from
/// the one of the load.
class CouponClock {
public:
    /// False if the reply does not tell the round clock.
    bool start(stage::Duration now, const net::Json& load);
    /// A resync reply that the table has taken.
    void resync(stage::Duration now, const net::Json& reply);

    bool known() const { return round_seconds_ > 0; }
    /// As the table counts them: whole seconds, the whole round from the moment it begins.
    int seconds_left(stage::Duration now);
    /// The round at `now`, and also the one beside it when a turn is too near to tell.
    std::vector<int> rounds_near(stage::Duration now);
    /// A resync cut the round short of its poll, so that it had no result of its own.
    bool skipped_poll(int round) const { return skipped_polls_.contains(round); }

private:
    void catch_up(stage::Duration now);
    /// What the table has written as the seconds left by its last tick, which a resync is held against.
    int time_remaining(stage::Duration now);

    int round_seconds_ = 0;
    int round_ = 0;
    stage::Duration start_{}; ///< Of the running countdown.
    int ticks_ = 0;           ///< Of the running countdown.
    int before_first_tick_ = 0;
    std::set<int> skipped_polls_;
};

/// Which coupon a coupon table's board holds, and what the table may do with it. A coupon belongs to the
/// round in which it went out, where the service took it at once; the load's coupon to the round of the
/// load. Where a coupon's round or a result's is in doubt, nothing is held against the table.
class CouponLedger {
public:
    struct Coupon {
        double total = 0;
        std::optional<int> round; ///< None if it cannot be told.
        double placed_ever = 0;   ///< All that the player had moved onto the board when it was taken.
        bool loaded = false;      ///< It came with the load, not from a buy of the visit.
        stage::Duration sent{};   ///< When its buy went out.
    };

    CouponLedger() = default;
    /// The load's reply has just started the table.
    CouponLedger(stage::Duration now, const net::Json& load, double placed_ever);

    bool judges() const { return clock_.known(); }
    CouponClock& clock() { return clock_; }
    /// None if it cannot be told.
    std::optional<int> round_at(stage::Duration now);

    /// A result was asked for. A poll is one round's asks.
    void asked_for_result(stage::Duration now);
    /// An ask of the poll, or its answer, was held up on the way.
    void disturb_poll();
    /// Granted late or not, a coupon is settled by its round's spin: a lost one leaves the board with it.
    /// The grant of a buy that went out before the board's coupon's changes nothing.
    void coupon_granted(Coupon coupon);
    /// A buy has left: whatever the table then does with betting is its coupon's doing.
    void buy_sent() { opening_due_.reset(); }

    /// `betting_open` is none where that cannot be seen.
    std::optional<QString> objection_at_entry(stage::Duration now, std::optional<bool> betting_open);
    /// A result about to reach a board that shows `on_board`. A win may be one of an earlier round that
    /// the service shows first, so only a result without one is judged.
    std::optional<QString> objection_to_result(stage::Duration now, double on_board, double placed_ever,
                                               bool buying, bool won);
    /// Betting must be open once the spin of a result without a win has ended with time left for it.
    std::optional<QString> objection_to_shut_betting(stage::Duration now, std::optional<bool> betting_open);
    /// A prize take has just been granted. Buys still on their way may have left their coupon on the board.
    std::optional<QString> objection_after_prize(stage::Duration now, double on_board,
                                                 std::optional<bool> betting_open, double placed_ever,
                                                 const std::vector<Coupon>& on_the_way);

private:
    struct Poll {
        std::optional<int> round;
        bool clean = true;
        std::vector<int> maybe; ///< Where the round is not known, those it may be.
    };

    void went_unanswered(const Poll& poll);

    /// The board still shows `coupon`, of a round before `round`, and nothing was placed since.
    static bool still_holds(const Coupon& coupon, int round, double on_board, double placed_ever);
    static QString name_of(const Coupon& coupon);

    CouponClock clock_;
    double loaded_stake_ = 0;
    double loaded_win_ = 0;
    bool loaded_time_left_ = false; ///< The load left the table some seconds of its round.
    std::optional<Coupon> coupon_;
    std::optional<Poll> poll_;
    std::optional<stage::Duration> last_result_;
    /// The round of the last result that came in its round.
    std::optional<int> last_answered_;
    /// By then the spin of the last result has ended.
    std::optional<stage::Duration> spin_ended_;
    struct Opening {
        int round = 0; ///< The one in which betting opens.
        stage::Duration at{};
    };
    /// Due after the spin of a result without a win that came in its round.
    std::optional<Opening> opening_due_;
    /// Rounds whose poll got no result in time: the table then spins the next result it gets, or spins
    /// the late one in the next round.
    std::set<int> unanswered_;
};

/// The rounds of a socket game as its messages reach the client. Only the first copy of a message counts,
/// and nothing that the network spoilt. A round's result settles its stakes once the client's cut-off
/// has passed: what was placed before it goes out in no later round. Where the messages of two rounds
/// came as evenly spaced as the service sent them, the second round must open betting, with its cue, as
/// soon as it has its start and a balance asked for after the result before.
class SocketRounds {
public:
    struct Game {
        int countdown = 0;
        int least_left = 0;
        bool join_tells_time_gone = false;
        /// Whether openings are judged: the game gives a cue that nothing silences.
        bool has_cue = false;
        /// A start that comes before the result has been shown is dropped, and opens nothing. The
        /// result is shown when `result_shown` says so.
        bool drops_start_until_result_shown = false;
    };

    explicit SocketRounds(Game game) : game_(game) {}

    struct Arrival {
        bool settles_round = false;
        std::optional<QString> objection;
    };
    /// A whole message has just reached the client, which the service sent at `sent` (none if the network
    /// spoilt it). `cued` tells whether the opening cue sounded as the client took it.
    Arrival reached(const QByteArray& text, std::optional<stage::Duration> sent, stage::Duration now,
                    bool cued);
    /// Once, when a countdown that a join cut short to no cut-off has run out by `now`: the client has
    /// then spun or refunded its round, and what was placed before goes out in no round.
    bool ended_unsent(stage::Duration now);
    /// Whether the client takes the reply to a balance refresh: a refusal, or a reply that lacks a number
    /// it needs, makes it leave the game.
    static bool refreshes_balance(const net::Reply& reply);
    /// A balance refresh that left the client at `asked` has just been granted.
    std::optional<QString> balance_granted(stage::Duration asked, stage::Duration now, bool cued);
    /// The opening cue has sounded.
    void cued() { opened_ = true; }
    /// The cue with which the result of the round is shown has sounded: with a win, or without.
    void result_shown(bool with_win)
    {
        if (result_won_ == with_win)
            result_shown_ = true;
    }

private:
    struct Seen {
        stage::Duration at{};
        bool in_step = false; ///< It took no longer than an undisturbed trip.
    };

    int seconds_left_in_join(const net::Json& join) const;
    std::optional<QString> expect_opening(bool cued, const QString& when) const;

    Game game_;
    std::set<QByteArray> arrived_;
    stage::Duration countdown_ends_{};      ///< The latest end of any countdown that the client may run.
    stage::Duration last_countdown_ends_{}; ///< Of the one that the last start or join set going.
    bool last_countdown_known_ = true;      ///< No join has come since that the client may have taken.
    /// A countdown in which betting may open has begun since the last result.
    bool counted_since_result_ = false;
    std::optional<Seen> round_;
    std::optional<Seen> result_;
    std::optional<stage::Duration> ends_unsent_; ///< The end of a countdown that has no cut-off.
    std::optional<stage::Duration> fresh_balance_;
    /// The round waits for a balance asked for after this result, to open.
    std::optional<stage::Duration> opens_on_balance_after_;
    bool opened_ = false; ///< In the round.
    /// Of the last result: whether it won, and whether it has been shown since.
    bool result_won_ = false;
    bool result_shown_ = false;
};

} // namespace quelmarin::simulation
