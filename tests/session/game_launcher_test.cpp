#include "shell_rig.h"

namespace quelmarin::session {
namespace {

using net::History;

TEST(GameLauncher, EachButtonLoadsItsGame)
{
    const struct {
        const char* button;
        const char* endpoint;
        const char* code;
        int screen;
    } cases[] = {
        {"Btn_rizuvizu", "game_start", "G-9", 14},
        {"Btn_duzud", "game_start", "G-10", 15},
        {"Btn_spin2win", "smart_init", "G-13", 16},
        {"Btn_andarBahar", "smart_init", "G-14", 7},
        {"Btn_GreenRlt", "smart_init", "G-15", 8},
        {"Btn_BlueRlt", "smart_init", "G-16", 9},
        {"Btn_Horse", "smart_init", "G-17", 11},
        {"Btn_Raredezoz_Yellow", "take_start", "G-18", 10},
        {"Btn_Divuvazidoz_american", "take_start", "G-19", 13},
        {"Btn_Divuvazidoz", "take_start", "G-20", 12},
        {"Btn_Tripple_Fun", "take_start", "G-22", 6},
        {"Btn_DoubleChance", "smart_init", "G-23", 5},
        {"Btn_S2W_Timer", "smart_init", "G-24", 4},
        {"Btn_rouletteSpin", "smart_init", "G-25", 18},
        {"Btn_Raredezoz_Timer", "take_start", "G-26", 10},
    };
    for (const auto& [button, endpoint, code, screen] : cases) {
        SCOPED_TRACE(button);
        Rig rig(blank_games());
        rig.log_in();
        rig.click(button, 2);

        ASSERT_EQ(rig.requests(endpoint).size(), 1U);
        EXPECT_EQ(rig.request(endpoint).raw.body, QByteArray("game_code=") + code + "&action=gameload");
        EXPECT_TRUE(rig.text("msg_disp_txt").startsWith("Loading "));
        rig.reply(endpoint, with(load_reply(), {{"game_code", code}}));
        EXPECT_EQ(rig.screen(), screen);
    }
}

/// The session record after a fresh client has loaded one game.
global primed(const QString& code, Changes to_reply = {})
{
    Rig rig(blank_games());
    rig.enter_game(code, with(load_reply(), to_reply));
    EXPECT_GT(rig.screen(), 3);
    return rig.client().record();
}

TEST(GameLauncher, ACouponLoadResumesTheRunningRound)
{
    const global record = primed("G-22");
    EXPECT_EQ(record.player_credit, 250.5);
    EXPECT_EQ(record.game_count, 12);
    EXPECT_EQ(std::tie(record.total_bet, record.previous_total, record.win_amount), std::tuple(25, 25, 90));
    EXPECT_EQ(std::tie(record.game_total_counter, record.time_left, record.time_remaining),
              std::tuple(90, 60, 60));
    EXPECT_EQ(std::tie(record.winNo, record.bonus), std::tuple(7, 3));
    EXPECT_EQ(record.history_tripples, (History{1, 2}));
    EXPECT_EQ(record.history_doubles, History{55});
    EXPECT_EQ(record.history_singles, History{4});

    EXPECT_EQ(primed("G-20", {{"game_counter", 95}}).time_left, -5);
    EXPECT_EQ(primed("G-18", {{"last_bonus", absent}}).bonus, 1);
    EXPECT_EQ(primed("G-18", {{"history_number", "none"}}).history_winNo, History{});
}

TEST(GameLauncher, AGameIsPrimedOnlyWithWhatIsItsOwn)
{
    const global draw = primed("G-9", {{"total_play", absent}});
    EXPECT_EQ(draw.history_time, QStringList{"10:05"});
    EXPECT_EQ(draw.next_draw_time, "10:10");
    EXPECT_EQ(std::tie(draw.time_left, draw.win_amount), std::tuple(60, 0));

    const global live = primed("G-23", {{"game_total_counter", absent}});
    EXPECT_EQ(live.history_winNo, History{});
    EXPECT_EQ(live.time_left, 0);

    EXPECT_EQ(primed("G-19").bonus, 1);
    EXPECT_EQ(primed("G-22").history_winNo, History{});
    EXPECT_EQ(primed("G-21").history_bonus, History{3});
}

TEST(GameLauncher, AnUnreadableLoadEndsTheSessionAndPrimesNothing)
{
    const auto but = [](const char* key, const QJsonValue& value) {
        return with(load_reply(), {{"game_code", "G-18"}, {key, value}});
    };
    const Outcome outcomes[] = {expired(),
                                "<html>",
                                but("balance", "lots"),
                                but("play_count", absent),
                                but("game_total_counter", 0),
                                but("game_counter", 1e12),
                                but("last_win_number", 1.5),
                                but("total_play", -1),
                                but("win_amount", QJsonArray{}),
                                but("unusable", true)};
    for (const Outcome& outcome : outcomes) {
        SCOPED_TRACE(outcome.label());
        Rig rig(blank_games());
        rig.log_in();
        rig.click("Btn_Raredezoz_Yellow");
        outcome.end(rig, "take_start");

        EXPECT_EQ(rig.screen(), 2);
        EXPECT_EQ(rig.credit(), 10000);
    }
}

TEST(GameLauncher, OtherFailuresStayInTheLobby)
{
    constexpr auto general_error = "Something went wrong..!";
    const struct {
        Outcome outcome;
        QString text;
        bool buttons_react;
    } cases[] = {
        {refused("Closed today"), "Closed today", true},
        {R"({"success": false})", general_error, true},
        {NetError::io, general_error, true},
        {NetError::security, general_error, true},
        {with(load_reply(), {{"game_code", "G-18"}, {"success", 1}}), "", false},
        {with(load_reply(), {{"game_code", "G-9"}}), "", false},
        {with(load_reply(), {{"game_code", "G-21"}}), "", false},
    };
    for (const auto& [outcome, text, buttons_react] : cases) {
        SCOPED_TRACE(outcome.label());
        Rig rig(blank_games());
        rig.log_in();
        rig.click("Btn_Raredezoz_Yellow");
        outcome.end(rig, "take_start");

        EXPECT_EQ(rig.text("msg_disp_txt"), text);
        EXPECT_EQ(rig.credit(), 10000);
        rig.click("Btn_Raredezoz_Yellow");
        EXPECT_EQ(rig.pending("take_start"), buttons_react);
    }
}

TEST(GameLauncher, TheEchoedCodeDecidesAmongTheGamesOfOneRequest)
{
    Rig rig(blank_games());
    rig.enter_game("G-19", with(load_reply(), {{"game_code", "G-20"}}));
    EXPECT_EQ(rig.screen(), 12);
}

TEST(GameLauncher, LoadsByCodeOnlyFromALobbyThatIsFree)
{
    Rig rig(blank_games());
    EXPECT_FALSE(rig.client().load("G-21"));
    rig.log_in();
    EXPECT_FALSE(rig.client().load("G-99"));
    EXPECT_TRUE(rig.client().load("G-21"));
    EXPECT_FALSE(rig.client().load("G-20"));
}

} // namespace
} // namespace quelmarin::session
