/*
 * Ties one stage and one main screen to the given ports, and runs the window's requests inside the
 * stage's clock.
 */
#include "app/client.h"

#include "session/main_screen.h"

namespace quelmarin::app {

Client::Client(stage::Clock& clock, const platform::Ports& ports, const Settings& settings,
               std::vector<session::GameEntry> games)
    : ports_(ports), stage_(clock, ports.device),
      main_screen_(std::make_unique<session::MainScreen>(
          stage_, ports_, session::ConfigEndpoint{settings.config_base, settings.access_code},
          std::move(games)))
{
}

// Defined here, where MainScreen is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
Client::~Client() = default;

int Client::screen() const
{
    return main_screen_->screen();
}

const session::global& Client::record() const
{
    return main_screen_->sfs_global;
}

void Client::close_requested()
{
    stage_.clock().run([this] { main_screen_->close_requested(); });
}

bool Client::load(const QString& game_code)
{
    bool sent = false;
    stage_.clock().run([&] { sent = main_screen_->load(game_code); });
    return sent;
}

} // namespace quelmarin::app
