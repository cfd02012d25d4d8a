#include "simulation/round_rules.h"

#include "simulation/games.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quelmarin::simulation {

namespace {

using stage::Duration;

/// As much as a table reads from a load.
constexpr int most_seconds = 1'000'000;
/// The table's whole seconds, and the service's, may each be a second off the moment a reply arrives.
constexpr Duration turn_margin = 1500ms;
/// Betting opens with 11 seconds or more left; one more for the table's whole seconds.
constexpr int opening_seconds = 12;
constexpr double slack = 0.25;
/// An undisturbed trip, and then some.
constexpr Duration in_step = 1s;
/// Below the least that a countdown may have left for betting to open.
constexpr int time_rule_margin = 2;
/// A result is first asked for with 5 seconds left, or fewer; one more for the table's whole seconds.
constexpr int poll_mark = 6;
/// A spin's 118 frames, and then some: the board is settled only when it ends.
constexpr Duration spin_time = 6s;
/// Every cut-off comes at least this long before its countdown's end.
constexpr Duration cut_off_lead = 2s;

QString points(double amount)
{
    return QString::number(amount, 'f', 2);
}

} // namespace

// The coupon clock

bool CouponClock::start(Duration now, const net::Json& load)
{
    const auto length = load["game_total_counter"].integer(1, most_seconds);
    const auto gone = load["game_counter"].integer(0, most_seconds);
    if (!length || !gone)
        return false;
    round_seconds_ = *length;
    round_ = 0;
    start_ = now;
    ticks_ = before_first_tick_ = std::max(*length - *gone, 0);
    return true;
}

void CouponClock::resync(Duration now, const net::Json& reply)
{
    const auto gone = reply["game_counter"].number();
    if (!known() || !gone)
        return;
    // Only ever shortened, as the table does.
    const double on_server = round_seconds_ - *gone;
    if (const int remaining = time_remaining(now); remaining > on_server) {
        start_ = now;
        ticks_ = static_cast<int>(std::max(on_server, 0.0));
        before_first_tick_ = remaining;
        // The new countdown's first tick shows one second fewer, so it may never show the poll's mark.
        if (ticks_ < poll_mark)
            skipped_polls_.insert(round_);
    }
}

int CouponClock::time_remaining(Duration now)
{
    catch_up(now);
    return now - start_ < 1s ? before_first_tick_ : seconds_left(now);
}

void CouponClock::catch_up(Duration now)
{
    while (now >= start_ + ticks_ * 1s) {
        start_ += ticks_ * 1s;
        ticks_ = round_seconds_;
        // The last tick wrote 0, which stands until the next.
        before_first_tick_ = 0;
        ++round_;
    }
}

int CouponClock::seconds_left(Duration now)
{
    catch_up(now);
    return ticks_ - static_cast<int>((now - start_) / 1s);
}

std::vector<int> CouponClock::rounds_near(Duration now)
{
    catch_up(now);
    std::vector<int> rounds{round_};
    if (now - start_ < turn_margin)
        rounds.insert(rounds.begin(), round_ - 1);
    if (start_ + ticks_ * 1s - now < turn_margin)
        rounds.push_back(round_ + 1);
    return rounds;
}

// The coupon on the board

CouponLedger::CouponLedger(Duration now, const net::Json& load, double placed_ever)
{
    if (!clock_.start(now, load))
        return;
    loaded_stake_ = load["total_play"].amount().value_or(0);
    loaded_win_ = load["win_amount"].amount().value_or(0);
    // A load whose round is already over leaves the table no seconds at all, whatever the next round brings.
    loaded_time_left_ =
        load["game_total_counter"].number().value_or(0) > load["game_counter"].number().value_or(0);
    if (loaded_stake_ > 0)
        coupon_ = Coupon{.total = loaded_stake_, .round = 0, .placed_ever = placed_ever, .loaded = true};
}

std::optional<int> CouponLedger::round_at(Duration now)
{
    if (!judges())
        return std::nullopt;
    const std::vector<int> rounds = clock_.rounds_near(now);
    return rounds.size() == 1 ? std::optional(rounds.front()) : std::nullopt;
}

void CouponLedger::asked_for_result(Duration now)
{
    if (!judges())
        return;
    // A poll begins near a round's end; an ask at any other time is one more of the poll that runs.
    const std::optional<int> round = round_at(now);
    const bool near_end = clock_.seconds_left(now) <= poll_mark;
    // Far from a round's end, an ask with no poll in sight repeats one that began unseen: before the
    // visit, or before a late answer of an older poll ended the one we knew. Its round is not known: the
    // one before, or near a turn either of the two before.
    if (!poll_ && !near_end) {
        poll_ = Poll{.round = std::nullopt};
        for (const int near : clock_.rounds_near(now))
            poll_->maybe.push_back(near - 1);
        return;
    }
    if (!poll_ || (near_end && poll_->round != round)) {
        if (poll_)
            went_unanswered(*poll_);
        // Too near a turn to tell: either round may be the one that goes unanswered.
        poll_ = Poll{.round = round, .maybe = round ? std::vector<int>{} : clock_.rounds_near(now)};
    } else if (poll_->round != round) {
        poll_->clean = false;
    }
}

void CouponLedger::went_unanswered(const Poll& poll)
{
    if (poll.round)
        unanswered_.insert(*poll.round);
    unanswered_.insert(poll.maybe.begin(), poll.maybe.end());
}

void CouponLedger::disturb_poll()
{
    if (poll_)
        poll_->clean = false;
}

QString CouponLedger::name_of(const Coupon& coupon)
{
    return QString(coupon.loaded ? "the coupon of %1 that the load brought in round %2"
                                 : "the coupon of %1 bought in round %2")
        .arg(points(coupon.total))
        .arg(coupon.round.value_or(-1));
}

bool CouponLedger::still_holds(const Coupon& coupon, int round, double on_board, double placed_ever)
{
    return coupon.round && *coupon.round < round && on_board > slack && on_board >= coupon.total - slack &&
           placed_ever <= coupon.placed_ever + slack;
}

std::optional<QString> CouponLedger::objection_at_entry(Duration now, std::optional<bool> betting_open)
{
    if (!judges() || betting_open != false || loaded_stake_ > 0 || loaded_win_ > 0 || !loaded_time_left_ ||
        clock_.seconds_left(now) < opening_seconds)
        return std::nullopt;
    return QString("it was entered with %1 s left, no stake and no win, and betting did not open")
        .arg(clock_.seconds_left(now));
}

std::optional<QString> CouponLedger::objection_to_result(Duration now, double on_board, double placed_ever,
                                                         bool buying, bool won)
{
    const std::optional<Poll> poll = std::exchange(poll_, std::nullopt);
    // A result that comes while the last one may still be spinning finds that one's board.
    const bool after_a_spin = !last_result_ || now - *last_result_ >= spin_time;
    last_result_ = now;
    const bool in_its_round = judges() && poll && poll->round && round_at(now) == poll->round;
    // One that came in its round spins at the round's end, a late one at once; and so does any result
    // while the table still waits for that of a round before, whose poll went unanswered or was never
    // asked for, as when a resync jumped over its mark.
    const bool table_late =
        in_its_round && (unanswered_.contains(*poll->round - 1) ||
                         (clock_.skipped_poll(*poll->round - 1) && last_answered_ != *poll->round - 1));
    if (in_its_round)
        last_answered_ = *poll->round;
    spin_ended_ =
        now + (in_its_round && !table_late ? clock_.seconds_left(now) * 1s + 1s : Duration{}) + spin_time;
    opening_due_.reset();
    if (in_its_round && !table_late && after_a_spin && poll->clean && !won)
        opening_due_ = Opening{*poll->round + 1, *spin_ended_};
    // A late result is spun in the next round, on the board of its own.
    if (poll && poll->round && round_at(now) != poll->round)
        went_unanswered(*poll);
    // A result that came late, or a coupon on its way that may yet be taken for this round, prove nothing.
    if (!judges() || !after_a_spin || !poll || !poll->clean || !poll->round || round_at(now) != poll->round ||
        buying || won || !coupon_ || unanswered_.contains(coupon_->round.value_or(-1)) ||
        clock_.skipped_poll(coupon_->round.value_or(-1)) ||
        !still_holds(*coupon_, *poll->round, on_board, placed_ever))
        return std::nullopt;
    return QString("the result of round %1 came to a board that still held %2")
        .arg(*poll->round)
        .arg(name_of(*coupon_));
}

void CouponLedger::coupon_granted(Coupon coupon)
{
    // The late grant of an older buy leaves the coupon of a later one where it is, also where the later
    // one's round cannot be told.
    if (coupon_ &&
        (coupon.sent < coupon_->sent || (coupon_->round && coupon.round && *coupon.round < *coupon_->round)))
        return;
    coupon_ = coupon;
}

std::optional<QString> CouponLedger::objection_to_shut_betting(Duration now, std::optional<bool> betting_open)
{
    if (!opening_due_ || now < opening_due_->at)
        return std::nullopt;
    const Opening due = *std::exchange(opening_due_, std::nullopt);
    const int left = clock_.seconds_left(now);
    if (betting_open != false || round_at(now) != due.round || left < opening_seconds)
        return std::nullopt;
    return QString("the result of round %1 was spun without a win, and with %2 s left betting did not open")
        .arg(due.round - 1)
        .arg(left);
}

std::optional<QString> CouponLedger::objection_after_prize(Duration now, double on_board,
                                                           std::optional<bool> betting_open,
                                                           double placed_ever,
                                                           const std::vector<Coupon>& on_the_way)
{
    const std::optional<int> round = round_at(now);
    if (!round)
        return std::nullopt;
    std::vector<Coupon> coupons = on_the_way;
    if (coupon_)
        coupons.push_back(*coupon_);
    for (const Coupon& coupon : coupons) {
        if (still_holds(coupon, *round, on_board, placed_ever))
            return QString("a prize take granted in round %1 left %2 on the board")
                .arg(*round)
                .arg(name_of(coupon));
    }
    // Nor does betting open while a result is awaited or being spun; once its spin has ended, a taken
    // win opens betting whenever a result came. A coupon of the running round keeps it shut until its
    // own result, even one too small for the total to show.
    const bool result_pending = poll_ || (spin_ended_ && now < *spin_ended_);
    const bool round_coupon = coupon_ && coupon_->round == round;
    const int left = clock_.seconds_left(now);
    if (on_board > slack || round_coupon || betting_open != false || left < opening_seconds || result_pending)
        return std::nullopt;
    return QString("a prize take was granted with %1 s left, and betting did not open").arg(left);
}

// Socket rounds

int SocketRounds::seconds_left_in_join(const net::Json& join) const
{
    const auto time = join[join["time"].missing() ? "time_left" : "time"].number().value_or(0);
    const double left = game_.join_tells_time_gone ? game_.countdown - time : time;
    return static_cast<int>(std::clamp(left, 0.0, static_cast<double>(game_.countdown)));
}

std::optional<QString> SocketRounds::expect_opening(bool cued, const QString& when) const
{
    if (cued)
        return std::nullopt;
    return "betting did not open when " + when;
}

SocketRounds::Arrival SocketRounds::reached(const QByteArray& text, std::optional<Duration> sent,
                                            Duration now, bool cued)
{
    const net::Json message = net::Json::parse(text);
    const RoundMessage kind = round_message_in(text);
    // Any copy that the client may take sets a countdown going, even one that the network spoilt.
    const Duration ran_until = countdown_ends_;
    // Past the cut-off, whose stakes have gone out.
    const bool cut_off_passed = now + cut_off_lead >= ran_until;
    // A join that the client takes may cut the running countdown short, so that its round is over early;
    // but after one that it may have taken or dropped, only the latest end is sure.
    const Duration surely_over_at =
        last_countdown_known_ ? std::min(ran_until, last_countdown_ends_) : ran_until;
    const bool round_may_be_over = now + cut_off_lead >= surely_over_at;
    // The cut-off comes with fewer seconds left than betting needs to open, and a second more.
    const bool cut_off_may_have_passed =
        ran_until != Duration{} && now + (game_.least_left + 1) * 1s >= ran_until;
    // A new countdown before that end keeps the chips on the board for its own round.
    if ((kind == RoundMessage::start || kind == RoundMessage::join) && ends_unsent_ && now < *ends_unsent_)
        ends_unsent_.reset();
    if (kind == RoundMessage::start)
        last_countdown_ends_ = now + game_.countdown * 1s;
    // The client takes no join from its cut-off until the next round begins.
    if (kind == RoundMessage::join && !cut_off_may_have_passed)
        last_countdown_ends_ = now + seconds_left_in_join(message) * 1s;
    if (kind == RoundMessage::start || (kind == RoundMessage::join && !cut_off_may_have_passed))
        last_countdown_known_ = true;
    else if (kind == RoundMessage::join && now < ran_until)
        last_countdown_known_ = false;
    countdown_ends_ = std::max(countdown_ends_, last_countdown_ends_);
    if (kind == RoundMessage::join)
        countdown_ends_ = std::max(countdown_ends_, now + seconds_left_in_join(message) * 1s);
    // A start that comes between the cut-off and the countdown's end, a copy too, makes the client spin
    // the result that it holds at once; and it opens nothing while that spin shows the last round.
    if (kind == RoundMessage::start && cut_off_may_have_passed && now < ran_until)
        opens_on_balance_after_.reset();
    // A join too late for betting to open holds no stake of its round, and the client drops a copy of
    // the join once its first countdown has run.
    if (kind == RoundMessage::start || (kind == RoundMessage::join && ran_until == Duration{} &&
                                        seconds_left_in_join(message) >= game_.least_left))
        counted_since_result_ = true;
    // A copy of a join that the client takes in a running round may end it early with the result that
    // the join carries, and the chips placed after that are kept for the next round: the round's real result
    // settles nothing of them.
    else if (kind == RoundMessage::join && ran_until != Duration{} && message["roll_no"].integer(0, 37))
        counted_since_result_ = false;
    // A join with too little time left for betting to open, that the client takes before the cut-off,
    // stops the countdown or counts it down to no cut-off: nothing goes out. Where it counts down, the
    // round is over at its end, and the round's own result, later, settles nothing placed after.
    else if (kind == RoundMessage::join && !cut_off_passed &&
             seconds_left_in_join(message) < game_.least_left) {
        counted_since_result_ = false;
        if (const int left = seconds_left_in_join(message); left > 0)
            ends_unsent_ = now + left * 1s;
    }
    if (!sent) {
        // It may have been a start or a result that the client took or dropped: the rounds around it
        // prove nothing, and a result that it took has ended the round that counted down.
        counted_since_result_ = false;
        round_.reset();
        result_.reset();
        fresh_balance_.reset();
        opens_on_balance_after_.reset();
        ends_unsent_.reset();
        return {};
    }
    // Results repeat their words from round to round, and a copy that finds the round over settles it as
    // well: a later result may be of a round whose start was lost.
    if (!arrived_.insert(text).second) {
        // A copy of a start that comes once the result has been shown is taken: the client counts down a
        // round of its own and spins at its end, and the rounds around it prove nothing.
        if (kind == RoundMessage::start && result_ &&
            (!game_.drops_start_until_result_shown || result_shown_)) {
            round_.reset();
            result_.reset();
            fresh_balance_.reset();
            opens_on_balance_after_.reset();
        }
        return {.settles_round =
                    win_in(text) && round_may_be_over && std::exchange(counted_since_result_, false)};
    }
    const Seen seen{now, now - *sent <= in_step};

    if (kind == RoundMessage::join) {
        round_ = seen;
        result_.reset();
        fresh_balance_.reset();
        opens_on_balance_after_.reset();
        return {};
    }
    if (const auto win = win_in(text)) {
        if (round_ && !result_) {
            result_ = seen;
            result_won_ = *win > 0;
            result_shown_ = false;
        }
        // A balance asked after the round's own result is one for the next round.
        opens_on_balance_after_.reset();
        // Without a countdown since the last result, as when this round's start was lost, the client
        // sent nothing, and its board goes out with the next round.
        const bool counted = std::exchange(counted_since_result_, false);
        return {.settles_round = round_may_be_over && counted};
    }
    if (kind != RoundMessage::start)
        return {};

    Arrival arrival;
    // A start that came while the result before may not yet have been shown was dropped.
    const bool judged = game_.has_cue && now >= ran_until && seen.in_step && round_ && round_->in_step &&
                        result_ && result_->in_step &&
                        (!game_.drops_start_until_result_shown || result_shown_);
    opens_on_balance_after_.reset();
    opened_ = cued;
    if (judged && fresh_balance_)
        arrival.objection = expect_opening(cued, "a round began after a fresh balance");
    else if (judged)
        opens_on_balance_after_ = result_->at;
    round_ = seen;
    result_.reset();
    fresh_balance_.reset();
    return arrival;
}

bool SocketRounds::ended_unsent(Duration now)
{
    if (!ends_unsent_ || now < *ends_unsent_)
        return false;
    ends_unsent_.reset();
    return true;
}

bool SocketRounds::refreshes_balance(const net::Reply& reply)
{
    // The play count is the id of the next bet record: a negative or broken one is no count.
    const auto count = reply["play_count"].number();
    return reply.granted() && reply["balance"].number() && count && *count >= 0 &&
           *count == std::floor(*count);
}

std::optional<QString> SocketRounds::balance_granted(Duration asked, Duration now, bool cued)
{
    if (opens_on_balance_after_ && opened_)
        opens_on_balance_after_.reset();
    if (opens_on_balance_after_ && asked > *opens_on_balance_after_) {
        opens_on_balance_after_.reset();
        // A copy of a start or a join, which the client takes too, may have set its countdown anew.
        const int left = static_cast<int>((last_countdown_ends_ - now) / 1s);
        if (left >= game_.least_left + time_rule_margin)
            return expect_opening(cued, QString("a fresh balance came with %1 s left").arg(left));
        return std::nullopt;
    }
    if (result_ && asked > result_->at)
        fresh_balance_ = now;
    return std::nullopt;
}

} // namespace quelmarin::simulation
