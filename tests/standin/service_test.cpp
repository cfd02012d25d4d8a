#include "standin/service.h"

#include "net/form.h"
#include "standin/directory.h"
#include "support/printing.h"

#include <QUrl>
#include <gmock/gmock.h>

namespace quelmarin::standin {
namespace {

using testing::ElementsAre;

class StandIn : public testing::Test {
protected:
    // An empty key still sends the header, as a bare "Bearer ", so a post without a login takes
    // the same path as one with a stale key. A reply that is no JSON object comes back as an empty
    // one.
    QJsonObject post(const QString& path, const net::Form& form, const QString& key = {})
    {
        // In lower case, as an HTTP server may hand it on.
        const auto response =
            service.post(path, {{"authorization", "Bearer " + key}}, net::encode_form(form));
        return net::Json::parse(response.body).raw().toObject();
    }

    /// The session key; empty if the login is refused.
    QString log_in(const QString& player = "demo", const QString& password = "demo")
    {
        // A refused login has no data entry, and looking a key up in an undefined value gives
        // undefined again, whose text is empty.
        const QJsonObject reply = post("/room_login", {{"player", player}, {"password", password}});
        return reply["data"]["entry_key"].toString();
    }

    // Declared before the service, which is built with it and has to be destroyed first.
    stage::Clock clock;
    Service service{clock, {.accounts = {{}, {"rival", "secret", 50}}, .coupon_beside_win_odds = 1}};
};

TEST_F(StandIn, GivesItsDirectoryOnlyForTheAccessCode)
{
    const QString path = "/game_access/game/apk_game_urls.php";
    // The default of true makes a reply without a success entry fail the check, instead of passing
    // for a refusal.
    EXPECT_EQ(post(path, {{"action", "wrong"}})["success"].toBool(true), false);

    const QJsonObject reply = post(path, {{"action", "quelmarins"}});
    ASSERT_TRUE(reply["success"].toBool());
    EXPECT_EQ(endpoint_at(QUrl(reply["take_win"].toString()).path()), "take_win");
    EXPECT_EQ(service.post("/elsewhere", {}, {}).status, 404);
}

TEST_F(StandIn, ASessionLastsUntilLogoutAnotherLoginOrExpiry)
{
    EXPECT_EQ(log_in("demo", "secret"), "");
    EXPECT_EQ(log_in("nobody", "demo"), "");
    EXPECT_EQ(post("/player_details", {}), expired());

    // Each ending runs while a fresh key is valid. The same key must work before it and be refused
    // after it, so the loop shows that the ending itself closed the session.
    const std::vector<stage::Action> endings{[&] { log_in(); }, [&] { service.expire_sessions(); }};
    for (const stage::Action& end : endings) {
        const QString key = log_in();
        EXPECT_EQ(post("/player_details", {}, key)["balance"].toDouble(), 10000);
        end();
        EXPECT_EQ(post("/player_details", {}, key), expired());
    }

    const QString key = log_in();
    // A second account is logged in to show that a logout ends only the session whose key was
    // sent.
    const QString rival = log_in("rival", "secret");
    post("/player_out", {}, key);
    EXPECT_EQ(post("/player_alive", {}, key), expired());
    EXPECT_EQ(post("/player_details", {}, rival)["balance"].toDouble(), 50);
}

TEST_F(StandIn, ChangesAPasswordOnlyForTheOldOneAndTwoEqualNewOnes)
{
    const QString key = log_in();
    const auto change = [&](const char* current, const char* wanted, const char* again) {
        const net::Form form{{"cur_password", current}, {"new_password", wanted}, {"con_password", again}};
        return post("/room_lock", form, key)["success"].toBool();
    };
    EXPECT_FALSE(change("wrong", "a+b", "a+b"));
    // In an encoded form a bare plus sign means a space. If the plus were not escaped on the way,
    // "a+b" would arrive as "a b", the two new passwords would match and this change would go
    // through.
    EXPECT_FALSE(change("demo", "a+b", "a b"));
    EXPECT_FALSE(change("demo", "", ""));
    EXPECT_TRUE(change("demo", "a+b", "a+b"));

    EXPECT_EQ(log_in("demo", "demo"), "");
    EXPECT_NE(log_in("demo", "a+b"), "");
}

TEST_F(StandIn, AGameTakesOnlyStakesThatAreWellFormedAndCovered)
{
    // The handler takes exactly two stakes and returns a plain grant; the game code expected
    // further down is added to the reply by the house.
    service.house().serve("smart_buy", "G-1", [](Account& account, const Fields& form) {
        return take_stakes(account, form.json("bet_values"), 2) ? granted() : stakes_refused();
    });
    const QString key = log_in();
    const auto buy = [&](const char* stakes, const char* code = "G-1") {
        return post("/smart_buy", {{"game_code", code}, {"bet_values", stakes}}, key);
    };

    // These are in turn no JSON, no list, too few, too many, a negative stake, a null, a text, and
    // 9999 + 2 = 10001 against a balance of 10000. The balance is checked after the loop, so a
    // refusal must not keep part of the stakes.
    for (const char* stakes : {"", "7", "[1]", "[1,2,3]", "[5,-1]", "[1,null]", "[1,\"x\"]", "[9999,2]"})
        EXPECT_EQ(buy(stakes)["message"], stakes_refused()["message"]) << stakes;
    EXPECT_FALSE(buy("[1,2]", "G-2")["success"].toBool());
    EXPECT_EQ(service.practice_account().balance(), 10000);

    // The sum is exactly the balance, which is still covered, and both halves are exact in binary,
    // so the rest is 0 without rounding.
    EXPECT_EQ(buy("[9999.5,0.5]"), granted({{"game_code", "G-1"}}));
    EXPECT_EQ(service.practice_account().balance(), 0);
}

TEST_F(StandIn, ARoomSpeaksOnlyToGuestsWithARunningSession)
{
    Room room(service.house().accounts());
    room.on_message = [](Guest& guest, const net::Json& message) { guest.admit(message["game_key"]); };

    QByteArrayList heard;
    std::map<QByteArray, std::unique_ptr<Connection>> connections;
    for (const QByteArray name : {"player", "stranger", "silent"}) {
        const auto write = [&heard, name](const QByteArray& bytes) { heard << name + ' ' + bytes; };
        // Erasing the entry destroys the connection while its own receive is still running, so
        // receive must not touch the connection after calling this.
        const auto close = [&, name] {
            heard << name + " closed";
            connections.erase(name);
        };
        connections[name] = room.accept({write, close});
    }

    const QByteArray greeting = net::framed(R"({"game_key":")" + log_in().toUtf8() + R"("})");
    // A message that does not parse is passed over without hanging up, and the greeting is cut
    // after 9 bytes to show that an unfinished message is kept until the rest arrives.
    connections["player"]->receive(net::framed("not JSON") + greeting.left(9));
    connections["player"]->receive(greeting.mid(9));
    // The valid greeting behind the wrong key must not be read any more: the first message has
    // already closed the connection.
    connections["stranger"]->receive(net::framed(R"({"game_key":"guess"})") + greeting);
    room.send_each([](Account& account) { return QJsonObject{{"to", account.name()}}; });
    service.expire_sessions();
    room.broadcast({{"to", "all"}});

    EXPECT_THAT(heard, ElementsAre("stranger closed", net::framed(R"(player {"to":"demo"})")));
}

class CouponStandIn : public StandIn {
protected:
    QJsonObject at_table(const char* endpoint, net::Form form = {})
    {
        // The code is put in front of whatever fields the caller gives, so each table request
        // names its game.
        form.insert(form.begin(), {"game_code", "G-21"});
        return post(QString("/") + endpoint, form, key);
    }
    double balance() { return at_table("take_start")["balance"].toDouble(); }

    const QString key = log_in();
};

TEST_F(CouponStandIn, PaysACouponOnlyByATakeAfterItsOwnResult)
{
    // Ten on every number of round 0 wins whatever comes; in round 1 that win waits, and a coupon of
    // the running round comes beside it, as if bought on another device.
    at_table("take_start");
    ASSERT_TRUE(
        at_table("take_buy_coupon", {{"bet_values", "[10,10,10,10,10,10,10,10,10,10]"}})["success"].toBool());
    // A round lasts 60 s, so this is 5 s into round 1: round 0 has its result and its win waits.
    clock.advance(65s);
    const QJsonObject load = at_table("take_start");
    const double waiting = load["win_amount"].toDouble();
    ASSERT_GT(waiting, 0);
    ASSERT_EQ(load["total_play"].toDouble(), 10);
    const double before = load["balance"].toDouble();

    clock.advance_to(113s); // 7 s left
    EXPECT_EQ(at_table("take_prize_take")["balance"].toDouble(), before + waiting)
        << "only the win that waited";
    EXPECT_EQ(at_table("take_start")["total_play"].toDouble(), 10) << "the coupon still waits for its result";

    clock.advance_to(115s);
    // The result may be put on hold once, so the request is repeated a single time; a second hold
    // fails the assertion below.
    QJsonObject result = at_table("take_win");
    if (result["success"] == "OnHold")
        result = at_table("take_win");
    ASSERT_EQ(result["success"], true);
    const double won = result["total_coupon_amount"].toDouble();
    EXPECT_EQ(at_table("take_prize_take")["balance"].toDouble(), before + waiting + won);
    // By now the next round is running, and another take must leave the balance as it was.
    clock.advance(60s);
    EXPECT_EQ(at_table("take_prize_take")["balance"].toDouble(), before + waiting + won) << "paid once";
}

TEST(Random, ReplaysThePublishedSequenceAndKeepsStreamsApart)
{
    Random random(1234567);
    // The literal values pin the generator itself: a change to it would alter every run that is
    // replayed from a seed.
    EXPECT_EQ(random.bits(), 6457827717110365317U);
    EXPECT_EQ(random.bits(), 3203168211198807973U);
    EXPECT_NE(Random(1, "G-15").bits(), Random(1, "G-16").bits());
    EXPECT_NE(Random(1, "G-15").bits(), Random(2, "G-15").bits());
}

TEST(Random, ShufflesIntoEveryOrderEquallyOften)
{
    Random random(1);
    std::map<std::vector<int>, int> counts;
    for (int round = 0; round < 60000; ++round) {
        std::vector cards{1, 2, 3};
        random.shuffle(cards);
        ++counts[cards];
    }
    ASSERT_EQ(counts.size(), 6U);
    // Six orders share 60000 rounds, so each is due 10000 times, with a standard deviation of
    // about 91. A shuffle that swaps each card with any of the three has 27 equally likely paths,
    // which give an order either 4/27 or 5/27 of the rounds, about 8889 or 11111, and falls
    // outside the 400.
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 10000, 400);
}

} // namespace
} // namespace quelmarin::standin
