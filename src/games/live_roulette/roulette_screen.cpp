/*
 * Gives the roulette games one way to shut down. Leaving and failing both pass through
 * closeGames_fn. After a failure that shows an overlay, a click on it runs that method again, so
 * its steps must bear repeating.
 */
#include "games/live_roulette/roulette_screen.h"

namespace quelmarin::games::live_roulette {

RouletteScreen::RouletteScreen(session::Visit& visit, const Edition& edition)
    : visit_(visit), sfs_global_(visit.sfs_global), edition_(edition), view_(visit.root, edition),
      table_(visit, view_, edition), wheel_(visit, view_)
{
    view_.player_name_txt.set_text(sfs_global_.player_name);
    view_.home_btn.on_click = view_.gameunavailable.on_click =
        view_.roulette_networkerror.on_click = [this] { gotoLobby_fn(); };
}

void RouletteScreen::fail(Failure failure)
{
    closeGames_fn();
    if (ends_session(failure))
        visit_.go_to_login();
    else if (failure == Failure::network)
        view_.roulette_networkerror.show();
    else
        view_.gameunavailable.show();
}

void RouletteScreen::closeGames_fn()
{
    // The game's own part stops first, so that nothing it has running can act on the wheel or
    // table while they are reset.
    stop_playing();
    wheel_.halt();
    table_.resetToZero_fn();
    view_.show_prompt({});
}

void RouletteScreen::gotoLobby_fn()
{
    closeGames_fn();
    visit_.go_to_lobby();
}

} // namespace quelmarin::games::live_roulette
