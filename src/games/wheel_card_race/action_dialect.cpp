/*
 * Translates between the server's JSON messages and the types of the header. A route pairs a
 * message name with a reader and a typed handler; a reader that misses a needed value returns
 * nothing, and the handler is then not called. Histories are read more loosely: an unusable entry
 * mostly leaves an empty place instead of refusing the message. The senders build their messages
 * from the session record and the stakes handed to them.
 */
#include "games/wheel_card_race/action_dialect.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quelmarin::games::wheel_card_race::action_dialect {
namespace {

// Both ends belong to the range: `horses` ends at `horse_count` - 1, so 9 is the last horse.
struct Range {
    int low;
    int high;

    std::optional<int> read(const net::Json& value) const { return value.integer(low, high); }
};

constexpr Range numbers{0, 9};
constexpr Range multipliers{1, 5};
constexpr Range horses{0, RaceResult::horse_count - 1};
constexpr Range cards{1, 52};
constexpr Range sides{0, 1};

/// Far beyond any round, in seconds, and beyond any track, in points.
constexpr double longest_countdown = 3600;
constexpr double longest_track = 100'000;

// The total sent is summed from the very stakes that go with it, not taken from the record's
// `total_bet`, which can still count chips left over from an earlier round.
double total_of(std::span<const double> stakes)
{
    return std::accumulate(stakes.begin(), stakes.end(), 0.0);
}

std::vector<net::Json> entries_of(const net::Json& list)
{
    // What is not a list counts as one without entries, which is how a history may be missing.
    return list.list().value_or(std::vector<net::Json>{});
}

Results read_results(const net::Json& list, Range range)
{
    Results results;
    // An unreadable entry is pushed as an empty place, not skipped, so that lists which belong
    // together still match by index. Read as horses, 3, 12, 7 becomes 3, empty, 7.
    for (const net::Json& entry : entries_of(list))
        results.push_back(range.read(entry));
    return results;
}

bool holds_stray_number(const net::Json& list, Range range)
{
    // An entry is stray if it is a number but no integer of the range. One that is no number at
    // all is not stray, and only leaves a gap.
    return std::ranges::any_of(
        entries_of(list), [range](const net::Json& entry) { return entry.number() && !range.read(entry); });
}

std::optional<Histories> read_spin_histories(const net::Json& message)
{
    // Stricter than the other two games: a single 12 among the numbers, or a multiplier of 6,
    // refuses the whole message.
    if (holds_stray_number(message["history"], numbers) || holds_stray_number(message["bonus"], multipliers))
        return std::nullopt;
    return Histories{.history = read_results(message["history"], numbers),
                     .bonus = read_results(message["bonus"], multipliers)};
}

std::optional<Histories> read_race_histories(const net::Json& message)
{
    // This never refuses. The optional is there because `route` and `read_join` expect that shape
    // of every reader.
    return Histories{.history = read_results(message["history"], horses)};
}

std::optional<Histories> read_card_histories(const net::Json& message)
{
    return Histories{.history = read_results(message["history"], cards),
                     .abhistory = read_results(message["abhistory"], sides)};
}

// The histories' reader is a template argument, so each instance stays a plain function whose
// pointer `route` can take.
template <auto read_histories>
std::optional<Join> read_join(const net::Json& message)
{
    const auto histories = read_histories(message);
    const auto time = message["time"].number();
    // A time above the limit refuses the join, which also keeps the cast below within the range of
    // int. A negative time becomes 0, and 12.7 becomes 12.
    if (!histories || !time || *time > longest_countdown)
        return std::nullopt;
    // Whole seconds, or the countdown would step over its cut-off.
    return Join{*histories, static_cast<int>(std::max(0.0, *time)), message["game_progress"].raw().toBool()};
}

std::optional<SpinResult> read_spin_result(const net::Json& message)
{
    const auto win_no = numbers.read(message["win_no"]);
    const auto bonus = multipliers.read(message["bonus"]);
    const auto win_amount = message["win_amount"].amount();
    if (!win_no || !bonus || !win_amount)
        return std::nullopt;
    return SpinResult{*win_no, *bonus, *win_amount};
}

bool read_legs(const net::Json& list, std::span<double> legs)
{
    const std::vector<net::Json> entries = entries_of(list);
    // Surplus entries are ignored: of seven, the first five are used. On a later failure `legs` is
    // partly written, so the caller must drop it.
    if (entries.size() < legs.size())
        return false;
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        const auto x = entries[leg].number();
        if (!x || std::abs(*x) > longest_track)
            return false;
        legs[leg] = *x;
    }
    return true;
}

std::optional<RaceResult> read_race_result(const net::Json& message)
{
    const auto win_no = horses.read(message["win_no"]);
    const auto win_amount = message["win_amount"].amount();
    // The history must be there as a list, though nothing of it is kept.
    if (!win_no || !win_amount || !message["history"].list())
        return std::nullopt;

    RaceResult result{*win_no, *win_amount};
    // Reads "pos0" to "pos9". One horse without a full set of legs refuses the result.
    for (int horse = 0; horse < RaceResult::horse_count; ++horse) {
        if (!read_legs(message["pos" + QString::number(horse)], result.pos[horse]))
            return std::nullopt;
    }
    return result;
}

std::optional<DealResult> read_deal_result(const net::Json& message)
{
    const auto win_amount = message["win_amount"].amount();
    const auto side = message["winning_side"].text();
    const auto house_card = cards.read(message["winning_card_no"]);
    const auto dealt = message["distributing_cards"].list();
    const auto total_bet = message["total_bet"].amount();
    if (!win_amount || !side || !house_card || !dealt || !total_bet)
        return std::nullopt;

    DealResult result{*win_amount, *side == "andar", *house_card, {}, *total_bet};
    for (const net::Json& entry : *dealt) {
        // Unlike a history, the deal may have no gaps: one unreadable card refuses the whole
        // result. An empty list passes here.
        const auto card = cards.read(entry);
        if (!card)
            return std::nullopt;
        result.distributing_cards.push_back(*card);
    }
    return result;
}

template <class Message>
LiveRoundSocket::Route route(const QString& name, std::optional<Message> (*read)(const net::Json&),
                             On<Message> handle)
{
    // The reader and the typed handler disappear into a callback that takes plain JSON, so routes
    // for different message types fit into one list.
    return {name, [read, handle = std::move(handle)](const net::Json& json) {
                if (const auto message = read(json))
                    handle(*message);
            }};
}

} // namespace

void send_greeting(LiveRoundSocket& socket, const session::global& record)
{
    // The greeting goes out under the same name as the server's answer to it.
    socket.send(join_message, {{"game_key", record.game_key},
                               {"user_id", record.player_id},
                               {"agent_id", record.game_agent},
                               {"stock_id", record.game_stockey},
                               {"current_balance", record.player_credit},
                               {"dev", record.game_type}});
}

void send_race_bets(LiveRoundSocket& socket, const session::global& record,
                    std::span<const double> bet_values)
{
    // The two bet messages are not interchangeable: this one is "Bet_values" with the play count
    // as "unique_id", andar bahar's is "bet_values" with "uniqid".
    socket.send("Bet_values", {{"unique_id", record.game_count},
                               {"current_balance", record.player_credit},
                               {"total_bet", total_of(bet_values)},
                               {"bet_values", net::json_array(bet_values)},
                               {"game_key", record.game_key}});
}

void send_andar_bahar_bets(LiveRoundSocket& socket, const session::global& record,
                           std::span<const double> play_details, std::span<const double> win_values)
{
    socket.send("bet_values", {{"current_balance", record.player_credit},
                               {"total_bet", total_of(play_details)},
                               {"uniqid", record.game_count},
                               {"play_details", net::json_array(play_details)},
                               {"win_values", net::json_array(win_values)},
                               {"agent_id", record.game_agent},
                               {"stock_id", record.game_stockey}});
}

Routes spin_timer_routes(On<Join> on_join, On<Histories> on_new_round, On<SpinResult> on_result)
{
    return {route(join_message, read_join<read_spin_histories>, std::move(on_join)),
            route("Start_game", read_spin_histories, std::move(on_new_round)),
            route("angle_no", read_spin_result, std::move(on_result))};
}

Routes horse_race_routes(On<Join> on_join, On<Histories> on_new_round, On<RaceResult> on_result)
{
    // The names are the spin timer's, but "angle_no" is read here as a race, with the positions of
    // all ten horses.
    return {route(join_message, read_join<read_race_histories>, std::move(on_join)),
            route("Start_game", read_race_histories, std::move(on_new_round)),
            route("angle_no", read_race_result, std::move(on_result))};
}

Routes andar_bahar_routes(On<Join> on_join, On<Histories> on_new_round, On<DealResult> on_result,
                          stage::Action on_bet_failed)
{
    // "bet_failed" has no reader: its arrival is all that counts, whatever it holds.
    return {route(join_message, read_join<read_card_histories>, std::move(on_join)),
            route("Start_game", read_card_histories, std::move(on_new_round)),
            route("win_values", read_deal_result, std::move(on_result)),
            {"bet_failed", [on_bet_failed](const net::Json&) { on_bet_failed(); }}};
}

} // namespace quelmarin::games::wheel_card_race::action_dialect
