/*
 * Turns the JSON of replies into the typed structs that the draw games work with. A reader with
 * values it can't do without returns nothing when one of them can't be read, while the helpers at
 * the top fill other gaps with empty texts, empty lists or a bonus of 1. The day's results and the
 * ticket list have no such values, so their readers return a list even if it is empty. The readers
 * share no state.
 */
#include "games/draw/replies.h"

#include "games/draw/draw_board.h"

namespace quelmarin::games::draw {
namespace {

constexpr int most_pages = 1'000'000;

QString text_of(const net::Json& value)
{
    return value.text().value_or(QString());
}

std::vector<net::Json> entries_of(const net::Json& value)
{
    return value.list().value_or(std::vector<net::Json>{});
}

double bonus_of(const net::Json& record)
{
    // 1 is the floor as well as the default: a missing bonus or one of 0.5 gives 1, and 2.5 stays
    // 2.5.
    return std::max(1.0, record["bonus"].number().value_or(1));
}

/// Far beyond the board, so that one more still fits an int.
constexpr int most_index = 1'000'000;

} // namespace

std::optional<int> read_position(const net::Json& index)
{
    // Unlike read_index(), this gives nothing for a number off the board, so a result can index an
    // array of positions.
    return index.integer(0, position_count - 1);
}

std::optional<int> read_index(const net::Json& index)
{
    return index.integer(-most_index, most_index);
}

std::optional<DrawOutcome> DrawOutcome::read(const net::Json& reply)
{
    const auto balance = reply["balance"].number();
    const auto win_number = read_index(reply["win_number"]);
    const net::Json win = reply["total_coupon_amount"];
    // Both branches become an optional. A missing win is thus a present 0, while a win that is
    // there but is no amount leaves this empty and refuses the reply.
    const auto won = win.missing() ? 0 : win.amount();
    if (!balance || !win_number || !won)
        return std::nullopt;

    DrawOutcome outcome{.balance = *balance,
                        .win_number = *win_number,
                        .play_count = reply["play_count"].whole().value_or(0),
                        .next_coupon_time = text_of(reply["next_coupon_time"]),
                        .bonus = bonus_of(reply),
                        .total_coupon_amount = *won,
                        .history_number = reply["history_number"].history(),
                        .history_bonus = reply["history_bonus"].history()};
    // A time that is no text still adds an empty string, so the times after it keep their index.
    for (const net::Json& time : entries_of(reply["history_time"]))
        outcome.history_time.append(text_of(time));
    return outcome;
}

std::optional<DayResults> DayResults::read(const net::Json& reply)
{
    DayResults results;
    // An entry without a readable number stays in the list with an empty number.
    for (const net::Json& entry : entries_of(reply["data"]))
        results.data.push_back({text_of(entry["result_time"]), read_index(entry["number"]), bonus_of(entry)});
    return results;
}

std::optional<TicketList> TicketList::read(const net::Json& reply)
{
    TicketList list;
    for (const net::Json& entry : entries_of(reply["data"])) {
        list.data.push_back({.coupon_code = text_of(entry["coupon_code"]),
                             .play_count = text_of(entry["play_count"]),
                             .credit_before_play = text_of(entry["credit_before_play"]),
                             .play_amount = text_of(entry["play_amount"]),
                             .win_amount = text_of(entry["win_amount"]),
                             .coupon_profit = text_of(entry["coupon_profit"]),
                             .credit_after_claim = text_of(entry["credit_after_claim"]),
                             .status = text_of(entry["status"]),
                             .win_number = read_index(entry["win_number"]),
                             .bonus = bonus_of(entry),
                             .coupon_time = text_of(entry["coupon_time"]),
                             .coupon_buy_time = text_of(entry["coupon_buy_time"])});
    }
    // A page number that is missing or out of range becomes 1, so the paging never reads page 0 of
    // 0.
    list.paging = {.cur_page_num = reply["current_page"].integer(1, most_pages).value_or(1),
                   .total_page_num = reply["total_pages"].integer(1, most_pages).value_or(1),
                   .total_summary_act = reply["total_summary_act"].number().value_or(0)};
    return list;
}

std::optional<TicketDetails> TicketDetails::read(const net::Json& reply)
{
    // Only the stakes are required. Without a readable win number or amount the details still come
    // back, with no number or a win of 0.
    const auto stakes = reply["coupon_details"].amounts(position_count);
    if (!stakes)
        return std::nullopt;
    return TicketDetails{*stakes, read_index(reply["win_number"]), reply["win_amount"].amount().value_or(0)};
}

std::optional<AccountReport> AccountReport::read(const net::Json& reply)
{
    using Figure = std::pair<const char*, double AccountReport::*>;
    AccountReport report{.player_name = text_of(reply["player_name"])};
    // Pairs each key with the member it fills, so a new figure needs its field in AccountReport
    // and one row here.
    for (const auto& [key, field] : {Figure{"total_coupon_amt", &AccountReport::total_coupon_amt},
                                     Figure{"total_win_amt", &AccountReport::total_win_amt},
                                     Figure{"total_claim_amt", &AccountReport::total_claim_amt},
                                     Figure{"total_unclaim_amt", &AccountReport::total_unclaim_amt},
                                     Figure{"total_profit", &AccountReport::total_profit},
                                     Figure{"parent_profit", &AccountReport::parent_profit},
                                     Figure{"total_to_pay", &AccountReport::total_to_pay}}) {
        const auto figure = reply[key].number();
        // One missing figure drops the whole report, so no caller sees a 0 that was never sent.
        if (!figure)
            return std::nullopt;
        report.*field = *figure;
    }
    return report;
}

} // namespace quelmarin::games::draw
