#include "standin/directory.h"

#include "standin/messages.h"

namespace quelmarin::standin {

namespace {

constexpr auto configuration_folder = "/game_access/game/";
constexpr auto client_version = "3.0";

constexpr std::array listed_endpoints{
    "room_login",   "player_alive", "player_out",      "player_details", "room_lock",       "game_start",
    "smart_init",   "take_start",   "take_buy_coupon", "take_win",       "take_prize_take", "time_adj",
    "smart_buy",    "port_init",    "room_lot",        "room_win",       "coupon_rem",      "prize_pay",
    "allprize_pay", "winning_pos",  "coupon_details",  "player_datas",   "accounts_datas"};

} // namespace

QJsonObject directory(const Addresses& addresses)
{
    QJsonObject reply = granted({{"room_auth", auth_header_name},
                                 {"game_type", "0"},
                                 {"version", client_version},
                                 {"build_path", addresses.http_base + "/build"},
                                 {"server", addresses.host},
                                 {"ab_port", addresses.port(SocketRole::andar_bahar)},
                                 {"green_port", addresses.port(SocketRole::green)},
                                 {"blue_port", addresses.port(SocketRole::blue)},
                                 {"horse_port", addresses.port(SocketRole::horse)},
                                 {"double_port", addresses.port(SocketRole::double_chance)},
                                 {"single_port", addresses.port(SocketRole::spin_timer)},
                                 {"double_express_port", addresses.express_port}});
    for (const char* endpoint : listed_endpoints)
        reply[endpoint] = addresses.http_base + '/' + endpoint;
    return reply;
}

std::optional<QString> endpoint_at(const QString& path)
{
    if (path == QString(configuration_folder) + configuration_endpoint)
        return configuration_endpoint;
    if (path == QString('/') + bet_post_endpoint)
        return bet_post_endpoint;
    for (const char* endpoint : listed_endpoints) {
        if (path == QString('/') + endpoint)
            return endpoint;
    }
    return std::nullopt;
}

} // namespace quelmarin::standin
