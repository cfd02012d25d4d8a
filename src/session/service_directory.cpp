#include "session/service_directory.h"

namespace quelmarin::session {

std::optional<ServiceDirectory> read_service_directory(const net::Reply& reply)
{
    // This endpoint alone may also grant with a 1.
    if (!reply.granted() && reply["success"].number() != 1.0)
        return std::nullopt;

    const auto text = [&](const char* key) { return reply[key].text().value_or(QString()); };
    const auto port = [&](const char* key) { return reply[key].number().value_or(no_number); };
    return ServiceDirectory{
        .sfs_room_login = text("room_login"),
        .sfs_player_alive = text("player_alive"),
        .sfs_player_out = text("player_out"),
        .sfs_player_details = text("player_details"),
        .sfs_refresh_credit = text("player_details"),
        .sfs_passcode_change = text("room_lock"),
        .sfs_game_start = text("game_start"),
        .sfs_smart_init = text("smart_init"),
        .sfs_take_start = text("take_start"),
        .sfs_time_adj = text("time_adj"),
        .sfs_take_buy_coupon = text("take_buy_coupon"),
        .sfs_take_win = text("take_win"),
        .sfs_take_prize_take = text("take_prize_take"),
        .sfs_smart_buy = text("smart_buy"),
        .sfs_port_init = text("port_init"),
        .sfs_room_lot = text("room_lot"),
        .sfs_room_win = text("room_win"),
        .sfs_coupon_rem = text("coupon_rem"),
        .sfs_prize_pay = text("prize_pay"),
        .sfs_allprize_pay = text("allprize_pay"),
        .sfs_winning_pos = text("winning_pos"),
        .sfs_coupon_details = text("coupon_details"),
        .sfs_player_detas = text("player_datas"),
        .sfs_accounts_datas = text("accounts_datas"),
        .sfs_room_auth = text("room_auth"),
        .sfs_game_version = text("version"),
        .sfs_asset_path = text("build_path"),
        .game_type = text("game_type"),
        .sfs_server = text("server"),
        .sfs_andar_bahar_server_port = port("ab_port"),
        .sfs_greenRlt_server_port = port("green_port"),
        .sfs_blueRlt_server_port = port("blue_port"),
        .sfs_horse_server_port = port("horse_port"),
        .sfs_dbl_timer_port = port("double_port"),
        .sfs_dbl_exprs_port = port("double_express_port"),
        .sfs_s2wproTimer_port = port("single_port"),
    };
}

} // namespace quelmarin::session
