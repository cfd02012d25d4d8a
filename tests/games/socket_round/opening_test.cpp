#include "support/rig.h"

#include <gmock/gmock.h>

#include <numeric>

namespace quelmarin::games {
namespace {

using namespace std::chrono_literals;
using namespace support;

/// How one socket game is played from the server's side, and how its table is read.
struct Game {
    const char* code;
    /// The answer to the greeting with this many seconds of the round left.
    std::function<QJsonObject(int seconds_left)> join;
    QJsonObject new_round;
    /// A result that pays nothing on the stakes that the test places.
    QJsonObject result;
    /// Places one chip on `position` (0 or 1, two places that the result does not pay).
    std::function<void(Rig&, int position)> stake;
    std::function<QString(Rig&, int position)> stake_text;
    std::function<bool(Rig&)> betting;
    /// Library sound of the place-your-bets cue.
    const char* cue;
    /// The record of the round's stakes: waits for it, and returns its total and its stake on each of
    /// the two places.
    std::function<std::array<double, 3>(Rig&)> record;
    /// A second new round during betting is dropped.
    bool holds_its_round = false;
    /// `global.game_started` is 1 while betting is open.
    bool marks_game_started = false;
    /// The countdown's text.
    const char* time_txt = nullptr;
};

/// A chip placed where the table can be reached; a table hidden by the spin or the race takes none.
void tap(Rig& rig, const QString& place, int times = 1)
{
    if (rig.point(place))
        rig.click(place, times);
}

QJsonObject said(const char* key, const char* name, QJsonObject fields)
{
    fields[key] = name;
    return fields;
}

std::array<double, 3> race_record(Rig& rig, int first, int second)
{
    std::vector<QJsonObject> messages;
    rig.wait_until([&] { return !(messages = rig.sent()).empty(); });
    const QJsonObject& record = messages.back();
    const QJsonArray stakes = record["bet_values"].toArray();
    return {record["total_bet"].toDouble(), stakes[first].toDouble(), stakes[second].toDouble()};
}

Game live_roulette(const char* code, int length)
{
    static constexpr std::array places{"pt5", "pt6"};
    return {
        .code = code,
        .join =
            [length](int seconds_left) {
                return said(
                    "messsage", "initial_start",
                    {{"time_left", length - seconds_left}, {"roll_no", -1}, {"history", QJsonArray{}}});
            },
        .new_round = said("messsage", "start_timer", {{"history", QJsonArray{}}}),
        .result = said("messsage", "roll_no", {{"numb", 2}, {"total_bet", 4}, {"win_amount", 0}}),
        .stake = [](Rig& rig, int position) { tap(rig, places[position]); },
        .stake_text =
            [](Rig& rig, int position) {
                return rig.children(places[position]) == 0
                           ? QString()
                           : rig.text(QString(places[position]) + ".disp_coin.txt");
            },
        .betting = [](Rig& rig) { return static_cast<bool>(rig.node("pt17").on_click); },
        .cue = "place_bet_sound",
        .record = [](Rig& rig) { return race_record(rig, 7, 8); },
    };
}

Game spin_timer()
{
    static constexpr std::array places{"s2wproTimer_bet6", "s2wproTimer_bet7"};
    const QJsonObject histories = json(R"({"history": [0, 1, 2, 3, 4, 5, 6, 7, 8, 2],
                                           "bonus": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1]})");
    return {
        .code = "G-24",
        .join =
            [=](int seconds_left) {
                return said("message", "Initial_start", with(histories, {{"time", seconds_left}}));
            },
        .new_round = said("message", "Start_game", histories),
        .result = said("message", "angle_no", {{"win_no", 0}, {"bonus", 1}, {"win_amount", 0}}),
        // Two chips of 5: the least total that goes out is 10.
        .stake = [](Rig& rig, int position) { tap(rig, places[position], 2); },
        .stake_text = [](Rig& rig, int position) { return rig.text(QString(places[position]) + ".bet_txt"); },
        .betting = [](Rig& rig) { return rig.visible("s2wproTimer_odd_btn"); },
        .cue = "sfx_place_bets",
        .record = [](Rig& rig) { return race_record(rig, 6, 7); },
        .holds_its_round = true,
        .marks_game_started = true,
        .time_txt = "fortune_time_txt",
    };
}

Game horse_race()
{
    static constexpr std::array places{"bet2", "bet3"};
    const QJsonObject history = json(R"({"history": [-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9]})");
    QJsonObject result = with(history, {{"win_no", 0}, {"win_amount", 0}});
    for (int horse = 0; horse < 10; ++horse)
        result["pos" + QString::number(horse)] = QJsonArray{234, 334, 380, 420, 460 + horse};
    return {
        .code = "G-17",
        .join =
            [=](int seconds_left) {
                return said("message", "Initial_start",
                            with(history, {{"time", seconds_left}, {"game_progress", false}}));
            },
        .new_round = said("message", "Start_game", history),
        .result = said("message", "angle_no", result),
        .stake = [](Rig& rig, int position) { tap(rig, places[position]); },
        .stake_text = [](Rig& rig, int position) { return rig.text(QString(places[position]) + ".bet_txt"); },
        .betting = [](Rig& rig) { return static_cast<bool>(rig.node("bet2").on_press); },
        .cue = "place_bet_sound",
        .record = [](Rig& rig) { return race_record(rig, 2, 3); },
        .holds_its_round = true,
        .marks_game_started = true,
        .time_txt = "hrse_time_txt",
    };
}

Game andar_bahar()
{
    static constexpr std::array places{"ab_andar", "ab_hearts"};
    const QJsonObject histories = json(R"({"history": [1, 13, 27, 52, 7], "abhistory": [1, 0, 0, 1, 1]})");
    return {
        .code = "G-14",
        .join =
            [=](int seconds_left) {
                return said("message", "Initial_start", with(histories, {{"time", seconds_left}}));
            },
        .new_round = said("message", "Start_game", histories),
        // The five of dice, matched on the bahar side by the third card.
        .result = json(R"({"message": "win_values", "winning_card_no": 18, "winning_side": "bahar",
                           "distributing_cards": [12, 40, 44], "total_bet": 10, "win_amount": 0})"),
        .stake = [](Rig& rig, int position) { tap(rig, places[position]); },
        .stake_text = [](Rig& rig, int position) { return rig.text(QString(places[position]) + ".bet_txt"); },
        .betting = [](Rig& rig) { return rig.frame("Btn_Info") == 2; },
        .cue = "sfx_place_bets",
        .record =
            [](Rig& rig) {
                std::vector<QJsonObject> messages;
                rig.wait_until([&] { return !(messages = rig.sent()).empty(); });
                const QJsonObject& record = messages.back();
                const QJsonArray stakes = record["play_details"].toArray();
                return std::array{record["total_bet"].toDouble(), stakes[22].toDouble(),
                                  stakes[13].toDouble()};
            },
        .holds_its_round = true,
        .time_txt = "ab_time_txt",
    };
}

Game double_chance()
{
    static constexpr std::array places{"point_59", "point_60"};
    const QJsonObject histories = json(R"({"last_baharValue": 6, "last_andharValue": 1,
        "historyA": [7, 1, -1], "historyB": [0, 6, -1], "historyD": [7, 61, -1]})");
    return {
        .code = "G-23",
        .join =
            [=](int seconds_left) {
                return said("messsage", "initial_start", with(histories, {{"time_left", seconds_left}}));
            },
        .new_round = said("messsage", "start_timer", histories),
        .result = said("messsage", "angle_no",
                       {{"baharValue", 0},
                        {"andharValue", 2},
                        {"winamount", 0},
                        {"doubleBonus", 1},
                        {"historyA", QJsonArray{2}},
                        {"historyB", QJsonArray{0}},
                        {"historyD", QJsonArray{2}}}),
        .stake = [](Rig& rig, int position) { tap(rig, places[position]); },
        .stake_text = [](Rig& rig,
                         int position) { return rig.text(QString(places[position]) + ".value_txt"); },
        .betting = [](Rig& rig) { return rig.frame("double_even_btn") == 2; },
        .cue = "sfx_place_bets",
        .record =
            [](Rig& rig) {
                const QJsonObject record = rig.wait_for_request("index").json("test1").raw().toObject();
                const QJsonArray stakes = record["double_betvalues"].toArray();
                return std::array{record["total_bet"].toDouble(), stakes[59].toDouble(),
                                  stakes[60].toDouble()};
            },
    };
}

/// Answers every balance request, with the same balance.
void answer_balance(Rig& rig)
{
    if (rig.pending("port_init"))
        rig.reply("port_init", granted({{"balance", 1000}, {"play_count", 8}}));
}

/// A round that its countdown never reaches the close of bets in: the result comes at once, and the
/// test waits until the balance is asked for after it.
/// At the table, its socket open and its balance in, before any round message.
void enter(Rig& rig, const Game& game)
{
    rig.enter_game(game.code, {{"balance", 1000}, {"play_count", 7}});
    rig.accept();
    rig.wait_until([&] { return rig.pending("port_init"); });
    answer_balance(rig);
    rig.sent();
}

void play_short_round(Rig& rig, const Game& game)
{
    rig.push(game.result);
    rig.wait_for_request("port_init", 1min);
    answer_balance(rig);
}

TEST(SocketRound, EveryRoundOpensBettingAfterOneThatHadNoCloseOfBets)
{
    for (const Game& game : {live_roulette("G-15", 60), live_roulette("G-16", 40), spin_timer(), horse_race(),
                             andar_bahar(), double_chance()}) {
        SCOPED_TRACE(game.code);
        Rig rig;
        enter(rig, game);

        // Joined with too little time to bet: the countdown runs, and nothing is sent.
        rig.push(game.join(3));
        EXPECT_FALSE(game.betting(rig));
        play_short_round(rig, game);

        // The next round opens. While the player bets, a copy of that join comes: its countdown, too
        // short for a close of bets, ends the round, and the stake never goes out.
        rig.wait(1s);
        rig.push(game.new_round);
        ASSERT_TRUE(game.betting(rig));
        game.stake(rig, 0);
        rig.push(game.join(3));
        rig.push(game.result);
        rig.wait(4s);
        EXPECT_FALSE(game.betting(rig)) << "betting stays open after its round's countdown";
        game.stake(rig, 1);
        rig.wait_for_request("port_init", 1min);
        answer_balance(rig);
        EXPECT_TRUE(rig.sent().empty());
        EXPECT_TRUE(rig.requests("index").empty());

        // The round after opens as every round does.
        rig.wait(1s);
        rig.sounds();
        rig.push(game.new_round);
        EXPECT_TRUE(game.betting(rig));
        EXPECT_TRUE(rig.sounds().contains(game.cue));
        EXPECT_EQ(game.stake_text(rig, 0).toDouble(), 0);
        EXPECT_EQ(game.stake_text(rig, 1).toDouble(), 0);
        EXPECT_EQ(rig.client().record().game_started, game.marks_game_started);
        if (game.holds_its_round) {
            rig.wait(2s);
            const QString time = rig.text(game.time_txt);
            rig.push(game.new_round);
            EXPECT_EQ(rig.text(game.time_txt), time) << "a second new round during betting restarts it";
        }
        game.stake(rig, 1);
        const std::array<double, 3> record = game.record(rig);
        EXPECT_EQ(record[1], 0) << "a stake of the round before goes out";
        EXPECT_GT(record[2], 0);
        EXPECT_EQ(record[0], record[2]);
    }
}

TEST(SocketRound, ADoubledResultIsTakenOnce)
{
    for (const Game& game : {live_roulette("G-15", 60), live_roulette("G-16", 40), spin_timer(), horse_race(),
                             andar_bahar(), double_chance()}) {
        SCOPED_TRACE(game.code);
        Rig rig;
        enter(rig, game);
        rig.push(game.join(30));
        ASSERT_TRUE(game.betting(rig));
        game.stake(rig, 0);
        game.record(rig);

        rig.push(game.result);
        rig.push(game.result);
        rig.wait_for_request("port_init", 1min);
        EXPECT_EQ(rig.client().record().game_summary.size(), 1u);
        for (const char* overlay : {"network_error", "hrse_network_error", "ab_network_error",
                                    "dbl_network_error", "roulette_networkerror"})
            EXPECT_FALSE(rig.has(overlay) && rig.visible(overlay)) << overlay;
        // A copy that comes once the round is over changes nothing either.
        rig.push(game.result);
        EXPECT_EQ(rig.client().record().game_summary.size(), 1u);
    }
}

TEST(SocketRound, AResultThatCameBeforeBettingOpenedEndsItsRound)
{
    // The balance is slow: the round's result comes while it is still out, and betting opens after it.
    // The games whose result may come before their close of bets hold it to the countdown's end.
    for (const Game& game : {double_chance(), horse_race(), andar_bahar()}) {
        SCOPED_TRACE(game.code);
        Rig rig;
        rig.enter_game(game.code, {{"balance", 1000}, {"play_count", 7}});
        rig.accept();
        rig.wait_until([&] { return rig.pending("port_init"); });
        rig.push(game.new_round);
        rig.wait(6s);
        rig.push(game.result);
        rig.wait(4s);
        answer_balance(rig);
        ASSERT_TRUE(game.betting(rig));
        game.stake(rig, 0);

        rig.wait_for_request("port_init", 2min);
        for (const char* overlay : {"hrse_network_error", "ab_network_error", "dbl_network_error"})
            EXPECT_FALSE(rig.has(overlay) && rig.visible(overlay)) << overlay;
        // And the next round opens.
        answer_balance(rig);
        rig.wait(5s);
        rig.push(game.new_round);
        EXPECT_TRUE(game.betting(rig));
    }
}

} // namespace
} // namespace quelmarin::games
