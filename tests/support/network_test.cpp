/*
 * Tests the fakes that other tests rest on: the silence limit of requests, the closing of
 * connections from either side, and the link between socket and service. The fixture's socket
 * writes down what it hears in `heard`, while the journal shows what the client did. Unless a test
 * connects the link to the journal, the server's part is played by calling the fakes directly.
 */
#include "support/link.h"

#include "platform/silence.h"
#include "standin/directory.h"
#include "support/rig.h"

#include "net/text_socket.h"
#include "support/misuse.h"
#include "support/printing.h"

#include <gmock/gmock.h>

namespace quelmarin::support {
namespace {

using testing::ElementsAre;

class Network : public testing::Test {
protected:
    void connect(std::uint16_t port = 1)
    {
        socket.connect("host", port,
                       {.on_connect = [this] { heard << "connect"; },
                        .on_message = [this](const net::Json& json) { heard << net::json_text(json.raw()); },
                        .on_close = [this] { heard << "close"; },
                        .on_error = [this](auto) { heard << "error"; }});
    }

    // Read from the journal, so connections ended by the server do not appear.
    std::vector<int> closed_by_the_client() const
    {
        std::vector<int> ids;
        for (const Event& event : ports.journal.events) {
            if (const auto* closed = std::get_if<Closed>(&event))
                ids.push_back(closed->id);
        }
        return ids;
    }

    // Each member uses some of those above it. They are destroyed in reverse, so the socket goes
    // while the ports it reports to still exist.
    stage::Clock clock;
    FakePorts ports{clock};
    standin::Service service{clock, {}};
    DirectLink link{clock, ports, service};
    net::TextSocket socket{clock, ports.tcp};
    QStringList heard;
};

TEST_F(Network, ARequestFailsOnlyOnceItHasBeenSilentForTheLimitThatIsSet)
{
    QStringList outcomes;
    const auto post = [&] {
        ports.http.post({"http://host/ask", {}, {}}, [&](const platform::HttpOutcome& outcome) {
            outcomes << (std::holds_alternative<platform::NetError>(outcome) ? "failed" : "answered");
        });
    };
    post();
    clock.advance(1h);
    EXPECT_TRUE(ports.http.pending(1)) << "no limit unless one is set";

    // Request 1 went out before this and has no delayed call, so it stays pending to the end.
    ports.http.set_silence_limit(clock, platform::request_silence_limit);
    post();
    post();
    clock.advance(platform::request_silence_limit - 1ms);
    // Answered 1 ms before the limit. Its delayed call still comes with the next step and must not
    // fail it a second time.
    ports.http.finish(3, platform::HttpResponse{});
    EXPECT_TRUE(ports.http.pending(2));
    clock.advance(1ms);
    EXPECT_FALSE(ports.http.pending(2));
    EXPECT_THROW(ports.http.finish(2, platform::HttpResponse{}), Misuse) << "a late answer finds nothing";
    // Request 3 was answered before request 2 failed, hence this order; request 1 adds nothing.
    EXPECT_THAT(outcomes, ElementsAre("answered", "failed"));
}

TEST(RigNetwork, TakesTheSilenceLimitAsASettingThatIsOffByDefault)
{
    for (const auto limit : {std::optional<stage::Duration>{}, std::optional<stage::Duration>(30s)}) {
        Rig rig({.silence_limit = limit});
        const int first = rig.request(standin::configuration_endpoint).id;
        rig.wait(30s - 1ms);
        ASSERT_TRUE(rig.ports().http.pending(first));
        rig.wait(1ms);
        // After 30 s in all, the request is still pending exactly when no limit was set.
        EXPECT_EQ(rig.ports().http.pending(first), !limit);
    }
}

TEST_F(Network, OnlyTheClientsOwnCloseIsAnEventAndTheServerMayMissIt)
{
    connect();
    // Closed while still being opened. The server's next three steps act on a connection that has
    // existed, so they neither throw nor reach the client.
    socket.close();
    ports.tcp.accept(1);
    ports.tcp.push(1, net::framed("{}"));
    ports.tcp.drop(1);

    connect();
    ports.tcp.accept(2);
    ports.tcp.drop(2);
    connect();
    // Dropped before it was accepted, which is heard as an error, where connection 2 was heard to
    // close.
    ports.tcp.drop(3);
    // The server has already ended connection 3, so this adds no Closed event.
    socket.close();

    EXPECT_THAT(heard, ElementsAre("connect", "close", "error"));
    EXPECT_THAT(closed_by_the_client(), ElementsAre(1));
    // Only three connections were made, so this number is a misuse and not merely a late act.
    EXPECT_THROW(ports.tcp.accept(4), Misuse);
}

TEST_F(Network, TheLinkCarriesASocketBothWaysOnALaterTurnOfTheClock)
{
    ports.journal.listener = [this](const Event& event) { link.carry(event); };
    service.house().room(standin::SocketRole::horse).on_message = [](auto& guest, const net::Json& message) {
        guest.send({{"echo", message["say"].raw()}});
        guest.close();
    };

    connect(service.addresses().port(standin::SocketRole::horse));
    // The link has heard of the connection but delivers it only when the clock next runs, even by
    // no time at all.
    EXPECT_THAT(heard, ElementsAre());
    clock.advance({});
    socket.send({{"say", 7}});
    clock.advance({});
    // No role has this port, so the link refuses it; that is the final error.
    connect(9);
    clock.advance({});

    EXPECT_THAT(heard, ElementsAre("connect", R"({"echo":7})", "close", "error"));
}

} // namespace
} // namespace quelmarin::support
