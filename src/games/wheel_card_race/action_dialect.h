#pragma once

#include "games/socket_round/live_round_socket.h"

#include <array>

/// The messages of the spin timer and the horse race, which speak the race set, and of andar bahar.
namespace quelmarin::games::wheel_card_race::action_dialect {

inline constexpr Dialect dialect{.client_key = "action", .server_key = "message", .join = "Initial_start"};

// From the client

void send_greeting(LiveRoundSocket& socket, const session::global& record);
void send_race_bets(LiveRoundSocket& socket, const session::global& record,
                    std::span<const double> bet_values);
/// `play_details` holds the 24 stakes in wire order, `win_values` the side bets' return for each card.
void send_andar_bahar_bets(LiveRoundSocket& socket, const session::global& record,
                           std::span<const double> play_details, std::span<const double> win_values);

// From the server

/// Newest last, and as long as the server made it. A place without a usable entry is empty.
using Results = std::vector<std::optional<int>>;

/// All that "Start_game" holds.
struct Histories {
    Results history;   ///< Numbers, horses or house cards.
    Results bonus;     ///< The spin timer's multipliers.
    Results abhistory; ///< Andar bahar's winning sides: 1 andar, 0 bahar.
};

/// "Initial_start", the answer to the greeting.
struct Join : Histories {
    int time = 0; ///< Seconds left; 0 if the round is past its countdown.
    bool game_progress = false;
};

/// The spin timer's "angle_no".
struct SpinResult {
    int win_no = 0;
    int bonus = 1;
    double win_amount = 0;
};

/// The horse race's "angle_no". Its history is not kept: the next round's message brings it again.
struct RaceResult {
    static constexpr int horse_count = 10;
    static constexpr int leg_count = 5;

    int win_no = 0;
    double win_amount = 0;
    /// By horse, where it is at the end of each leg.
    std::array<std::array<double, leg_count>, horse_count> pos{};
};

/// "win_values"
struct DealResult {
    double win_amount = 0;
    bool andar_wins = false;
    int winning_card_no = 1;
    std::vector<int> distributing_cards;
    double total_bet = 0;
};

template <class Message>
using On = std::function<void(const Message&)>;
inline constexpr auto join_message = dialect.join;

using Routes = std::vector<LiveRoundSocket::Route>;

/// Each game's set. A message that lacks a value, or has one out of range, reaches no handler. A round's
/// histories may be missing or have gaps, though.
Routes spin_timer_routes(On<Join> on_join, On<Histories> on_new_round, On<SpinResult> on_result);
Routes horse_race_routes(On<Join> on_join, On<Histories> on_new_round, On<RaceResult> on_result);
Routes andar_bahar_routes(On<Join> on_join, On<Histories> on_new_round, On<DealResult> on_result,
                          stage::Action on_bet_failed);

} // namespace quelmarin::games::wheel_card_race::action_dialect
