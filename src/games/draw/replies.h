#pragma once

#include "net/json.h"

#include <QStringList>

/// What granted replies carry. A reader returns nothing if the drawn index of an outcome is no whole
/// number, or if the balance, a ticket's stakes or a report's figure is missing; anything else that is
/// missing is empty. A drawn or listed index may lie off the board.
namespace quelmarin::games::draw {

std::optional<int> read_position(const net::Json& index);
/// A whole number, whether or not it is a position of the board.
std::optional<int> read_index(const net::Json& index);

struct DrawOutcome {
    static std::optional<DrawOutcome> read(const net::Json& reply);

    double balance = 0;
    int win_number = 0; ///< Off the board, no position was drawn.
    qint64 play_count = 0;
    QString next_coupon_time;
    double bonus = 1;
    double total_coupon_amount = 0;
    net::History history_number;
    QStringList history_time;
    net::History history_bonus;
};

struct ResultEntry {
    QString result_time;
    std::optional<int> number;
    double bonus = 1;
};

struct DayResults {
    static std::optional<DayResults> read(const net::Json& reply);

    std::vector<ResultEntry> data;
};

/// The figures are kept as the texts that the list shows.
struct TicketHistoryEntry {
    QString coupon_code, play_count;
    QString credit_before_play, play_amount, win_amount, coupon_profit, credit_after_claim;
    QString status;
    std::optional<int> win_number; ///< Nothing while the draw is still to come, or if it is no number.
    double bonus = 1;
    QString coupon_time, coupon_buy_time;
};

struct Paging {
    int cur_page_num = 1;
    int total_page_num = 1;
    double total_summary_act = 1;
};

struct TicketList {
    static std::optional<TicketList> read(const net::Json& reply);

    std::vector<TicketHistoryEntry> data;
    Paging paging;
};

struct TicketDetails {
    static std::optional<TicketDetails> read(const net::Json& reply);

    std::vector<double> stakes; ///< One for each position.
    std::optional<int> win_number;
    double win_amount = 0;
};

struct AccountReport {
    static std::optional<AccountReport> read(const net::Json& reply);

    QString player_name;
    double total_coupon_amt = 0, total_win_amt = 0, total_claim_amt = 0, total_unclaim_amt = 0;
    double total_profit = 0, parent_profit = 0, total_to_pay = 0;
};

} // namespace quelmarin::games::draw
