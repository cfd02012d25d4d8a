#pragma once

#include "session/lobby/game_tile.h"
#include "session/lobby/password_window.h"
#include "ui/effects.h"
#include "ui/table.h"

#include <span>

namespace quelmarin::session {

class LobbyView {
public:
    /// Makes a hidden tile for each of `games` that has a button.
    LobbyView(stage::Node& root, std::span<const GameEntry> games);

    void show_credit(double credit);
    /// Says on the table that its games are on their way.
    void show_loading(const QString& text);
    /// Says on the table why there are no games.
    void show_refusal(const QString& text);
    /// Shows these tiles on the grid, in the order given.
    void offer(const std::vector<GameTile*>& offered);
    /// Lights the tile of the game that is being loaded, and dims the others.
    void single_out(const GameEntry& game);

private:
    void show_notice(const QString& text, bool busy);

    stage::Node& heading_;
    stage::Node& notice_;
    ui::Spinner& notice_spinner_;
    stage::Node& notice_icon_;
    stage::TextField& notice_text_;
    ui::TopBar& top_bar_;
    ui::BottomBar& bottom_bar_;

public:
    ui::Button& closeFromLobby;
    stage::TextField& player_credit_txt;
    stage::TextField& player_name_txt;
    stage::TextField& txt_game_name;
    stage::TextField& msg_disp_txt;
    ui::Button& Btn_Password;
    const std::vector<GameTile*> tiles; ///< In lobby order.
    PasswordWindow& changePwd_window;
};

} // namespace quelmarin::session
