#pragma once

#include "net/json.h"
#include "platform/ports.h"
#include "platform/program.h"

#include <QDateTime>
#include <QStringList>

#include <limits>
#include <map>
#include <vector>

namespace quelmarin::session {

inline constexpr double no_number = std::numeric_limits<double>::quiet_NaN();

/// Where the service is, as the configuration reply tells it.
struct ServiceDirectory {
    QString sfs_room_login, sfs_player_alive, sfs_player_out, sfs_player_details, sfs_refresh_credit;
    QString sfs_passcode_change;
    QString sfs_game_start, sfs_smart_init, sfs_take_start;
    QString sfs_time_adj, sfs_take_buy_coupon, sfs_take_win, sfs_take_prize_take;
    QString sfs_smart_buy, sfs_port_init;
    QString sfs_room_lot, sfs_room_win, sfs_coupon_rem, sfs_prize_pay, sfs_allprize_pay;
    QString sfs_winning_pos, sfs_coupon_details, sfs_player_detas, sfs_accounts_datas;

    QString sfs_room_auth;    ///< The name of the auth header.
    QString sfs_game_version; ///< The client version that the server wants.
    QString sfs_asset_path;   ///< Where that version can be downloaded.
    QString game_type = "0";

    QString sfs_server;
    double sfs_andar_bahar_server_port = no_number;
    double sfs_greenRlt_server_port = no_number;
    double sfs_blueRlt_server_port = no_number;
    double sfs_horse_server_port = no_number;
    double sfs_dbl_timer_port = no_number;
    double sfs_dbl_exprs_port = no_number;
    double sfs_s2wproTimer_port = no_number;
};

/// A round with a stake, played since the current game was entered.
struct SummaryEntry {
    QString id;
    double bet = 0;
    double won = 0;
};

using GameSummary = std::vector<SummaryEntry>;

/// The session record: everything that outlives a screen. Timers and nodes are not in it, because
/// they belong to the visit that made them.
struct global : ServiceDirectory {
    explicit global(const QDateTime& start) : today(start) { global_today_is(); }

    void global_today_is()
    {
        currentMonth = today.toString("MM");
        currentDay = today.toString("dd");
    }

    // The player
    QString player_name;
    /// The balance as the client shows it: stakes on the table are already taken off.
    double player_credit = 0;
    double player_id = no_number;
    QString game_agent;
    QString game_stockey;
    QString game_key;
    QString system_token;
    std::vector<platform::Header> headers;

    // The round of the game on screen
    /// The service's count of the player's plays, whole: it is also shown and sent back as a round id.
    qint64 game_count = 0;
    double total_bet = 0;
    double previous_total = 0;
    double win_amount = 0;
    double coinValue = 1;
    int winNo = 0;
    double bonus = 1;
    /// The position of the target wheel, and of its variant, that was touched last in any visit.
    std::optional<int> fortune_bet_point, ftp_bet_point;

    // The round clock of the coupon and draw games, in seconds
    int game_total_counter = 0;
    int time_left = 0; ///< When the running countdown was started.
    int time_remaining = 0;
    QString next_draw_time;

    // Betting in a socket game waits for both of these
    bool sfs_data_received = false;
    bool sfs_backend_received = false;
    /// The balance requests sent, and the latest of them whose balance has been taken.
    int balance_requests_sent = 0, balance_request_heard = 0;
    bool game_started = false;
    /// By game code: until when, on the stage's clock, a result may come for stakes that went out.
    std::map<QString, platform::Duration> stakes_in_play_until;

    net::History history_winNo, history_bonus;
    net::History history_singles, history_doubles, history_tripples;
    net::History history_andar, history_bahar;
    QStringList history_time;
    GameSummary game_summary;

    // The draw games share their toggles
    bool print_enabled = false;
    bool autoClaim_enabled = true;
    bool print_canceled = false;
    bool print_claimed = false;

    // The day on which the client started
    QDateTime today;
    QString currentMonth;
    QString currentDay;
};

} // namespace quelmarin::session
