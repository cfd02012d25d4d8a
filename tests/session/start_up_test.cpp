/*
 * Checks the first screen, where the client asks for its directory of addresses before anything
 * else can happen. A good reply fills the record and opens the login screen; any of the tested
 * failures leaves an alert whose tap exits. Leaving before the reply has come needs no logout.
 */
#include "shell_rig.h"

#include <cmath>

namespace quelmarin::session {
namespace {

using standin::configuration_endpoint;

TEST(StartUp, AsksForTheDirectoryAndSetsUpTheDevice)
{
    Rig rig({.client = {"https://config.test", "abcdefghij"}});

    const Request request = rig.request(configuration_endpoint);
    EXPECT_EQ(request.raw.url, "https://config.test/game_access/game/apk_game_urls.php");
    EXPECT_EQ(request.raw.body, "production_type=production_mobile_non_print&action=abcdefghij");
    EXPECT_TRUE(request.raw.headers.empty());
    EXPECT_TRUE(rig.visible("connecting_mc"));
    EXPECT_FALSE(rig.visible("alert_msg"));
    EXPECT_TRUE(rig.ports().device.full_screen);
    EXPECT_TRUE(rig.ports().device.kept_awake);
    EXPECT_FALSE(rig.stage().key_press(stage::Key::escape)) << "the platform must not act on it";
    EXPECT_FALSE(rig.stage().key_press(stage::Key::back)) << "the platform must not act on it";
}

TEST(StartUp, ReadsTheDirectoryLoosely)
{
    // Success may come as a boolean, a number or a text.
    for (const QJsonValue& success : {QJsonValue(true), QJsonValue(1), QJsonValue("1")}) {
        Rig rig;
        open_login(rig, {{"success", success},
                         {"ab_port", "7100"},
                         {"green_port", "soon"},
                         {"game_type", 4},
                         {"build_path", absent}});

        const global& record = rig.client().record();
        EXPECT_EQ(rig.screen(), 2);
        // The text "7100" becomes a port number, while "soon" becomes NaN instead of failing the
        // whole directory. The number 4 is kept as text, and a missing path reads as empty.
        EXPECT_EQ(record.sfs_andar_bahar_server_port, 7100);
        EXPECT_TRUE(std::isnan(record.sfs_greenRlt_server_port));
        EXPECT_EQ(record.game_type, "4");
        EXPECT_EQ(record.sfs_asset_path, "");
        EXPECT_EQ(record.sfs_refresh_credit, "http://standin.test/player_details");
    }
}

TEST(StartUp, EveryFailureShowsTheAlertWhoseTapExits)
{
    // "[true]" is valid JSON but not an object, so it must count as a failure too.
    const Outcome failures[] = {with(standin::directory({}), {{"success", false}}), "<html>", "[true]",
                                NetError::io, NetError::security};
    for (const Outcome& failure : failures) {
        SCOPED_TRACE(failure.label());
        Rig rig;
        failure.end(rig, configuration_endpoint);
        // Long enough for a retry to show; the count below expects none.
        rig.wait(2min);

        EXPECT_EQ(rig.screen(), 1);
        EXPECT_FALSE(rig.visible("connecting_mc"));
        // The first case carries a full set of addresses, none of which may be kept when success
        // is false.
        EXPECT_EQ(rig.client().record().sfs_room_login, "");
        EXPECT_EQ(rig.requests(configuration_endpoint).size(), 1U);
        EXPECT_TRUE(rig.point("closeLoader"));
        rig.click("alert_msg");
        EXPECT_TRUE(rig.ports().device.exited);
    }
}

TEST(StartUp, LeavesAtOnceWithoutALogout)
{
    Rig by_button;
    by_button.press("closeLoader");
    Rig by_window;
    by_window.client().close_requested();

    // The directory is unanswered in both rigs. Once it has been answered, leaving sends
    // "player_out" before the exit.
    for (Rig* rig : {&by_button, &by_window}) {
        EXPECT_TRUE(rig->ports().device.exited);
        EXPECT_EQ(rig->events().size(), 2U) << "only the configuration request and the exit";
    }
}

} // namespace
} // namespace quelmarin::session
