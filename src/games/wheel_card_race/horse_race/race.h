#pragma once

#include "games/wheel_card_race/action_dialect.h"
#include "games/wheel_card_race/horse_race/view/race_view.h"

namespace quelmarin::games::wheel_card_race::horse_race {

/// The show at the end of a countdown, from the run-up to the winner's panel. The server has decided
/// it: the horses only go where they are sent.
class Race {
public:
    struct Plan {
        action_dialect::RaceResult result;
        PerHorse stakes; ///< Those that went out for this race.
    };

    struct Handlers {
        /// Asked once, shortly before the gates open. Without a plan the owner has to `stop` the race.
        std::function<std::optional<Plan>()> plan;
        stage::Action on_winner_shown;
    };

    Race(session::Visit& visit, RaceView& view, Handlers handlers);

    /// Ends what may be left of the last race, and puts the horses back in their stalls.
    void init_horse_items();
    void start();
    /// Ends any phase, and hides the race.
    void stop();

private:
    void check_win_received();
    void gate_open();
    void start_race_fn();
    void run_leg(int horse, std::size_t leg);
    void complete_initialhorse_moving(int horse, std::size_t leg);
    void Update_Score_borad();
    void completeAllHorse_fn();
    void complete_game();
    void cancel_tweens();

    session::Visit& visit_;
    RaceView& view_;
    SideView& sideView_;
    Handlers handlers_;
    Plan plan_{};
    std::array<bool, horse_count> betted_{};
    stage::Timer scoreBoardTimer_;
    stage::Sounds::Channel gallop_ = stage::Sounds::Channel::none;
};

} // namespace quelmarin::games::wheel_card_race::horse_race
