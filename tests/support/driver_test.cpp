#include "support/driver.h"

#include "net/text_socket.h"
#include "standin/directory.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quelmarin::support {
namespace {

QJsonObject say(Driver& driver, const QJsonArray& command)
{
    return json(driver.answer_line(net::json_text(command).toUtf8()));
}

/// The events of a command that has to succeed.
QByteArray events_of(Driver& driver, const QJsonArray& command)
{
    // Compared as text, so the expected events need their keys in alphabetical order, as
    // QJsonObject keeps them.
    const QJsonObject answer = say(driver, command);
    EXPECT_EQ(answer["ok"], true) << answer["error"].toString().toStdString();
    return net::json_text(answer["events"]).toUtf8();
}

/// Sends every message back with a sound, and connects again when the server hangs up.
class EchoGame final : public session::Screen {
public:
    explicit EchoGame(session::Visit& visit) : visit_(visit), socket_(visit.clock, visit.ports.tcp)
    {
        // Gives a test a way to have the client itself hang up, as opposed to the server's drop.
        visit.root.on_right_press = [this] { socket_.close(); };
        connect();
    }

private:
    void connect()
    {
        // The reply goes out before the sound starts, and the events must come in that order.
        const auto echo = [this](const net::Json& message) {
            socket_.send(message.raw().toObject());
            visit_.sounds.play({"bet_sound"});
        };
        // on_close calls connect again, so a drop by the server leads straight to a new socket
        // with the next number.
        socket_.connect("games.test", 7001, {.on_message = echo, .on_close = [this] { connect(); }});
    }

    session::Visit& visit_;
    net::TextSocket socket_;
};

/// Answers the configuration and the login, which are requests 1 and 2.
void log_in(Driver& driver, const QJsonObject& directory)
{
    // Has to come first on a fresh driver: the numbers 1 and 2 are fixed, and the login button can
    // be clicked only once the configuration is there.
    say(driver, {"reply", 1, 200, net::json_text(directory)});
    say(driver, {"click", "login_btn"});
    say(driver, {"reply", 2, 200, R"({"success": true, "data": {"balance": 1, "entry_key": "k"}})"});
}

TEST(Driver, CarriesSocketBytesAsTheyAreAndReportsSounds)
{
    // Lets the load of the game lead to EchoGame without looking at the reply's contents.
    const auto read_load = [](const net::Json&) { return session::screen_maker<EchoGame>(); };
    Driver driver({.games = {{.code = "G-1", .screen = 4, .module = {.read_load = read_load}}}});
    log_in(driver, standin::directory({}));
    say(driver, {"load", "G-1"});
    const auto loaded = R"({"success": true, "game_code": "G-1", "balance": 1, "play_count": 1})";
    EXPECT_EQ(events_of(driver, {"reply", 4, 200, loaded}),
              R"([{"connect":1,"host":"games.test","port":7001}])");

    // Ends each message on the socket. The first push holds junk with its end, which is dropped,
    // and the start of a message, which is kept; the second push completes it as {"a":"é"}, and
    // the echo carries the same closing NUL.
    const QChar nul(0);
    EXPECT_EQ(events_of(driver, {"accept", 1}), "[]");
    EXPECT_EQ(events_of(driver, {"push", 1, QString("junk") + nul + R"({"a":)"}), "[]");
    EXPECT_EQ(events_of(driver, {"push", 1, QString(R"("é"})") + nul}),
              R"([{"bytes":"{\"a\":\"é\"}\u0000","sent":1},{"sound":"bet_sound"}])");

    EXPECT_EQ(events_of(driver, {"drop", 1}), R"([{"connect":2,"host":"games.test","port":7001}])");
    // Closing from the client's side does not call on_close, so no third connection appears.
    EXPECT_EQ(events_of(driver, {"rpress", QJsonArray{5, 5}}), R"([{"closed":2}])");
    EXPECT_EQ(events_of(driver, {"accept", 2}), "[]");
}

TEST(Driver, ReportsThePageThatIsOpened)
{
    Driver driver({});
    log_in(driver, with(standin::directory({}), {{"version", "4.0"}, {"build_path", "https://new.test/a"}}));
    EXPECT_EQ(events_of(driver, {"click", "version_available"}), R"([{"browser":"https://new.test/a"}])");
}

TEST(Driver, LetsAScriptPlayTheServer)
{
    Driver driver({.client = {"https://example.test", "abcdefghij"}});
    const QJsonObject launch = json(driver.answer_launch());
    EXPECT_EQ(launch["screen"], 1);
    const QJsonObject post = launch["events"][0].toObject();
    // An undefined value removes its key, so the body is left out here; only its action field is
    // checked below.
    EXPECT_EQ(with(post, {{"body", QJsonValue::Undefined}}), json(R"({"http": 1, "headers": {},
        "url": "https://example.test/game_access/game/apk_game_urls.php"})"));
    EXPECT_TRUE(post["body"].toString().contains("action=abcdefghij"));

    const QJsonObject on_login_screen = json(R"({"ok": true, "screen": 2, "events": []})");
    EXPECT_EQ(say(driver, {"reply", 1, 200, net::json_text(standin::directory({}))}), on_login_screen);
    EXPECT_EQ(say(driver, {"press", "closeLogin"})["events"][0].toObject()["http"], 2);
    // Ten minutes without a reply change nothing, since no silence limit is set, and request 2 can
    // still be failed afterwards.
    EXPECT_EQ(say(driver, {"wait", 600000}), on_login_screen);
    EXPECT_EQ(say(driver, {"fail", 2})["events"], QJsonArray{json(R"({"exit": true})")});
}

TEST(Driver, WithTheStandInEveryAnswerHasArrivedByTheEndOfItsCommand)
{
    Driver driver({.stand_in = true});
    EXPECT_EQ(json(driver.answer_launch())["screen"], 2);
    say(driver, {"click", "playername_txt"});
    say(driver, {"type", "demo"});
    // Clicks by the coordinates that get reports instead of by name, which checks that the point
    // really hits the field.
    say(driver, {"click", say(driver, {"get", "password_txt"})["point"]});
    say(driver, {"type", "demon"});
    say(driver, {"key", "Backspace"});

    // The field is masked on the screen, but get gives the text as typed: "demon" less the last
    // letter.
    const QJsonObject masked = say(driver, {"get", "password_txt"});
    EXPECT_EQ(masked["text"], "demo");
    EXPECT_EQ(masked["frame"], 1);
    EXPECT_EQ(masked["playing"], false);

    EXPECT_EQ(say(driver, {"click", "login_btn"})["screen"], 3);
    EXPECT_EQ(say(driver, {"get", "Btn_Horse"})["x"], 1214.15);
    // The node exists while its window is closed: it is found and described, but has no point to
    // click.
    const QJsonObject hidden = say(driver, {"get", "changePwd_window.cancelpassword_btn"});
    EXPECT_EQ(hidden["visible"], false);
    EXPECT_TRUE(hidden["point"].isNull());
    EXPECT_TRUE(hidden["text"].isNull());

    const QTemporaryDir folder;
    say(driver, {"shot", folder.filePath("lobby.png"), 320, 200});
    EXPECT_EQ(QImage(folder.filePath("lobby.png")).size(), QSize(320, 200));
}

TEST(Driver, RefusesWhatCannotBeDoneAndGoesOn)
{
    Driver driver({});
    // Covers lines that are no command, unknown verbs, entries that are missing or of the wrong
    // kind, and well-formed commands that the rig cannot carry out now, such as a reply to request
    // 2 when only the first has been sent.
    for (const char* line :
         {"", "click", "[]", R"(["dance"])", R"(["click"])", R"(["click", "nothing"])", R"(["click", [1]])",
          R"(["click", "alert_msg"])", R"(["key", "F1"])", R"(["wait", -1])", R"(["reply", 2, 200, "{}"])",
          R"(["accept", 1])", R"(["load", "G-20"])", R"(["shot", "/no/such/folder.png"])"}) {
        const QJsonObject answer = json(driver.answer_line(line));
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["error"].toString(), "") << line;
    }
    // The client still waits on screen 1. The event of its first request is not listed, because
    // the first refused command has already reported it.
    EXPECT_EQ(say(driver, {"frames", 1}), json(R"({"ok": true, "screen": 1, "events": []})"));
}

TEST(Rig, KeepsTheStoresInItsFolderForTheNextRun)
{
    const QTemporaryDir folder;
    // The rig is destroyed when the function returns, so the next one opens a folder that nobody
    // else is using.
    const auto device_id = [&](std::uint64_t seed, const QString& data_folder) {
        Rig rig({.service = {.seed = seed}, .data_folder = data_folder});
        rig.log_in();
        return rig.request("room_login")["system_token"];
    };

    const QString first = device_id(1, folder.filePath("data"));
    // Another seed would give another id, so an equal one must come from the folder. The two runs
    // in memory confirm it: seed 2 gives a different id, and seed 1 gives the first one again.
    EXPECT_EQ(device_id(2, folder.filePath("data")), first);
    EXPECT_NE(device_id(2, {}), first);
    EXPECT_EQ(device_id(1, {}), first);
}

} // namespace
} // namespace quelmarin::support
