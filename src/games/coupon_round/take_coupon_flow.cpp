#include "games/coupon_round/take_coupon_flow.h"

#include <algorithm>

namespace quelmarin::games {

namespace {

using net::NetError;
using net::Verdict;

constexpr int asks_per_poll = 5;
constexpr int tries_per_take = 3;
constexpr stage::Duration on_hold_pause = 1s;

} // namespace

std::vector<net::Json> listed_results(const net::Json& reply)
{
    return reply["history_number"].list().value_or(std::vector<net::Json>{});
}

TakeCouponFlow::TakeCouponFlow(session::Visit& visit, CouponTerms terms, CouponGame& game)
    : visit_(visit), sfs_global_(visit.sfs_global), terms_(std::move(terms)), game_(game),
      countdown_(visit,
                 {[this](int seconds_left) { timer_fn(seconds_left); }, [this] { timercomplete_fn(); }}),
      win_wait_(visit.clock), bet_accepted_(sfs_global_.total_bet > 0)
{
}

TakeCouponFlow::~TakeCouponFlow()
{
    if (unsent())
        sfs_global_.player_credit += std::exchange(sfs_global_.total_bet, 0);
}

TakeCouponFlow::Entry TakeCouponFlow::initial_conditions()
{
    if (sfs_global_.win_amount > 0)
        return Entry::win_waiting;
    if (sfs_global_.time_remaining <= coupon_marks::result_poll)
        start_poll();
    return betting_may_open() ? Entry::betting : Entry::closed;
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
    game_.timer_fn(seconds_left);
    if (seconds_left == coupon_marks::result_poll && sfs_global_.win_amount == 0)
        start_poll();
    if (seconds_left == coupon_marks::resync)
        game_counter_update_fn();
}

void TakeCouponFlow::timercomplete_fn()
{
    polled_this_round_ = false;
    const bool already_spun = std::exchange(spun_this_round_, false);
    if (result_)
        return start_spin();
    // After a missed poll the next round's result is spun as it comes. To wait for that result once
    // more would put every later round out of step too, and betting would never open again.
    if (already_spun)
        return;
    game_rotation_wait_ = true;
    game_.on_round_end_without_result();
}

void TakeCouponFlow::start_spin()
{
    const CouponResult result = *std::exchange(result_, std::nullopt);
    won_amount_store_ = result.won;
    spinning_ = true;
    game_.spin_to(result);
}

TakeCouponFlow::Outcome TakeCouponFlow::settle()
{
    spinning_ = false;
    sfs_global_.win_amount = std::exchange(won_amount_store_, 0);
    ++sfs_global_.game_count;
    if (sfs_global_.win_amount > 0) {
        won_coupon_ = bet_accepted_ && !bought_since_poll_;
        return Outcome::won;
    }
    // A coupon that went out after the result was asked for belongs to the next round.
    if (!bet_accepted_ || bought_since_poll_)
        return Outcome::no_coupon;
    bet_accepted_ = false;
    return Outcome::lost;
}

// The buy

void TakeCouponFlow::buy()
{
    bet_send_ = bought_since_poll_ = true;
    net::Form form = game_.coupon();
    form.insert(form.begin(), {"game_type", sfs_global_.game_type});
    form.emplace_back("player_credit", sfs_global_.player_credit);
    form.emplace_back("total_bet_amount", sfs_global_.total_bet);
    post(sfs_global_.sfs_take_buy_coupon, std::move(form), &TakeCouponFlow::completed_betok,
         [this](NetError) {
             bet_send_ = false;
             visit_.go_to_lobby();
         });
}

void TakeCouponFlow::completed_betok(const net::Reply& reply)
{
    bet_send_ = false;
    if (reply.granted()) {
        bet_accepted_ = sfs_global_.total_bet > 0;
        won_coupon_ = false;
        game_.on_bought();
    } else if (reply.verdict() == Verdict::refused || reply.unreadable()) {
        leave_after(reply);
    } else {
        visit_.go_to_lobby();
    }
}

// The result poll

void TakeCouponFlow::start_poll()
{
    poll_.renew();
    win_wait_.stop();
    polled_this_round_ = polling_ = true;
    bought_since_poll_ = false;
    access_win_value_count_ = asks_per_poll;
    access_win_value();
}

void TakeCouponFlow::access_win_value()
{
    // An earlier round's answer that a slow network hands over late would pass for this round's result.
    post(sfs_global_.sfs_take_win, {},
         poll_.guard([this](const net::Reply& reply) { completed_access_win_value(reply); }),
         poll_.guard([this](NetError) { ask_again(); }));
}

void TakeCouponFlow::ask_again()
{
    if (--access_win_value_count_ > 0)
        access_win_value();
    else
        visit_.go_to_lobby();
}

void TakeCouponFlow::completed_access_win_value(const net::Reply& reply)
{
    if (reply.verdict() == Verdict::on_hold)
        return win_wait_.start_once(on_hold_pause, [this] { ask_again(); });
    if (!reply.granted())
        return leave_after(reply);

    const auto number = reply["win_number"].integer(0, terms_.last_result);
    // Without a coupon there is nothing to report. With one, silence must not pass for a loss.
    const net::Json amount = reply["total_coupon_amount"];
    const auto won = amount.missing() && unsent() ? 0.0 : amount.amount();
    if (!number)
        return visit_.go_to_login();
    // A win that is no amount agrees with no board.
    const CouponResult result{*number, won.value_or(session::no_number), reply["bonus"].number().value_or(1)};
    if (!game_.agrees_with(result))
        return visit_.go_to_lobby();
    if (!won)
        return visit_.go_to_login();

    polling_ = false;
    result_ = result;
    read_histories(reply);
    if (std::exchange(game_rotation_wait_, false)) {
        spun_this_round_ = polled_this_round_;
        start_spin();
    }
}

// The prize take

void TakeCouponFlow::take_prize()
{
    taking_ = true;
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
    taking_ = false;
    const bool unclear = reply.verdict() == Verdict::unknown || reply.verdict() == Verdict::on_hold;
    if (unclear && terms_.waits_on_unclear_prize)
        return;
    if (!reply.granted())
        return leave_after(reply);

    const auto balance = reply["balance"].number();
    const auto last_number = reply["last_win_number"].integer(0, terms_.last_result);
    if (!balance || !last_number || (terms_.prize_needs_history && !reply["history_number"].list()))
        return visit_.go_to_login();

    sfs_global_.player_credit = *balance;
    sfs_global_.game_count = reply["play_count"].number().value_or(sfs_global_.game_count);
    sfs_global_.win_amount = 0;
    // The win is taken; a coupon of the running round still waits for its result.
    if (!has_round_coupon()) {
        sfs_global_.total_bet = 0;
        bet_accepted_ = false;
    }
    won_coupon_ = game_rotation_wait_ = false;
    read_histories(reply);
    game_.on_prize_taken({.number = *last_number, .bonus = reply["last_bonus"].number().value_or(1)});
    // Right after a round's end the new round has only begun: its result is not for asking yet.
    if (countdown_.seconds_left() <= coupon_marks::result_poll)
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
