/*
 * Follows a login from the hints in the input fields to the lobby, and checks what is remembered
 * on the device afterwards. The name and the toggle's state go to a local store, the password to
 * the keyring, and a generated device id to a second store. The tests look at the request, the
 * error text and these stores together, because a reply can change all of them. Relaunching a rig
 * keeps what was stored, which lets a test see the next start. A separate fixture holds back the
 * keyring's answer to test a password that arrives late.
 */
#include "shell_rig.h"

#include "stage/input_field.h"
#include "support/probe.h"

namespace quelmarin::session {
namespace {

using Store = platform::LocalStores::Store;

constexpr auto general_error = "Something Went Wrong.Please Try Again Later!";
constexpr auto player_store = "quelmarin_player_data";
constexpr auto device_store = "quelmarin_room_data";

// The cast to a reference throws if the node is of another type, so a wrong name fails the test at
// this point.
stage::InputField& field(stage::Node& node)
{
    return dynamic_cast<stage::InputField&>(node);
}

// Sets up the state that a remembered login leaves behind. Call it before the login screen opens,
// because the fields and the toggle are filled from it.
void remember(FakePorts& ports, const QString& player, const QString& password)
{
    ports.stores.write(player_store, {{"played", "true"}, {"player", player}});
    ports.secrets.write("password", password);
}

/// What the keyring holds, or "none".
QString keyring_password(Rig& rig)
{
    const auto& items = rig.ports().secrets.items;
    const auto found = items.find("password");
    return found == items.end() ? "none" : found->second;
}

QStringList pages_opened(Rig& rig)
{
    QStringList urls;
    for (const Event& event : rig.events()) {
        if (const auto* browsed = std::get_if<Browsed>(&event))
            urls.append(browsed->url);
    }
    return urls;
}

TEST(Login, HintsGiveWayToTypingAndComeBack)
{
    Rig rig;
    open_login(rig);
    const stage::InputField& password = field(rig.node("password_txt"));
    const auto looks = [&] {
        return std::tuple(password.text(), password.colour().name(), password.masked());
    };
    const auto hint = std::tuple(QString("Enter Password"), QString("#666666"), false);
    EXPECT_EQ(looks(), hint);

    rig.click("password_txt");
    rig.type("x");
    EXPECT_EQ(looks(), std::tuple(QString("x"), QString("#ffffff"), true));

    // The field is empty again but still has the focus; the click on the button takes the focus
    // away, and the hint returns.
    rig.key(stage::Key::backspace);
    rig.click("login_btn");
    EXPECT_EQ(looks(), hint);
    // The name was never typed, so the hint itself is sent as the player's name.
    EXPECT_EQ(rig.request("room_login")["player"], "Enter User Name");
}

TEST(Login, SendsOneRequestAndOpensTheLobbyWithTheAuthHeader)
{
    Rig rig;
    open_login(rig, {{"room_auth", "X-Room"}, {"game_type", "4"}});
    send_login(rig);
    // Together with the click in send_login, this makes three attempts, two by button and one by
    // the enter key, of which only the first may send.
    rig.click("login_btn");
    rig.click("password_txt");
    rig.key(stage::Key::enter);

    ASSERT_EQ(rig.requests("room_login").size(), 1U);
    const Request login = rig.request("room_login");
    EXPECT_EQ(login["player"], "ada");
    // In a form body a bare & would end the value, + would become a space and %41 would become A,
    // so this password survives only if it is encoded.
    EXPECT_EQ(login["password"], "s3cret+&%41");
    EXPECT_EQ(login["game_type"], "4");
    EXPECT_EQ(login["action"], "userping");
    EXPECT_EQ(rig.text("error_txt"), "Loading....");

    // The lobby must show the name that was sent, not what the field holds when the reply comes.
    rig.fill("playername_txt", "changed meanwhile");
    rig.reply("room_login", login_reply("k1"));
    // The directory's room_auth gives the name of the header, and the reply's entry_key gives the
    // value after "Bearer ".
    EXPECT_EQ(rig.request("player_details").header("X-Room"), "Bearer k1");
    EXPECT_EQ(rig.text("player_name_txt"), "ada");
    EXPECT_EQ(rig.text("player_credit_txt"), "75.50");
}

TEST(Login, TheDeviceIdIsMadeOnceAndKept)
{
    Rig rig;
    // A device marked as visited but without an id must still get one.
    rig.ports().stores.write(device_store, {{"visited", "true"}});
    rig.log_in();
    const QString id = rig.request("room_login")["system_token"];
    const auto now = std::to_string(rig.ports().device.now().toMSecsSinceEpoch());
    // A letter, the time in milliseconds, another letter and a number from 0 to 999 without
    // leading zeros. The match relies on the fake time not having moved since the id was made.
    EXPECT_THAT(id.toStdString(), testing::MatchesRegex("[a-z]" + now + "[a-z](0|[1-9][0-9]{0,2})"));

    // An id made anew after this second would hold a time 1000 ms later, so it could not equal the
    // first by chance.
    rig.wait(1s);
    rig.relaunch();
    rig.log_in();
    EXPECT_EQ(rig.request("room_login")["system_token"], id);
}

TEST(Login, IsRememberedWithNoSecretInALocalStore)
{
    Rig rig;
    open_login(rig);
    rig.click("toggle_save_btn");
    send_login(rig, "ada", "s3cret");
    rig.reply("room_login", login_reply());

    const QString id = rig.client().record().system_token;
    // The whole store is compared, so an extra entry such as the password would fail the test.
    EXPECT_EQ(rig.ports().stores.read(player_store), (Store{{"played", "true"}, {"player", "ada"}}));
    EXPECT_EQ(rig.ports().stores.read(device_store), (Store{{"visited", "true"}, {"system_token", id}}));

    rig.relaunch();
    open_login(rig);
    EXPECT_EQ(rig.text("playername_txt"), "ada");
    EXPECT_EQ(rig.text("password_txt"), "s3cret");
    EXPECT_TRUE(field(rig.node("password_txt")).masked());
    EXPECT_EQ(rig.frame("toggle_save_btn"), 2);
}

TEST(Login, TouchesTheKeyringOnlyToRememberOrToForgetARememberedPassword)
{
    Rig rig;
    for (const Outcome& outcome : {Outcome(login_reply()), Outcome(refused("Wrong password"))}) {
        SCOPED_TRACE(outcome.label());
        open_login(rig);
        send_login(rig);
        outcome.end(rig, "room_login");
        // A forgotten name is stored as a single space, not as an empty string.
        EXPECT_EQ(rig.ports().stores.read(player_store), (Store{{"played", "false"}, {"player", " "}}));
        EXPECT_EQ(rig.ports().secrets.changes, 0);
        rig.relaunch();
    }

    open_login(rig);
    rig.click("toggle_save_btn");
    send_login(rig, "ada", "s3cret");
    rig.reply("room_login", login_reply());
    EXPECT_EQ(keyring_password(rig), "s3cret");

    rig.relaunch();
    open_login(rig);
    // The remembered login has turned the toggle on and filled both fields, so this click turns it
    // off and the login needs no typing.
    rig.click("toggle_save_btn");
    rig.click("login_btn");
    rig.reply("room_login", login_reply());
    EXPECT_EQ(keyring_password(rig), "none");
    // One change to store the password and one to remove it.
    EXPECT_EQ(rig.ports().secrets.changes, 2);
}

TEST(Login, EachFailureHasItsTextAndItsEffectOnTheRememberedLogin)
{
    constexpr auto kept = "old";
    constexpr auto saved = "new";
    constexpr auto cleared = " ";
    // Forgetting leaves a space in the local store but removes the keyring's entry altogether,
    // hence the two forms.
    const auto password_of = [](const QString& remembered) {
        return remembered == cleared ? "none" : remembered;
    };
    const struct {
        Outcome outcome;
        bool toggle_on;
        QString text;
        QString remembered;
    } cases[] = {
        {refused("Please Contact Office!"), true, "Please Contact Office!", saved},
        {refused("Please Contact Office!"), false, "Please Contact Office!", cleared},
        {refused("Already Logged In"), false, "Already Logged In", kept},
        {refused("Wrong password"), true, "Wrong password", cleared},
        {R"({"success": 1})", true, general_error, cleared},
        {"<html>", false, general_error, kept},
        {NetError::io, false, general_error, kept},
        {NetError::security, true, general_error, kept},
        {granted(), true, general_error, saved},
        {login_reply(absent), false, general_error, cleared},
        {login_reply("key\r\nX-Evil: 1"), true, general_error, saved},
    };
    // The effect depends on the reply more than on the toggle. The contact-office refusal and a
    // granted reply without a usable key follow the toggle: on saves, off clears. Another refusal
    // clears even with the toggle on, while "Already Logged In", an unreadable body and network
    // errors leave the old login as it was.
    for (const auto& [outcome, toggle_on, text, remembered] : cases) {
        SCOPED_TRACE(outcome.label());
        Rig rig;
        remember(rig.ports(), kept, kept);
        open_login(rig);
        // The toggle starts on because of the remembered login, so only the cases that want it off
        // need a click.
        if (!toggle_on)
            rig.click("toggle_save_btn");
        send_login(rig, saved, saved);
        outcome.end(rig, "room_login");

        EXPECT_EQ(rig.text("error_txt"), text);
        EXPECT_EQ(rig.ports().stores.read(player_store)["player"], remembered);
        EXPECT_EQ(keyring_password(rig), password_of(remembered));
        // No header means that no session began, even in the cases that saved the login.
        EXPECT_TRUE(rig.client().record().headers.empty());
        rig.click("login_btn");
        EXPECT_TRUE(rig.pending("room_login"));
    }
}

TEST(Login, AHeaderNameThatCannotBeSentStartsNoSession)
{
    Rig rig;
    // A line break would end the header and turn the rest into another one, so such a name must
    // not reach a request.
    open_login(rig, {{"room_auth", "X-Evil: 1\r\nAuthorization"}});
    send_login(rig);
    rig.reply("room_login", login_reply());
    EXPECT_EQ(rig.text("error_txt"), general_error);
}

TEST(Login, AnotherVersionOffersItsBuildAndOpensOnlyWebAddresses)
{
    const struct {
        QJsonValue version;
        QString build_path;
        bool opened;
    } cases[] = {{3.0, "https://get.test/new", true},
                 {"3.0 ", "http://get.test/new", true},
                 {absent, "file:///usr/bin/anything", false}};
    // The number 3.0, a text with a trailing space and a missing version all count as another
    // version.
    for (const auto& [version, build_path, opened] : cases) {
        Rig rig;
        open_login(rig, {{"version", version}, {"build_path", build_path}});
        send_login(rig);
        rig.reply("room_login", login_reply());
        rig.click("login_btn");
        // The login stays closed once another version is announced, unlike after an ordinary
        // failure.
        EXPECT_FALSE(rig.pending("room_login"));
        EXPECT_EQ(rig.node("version_available").position(), QPointF(683.05, 384));
        EXPECT_TRUE(rig.point("closeLogin") && rig.point("toggle_save_btn"));

        rig.click("version_available");
        EXPECT_EQ(pages_opened(rig), opened ? QStringList{build_path} : QStringList{});
        // The logout follows two seconds after the click, even when the address was not opened.
        EXPECT_EQ(rig.wait_until([&] { return rig.pending("player_out"); }), 2s);
        EXPECT_TRUE(rig.request("player_out").raw.headers.empty());
    }
}

/// A client whose keyring answers only when the test says so.
class LockedKeyring : public testing::Test, private platform::ProtectedStore {
protected:
    LockedKeyring()
    {
        // Must come before the client is made, which reads the stores. The password written here
        // is not used, since the client is given this fixture as its keyring.
        remember(fakes_, "ada", "unused");
        client_.emplace(clock_, ports_, app::Settings{"http://config.test", "code"});
        fakes_.http.finish(1, platform::HttpResponse{200, Outcome(standin::directory({})).body});
    }

    stage::InputField& input(const QString& name) { return field(*find_node(client_->stage().root(), name)); }
    void type_into(const QString& name, const QString& text)
    {
        input(name).take_focus();
        client_->stage().type(text);
        // Giving up the focus leaves only the typed text to hold off a late answer.
        client_->stage().set_focus(nullptr);
    }

    // Holds the callback of the latest read, and is empty until the client has asked for a
    // password.
    std::function<void(std::optional<QString>)> answer;

private:
    void read(const QString&, std::function<void(std::optional<QString>)> done) override { answer = done; }
    void write(const QString&, const QString&) override {}
    void forget(const QString&) override {}

    // The order matters: the fakes use the clock, the ports refer to the fakes, and the client
    // uses both. Members are destroyed in reverse, so the client goes first.
    stage::Clock clock_;
    FakePorts fakes_{clock_};
    platform::Ports ports_{fakes_.http, fakes_.tcp, fakes_.sound, fakes_.stores, *this, fakes_.device};
    std::optional<app::Client> client_;
};

TEST_F(LockedKeyring, TheNameAndTheHintStandUntilThePasswordComes)
{
    EXPECT_EQ(input("playername_txt").text(), "ada");
    EXPECT_EQ(input("password_txt").text(), "Enter Password");
    answer("s3cret");
    EXPECT_EQ(input("password_txt").text(), "s3cret");
    EXPECT_TRUE(input("password_txt").masked());
}

TEST_F(LockedKeyring, ALateAnswerKeepsWhatWasTyped)
{
    type_into("password_txt", "mine");
    answer("s3cret");
    EXPECT_EQ(input("password_txt").text(), "mine");
}

TEST_F(LockedKeyring, ALateAnswerIsNotPairedWithAnotherName)
{
    // The name is no longer "ada", so the remembered password does not belong to it.
    type_into("playername_txt", "m");
    answer("s3cret");
    EXPECT_EQ(input("password_txt").text(), "Enter Password");
}

TEST(Login, ARefusalTooLongForItsLinesEndsShortAfterAWholeWord)
{
    const QString refusal = "This account is held for review today. Please call the office and read out your "
                            "numbers, or on any weekday please quote 1234567890123456 or 98765.4321098 "
                            "immediately when you call";
    Rig rig;
    open_login(rig);
    send_login(rig);
    rig.reply("room_login", refused(refusal));
    const QStringList lines = dynamic_cast<stage::TextField&>(rig.node("error_txt")).shown_lines();
    ASSERT_TRUE(lines.back().endsWith(QChar(0x2026))) << lines.join('|').toStdString();
    // Lines are joined with a space, so a word broken across two lines would no longer match the
    // start of the refusal.
    QString shown = lines.join(' ');
    shown.chop(1);
    EXPECT_TRUE(refusal.startsWith(shown)) << shown.toStdString();
    // A space right after the shown part proves that the cut fell at the end of a word.
    EXPECT_EQ(refusal.mid(shown.size(), 1), " ") << shown.toStdString();
}

} // namespace
} // namespace quelmarin::session
