#pragma once

#include "games/draw/draw_cycle.h"
#include "games/draw/panel/info_panel.h"

namespace quelmarin::games::draw {

/// A timed draw on twelve positions, whose stakes are bought as a ticket.
class DrawGame : public session::Screen {
public:
    DrawGame(session::Visit& visit, const Skin& skin);

private:
    void close_game_fn();
    void session_expired();
    void stopAll_listeners();

    session::Visit& visit_;
    DrawView view_;
    DrawTicketApi api_;
    DrawGameInfoPanel info_panel_;
    Betting betting_;
    DrawCycle cycle_;
};

} // namespace quelmarin::games::draw
