/*
 * Shows the connecting sign and posts one request as soon as it is constructed. The reply, if it
 * can be read, fills the shared record and leads to login; otherwise, as on a network error, the
 * alert comes up.
 */
#include "session/start_up/start_up_screen.h"

namespace quelmarin::session {

StartUpScreen::StartUpScreen(Visit& visit, const ConfigEndpoint& endpoint) : visit_(visit), view_(visit.root)
{
    load_room_vars(endpoint);

    const auto exit = [this] { visit_.ports.device.exit(); };
    view_.alert_msg.on_click = exit;
    view_.closeLoader.on_press = exit;
}

void StartUpScreen::load_room_vars(const ConfigEndpoint& endpoint)
{
    view_.show_connecting();
    visit_.requests.post(
        endpoint.base + "/game_access/game/apk_game_urls.php", {},
        {{"production_type", "production_mobile_non_print"}, {"action", endpoint.access_code}},
        [this](const net::Reply& reply) { completed_sfs_gameurls(reply); },
        [this](net::NetError) { view_.show_alert(); });
}

void StartUpScreen::completed_sfs_gameurls(const net::Reply& reply)
{
    const auto directory = read_service_directory(reply);
    if (!directory) {
        view_.show_alert();
        return;
    }
    // Assigns only the ServiceDirectory part of the record, and does so before the login is asked
    // for.
    static_cast<ServiceDirectory&>(visit_.sfs_global) = *directory;
    visit_.go_to_login();
}

} // namespace quelmarin::session
