#pragma once

#include "games/instant_spin/instant_spin_flow.h"
#include "games/live_roulette/roulette_screen.h"

namespace quelmarin::games::live_roulette {

/// The instant table: the player decides when to spin, and one request brings the whole outcome.
class RouletteSpinGame final : public RouletteScreen {
public:
    explicit RouletteSpinGame(session::Visit& visit);

private:
    void open_betting_if_affordable();
    void send_bet_fn();
    void sendToServer_Complete_fn();
    void show_final_result(int result);
    void restart_game();
    void stop_playing() override { restart_timer_.stop(); }

    InstantSpinFlow flow_;
    stage::Timer restart_timer_;
};

} // namespace quelmarin::games::live_roulette
