#include "games/coupon_round/take_coupon_flow.h"

#include <algorithm>

namespace quelmarin::games {

namespace {

using net::NetError;
using net::Verdict;

constexpr int asks_per_poll = 5;
constexpr int tries_per_take = 3;
constexpr stage::Duration on_hold_pause = 1s;
/// Balances are shown to the hundredth.
constexpr double least_amount = 0.01;
/// The server's round may end this many seconds before the table's: its clock runs up to a second
/// behind, and a reply takes time to come.
constexpr int server_lead = 2;

} // namespace

std::vector<net::Json> listed_results(const net::Json& reply)
{
    return reply["history_number"].list().value_or(std::vector<net::Json>{});
}

TakeCouponFlow::TakeCouponFlow(session::Visit& visit, CouponTerms terms, CouponGame& game)
    : visit_(visit), sfs_global_(visit.sfs_global), terms_(std::move(terms)), game_(game),
      countdown_(visit,
                 {[this](int seconds_left) { timer_fn(seconds_left); }, [this] { timercomplete_fn(); }}),
      win_wait_(visit.clock), next_spin_(visit.clock)
{
    // The load's stake is a coupon that the server has accepted in the running round.
    if (sfs_global_.total_bet > 0)
        coupon_ = Coupon{.round = round(), .accepted = true};
}

TakeCouponFlow::~TakeCouponFlow()
{
    if (!coupon_)
        sfs_global_.player_credit += std::exchange(sfs_global_.total_bet, 0);
}

TakeCouponFlow::Entry TakeCouponFlow::initial_conditions()
{
    if (sfs_global_.win_amount > 0) {
        phase_ = Phase::win_waiting;
        win_round_ = round();
        return Entry::win_waiting;
    }
    if (sfs_global_.time_remaining <= coupon_marks::result_poll)
        start_poll();
    return open_betting() ? Entry::betting : Entry::closed;
}

TakeCouponFlow::CouponState TakeCouponFlow::coupon_state() const
{
    if (!coupon_)
        return CouponState::none;
    return coupon_->accepted ? CouponState::accepted : CouponState::on_its_way;
}

bool TakeCouponFlow::clock_stands_still() const
{
    return phase_ == Phase::late || (win_waits() && round() > win_round_);
}

bool TakeCouponFlow::open_betting()
{
    if (phase_ == Phase::closed && stakes_open())
        phase_ = Phase::betting;
    return phase_ == Phase::betting && stakes_open();
}

void TakeCouponFlow::post(const QString& url, net::Form form, Completion completion,
                          net::Requests::OnError on_error)
{
    post(url, std::move(form), net::Requests::OnReply(std::bind_front(completion, this)),
         std::move(on_error));
}

void TakeCouponFlow::post(const QString& url, net::Form form, net::Requests::OnReply on_reply,
                          net::Requests::OnError on_error)
{
    form.insert(form.begin(), {"game_code", terms_.game_code});
    visit_.post(url, form, std::move(on_reply), std::move(on_error));
}

void TakeCouponFlow::leave_after(const net::Reply& reply)
{
    if (reply.unreadable() || reply.expired())
        visit_.go_to_login();
    else
        visit_.go_to_lobby();
}

void TakeCouponFlow::read_histories(const net::Reply& reply)
{
    for (const auto& [key, field] : terms_.histories)
        if (reply[key].list())
            sfs_global_.*field = reply[key].history();
    game_.on_histories(reply);
}

// The countdown

void TakeCouponFlow::timer_fn(int seconds_left)
{
    if (seconds_left == coupon_marks::cut_off && phase_ == Phase::betting)
        phase_ = Phase::closed;
    game_.timer_fn(seconds_left);
    if (seconds_left == coupon_marks::result_poll && !win_waits())
        start_poll();
    if (seconds_left == coupon_marks::resync)
        game_counter_update_fn();
}

void TakeCouponFlow::timercomplete_fn()
{
    if (phase_ == Phase::result_held)
        return start_spin(*std::exchange(result_, std::nullopt));
    // A round whose coupon never asked for its result (a resync jumped over the mark) has nothing to
    // wait for: the next round's answer will be that round's own.
    if (round_coupon() && !win_waits() && !(poll_ && poll_->round == round()) && !result_in_hand(round()))
        return give_up_coupon_result();
    // The round waits for its result, and the next result that comes is spun at once. A round whose
    // own result was spun so, before its end, waits for nothing: to wait again would keep every later
    // round out of step, and its betting shut.
    if (!win_waits() && phase_ != Phase::spinning && spun_round_ != round())
        phase_ = Phase::late;
    game_.on_round_end_without_result();
}

void TakeCouponFlow::start_spin(HeldResult held)
{
    spun_round_ = held.round;
    won_amount_store_ = held.result.won;
    phase_ = Phase::spinning;
    game_.spin_to(held.result);
}

TakeCouponFlow::Outcome TakeCouponFlow::settle()
{
    sfs_global_.win_amount = std::exchange(won_amount_store_, 0);
    ++sfs_global_.game_count;
    // A result says nothing of a coupon of another round: one bought later waits for its own, and one of
    // an earlier round for the answer to its own poll.
    const bool settles_coupon = coupon_ && coupon_->round == spun_round_;
    if (sfs_global_.win_amount > 0) {
        // The coupon stays on the board until the win is taken. No result is asked for meanwhile.
        phase_ = Phase::win_waiting;
        win_round_ = round();
        drop_poll();
        result_.reset();
        return Outcome::won;
    }
    after_spin();
    if (!settles_coupon)
        return Outcome::no_coupon;
    coupon_.reset();
    return Outcome::lost;
}

void TakeCouponFlow::after_spin()
{
    // A result that came while the wheel was busy waits for its round's end; if that has passed, the
    // result is let go, as the next poll would have done. One that settles the coupon is spun next, as
    // soon as the game has wound up this spin.
    if (result_ && coupon_ && result_->round == coupon_->round && result_->round < round()) {
        phase_ = Phase::late;
        next_spin_.start_counted(0s, 0, {}, [this] { start_spin(*std::exchange(result_, std::nullopt)); });
        return;
    }
    if (result_ && result_->round != round())
        result_.reset();
    if (result_)
        phase_ = Phase::result_held;
    else if (!poll_)
        phase_ = Phase::closed;
    else
        phase_ = poll_->round < round() ? Phase::late : Phase::polling;
}

bool TakeCouponFlow::result_in_hand(int of_round) const
{
    return (result_ && result_->round == of_round) || (phase_ == Phase::spinning && spun_round_ == of_round);
}

std::optional<int> TakeCouponFlow::awaited_round() const
{
    if (!coupon_ || coupon_->round >= round() || win_waits() || result_in_hand(coupon_->round))
        return std::nullopt;
    return coupon_->round;
}

// The buy

void TakeCouponFlow::buy()
{
    const int bought_in = round();
    coupon_ = Coupon{.round = bought_in};
    if (phase_ == Phase::betting)
        phase_ = Phase::closed;
    net::Form form = game_.coupon();
    form.insert(form.begin(), {"game_type", sfs_global_.game_type});
    form.emplace_back("player_credit", sfs_global_.player_credit);
    form.emplace_back("total_bet_amount", sfs_global_.total_bet);
    post(
        sfs_global_.sfs_take_buy_coupon, std::move(form),
        [this, bought_in](const net::Reply& reply) { completed_betok(bought_in, reply); },
        [this, bought_in](NetError) {
            if (coupon_ && coupon_->round == bought_in && !coupon_->accepted)
                coupon_.reset();
            visit_.go_to_lobby();
        });
}

void TakeCouponFlow::completed_betok(int bought_in, const net::Reply& reply)
{
    // Unless a spin or a prize take has let the coupon go since it went out.
    const bool answered = coupon_ && coupon_->round == bought_in && !coupon_->accepted;
    if (!reply.granted()) {
        if (answered)
            coupon_.reset();
        if (reply.verdict() == Verdict::refused || reply.unreadable())
            leave_after(reply);
        else
            visit_.go_to_lobby();
        return;
    }
    if (!answered)
        return;
    if (sfs_global_.total_bet > 0)
        coupon_->accepted = true;
    else
        coupon_.reset();
    // Also after its round has ended: the coupon stands until its spin or its prize take.
    game_.on_bought();
}

// The result poll

void TakeCouponFlow::start_poll()
{
    win_wait_.stop();
    if (poll_ && poll_->asking && poll_->round == awaited_round())
        coupon_poll_ = poll_;
    poll_ = Poll{.round = round(), .number = ++polls_started_};
    access_win_value_count_ = asks_per_poll;
    // A spin that still runs finds the poll when it ends, and a round that has ended without its
    // result still waits for one.
    if (phase_ != Phase::spinning && phase_ != Phase::late)
        phase_ = Phase::polling;
    // Nothing else could bring the coupon's result: this poll's answer is a later round's.
    if (const auto awaited = awaited_round(); awaited && (!coupon_poll_ || coupon_poll_->round != *awaited))
        return give_up_coupon_result();
    access_win_value();
}

void TakeCouponFlow::drop_poll()
{
    win_wait_.stop();
    poll_.reset();
}

void TakeCouponFlow::access_win_value()
{
    poll_->asking = true;
    // An answer that a slow network hands over after its poll has ended would pass for a later round's
    // result, so each carries the poll that asked.
    post(
        sfs_global_.sfs_take_win, {},
        [this, asked = *poll_](const net::Reply& reply) { completed_access_win_value(asked, reply); },
        [this, asked = *poll_](NetError) { ask_failed(asked); });
}

TakeCouponFlow::Asker TakeCouponFlow::take_answer(const Poll& asked)
{
    if (poll_ && poll_->number == asked.number) {
        poll_->asking = false;
        return Asker::running_poll;
    }
    if (coupon_poll_ && coupon_poll_->number == asked.number) {
        coupon_poll_.reset();
        // Once the coupon has gone another way, its answer changes nothing.
        if (awaited_round() == asked.round)
            return Asker::coupon_poll;
    }
    return Asker::none;
}

void TakeCouponFlow::ask_failed(const Poll& asked)
{
    switch (take_answer(asked)) {
    case Asker::running_poll:
        return ask_again();
    case Asker::coupon_poll:
        return give_up_coupon_result();
    case Asker::none:
        return;
    }
}

void TakeCouponFlow::ask_again()
{
    // Once the next round's betting has closed, the service draws that round and answers with its result.
    if (poll_->round < round() && !in_betting_time() && awaited_round() == poll_->round)
        return give_up_coupon_result();
    if (--access_win_value_count_ > 0)
        access_win_value();
    else
        visit_.go_to_lobby();
}

void TakeCouponFlow::give_up_coupon_result()
{
    // As when a poll runs out of asks: the lobby shows the service's balance, and the table, entered
    // again, the coupon's win if it has one.
    visit_.go_to_lobby();
}

void TakeCouponFlow::completed_access_win_value(const Poll& asked, const net::Reply& reply)
{
    const Asker asker = take_answer(asked);
    if (asker == Asker::none)
        return;
    if (reply.verdict() == Verdict::on_hold) {
        if (asker == Asker::coupon_poll)
            return give_up_coupon_result();
        return win_wait_.start_once(on_hold_pause, [this] { ask_again(); });
    }
    if (!reply.granted())
        return leave_after(reply);

    const auto number = reply["win_number"].integer(0, terms_.last_result);
    // Without a coupon of the round there is nothing to report. With one, silence must not pass for a
    // loss.
    const net::Json amount = reply["total_coupon_amount"];
    const bool for_coupon = coupon_ && coupon_->round == asked.round;
    const auto won = amount.missing() && !for_coupon ? 0.0 : amount.amount();
    if (!number)
        return visit_.go_to_login();
    // A win that is no amount agrees with no board.
    const CouponResult result{*number, won.value_or(session::no_number), reply["bonus"].number().value_or(1)};
    if (!game_.agrees_with(result, for_coupon))
        return visit_.go_to_lobby();
    if (!won)
        return visit_.go_to_login();

    // The lists of an answer that comes after a later round's are older than those on show.
    if (asked.round >= listed_round_) {
        listed_round_ = asked.round;
        read_histories(reply);
    }
    const HeldResult held{asked.round, result};
    if (asker == Asker::coupon_poll) {
        // The coupon's round is over: its result is spun as soon as the wheel is free. A later round's
        // result held meanwhile is only a show, and gives way to it.
        if (phase_ == Phase::spinning)
            result_ = held;
        else
            start_spin(held);
        return;
    }
    poll_.reset();
    result_ = held;
    if (phase_ == Phase::late)
        start_spin(*std::exchange(result_, std::nullopt));
    else if (phase_ == Phase::polling)
        phase_ = Phase::result_held;
}

// The prize take

void TakeCouponFlow::take_prize()
{
    phase_ = Phase::taking;
    take_call_fn(tries_per_take);
}

void TakeCouponFlow::take_call_fn(int tries_left)
{
    post(sfs_global_.sfs_take_prize_take, {}, &TakeCouponFlow::completed_take_fn,
         [this, tries_left](NetError) {
             if (tries_left > 1)
                 take_call_fn(tries_left - 1);
             else
                 visit_.go_to_lobby();
         });
}

void TakeCouponFlow::completed_take_fn(const net::Reply& reply)
{
    phase_ = Phase::win_waiting;
    const bool unclear = reply.verdict() == Verdict::unknown || reply.verdict() == Verdict::on_hold;
    if (unclear && terms_.waits_on_unclear_prize)
        return;
    if (!reply.granted())
        return leave_after(reply);

    const auto balance = reply["balance"].number();
    const auto last_number = reply["last_win_number"].integer(0, terms_.last_result);
    if (!balance || !last_number || (terms_.prize_needs_history && !reply["history_number"].list()))
        return visit_.go_to_login();

    // In the round's last seconds, more than the win that waited means that the server has settled the
    // coupon too: its round has ended there, although this table's clock may still count it. Earlier, the
    // round cannot have ended, and the surplus is another game's payout to the same account.
    const bool coupon_paid = countdown_.seconds_left() <= server_lead &&
                             *balance > sfs_global_.player_credit + sfs_global_.win_amount + least_amount / 2;
    sfs_global_.player_credit = *balance;
    sfs_global_.game_count = reply["play_count"].whole().value_or(sfs_global_.game_count);
    sfs_global_.win_amount = 0;
    phase_ = Phase::closed;
    // The win is taken. A coupon of the running round still waits for its result, unless that result
    // was the win, spun before the round's end, or the server has paid it; one of a round that has ended
    // has been settled by the server, whether or not this table saw it spin.
    if (!round_coupon() || coupon_->round == spun_round_ || coupon_paid) {
        sfs_global_.total_bet = 0;
        coupon_.reset();
    }
    read_histories(reply);
    game_.on_prize_taken({.number = *last_number, .bonus = reply["last_bonus"].number().value_or(1)});
    // Right after a round's end the new round has only begun: its result is not for asking yet. Nor is
    // that of a round whose result the win was.
    if (countdown_.seconds_left() <= coupon_marks::result_poll && spun_round_ != round())
        start_poll();
}

// The resync

void TakeCouponFlow::game_counter_update_fn()
{
    post(sfs_global_.sfs_time_adj, {}, &TakeCouponFlow::completed_game_counter_update_fn,
         [this](NetError error) {
             if (error == NetError::io)
                 visit_.go_to_lobby();
         });
}

void TakeCouponFlow::completed_game_counter_update_fn(const net::Reply& reply)
{
    if (reply.unreadable() || (!reply.granted() && !terms_.trusts_any_resync))
        return leave_after(reply);
    const auto seconds_gone = reply["game_counter"].number();
    if (!seconds_gone)
        return;

    // The countdown is only ever shortened.
    const double on_server = sfs_global_.game_total_counter - *seconds_gone;
    const double behind = sfs_global_.time_remaining - on_server;
    if (behind > 0 || (behind == 0 && terms_.trusts_any_resync))
        countdown_.restart(static_cast<int>(std::max(on_server, 0.0)));
}

} // namespace quelmarin::games
