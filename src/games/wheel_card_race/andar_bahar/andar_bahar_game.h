#pragma once

#include "games/socket_round/round_result.h"
#include "games/wheel_card_race/action_round.h"
#include "games/wheel_card_race/andar_bahar/betting.h"
#include "games/wheel_card_race/andar_bahar/deal.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {

/// The card game in rounds of 60 seconds, which a socket starts and decides.
class AndarBaharGame final : public session::Screen {
public:
    explicit AndarBaharGame(session::Visit& visit);

private:
    // The server
    ActionRound::Handlers round_handlers();
    void join_round(const action_dialect::Join& join);
    void start_round(const action_dialect::Histories& histories);
    void show_histories(const action_dialect::Histories& histories);
    void take_result(const action_dialect::DealResult& result);
    void list_round(const action_dialect::DealResult& result);
    bool agrees_with_stakes(const action_dialect::DealResult& result) const;
    void take_balance();

    // The countdown
    void open_betting();
    void display_timer_fn(int seconds_left);
    void cut_off();
    void send_bet_values();
    void complete_timer_fn();

    // The deal and the win
    void deal_if_due();
    void end_deal(Side side);
    void show_win(double win);
    void win_txt_fn(double win);

    // Leaving
    void closing();
    void backtolobby_fn();

    session::Visit& visit_;
    session::global& sfs_global_;
    TableView view_;
    TableSounds sounds_;
    Betting betting_;
    Deal deal_;
    ActionRound round_;

    /// From a round's message to the end of its deal.
    bool gamestarted_ = false;
    /// The countdown has ended, and the deal has not begun.
    bool time_completed_ = false;
    /// The newest from its arrival to the end of its deal, also across the opening of betting.
    RoundResult<action_dialect::DealResult> result_;
    /// From the house card to the match.
    bool dealing_ = false;
    std::vector<PastRound> history_;

    double minNum_ = 0;
    stage::FrameHandler count_up_;
};

} // namespace quelmarin::games::wheel_card_race::andar_bahar
