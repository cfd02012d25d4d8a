#include "session/main_screen.h"

#include "session/lobby/lobby_screen.h"
#include "session/login/login_screen.h"
#include "session/start_up/start_up_screen.h"

namespace quelmarin::session {
namespace {

QString kind_of(int screen)
{
    switch (screen) {
    case start_up_screen:
        return "";
    case login_screen:
        return "Login";
    case lobby_screen:
        return "Lobby";
    default:
        return "Game";
    }
}

/// Escape would leave full screen, and Back the application.
void Is_Escape1(stage::KeyEvent& event)
{
    if (event.key == stage::Key::escape || event.key == stage::Key::back)
        event.cancelled = true;
}

} // namespace

MainScreen::MainScreen(stage::Stage& stage, const platform::Ports& ports, const ConfigEndpoint& endpoint,
                       std::vector<GameEntry> games)
    : sfs_global(ports.device.now()), stage_(stage), ports_(ports), games_(std::move(games)),
      requests_(stage.clock(), ports.http), keep_alive_(stage.clock(), requests_, sfs_global, nowAt)
{
    stage_.clock().run([&] {
        define_login_symbols(stage_.library());
        enter(start_up_screen, screen_maker<StartUpScreen>(endpoint));
        set_up_device();
    });
}

void MainScreen::close_requested()
{
    if (screen_number_ == start_up_screen)
        ports_.device.exit();
    else
        close_application();
}

bool MainScreen::load(const QString& game_code)
{
    auto* lobby = dynamic_cast<LobbyScreen*>(screen_.get());
    return lobby && lobby->load(game_code);
}

void MainScreen::go_to_login()
{
    go_to(login_screen, [this](Visit& visit) {
        keep_alive_.stop();
        return std::make_unique<LoginScreen>(visit, static_cast<Shell&>(*this));
    });
}

void MainScreen::go_to_lobby()
{
    go_to(lobby_screen, [this](Visit& visit) {
        return std::make_unique<LobbyScreen>(visit, static_cast<Shell&>(*this), games_);
    });
}

void MainScreen::go_to_game(int screen, ScreenMaker maker)
{
    go_to(screen, std::move(maker));
}

void MainScreen::close_application()
{
    keep_alive_.stop();
    player_logout_fn();
}

void MainScreen::go_to(int screen, ScreenMaker maker)
{
    if (std::exchange(change_pending_, true))
        return;
    // The handler that asks belongs to the screen that has to go, so it must return first.
    stage_.clock().defer([this, screen, maker = std::move(maker)] { enter(screen, maker); });
}

void MainScreen::enter(int screen, const ScreenMaker& maker)
{
    screen_.reset();
    visit_.reset();

    change_pending_ = false;
    screen_number_ = screen;
    nowAt = kind_of(screen);
    screen_ = maker(visit_.emplace(stage_, ports_, sfs_global, static_cast<Navigator&>(*this)));
}

void MainScreen::set_up_device()
{
    stage_.on_key = Is_Escape1;
    ports_.device.show_full_screen();
    ports_.device.keep_awake();
}

void MainScreen::player_logout_fn()
{
    const auto exit = [this](const auto& /*outcome*/) { ports_.device.exit(); };
    requests_.post(sfs_global.sfs_player_out, sfs_global.headers, {{"active", false}}, exit, exit);
}

} // namespace quelmarin::session
