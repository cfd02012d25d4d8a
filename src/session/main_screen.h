#pragma once

#include "session/game_entry.h"
#include "session/keep_alive.h"
#include "session/service_directory.h"
#include "session/shell.h"

namespace quelmarin::session {

/// The screens that are no games.
inline constexpr int start_up_screen = 1;
inline constexpr int login_screen = 2;
inline constexpr int lobby_screen = 3;

/// The whole run: the session record, the one current screen, and the requests that outlive screens.
/// Making it enters the start-up screen.
class MainScreen final : private Shell {
public:
    MainScreen(stage::Stage& stage, const platform::Ports& ports, const ConfigEndpoint& endpoint,
               std::vector<GameEntry> games);

    int screen() const { return screen_number_; }

    /// The player closed the window.
    void close_requested();
    /// False unless the lobby is shown and sends the load.
    bool load(const QString& game_code);

    global sfs_global;
    /// The kind of the current screen, in the keep-alive's words.
    QString nowAt;

private:
    void go_to_login() override;
    void go_to_lobby() override;
    void go_to_game(int screen, ScreenMaker maker) override;
    void sfs_player_alive_signal() override { keep_alive_.start(); }
    void close_application() override;

    void go_to(int screen, ScreenMaker maker);
    void enter(int screen, const ScreenMaker& maker);
    void set_up_device();
    void player_logout_fn();

    stage::Stage& stage_;
    const platform::Ports& ports_;
    const std::vector<GameEntry> games_;
    net::Requests requests_;
    KeepAlive keep_alive_;

    int screen_number_ = start_up_screen;
    bool change_pending_ = false;
    std::optional<Visit> visit_;
    std::unique_ptr<Screen> screen_; ///< After its visit, so that it is destroyed first.
};

} // namespace quelmarin::session
