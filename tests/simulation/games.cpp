#include "simulation/games.h"

#include "standin/messages.h"

#include <algorithm>

namespace quelmarin::simulation {

namespace {

constexpr GameFacts games[]{
    {"G-9", "rizuvizu_close_btn"},
    {"G-10", "duzud_close_btn"},
    {"G-13", "s2win_close_btn", "player_credit_txt", "s2win_autocount_txt", "s2win_stop_btn"},
    {"G-14", "ab_back_lobby"},
    {"G-15", "home_btn"},
    {"G-16", "home_btn"},
    {"G-17", "hrse_close_btn"},
    {"G-18", "fortune_exit_btn", "fortuneBalance_txt"},
    {"G-19", "roulette_exit_btn", "roulette_balance_txt"},
    {"G-20", "NewRoul_exit_btn", "NewRoulBalance_txt"},
    {"G-21", "ftp_exit_btn", "ftp_Balance_txt"},
    {"G-22", "tripple_exit_btn", "tripple_balance_txt"},
    {"G-23", "close_double"},
    {"G-24", "s2wproTimer_close_btn"},
    {"G-25", "home_btn"},
    {"G-26", "fortune_exit_btn", "fortuneBalance_txt"},
};

constexpr std::array failure_names{"unavailable", "network_error", "networkerror", "refund"};

/// The games let a player ask for these, and go back to the lobby when the service says no.
constexpr std::array fair_refusals{"Take Your Win First", "This ticket has no win to claim"};

constexpr std::array stake_lists{"bet_values", "play_details",    "single_bet",      "double_bet",
                                 "triple_bet", "andar_betvalues", "bahar_betvalues", "double_betvalues"};
constexpr std::array stake_totals{"total_bet", "total_bet_amount"};
/// The one variable of the double-chance bet post, which holds its record.
constexpr auto bet_record = "test1";

std::optional<Stake> read_stake(const std::function<net::Json(const QString&)>& value_of)
{
    Stake stake;
    for (const char* key : stake_lists) {
        for (const net::Json& entry : value_of(key).list().value_or(std::vector<net::Json>{})) {
            stake.total += entry.amount().value_or(0);
            stake.well_formed &= entry.amount().has_value();
        }
    }
    for (const char* key : stake_totals)
        stake.declared += value_of(key).number().value_or(0);
    const bool is_empty = stake.total == 0 && stake.declared == 0 && stake.well_formed;
    return is_empty ? std::nullopt : std::optional(stake);
}

std::optional<Stake> read_stake(const net::Json& record)
{
    return read_stake([&](const QString& key) { return record[key]; });
}

} // namespace

std::span<const GameFacts> all_games()
{
    return games;
}

std::vector<stage::NodeRef> failure_notices(stage::Node& root)
{
    std::vector<stage::NodeRef> notices;
    if (std::ranges::any_of(failure_names,
                            [&](const char* end) { return root.name().endsWith(QLatin1String(end)); }))
        notices.emplace_back(&root);
    for (const auto& child : root.children())
        std::ranges::copy(failure_notices(*child), std::back_inserter(notices));
    return notices;
}

std::optional<Stake> stake_in(const support::Event& event)
{
    if (const auto* sent = std::get_if<support::Sent>(&event))
        return read_stake(net::Json::parse(sent->bytes.chopped(1)));
    const auto* posted = std::get_if<support::Posted>(&event);
    if (!posted)
        return std::nullopt;
    const standin::Fields form(posted->request.body);
    if (form.has(bet_record))
        return read_stake(form.json(bet_record));
    return read_stake([&](const QString& key) { return form.json(key); });
}

bool is_fair_refusal(const QByteArray& text)
{
    return std::ranges::any_of(fair_refusals, [&](const char* message) { return text.contains(message); });
}

std::optional<double> win_in(const QByteArray& text)
{
    const net::Json message = net::Json::parse(text);
    if (!message["win_number"].missing())
        return message["total_coupon_amount"].amount();
    // A coupon game's load tells of a win too, but of an old one.
    if (!message["success"].missing())
        return std::nullopt;
    return message[message["winamount"].missing() ? "win_amount" : "winamount"].amount();
}

} // namespace quelmarin::simulation
