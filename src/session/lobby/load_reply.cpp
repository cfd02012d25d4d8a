/*
 * Reads the reply to a load into a separate value, which is copied into the session record in a
 * second step. Every game needs a balance and a play count, and the kind of request decides which
 * other parts are read. Reading stops with nothing at the first required part that fails, and the
 * record is not touched until the copy.
 */
#include "session/lobby/load_reply.h"

namespace quelmarin::session {
namespace {

/// Beyond any real round or result, and small enough that sums of such numbers fit an int.
constexpr int limit = 1'000'000;

} // namespace

std::optional<LoadReply> LoadReply::read(const GameEntry& game, const net::Json& reply)
{
    const auto balance = reply["balance"].number();
    const auto play_count = reply["play_count"].whole();
    if (!balance || !play_count)
        return std::nullopt;

    LoadReply load;
    load.balance_ = *balance;
    load.play_count_ = *play_count;

    if (game.request != LoadRequest::smart_init) {
        load.round_ = read_round(reply);
        if (!load.round_)
            return std::nullopt;
    }
    if (game.request == LoadRequest::take_start) {
        load.coupon_ = read_coupon(reply);
        if (!load.coupon_)
            return std::nullopt;
    }
    // Draw times are not required: a missing list or next draw becomes empty and does not fail the
    // load.
    if (game.request == LoadRequest::game_start)
        load.draw_times_ = read_draw_times(reply);
    // An unreadable bonus counts as 1, while a game that does not read it leaves the record's
    // earlier bonus in place.
    if (game.reads_last_bonus)
        load.last_bonus_ = reply["last_bonus"].number().value_or(1);
    for (const auto& [key, field] : game.histories)
        load.histories_.emplace_back(field, reply[key].history());
    return load;
}

void LoadReply::prime(global& record) const
{
    record.player_credit = balance_;
    record.game_count = play_count_;
    if (last_bonus_)
        record.bonus = *last_bonus_;
    if (round_) {
        record.game_total_counter = round_->length;
        // With a round of 60 seconds of which 45 are gone, both values become 15.
        record.time_left = record.time_remaining = round_->length - round_->seconds_gone;
        record.winNo = round_->last_result;
    }
    if (coupon_) {
        record.total_bet = record.previous_total = coupon_->total_play;
        record.win_amount = coupon_->untaken_win;
    }
    if (draw_times_) {
        record.history_time = draw_times_->past;
        record.next_draw_time = draw_times_->next;
    }
    // Each entry pairs a member of the record with its new content, so histories that the game
    // does not list keep what they had.
    for (const auto& [field, history] : histories_)
        record.*field = history;
}

std::optional<LoadReply::Round> LoadReply::read_round(const net::Json& reply)
{
    // A round lasts at least one second, but none of it need be gone yet. The upper bounds keep
    // the later subtraction within an int.
    const auto length = reply["game_total_counter"].integer(1, limit);
    const auto seconds_gone = reply["game_counter"].integer(0, limit);
    // Which results there are is for the game to say.
    const auto last_result = reply["last_win_number"].integer(-limit, limit);
    if (!length || !seconds_gone || !last_result)
        return std::nullopt;
    return Round{*length, *seconds_gone, *last_result};
}

std::optional<LoadReply::Coupon> LoadReply::read_coupon(const net::Json& reply)
{
    const auto total_play = reply["total_play"].amount();
    const auto untaken_win = reply["win_amount"].amount();
    if (!total_play || !untaken_win)
        return std::nullopt;
    return Coupon{*total_play, *untaken_win};
}

LoadReply::DrawTimes LoadReply::read_draw_times(const net::Json& reply)
{
    DrawTimes times{.next = reply["next_drawtime"].text().value_or(QString())};
    // An entry that is not text becomes an empty string and is not skipped, so the other times
    // keep their places in the list.
    for (const net::Json& time : reply["history_time"].list().value_or(std::vector<net::Json>{}))
        times.past.append(time.text().value_or(QString()));
    return times;
}

} // namespace quelmarin::session
