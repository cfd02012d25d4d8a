#pragma once

#include "games/live_roulette/view/table_view.h"

namespace quelmarin::games::live_roulette {

/// What only the live tables show: the clock of the round, and its messages.
class RoundView {
public:
    /// The frames of the message clip.
    enum class Message { last_chance = 2, wait_for_round = 4, bets_accepted = 5 };

    RoundView(TableView& view, const Edition& edition);

    void show_time(int seconds_left);
    void hide_time();
    void show_message(Message message);
    void removeMsg() { message_.hide(); }

    stage::Node& refund;

private:
    int round_length_;
    stage::Node& needle_;
    stage::Clip& Timer_Anim_;
    stage::TextField& display_txt_;
    stage::Clip& message_;
};

} // namespace quelmarin::games::live_roulette
