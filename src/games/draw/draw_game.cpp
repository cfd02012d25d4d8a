#include "games/draw/draw_game.h"

#include "session/headline.h"

namespace quelmarin::games::draw {

DrawGame::DrawGame(session::Visit& visit, const Skin& skin)
    : visit_(visit), view_(visit.root, skin, visit.sfs_global),
      api_(visit, skin, {.close = [this] { close_game_fn(); }, .expire = [this] { session_expired(); }}),
      info_panel_(visit, skin, api_,
                  {.take_balance = [this](double balance) { betting_.correct_balance(balance); },
                   .say = [this](const QString& text) { view_.info_txt.set_text(text); }}),
      betting_(visit, view_,
               {.on_bet = [this] { cycle_.PurchaseTicket_fn(); },
                .on_info = [this] { info_panel_.display_info_gamehistory_fn(); },
                .on_open_changed = [this](bool open) { info_panel_.allow_cancel(open); }}),
      cycle_(visit, skin, view_, betting_, api_,
             {.on_cut_off = [this] { info_panel_.hide(); }, .close_game = [this] { close_game_fn(); }})
{
    session::display_common_hud_txts(visit.sfs_global, view_.player_name_txt, view_.player_credit_txt);
    view_.close_btn.on_press = view_.btn_Close_small.on_press = [this] { close_game_fn(); };
    // The panel goes away at the cut-off, so its reader must see that coming.
    view_.timer_mc.bring_to_front();
}

void DrawGame::close_game_fn()
{
    stopAll_listeners();
    visit_.go_to_lobby();
}

void DrawGame::session_expired()
{
    stopAll_listeners();
    visit_.go_to_login();
}

/// The stakes are all that would outlast the visit. The lobby reads the balance anew.
void DrawGame::stopAll_listeners()
{
    betting_.clear_all_bet_position();
}

} // namespace quelmarin::games::draw
