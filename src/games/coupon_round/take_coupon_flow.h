#pragma once

#include "games/coupon_round/round_countdown.h"
#include "session/game_entry.h"
#include "stage/timers.h"

namespace quelmarin::games {

/// Seconds left at which a coupon round acts. A mark that a resync jumps over is missed.
namespace coupon_marks {
inline constexpr int resync = 30;
inline constexpr int blink_from = 15;
inline constexpr int cut_off = 10; ///< Betting is open only above it.
inline constexpr int result_poll = 5;
} // namespace coupon_marks

/// Where one game's exchange differs from another's.
struct CouponTerms {
    QString game_code;
    int last_result = 0; ///< The results are 0 to this.
    /// The lists that the result and the prize reply bring.
    std::vector<session::HistoryKey> histories{{"history_number", &session::global::history_winNo}};
    /// A prize reply without the results cannot be used. Otherwise the old ones stay on show.
    bool prize_needs_history = false;
    /// A prize reply that neither grants nor refuses leaves the win waiting. Otherwise it is a refusal.
    bool waits_on_unclear_prize = true;
    /// The resync ignores `success`, and also restarts a countdown that agrees with the server.
    bool trusts_any_resync = false;
};

/// The recent results of a load or a reply, entry by entry as the server listed them: some may be no
/// number.
std::vector<net::Json> listed_results(const net::Json& reply);

struct CouponResult {
    int number = 0;
    double won = 0;   ///< Stake included. Always 0 for the last result that a prize reply names.
    double bonus = 1; ///< 1 if the reply has none.
};

/// A game's side of the coupon round.
class CouponGame {
public:
    virtual ~CouponGame() = default;

    /// Shows the time and, at the cut-off, closes betting and buys. The poll and the resync follow it.
    virtual void timer_fn(int seconds_left) = 0;
    /// The variables of a buy that carry the stakes.
    virtual net::Form coupon() const = 0;
    /// The server has granted the buy. It counts as `accepted` unless the total stake is 0.
    virtual void on_bought() = 0;
    /// False closes the game: the reported win is not what the board pays. `for_coupon` tells whether
    /// the result's round has a coupon, which is then what the board holds; a round without one pays
    /// nothing, whatever chips stand on the board.
    virtual bool agrees_with(const CouponResult& /*result*/, bool /*for_coupon*/) const { return true; }
    /// Starts the spin, which ends by calling `settle`.
    virtual void spin_to(const CouponResult& result) = 0;
    virtual void on_round_end_without_result() {}
    /// A result or prize reply has brought its lists, and the session record holds their numbers.
    virtual void on_histories(const net::Reply& /*reply*/) {}
    /// The session record is up to date; the board and the texts are not.
    virtual void on_prize_taken(const CouponResult& last) = 0;
};

/// The rounds of a coupon game: the countdown, the buy, the result poll, the prize take and the resync.
/// A failure leaves for the lobby, and so does a coupon whose own result can no longer come; an ended
/// session or a reply that cannot be used leaves for the login screen. However the visit ends, a stake
/// that never reached the server goes back to the credit.
///
/// The table is in one phase at a time, and the coupon, the poll and the result each carry the number
/// of the round they belong to. Presses and replies are taken by the phase and compared by round, so
/// that nothing of one round is ever settled, kept or refused as another's.
class TakeCouponFlow {
public:
    enum class Entry { betting, win_waiting, closed };
    enum class Outcome { won, lost, no_coupon };
    enum class CouponState { none, on_its_way, accepted };

    /// Calls the game only later, so it can be a member of it.
    TakeCouponFlow(session::Visit& visit, CouponTerms terms, CouponGame& game);
    TakeCouponFlow(const TakeCouponFlow&) = delete;
    TakeCouponFlow& operator=(const TakeCouponFlow&) = delete;
    ~TakeCouponFlow();

    /// For the set-up step: how the load left the round. Asks for the result if that is due.
    Entry initial_conditions();

    /// Of the coupon on the board, whichever round it was bought in.
    CouponState coupon_state() const;
    /// A coupon of the running round is on its way or accepted, and waits for that round's result.
    bool round_coupon() const { return coupon_ && coupon_->round == countdown_.round(); }
    bool win_waits() const { return phase_ == Phase::win_waiting || phase_ == Phase::taking; }
    /// A round has ended without its result; games let their clock stand still meanwhile.
    bool clock_stands_still() const;
    /// Goes by the running countdown: from a round's end to the next round's first tick, the whole new
    /// round lies ahead.
    bool in_betting_time() const { return countdown_.seconds_left() > coupon_marks::cut_off; }
    /// The player may still change the stakes, or send them: there is no coupon on the board and it is
    /// betting time.
    bool stakes_open() const { return !coupon_ && in_betting_time(); }
    /// Moves the round to betting if its phase allows that: not while a win waits or a result is
    /// outstanding, and only once the stakes are open. Every step that opens betting asks this, so that
    /// a round never gets a second coupon. True if betting is open.
    bool open_betting();
    /// The cut-off may send the stakes, if there are enough of them.
    bool may_send_at_cut_off() const { return !coupon_ && !win_waits(); }
    bool may_take() const { return phase_ == Phase::win_waiting; }

    /// Sends the coupon of the running round, once.
    void buy();
    /// Ends a spin: its win now waits in `win_amount`, and a coupon that it settles leaves the board.
    Outcome settle();
    void take_prize();

private:
    using Completion = void (TakeCouponFlow::*)(const net::Reply&);

    enum class Phase {
        betting,     ///< The running round takes stakes.
        closed,      ///< No betting, and no result outstanding.
        polling,     ///< The running round's result is asked for.
        result_held, ///< The running round's result is in; it is spun when the round ends.
        late,        ///< A round has ended without its result. The next result that comes is spun at once.
        spinning,
        win_waiting, ///< A win waits for TAKE. Meanwhile rounds pass without a coupon or a result.
        taking,      ///< The win's prize take is on its way.
    };

    struct Coupon {
        int round;
        bool accepted = false; ///< Otherwise on its way.
    };
    struct HeldResult {
        int round;
        CouponResult result;
    };
    /// One round's asks for its result.
    struct Poll {
        int round;
        int number;          ///< Tells its answers from those of the polls before it.
        bool asking = false; ///< An ask is out; otherwise none is, or the pause after "OnHold" runs.
    };
    enum class Asker { none, running_poll, coupon_poll };

    int round() const { return countdown_.round(); }

    void post(const QString& url, net::Form form, Completion completion, net::Requests::OnError on_error);
    void post(const QString& url, net::Form form, net::Requests::OnReply on_reply,
              net::Requests::OnError on_error);
    void leave_after(const net::Reply& reply);
    void read_histories(const net::Reply& reply);

    void timer_fn(int seconds_left);
    void timercomplete_fn();
    void start_spin(HeldResult held);
    void after_spin();
    /// Received and not yet spun, or spinning.
    bool result_in_hand(int of_round) const;
    /// The round of a coupon whose round has ended, and whose result has neither come nor been given up.
    std::optional<int> awaited_round() const;

    void completed_betok(int bought_in, const net::Reply& reply);

    void start_poll();
    void drop_poll();
    void access_win_value();
    /// Which poll an answer to `asked` belongs to; the answer ends that poll's ask.
    Asker take_answer(const Poll& asked);
    void ask_failed(const Poll& asked);
    void ask_again();
    /// The coupon's own result can no longer come.
    void give_up_coupon_result();
    void completed_access_win_value(const Poll& asked, const net::Reply& reply);

    void take_call_fn(int tries_left);
    void completed_take_fn(const net::Reply& reply);

    void game_counter_update_fn();
    void completed_game_counter_update_fn(const net::Reply& reply);

    session::Visit& visit_;
    session::global& sfs_global_;
    CouponTerms terms_;
    CouponGame& game_;
    RoundCountdown countdown_;
    stage::Timer win_wait_;

    Phase phase_ = Phase::closed;
    std::optional<Coupon> coupon_;
    /// Asks for the running round's result, or for that of a round that has ended without it.
    std::optional<Poll> poll_;
    /// A poll that the next round's has taken over while its round's coupon waited for that result. It
    /// asks no more, since the service would now answer with the later round's result, but the answer to
    /// the ask that it still has out settles the coupon.
    std::optional<Poll> coupon_poll_;
    int polls_started_ = 0;
    int access_win_value_count_ = 0;
    std::optional<HeldResult> result_; ///< Received, and not yet spun.
    int spun_round_ = -1;              ///< None yet.
    int listed_round_ = -1;            ///< Of the newest result whose lists are shown.
    /// Spins a result that came while the wheel was busy, once the spin before has been wound up.
    stage::Timer next_spin_;
    double won_amount_store_ = 0;
    /// While a win waits, the rounds after this one end without a result.
    int win_round_ = 0;
};

} // namespace quelmarin::games
