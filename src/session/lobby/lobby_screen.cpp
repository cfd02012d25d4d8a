/*
 * Runs the lobby: it asks for the player's data, shows the tiles that the account may use, and
 * hands a chosen game to the launcher. Tiles take presses only between a granted data reply or a
 * failed load and the next choice. An unreadable or expired data reply, or a network error, leads
 * to the login, while any other refusal stays on the table as a notice.
 */
#include "session/lobby/lobby_screen.h"

namespace quelmarin::session {
namespace {

constexpr auto loading_text = "Loading Lobby...";
constexpr auto refusal_text = "Something went wrong. Please Contact Office!";

} // namespace

// The launcher and the password change keep references into the view, so the view must be
// declared, and thus built, before them.
LobbyScreen::LobbyScreen(Visit& visit, Shell& shell, std::span<const GameEntry> games)
    : visit_(visit), sfs_global_(visit.sfs_global), games_(games), view_(visit.root, games),
      password_change_(visit, view_.changePwd_window),
      launcher_(visit, shell, games, view_.msg_disp_txt, [this] { enable_game_buttons_events(); })
{
    view_.player_name_txt.set_text(sfs_global_.player_name);
    // This is the balance the record already holds, shown until the reply brings a new one.
    view_.show_credit(sfs_global_.player_credit);
    sfs_global_.game_summary.clear();
    sfs_global_.game_started = false;

    fetch_player_datas();

    view_.Btn_Password.on_click = [this] { password_change_.show_password_change_window(); };
    view_.closeFromLobby.on_press = [&shell] { shell.close_application(); };
}

// The search covers the whole table and not just the offered tiles. A game without a button
// matches no tile, so all tiles are dimmed while it loads.
bool LobbyScreen::load(const QString& game_code)
{
    const auto game = std::ranges::find(games_, game_code, &GameEntry::code);
    if (game == games_.end() || launcher_.loading())
        return false;
    game_buttons_selection_fn(*game);
    return true;
}

void LobbyScreen::fetch_player_datas()
{
    visit_.post(
        sfs_global_.sfs_player_details, {{"action", "playerdatafetch"}},
        [this](const net::Reply& reply) { complete_fetch_player_datas(reply); },
        [this](net::NetError) { visit_.go_to_login(); });
    view_.msg_disp_txt.set_text(loading_text);
    view_.show_loading(loading_text);
}

void LobbyScreen::complete_fetch_player_datas(const net::Reply& reply)
{
    if (reply.unreadable() || reply.expired()) {
        visit_.go_to_login();
        return;
    }
    // A granted reply without a balance is treated like a refusal, and no tiles are shown.
    if (!reply.granted() || !take_player_data(reply.json())) {
        view_.msg_disp_txt.set_text(refusal_text);
        view_.show_refusal(refusal_text);
        return;
    }

    view_.msg_disp_txt.clear();
    view_.show_credit(sfs_global_.player_credit);
    show_available_games(reply["game_list"]);
    // A load by code may have started before this reply came. Enabling the tiles then would undo
    // their dimming and let a second load begin.
    if (!launcher_.loading())
        enable_game_buttons_events();
}

/// False, with nothing taken, if there is no balance.
bool LobbyScreen::take_player_data(const net::Json& data)
{
    const auto balance = data["balance"].number();
    if (!balance)
        return false;
    // The balance alone is required. The other values fall back to not-a-number or an empty
    // string, which also replaces what an earlier visit left.
    sfs_global_.player_credit = *balance;
    sfs_global_.player_id = data["player_id"].number().value_or(no_number);
    sfs_global_.game_agent = data["parent"].text().value_or(QString());
    sfs_global_.game_stockey = data["s_parent"].text().value_or(QString());
    return true;
}

void LobbyScreen::show_available_games(const net::Json& game_list)
{
    const auto flags = game_list.list().value_or(std::vector<net::Json>{});
    std::vector<GameTile*> offered;
    for (GameTile* tile : view_.tiles) {
        // Each button names its place in the server's list. With three flags, a button with index
        // 3 stays hidden, as does one whose flag is anything but the text "1".
        const int index = tile->button().game_list_index;
        if (index < std::ssize(flags) && flags[index].text() == "1")
            offered.push_back(tile);
    }
    view_.offer(offered);
}

void LobbyScreen::enable_game_buttons_events()
{
    for (GameTile* tile : view_.tiles) {
        tile->set_state(GameTile::State::ready);
        tile->on_over = [this, tile] { view_.txt_game_name.set_text(tile->button().title); };
        tile->on_out = [this] { view_.txt_game_name.clear(); };
        tile->on_press = [this, tile] { game_buttons_selection_fn(tile->game()); };
    }
}

void LobbyScreen::disable_game_buttons_events()
{
    // The out handler goes too, so the name of a game pressed under the pointer stays on screen
    // while it loads.
    for (GameTile* tile : view_.tiles)
        tile->on_over = tile->on_out = tile->on_press = nullptr;
}

void LobbyScreen::game_buttons_selection_fn(const GameEntry& game)
{
    // The handlers go before the request is sent, so a second press cannot start another load.
    disable_game_buttons_events();
    view_.single_out(game);
    launcher_.sfs_load_game(game);
}

} // namespace quelmarin::session
