#pragma once

#include "app/screen_table.h"
#include "platform/ports.h"
#include "stage/stage.h"

#include <memory>

namespace quelmarin::session {
class MainScreen;
} // namespace quelmarin::session

namespace quelmarin::app {

struct Settings {
    QString config_base; ///< Scheme and host of the configuration endpoint.
    QString access_code;
};

/// The build's defaults, overridden by QUELMARIN_CONFIG_BASE and QUELMARIN_ACCESS_CODE.
Settings settings_from_environment();

/// The whole client on any set of ports. Making it launches it.
class Client {
public:
    Client(stage::Clock& clock, const platform::Ports& ports, const Settings& settings,
           std::vector<session::GameEntry> games = screen_table());
    ~Client();

    stage::Stage& stage() { return stage_; }
    /// 1 is start-up, 2 login, 3 the lobby, and 4 to 18 are the games.
    int screen() const;
    const session::global& record() const;

    /// The player closed the window.
    void close_requested();
    /// Loads a game as its lobby button would, also one that has none. False outside the lobby, while
    /// another load runs, and for an unknown code.
    bool load(const QString& game_code);

private:
    platform::Ports ports_;
    stage::Stage stage_;
    std::unique_ptr<session::MainScreen> main_screen_;
};

} // namespace quelmarin::app
