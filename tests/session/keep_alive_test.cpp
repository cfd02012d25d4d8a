/*
 * Drives a logged-in client on a simulated clock and checks two requests: "player_alive", which
 * repeats while a session lasts, and "player_out", which comes before the program exits. The
 * interval is measured from one post to the next, so a test has to leave the clock where the last
 * step put it. The logout cases run the same checks after different ways out.
 */
#include "shell_rig.h"

namespace quelmarin::session {
namespace {

const QString bearer = QString("Bearer ") + Rig::session_key;

stage::Duration time_to_next_post(Rig& rig)
{
    const stage::Duration start = rig.clock().now();
    rig.wait_for_request("player_alive");
    return rig.clock().now() - start;
}

TEST(KeepAlive, PostsEveryFortySecondsAcrossScreensAndFailures)
{
    Rig rig(blank_games());
    rig.log_in();
    EXPECT_EQ(time_to_next_post(rig), 40s);
    EXPECT_EQ(rig.request("player_alive").raw.body, "active=true&game_state=Lobby");
    EXPECT_EQ(rig.request("player_alive").header("Authorization"), bearer);

    rig.fail("player_alive");
    // These 15 s and the 25 s expected below make up one 40 s interval, so neither the failed post
    // nor entering a game may restart the timer.
    rig.wait(15s);
    rig.enter_game("G-17", load_reply());
    EXPECT_EQ(time_to_next_post(rig), 25s);
    EXPECT_EQ(rig.request("player_alive")["game_state"], "Game");

    rig.reply("player_alive", expired());
    EXPECT_EQ(rig.screen(), 11);
}

TEST(KeepAlive, RestsOnTheLoginScreenAndStartsAnewWithTheNextSession)
{
    Rig rig(blank_games());
    rig.enter_game("G-17", load_reply());
    rig.wait(30s);
    rig.click("expire_btn");
    EXPECT_EQ(rig.screen(), 2) << "the handler's first wish holds";
    // Five minutes would hold seven posts at 40 s each if the timer had survived the end of the
    // session.
    rig.wait(5min);
    EXPECT_TRUE(rig.requests("player_alive").empty());

    rig.log_in();
    EXPECT_TRUE(rig.request("room_login").raw.headers.empty());
    EXPECT_EQ(time_to_next_post(rig), 40s);
    // A second full interval shows that no older timer runs beside the new one, as that would
    // shorten a gap.
    EXPECT_EQ(time_to_next_post(rig), 40s);
}

TEST(Logout, EveryWayOutExitsOnAnyOutcome)
{
    const struct {
        std::function<void(Rig&)> leave;
        QString header;
        Outcome outcome;
    } cases[] = {
        {[](Rig& rig) {
             open_login(rig);
             rig.press("closeLogin");
         },
         "", "<html>"},
        {[](Rig& rig) {
             rig.log_in();
             rig.click("Btn_Password");
             rig.press("closeFromLobby");
         },
         bearer, NetError::io},
        {[](Rig& rig) {
             rig.enter_game("G-17", load_reply());
             rig.click("expire_btn");
             rig.press("closeLogin");
         },
         bearer, NetError::security},
        // The logout outlives the screen from which it was sent.
        {[](Rig& rig) {
             rig.enter_game("G-17", load_reply());
             rig.client().close_requested();
             rig.click("leave_btn");
         },
         bearer, granted()},
    };
    for (const auto& [leave, header, outcome] : cases) {
        SCOPED_TRACE(outcome.label());
        Rig rig(blank_games());
        leave(rig);
        // Longer than one 40 s interval, so a keep-alive that still ran would show up below.
        rig.wait(1min);

        EXPECT_EQ(rig.request("player_out").raw.body, "active=false");
        EXPECT_EQ(rig.request("player_out").header("Authorization"), header);
        EXPECT_TRUE(rig.requests("player_alive").empty());
        EXPECT_FALSE(rig.ports().device.exited);
        outcome.end(rig, "player_out");
        EXPECT_TRUE(rig.ports().device.exited);
    }
}

} // namespace
} // namespace quelmarin::session
