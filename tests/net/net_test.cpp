/*
 * Tests how numbers, JSON, forms, requests and socket messages cross the network boundary. The
 * first tests call the conversions directly and centre on whole numbers too long for a double,
 * which have to keep their digits both ways. Exchange then runs Requests and TextSocket against
 * fake ports on a clock moved by hand, and its callbacks write a word each into one list.
 * Comparing that list shows which callbacks ran, in what order, and that none ran after its owner
 * was gone.
 */
#include "net/numbers.h"
#include "net/requests.h"
#include "net/text_socket.h"
#include "support/fake_ports.h"
#include "support/printing.h"

#include <gmock/gmock.h>

namespace quelmarin::net {
namespace {

TEST(Numbers, AreShortestAndNeverHaveAnExponent)
{
    // Shortest means the fewest digits that read back as the same double, hence the long text for
    // 0.1 + 0.2.
    const std::pair<double, const char*> cases[] = {{100, "100"},     {17.5, "17.5"},
                                                    {1e6, "1000000"}, {1e-7, "0.0000001"},
                                                    {-0.0, "0"},      {0.1 + 0.2, "0.30000000000000004"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(plain(number), text);
    EXPECT_EQ(two_decimals(1234567.891), "1234567.89");
    // A tiny negative rest from adding up must not show as "-0.00".
    EXPECT_EQ(two_decimals(-1e-14), "0.00");
    EXPECT_EQ(json_text(QJsonObject{{"a\"", QJsonArray{1e21, 2.5, "\n", true}}}),
              R"({"a\"":[1000000000000000000000,2.5,"\n",true]})");
}

TEST(Json, ReadsOnlyWhatIsInRange)
{
    // The range 0 to 36 includes both ends, and numbers written as text count too, so each bad
    // value is out of range, not whole or not a number.
    for (const char* bad :
         {"37", "-1", "1.5", "1e300", "\"\"", "\"nan\"", "\"inf\"", "\"x\"", "true", "null", "[1]", "1,2"})
        EXPECT_FALSE(Json::parse(bad).integer(0, 36)) << bad;
    EXPECT_EQ(Json::parse("\"36\"").integer(0, 36), 36);
    // All amounts must be there and none may be negative.
    EXPECT_FALSE(Json::parse("[1,-2]").amounts(2));
    EXPECT_FALSE(Json::parse("[1]").amounts(2));
    // An unusable entry keeps its place as an empty one, so later entries do not move up.
    EXPECT_EQ(Json::parse(R"([1,null,"3"])").history(), (History{1, std::nullopt, 3}));
}

TEST(Json, AWholeNumberKeepsAllItsDigitsAsTextButAmountsStayNumbers)
{
    // A double holds every whole number only up to 2^53, about 9 * 10^15, so the 17 digits of the
    // first one would not survive as a number.
    const std::pair<const char*, const char*> ids[] = {
        {"98765432109876543", "98765432109876543"},
        {"-98765432109876543", "-98765432109876543"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"123456789012345", "123456789012345"},
        {"17", "17"},
        {"2.5", "2.5"},
    };
    for (const auto& [wire, shown] : ids) {
        // Each number is read as a member, inside a list and on its own, since its digits have to
        // be kept in all three places.
        const QByteArray text = QByteArray(R"({"id": )") + wire + R"(, "list": [)" + wire + "]}";
        const auto reply = Json::parse_object(text);
        ASSERT_TRUE(reply) << wire;
        EXPECT_EQ((*reply)["id"].text(), shown);
        EXPECT_EQ((*reply)["list"].list()->front().text(), shown);
        EXPECT_EQ(Json::parse(wire).text(), shown);
    }
    // Texts are left as they are, escapes and all, and so are numbers with a fraction or an exponent.
    const auto reply = Json::parse_object(
        R"({"a\"98765432109876543": "x\\", "b": "98765432109876543 \"12345678901234567\"", "c": 1e17,
            "d": 12345678901234567.5, "e": [1234567890123456789,-7]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["a\"98765432109876543"].text(), "x\\");
    EXPECT_EQ((*reply)["b"].text(), R"(98765432109876543 "12345678901234567")");
    EXPECT_EQ((*reply)["c"].number(), std::nullopt);
    EXPECT_EQ((*reply)["c"].text(), "100000000000000000");
    EXPECT_EQ((*reply)["d"].raw().toDouble(), 12345678901234567.5);
    EXPECT_EQ((*reply)["e"].list()->back().number(), -7);
    // What a client adds up stays a number, and none of such a size passes for one.
    EXPECT_EQ(Json::parse("123456789012345").amount(), 123456789012345);
    // An amount of this size would already be rounded, so it is refused rather than used in a sum.
    EXPECT_EQ(Json::parse("98765432109876543").number(), std::nullopt);
    EXPECT_FALSE(Json::parse_object(R"({"id": 98765432109876543)"));
    // What is no JSON stays so, however long its digits.
    for (const char* broken : {R"({"balance": 0000000000000000100})", R"({"id": -00000000000000001234})",
                               R"({98765432109876543: 1})", R"({"a": 1, 98765432109876543 : 2})"}) {
        // Keeping long digits as text must not repair bad input: with quotes around them, a number
        // with leading zeros or a bare number used as a key would become valid JSON.
        EXPECT_FALSE(Json::parse_object(broken)) << broken;
    }
    EXPECT_TRUE(Json::parse("0000000000000000012").missing());
}

TEST(Json, AWholeCountKeepsEveryDigitAndRefusesWhatIsNoCount)
{
    // The largest qint64, ending in 807, is refused, while the one below it is accepted. Text is
    // read as well, and 17.0 counts as 17, but 1e17 is refused.
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"0", 0},
        {"17", 17},
        {"123456789012345", 123456789012345},
        {"98765432109876547", 98765432109876547},
        {"9223372036854775806", 9223372036854775806},
        {"9223372036854775807", std::nullopt},
        {"\"98765432109876547\"", 98765432109876547},
        {"\"17\"", 17},
        {"17.0", 17},
        {"1.5", std::nullopt},
        {"\"1.5\"", std::nullopt},
        {"-1", std::nullopt},
        {"-98765432109876547", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"123456789012345678901234567890", std::nullopt},
        {"1e17", std::nullopt},
        {"\"\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& [wire, count] : cases) {
        const auto reply = Json::parse_object(QByteArray(R"({"play_count": )") + wire + "}");
        ASSERT_TRUE(reply) << wire;
        EXPECT_EQ((*reply)["play_count"].whole(), count) << wire;
    }
    // Sent back, it is a number with all its digits; other numbers are written as before.
    EXPECT_EQ(json_text(QJsonObject{{"uniqid", qint64{98765432109876547}}, {"amount", 2.5}}),
              R"({"amount":2.5,"uniqid":98765432109876547})");
    // Passed through a double, this would end in 544.
    EXPECT_EQ(plain(qint64{98765432109876548}), "98765432109876548");
}

TEST(Form, KeepsAPasswordAsItWasTyped)
{
    const QString password = "a+b %41&=é";
    const QByteArray body = encode_form({{"password", password}, {"n", 1e6}, {"on", true}});
    // In a form a bare plus sign reads as a space, so the typed one must be sent as %2B and the
    // space as %20. The é becomes its two UTF-8 bytes.
    EXPECT_EQ(body, "password=a%2Bb%20%2541%26%3D%C3%A9&n=1000000&on=true");
    EXPECT_EQ(decode_form(body).front().value, password);
}

class Exchange : public testing::Test {
protected:
    void post(const QString& url, const std::vector<Header>& headers = {})
    {
        // Notes which of the two callbacks ran, and anything but a granted reply counts as
        // "other".
        requests->post(
            url, headers, {},
            [this](const Reply& reply) { heard << (reply.granted() ? "granted" : "other"); },
            [this](NetError error) { heard << (error == NetError::io ? "io" : "security"); });
    }

    // The port is a double, as it would come out of JSON, so a test can pass one that is not a
    // number.
    void connect(double port = 7001)
    {
        const auto on_message = [this](const Json& message) {
            heard << message["m"].text().value_or("?");
            // Destroys the socket from within its own callback, which the socket has to survive
            // without touching its members afterwards.
            if (heard.back() == "leave")
                socket.reset();
        };
        socket->connect("host", port,
                        {.on_message = on_message, .on_error = [this](NetError) { heard << "io"; }});
    }

    // The clock and the ports are declared first and so destroyed last, because the objects below
    // hold on to them.
    stage::Clock clock;
    support::FakePorts ports{clock};
    // Optional, so that a test can destroy the owner while its request or connection is still
    // open.
    std::optional<Requests> requests{std::in_place, clock, ports.http};
    std::optional<TextSocket> socket{std::in_place, clock, ports.tcp};
    QStringList heard;
};

TEST_F(Exchange, EachRequestHasOneOutcomeUnlessItsOwnerHasGone)
{
    using platform::HttpResponse;
    const QByteArray granted = R"({"success":true})";
    // A reply is granted only if success is true itself, not 1, and a redirect counts as a failure
    // even with a granted body.
    const platform::HttpOutcome outcomes[] = {HttpResponse{200, granted},
                                              HttpResponse{200, R"({"success":1})"},
                                              HttpResponse{302, granted}, NetError::security};
    int id = 0;
    for (const auto& outcome : outcomes) {
        post("https://host/path");
        ports.http.finish(++id, outcome);
    }
    post("https://host/path");
    // Five requests go out but four words are heard, since the last one loses its owner before its
    // reply comes.
    requests.reset();
    ports.http.finish(++id, HttpResponse{200, granted});
    EXPECT_EQ(heard.join(' '), "granted other io security");
}

TEST_F(Exchange, AnUnsafeRequestFailsWithoutGoingOut)
{
    post("file:///etc/passwd");
    post("");
    // A line break in a header value would start a second header of its own, and a header name may
    // not contain a space.
    post("http://host/", {{"auth", "key\r\nEvil: 1"}});
    post("http://host/", {{"bad name", "key"}});
    // The failure is reported on the next turn of the clock, so a caller never gets its callback
    // while still inside post().
    EXPECT_TRUE(heard.isEmpty());
    clock.advance(0s);
    EXPECT_EQ(heard.join(' '), "io io io io");
    EXPECT_FALSE(ports.http.pending(1));
}

TEST_F(Exchange, MessagesAreJoinedAndSeparatedAndStopWithTheSocket)
{
    connect();
    ports.tcp.accept(1);
    // Fed one byte at a time, so the two bytes of é arrive apart. The message that is not JSON is
    // dropped without harm to the next.
    const QByteArray stream = framed(R"({"m":"é"})") + framed("not json") + framed(R"({"m":"b"})");
    for (const char byte : stream)
        ports.tcp.push(1, QByteArray(1, byte));
    // Now all in one piece. The messages after "leave" are already in hand but must not be
    // delivered.
    ports.tcp.push(1, stream + framed(R"({"m":"leave"})") + stream);
    EXPECT_EQ(heard.join(' '), "é b é b leave");
    EXPECT_FALSE(ports.tcp.alive(1));
}

TEST_F(Exchange, ABadPortOrAnOversizedMessageIsAnError)
{
    connect(std::nan(""));
    clock.advance(0s);
    // This connection has the id 1, which shows that the bad port never opened one.
    connect();
    ports.tcp.accept(1);
    // A message of exactly the largest size may still be completed; one more byte without an end
    // is too much and closes the connection.
    ports.tcp.push(1, QByteArray(MessageReader::max_message_size, ' '));
    EXPECT_TRUE(socket->connected());
    ports.tcp.push(1, " ");
    EXPECT_EQ(heard.join(' '), "io io");
    EXPECT_FALSE(ports.tcp.alive(1));
}

} // namespace
} // namespace quelmarin::net
