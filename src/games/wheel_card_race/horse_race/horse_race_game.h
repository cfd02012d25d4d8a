#pragma once

#include "games/socket_round/round_result.h"
#include "games/wheel_card_race/action_round.h"
#include "games/wheel_card_race/horse_race/betting_table.h"
#include "games/wheel_card_race/horse_race/race.h"

namespace quelmarin::games::wheel_card_race::horse_race {

/// Ten horses in rounds of 60 seconds, which a socket starts and decides.
class HorseRaceGame final : public session::Screen {
public:
    explicit HorseRaceGame(session::Visit& visit);

private:
    // The server
    ActionRound::Handlers round_handlers();
    void join_round(const action_dialect::Join& join);
    void start_round(const action_dialect::Histories& histories);
    void take_result(const action_dialect::RaceResult& result);

    // The round
    void enableEvents_fn();
    void disableEvents_fn();
    void displayTimer_fn(int seconds_left);
    void cut_off();
    void completeTimer_fn();
    std::optional<Race::Plan> race_plan();
    void winner_shown();
    void show_win();
    void Restart_Game();
    void forget_race();

    // Leaving
    void closing();
    void close_fn();

    session::Visit& visit_;
    session::global& sfs_global_;
    TableView view_;
    BettingTable table_;
    Race race_;
    ActionRound round_;

    /// This client is in the running round, and takes its result.
    bool gamestarted_ = false;
    /// The newest of the round, until the race needs it.
    RoundResult<action_dialect::RaceResult> result_;
    /// The stakes that went out for the coming race.
    PerHorse selected_horses_{};
    stage::Timer restart_;
};

} // namespace quelmarin::games::wheel_card_race::horse_race
