/*
 * Describes each game as a table entry, and reads stakes, wins and round messages out of the
 * traffic. An entry names a game's controls, cues and timings, and what it leaves out keeps the
 * default of GameFacts. The spot lists are built anew at each call by functions that extend one
 * another, from roulette_beyond_zero to live_roulette. The readers at the end take events or raw
 * text of any game and try the keys of all of them, so they need not be told which game is being
 * played.
 */
#include "simulation/games.h"

#include "standin/messages.h"

#include <algorithm>

namespace quelmarin::simulation {

namespace {

using Spots = std::vector<QString>;

// Counts up from first: numbered("street_", 12, 1) gives street_1 to street_12, and the defaults
// give the endings 0 to 9.
Spots numbered(const QString& stem, int count = 10, int first = 0)
{
    Spots spots;
    for (int number = first; number < first + count; ++number)
        spots.push_back(stem + QString::number(number));
    return spots;
}

// Keeps the numbers in the order given, so callers list the lowest first: joined({1, 2}, "split")
// is split_1_2.
QString joined(std::initializer_list<int> numbers, const QString& stem)
{
    QString name = stem;
    for (const int number : numbers)
        name += '_' + QString::number(number);
    return name;
}

/// The single-zero table from its splits across a row on: the part that every roulette shares.
Spots roulette_beyond_zero()
{
    Spots spots;
    // Here row is the lowest number in a row of three. The last pass gives split_34_35 and
    // split_35_36, which makes 24 splits.
    for (int row = 1; row <= 34; row += 3) {
        spots.push_back(joined({row, row + 1}, "split"));
        spots.push_back(joined({row + 1, row + 2}, "split"));
    }
    // Pairs each number with the one three higher. Column 3 ends with split_33_36, and each column
    // gives 11 splits.
    for (int column = 1; column <= 3; ++column) {
        for (int number = column; number + 3 <= 36; number += 3)
            spots.push_back(joined({number, number + 3}, "split"));
    }
    // Row 31 is the last that has another row after it, so corner_32_33_35_36 ends the 22 corners.
    for (int row = 1; row <= 31; row += 3) {
        spots.push_back(joined({row, row + 1, row + 3, row + 4}, "corner"));
        spots.push_back(joined({row + 1, row + 2, row + 4, row + 5}, "corner"));
    }
    for (const Spots& more :
         {numbered("street_", 12, 1), numbered("line_", 11, 1), numbered("column_", 3, 1),
          numbered("twelve_", 3, 1), Spots{"first_1to18", "first_19to36", "odd", "even", "red", "black"}})
        spots.insert(spots.end(), more.begin(), more.end());
    return spots;
}

// Two trios, 37 numbers, 3 splits at the zero and the 114 shared spots make 156.
Spots single_zero()
{
    Spots spots{"trio_1", "trio_2"};
    for (const Spots& more :
         {numbered("pt", 37), Spots{"split_0_1", "split_0_2", "split_0_3"}, roulette_beyond_zero()})
        spots.insert(spots.end(), more.begin(), more.end());
    return spots;
}

// Does not build on single_zero, because the bets around the zeros differ: split_0_3 is not among
// them, while split_3_37 and split_0_37 are. The list has 3 + 38 + 5 + 114 = 160 spots.
Spots double_zero()
{
    Spots spots{"trio_1", "trio_2", "trio_3"};
    for (const Spots& more :
         {numbered("pt", 38), Spots{"split_0_1", "split_0_2", "split_2_37", "split_3_37", "split_0_37"},
          roulette_beyond_zero()})
        spots.insert(spots.end(), more.begin(), more.end());
    return spots;
}

/// With the racetrack, whose spots hold stakes of their own.
Spots live_roulette()
{
    Spots spots = single_zero();
    for (const Spots& more :
         {numbered("nb", 37), Spots{"nb_tier", "nb_orphelins", "nb_voisins", "nb_zerospiel"}})
        spots.insert(spots.end(), more.begin(), more.end());
    return spots;
}

Spots andar_bahar()
{
    Spots spots = numbered("ab_card", 13, 1);
    for (const char* spot : {"ab_hearts", "ab_dice", "ab_spade", "ab_clubs", "ab_red", "ab_black", "ab_small",
                             "ab_7", "ab_big", "ab_andar", "ab_bahar"})
        spots.push_back(spot);
    return spots;
}

using standin::SocketRole;

// An entry has a socket or is marked as a coupon game, never both; G-9, G-10, G-13 and G-25 have
// neither. last_result is the highest number that names_a_result accepts for the game.
const GameFacts games[]{
    {.code = "G-9", .way_out = "rizuvizu_close_btn"},
    {.code = "G-10", .way_out = "duzud_close_btn"},
    {.code = "G-13",
     .way_out = "s2win_close_btn",
     .series_length = "s2win_autocount_txt",
     .series_stop = "s2win_stop_btn",
     .spots = [] { return numbered("s2win_bet"); }},
    {.code = "G-14",
     .way_out = "ab_back_lobby",
     .spots = andar_bahar,
     .socket = SocketRole::andar_bahar,
     .countdown = 60,
     .least_left = 6},
    {.code = "G-15",
     .way_out = "home_btn",
     .spots = live_roulette,
     .socket = SocketRole::green,
     .countdown = 60,
     .least_left = 8,
     .join_tells_time_gone = true,
     .opening_cue = "place_bet_sound"},
    {.code = "G-16",
     .way_out = "home_btn",
     .spots = live_roulette,
     .socket = SocketRole::blue,
     .countdown = 40,
     .least_left = 8,
     .join_tells_time_gone = true,
     .opening_cue = "place_bet_sound"},
    {.code = "G-17",
     .way_out = "hrse_close_btn",
     .spots = [] { return numbered("bet"); },
     .socket = SocketRole::horse,
     .countdown = 60,
     .least_left = 6},
    {.code = "G-18",
     .way_out = "fortune_exit_btn",
     .balance = "fortuneBalance_txt",
     .spots = [] { return numbered("fortune_bet"); },
     .coupon = true,
     .stake_text = "fortune_total_bet_txt",
     .last_result = 9},
    {.code = "G-19",
     .way_out = "roulette_exit_btn",
     .balance = "roulette_balance_txt",
     .spots = double_zero,
     .coupon = true,
     .stake_text = "roulette_total_bet_txt",
     .last_result = 37},
    {.code = "G-20",
     .way_out = "NewRoul_exit_btn",
     .balance = "NewRoulBalance_txt",
     .spots = single_zero,
     .coupon = true,
     .stake_text = "NewRoul_total_bet_txt",
     .last_result = 36},
    {.code = "G-21",
     .way_out = "ftp_exit_btn",
     .balance = "ftp_Balance_txt",
     .spots = [] { return numbered("ftp_bet"); },
     .coupon = true,
     .stake_text = "ftp_total_bet_txt",
     .last_result = 9},
    {.code = "G-22",
     .way_out = "tripple_exit_btn",
     .balance = "tripple_balance_txt",
     .coupon = true,
     .stake_text = "tripple_total_bet_txt",
     .last_result = 999},
    {.code = "G-23",
     .way_out = "close_double",
     .socket = SocketRole::double_chance,
     .countdown = 60,
     .least_left = 11},
    {.code = "G-24",
     .way_out = "s2wproTimer_close_btn",
     .spots = [] { return numbered("s2wproTimer_bet"); },
     .socket = SocketRole::spin_timer,
     .countdown = 40,
     .least_left = 6,
     .opening_cue = "sfx_place_bets",
     .result_shown_cue = "sfx_result",
     .win_shown_cue = "sfx_youwin"},
    {.code = "G-25", .way_out = "home_btn"},
    {.code = "G-26",
     .way_out = "fortune_exit_btn",
     .balance = "fortuneBalance_txt",
     .spots = [] { return numbered("fortune_bet"); },
     .coupon = true,
     .stake_text = "fortune_total_bet_txt",
     .last_result = 9},
};

// Endings of node names, matched with their case by failure_notices.
constexpr std::array failure_names{"unavailable", "network_error", "networkerror", "refund"};

/// The games let a player ask for these, and go back to the lobby when the service says no.
constexpr std::array fair_refusals{"Take Your Win First", "This ticket has no win to claim"};

// Keys of several kinds of bet side by side. read_stake tries them all, and a list that the record
// lacks adds nothing.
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
            // An entry that is no amount counts as 0 but keeps its place in amounts, and marks the
            // whole stake as not well formed.
            stake.amounts.push_back(entry.amount().value_or(0));
            stake.total += stake.amounts.back();
            stake.well_formed &= entry.amount().has_value();
        }
    }
    for (const char* key : stake_totals)
        stake.declared += value_of(key).number().value_or(0);
    // bet_values of [10, 0, 5] with a total_bet of 15 give total 15 and declared 15. Zeros alone
    // are no stake, but an unreadable entry is reported even if everything else is 0.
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
    // Goes on below a node that matched, so a notice within a notice is listed as well, after its
    // parent.
    for (const auto& child : root.children())
        std::ranges::copy(failure_notices(*child), std::back_inserter(notices));
    return notices;
}

std::optional<Stake> stake_in(const support::Event& event)
{
    // The last byte closes the frame and is not part of the JSON. The event has to hold one whole
    // message.
    if (const auto* sent = std::get_if<support::Sent>(&event))
        return read_stake(net::Json::parse(sent->bytes.chopped(1)));
    const auto* posted = std::get_if<support::Posted>(&event);
    if (!posted)
        return std::nullopt;
    // A double-chance post has all its keys inside the one bet_record field; in other posts each
    // key is a form field of its own, with JSON as its value.
    const standin::Fields form(posted->request.body);
    if (form.has(bet_record))
        return read_stake(form.json(bet_record));
    return read_stake([&](const QString& key) { return form.json(key); });
}

bool names_a_result(const GameFacts& game, const net::Json& number)
{
    // With a last_result of 36, both 0 and 36 are results and 37 is not.
    return number.integer(0, game.last_result).has_value();
}

bool is_fair_refusal(const QByteArray& text)
{
    // Searches the raw text, so the message counts in whatever field it stands, but its case has
    // to match.
    return std::ranges::any_of(fair_refusals, [&](const char* message) { return text.contains(message); });
}

std::optional<double> win_in(const QByteArray& text)
{
    const net::Json message = net::Json::parse(text);
    // The order of the checks matters: a text with a win_number is read by its total_coupon_amount
    // even if it has a success key too. {"winamount": 50} gives 50, and the same with a success
    // key gives nothing.
    if (!message["win_number"].missing())
        return message["total_coupon_amount"].amount();
    // A coupon game's load tells of a win too, but of an old one.
    if (!message["success"].missing())
        return std::nullopt;
    // winamount is preferred when both spellings are there.
    return message[message["winamount"].missing() ? "win_amount" : "winamount"].amount();
}

RoundMessage round_message_in(const QByteArray& text)
{
    const net::Json message = net::Json::parse(text);
    // The live roulettes name their messages with three s.
    const QString name =
        message["message"].text().value_or(message["messsage"].text().value_or(QString())).toLower();
    // The name is in lower case by now, so Start_Game counts as a start too. The second spelling
    // is read only if the first holds no text, and a message with neither ends as other.
    if (name == "initial_start")
        return RoundMessage::join;
    if (name == "start_game" || name == "start_timer")
        return RoundMessage::start;
    return RoundMessage::other;
}

} // namespace quelmarin::simulation
