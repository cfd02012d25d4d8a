/*
 * Takes the client to the lobby and checks what the reply to "player_details" does there: which
 * game buttons appear and where, what the texts say, and when the session ends instead. The
 * password tests use the form in the same lobby, whose request is "room_lock". Most tests leave a
 * request unanswered, look at the waiting state, and then end the request with a reply or an
 * error. Replies that come after the player has left and returned are covered too.
 */
#include "shell_rig.h"

namespace quelmarin::session {
namespace {

/// Up to the request for the player's data.
void open_lobby(Rig& rig)
{
    open_login(rig);
    send_login(rig);
    rig.reply("room_login", login_reply());
}

// A granted reply in which each entry of game_list is the flag of one game, matched by its place
// in the list.
QJsonObject player_data(const QJsonArray& game_list)
{
    return granted({{"balance", "1234567.89"},
                    {"player_id", 7},
                    {"parent", "agent"},
                    {"s_parent", "above"},
                    {"game_list", game_list}});
}

// Walks the screen table, so the names come in table order; rows without a button are skipped.
QStringList buttons_shown(Rig& rig)
{
    QStringList names;
    for (const GameEntry& game : app::screen_table()) {
        if (game.button && rig.visible(game.button->name))
            names.append(game.button->name);
    }
    return names;
}

void send_change(Rig& rig)
{
    rig.click("Btn_Password");
    // Typed without choosing a field, which works only because opening the form puts the focus in
    // the current password. The request body in SucceedsOncePerVisit confirms it with
    // cur_password=old.
    rig.type("old");
    rig.fill("newpassword", "new");
    rig.fill("confirmpassword", "other");
    rig.click("changepassword_btn");
}

TEST(Lobby, OffersTheFlaggedGamesInLobbyOrder)
{
    Rig rig;
    open_lobby(rig);
    EXPECT_EQ(rig.request("player_details").raw.body, "action=playerdatafetch");
    EXPECT_EQ(rig.text("msg_disp_txt"), "Loading Lobby...");
    EXPECT_TRUE(rig.visible("lobby_notice"));
    EXPECT_EQ(rig.text("lobby_notice_txt"), "Loading Lobby...");
    EXPECT_EQ(buttons_shown(rig), QStringList{});

    // Five of these nine flags are neither 0 nor "0", yet three buttons are expected, so a flag
    // that is merely non-zero or true is not enough to offer a game.
    rig.reply("player_details", player_data({1, "0", true, 2, "1", 0, 0, 0, 1}));
    EXPECT_FALSE(rig.visible("lobby_notice"));
    EXPECT_EQ(buttons_shown(rig), (QStringList{"Btn_Divuvazidoz_american", "Btn_GreenRlt", "Btn_rizuvizu"}));
    EXPECT_EQ(rig.node("Btn_Divuvazidoz_american").position(), QPointF(529.15, 368.75));
    EXPECT_EQ(rig.node("Btn_rizuvizu").position(), QPointF(829.25, 368.75));
    EXPECT_EQ(rig.text("msg_disp_txt"), "");
    EXPECT_EQ(rig.text("player_credit_txt"), "1234567.89");
    const global& record = rig.client().record();
    EXPECT_EQ(record.player_id, 7);
    EXPECT_EQ(record.game_agent, "agent");
    EXPECT_EQ(record.game_stockey, "above");

    rig.hover("Btn_GreenRlt");
    EXPECT_EQ(rig.text("txt_game_name"), "ZOZUVID UVIVU DUDARIVA");
    rig.hover({20, 400});
    EXPECT_EQ(rig.text("txt_game_name"), "");
}

TEST(Lobby, TilesNeverOverlapWhateverTheirNumber)
{
    QJsonArray flags;
    // The flag is appended after each pass, so pass n sends n flags of 1: none at first, fifteen
    // at last.
    for (int count = 0; count <= 15; ++count, flags.append(1)) {
        Rig rig;
        open_lobby(rig);
        rig.reply("player_details", player_data(flags));

        std::vector<QRectF> boxes;
        for (const QString& name : buttons_shown(rig)) {
            // Hit bounds are relative to their node; moving them by its position makes them
            // comparable with the stage and with other tiles.
            const QRectF box = rig.node(name).hit_bounds().translated(rig.node(name).position());
            EXPECT_TRUE(stage::area.contains(box));
            EXPECT_TRUE(
                std::ranges::none_of(boxes, [&](const QRectF& other) { return other.intersects(box); }));
            boxes.push_back(box);
        }
        // Without this count a missing button would go unnoticed, since the loop above looks only
        // at visible ones.
        EXPECT_EQ(std::ssize(boxes), count);
    }
}

TEST(Lobby, FailuresOfThePlayerDataEndTheSessionOrOfferNothing)
{
    const struct {
        Outcome outcome;
        int screen;
    } cases[] = {{expired(), 2},          {"<html>", 2},
                 {NetError::io, 2},       {NetError::security, 2},
                 {refused("Blocked"), 3}, {with(player_data({1}), {{"balance", "lots"}}), 3}};
    // An expired session, an unreadable body and network errors lead back to screen 2. A refusal
    // or a balance that is not a number stays in the lobby, with no games to choose.
    for (const auto& [outcome, screen] : cases) {
        SCOPED_TRACE(outcome.label());
        Rig rig;
        open_lobby(rig);
        outcome.end(rig, "player_details");

        ASSERT_EQ(rig.screen(), screen);
        // Still the balance from the login reply; a failed fetch must not replace it.
        EXPECT_EQ(rig.credit(), 75.5);
        if (screen == 3) {
            EXPECT_EQ(rig.text("msg_disp_txt"), "Something went wrong. Please Contact Office!");
            EXPECT_TRUE(rig.visible("lobby_notice"));
            EXPECT_EQ(rig.text("lobby_notice_txt"), "Something went wrong. Please Contact Office!");
            EXPECT_EQ(buttons_shown(rig), QStringList{});
        }
    }
}

TEST(Lobby, NothingRunsWhileItIsIdle)
{
    Rig rig;
    rig.log_in();
    rig.hover("Btn_Horse");
    // The equality fails if anything else is scheduled sooner, such as an animation left running
    // by the hover.
    EXPECT_EQ(rig.clock().next_due(), rig.clock().now() + 40s) << "only the keep-alive";
}

TEST(Lobby, AReplyToAnEarlierVisitIsDropped)
{
    Rig rig(blank_games());
    rig.log_in();
    // The "room_lock" request stays open through the cancel, the game and the return, so its reply
    // arrives during a later visit to the lobby.
    send_change(rig);
    rig.click("cancelpassword_btn");
    rig.enter_game("G-17", load_reply());
    rig.click("leave_btn");
    // The balance from the game's load reply, "250.5", is shown with two decimals while the new
    // player data is still awaited.
    EXPECT_EQ(rig.text("player_credit_txt"), "250.50");
    EXPECT_TRUE(rig.pending("player_details"));

    rig.reply("room_lock", granted());
    EXPECT_EQ(rig.text("passwordmessage"), "");
}

TEST(PasswordChange, NeedsAllThreeFields)
{
    // Each pass leaves one field empty and fills the other two, so every field is proved to be
    // required.
    for (const QString empty : {"crntpassword", "newpassword", "confirmpassword"}) {
        Rig rig;
        rig.log_in();
        rig.click("Btn_Password");
        for (const QString name : {"crntpassword", "newpassword", "confirmpassword"})
            rig.fill(name, name == empty ? "" : "x");
        rig.click("changepassword_btn");

        EXPECT_EQ(rig.text("passwordmessage"), "All fields are required!");
        EXPECT_TRUE(rig.requests("room_lock").empty());
    }
}

TEST(PasswordChange, SucceedsOncePerVisit)
{
    Rig rig;
    rig.log_in();
    send_change(rig);
    // Clicked while the first request is still open. The count at the end of the test shows that
    // this click sends nothing.
    rig.click("changepassword_btn");
    // The new and the confirming password differ here and the request still goes out, so the
    // client leaves that comparison to the server.
    EXPECT_EQ(rig.request("room_lock").raw.body,
              "new_password=new&cur_password=old&con_password=other&action=passcordchange");
    EXPECT_TRUE(rig.visible("loader_mc") && rig.playing("loader_mc"));

    rig.reply("room_lock", granted());
    EXPECT_EQ(rig.text("passwordmessage"), "Password Changed Successfully");
    EXPECT_EQ(rig.text("newpassword"), "");
    EXPECT_FALSE(rig.visible("loader_mc"));

    rig.click("cancelpassword_btn");
    send_change(rig);
    // Covers all three clicks: the first, the one while waiting, and the one after success.
    EXPECT_EQ(rig.requests("room_lock").size(), 1U);
}

TEST(PasswordChange, AFailureIsShownAndMayBeTriedAgain)
{
    const struct {
        Outcome outcome;
        QString text;
    } cases[] = {{refused("Too short"), "Too short"},
                 {expired(), "expired"},
                 {R"({"success": false})", "Error!!!!"},
                 {"<html>", "Error!!!!"},
                 {NetError::io, "Error!!!!"},
                 {NetError::security, "Error!!!!"}};
    // A message in the reply is shown as it is; a reply without one, an unreadable body and a
    // network error share the fixed text.
    for (const auto& [outcome, text] : cases) {
        SCOPED_TRACE(outcome.label());
        Rig rig;
        rig.log_in();
        send_change(rig);
        outcome.end(rig, "room_lock");

        EXPECT_EQ(rig.text("passwordmessage"), text);
        EXPECT_FALSE(rig.visible("loader_mc") || rig.playing("loader_mc"));
        rig.click("changepassword_btn");
        // Unlike a success, a failure leaves the button working.
        EXPECT_TRUE(rig.pending("room_lock"));
    }
}

} // namespace
} // namespace quelmarin::session
