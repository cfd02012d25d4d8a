#pragma once

#include "session/lobby/game_launcher.h"
#include "session/lobby/lobby_view.h"
#include "session/lobby/password_change.h"

namespace quelmarin::session {

/// Fetches the player's data on every visit, and offers the games of their account.
class LobbyScreen final : public Screen {
public:
    /// `games` is in lobby order and outlives the screen.
    LobbyScreen(Visit& visit, Shell& shell, std::span<const GameEntry> games);

    /// Loads a game by its code, offered or not. False for an unknown code and during another load.
    bool load(const QString& game_code);

private:
    void fetch_player_datas();
    void complete_fetch_player_datas(const net::Reply& reply);
    bool take_player_data(const net::Json& data);
    void show_available_games(const net::Json& game_list);

    void enable_game_buttons_events();
    void disable_game_buttons_events();
    void game_buttons_selection_fn(const GameEntry& game);

    Visit& visit_;
    global& sfs_global_;
    std::span<const GameEntry> games_;
    LobbyView view_;
    PasswordChange password_change_;
    GameLauncher launcher_;
};

} // namespace quelmarin::session
