#include "event_loop.h"
#include "platform/qt/tcp_client.h"

#include <QTcpServer>
#include <gmock/gmock.h>

namespace quelmarin::platform {
namespace {

using testing::ElementsAre;

class TcpClientTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.listen(QHostAddress::LocalHost)); }

    void connect(const QString& host, std::uint16_t port)
    {
        const auto note = [this](std::string event) {
            events.push_back(event);
            after_event();
        };
        connection = client.connect(
            host, port,
            {.connected = [=] { note("connected"); },
             .received = [=](const QByteArray& bytes) { note(bytes.toStdString()); },
             .closed = [=] { note("closed"); },
             .failed = [=](NetError error) { note(error == NetError::io ? "io" : "security"); }});
        EXPECT_TRUE(events.empty()) << "reported from inside the call";
    }

    QTcpSocket& connect_to_server()
    {
        connect("127.0.0.1", server.serverPort());
        EXPECT_TRUE(run_until([&] { return server.hasPendingConnections() && !events.empty(); }));
        return *server.nextPendingConnection();
    }

    AlarmClock clock;
    qt::Pump pump{clock};
    qt::TcpClient client{pump};
    QTcpServer server;
    std::vector<std::string> events;
    std::function<void()> after_event = [] {};
    std::unique_ptr<TcpConnection> connection;
};

TEST_F(TcpClientTest, DeliversTheLastBytesBeforeTheClose)
{
    QTcpSocket& peer = connect_to_server();
    peer.write("a\0b", 3);
    peer.disconnectFromHost();

    run_until([&] { return events.back() == "closed"; });
    run_for(20ms);
    EXPECT_THAT(events, ElementsAre("connected", std::string("a\0b", 3), "closed"));
}

TEST_F(TcpClientTest, FailsLaterWhenThereIsNobodyToConnectTo)
{
    const std::uint16_t port = server.serverPort();
    server.close();
    for (const QString host : {"127.0.0.1", ""}) {
        events.clear();
        connect(host, port);
        run_until([&] { return !events.empty(); });
        EXPECT_THAT(events, ElementsAre("io"));
    }
}

TEST_F(TcpClientTest, SendsWhatWasWrittenJustBeforeItWasDestroyed)
{
    QTcpSocket& peer = connect_to_server();
    connection->write("bet");
    connection.reset();

    ASSERT_TRUE(run_until([&] { return peer.state() == QTcpSocket::UnconnectedState; }));
    EXPECT_EQ(peer.readAll(), "bet");
    EXPECT_THAT(events, ElementsAre("connected"));
}

TEST_F(TcpClientTest, ReportsNothingMoreOnceAHandlerHasDestroyedIt)
{
    QTcpSocket& peer = connect_to_server();
    after_event = [&] { connection.reset(); };
    peer.write("last");
    peer.disconnectFromHost();

    ASSERT_TRUE(run_until([&] { return !connection; }));
    run_for(20ms);
    EXPECT_THAT(events, ElementsAre("connected", "last"));
}

TEST_F(TcpClientTest, ReportsNothingWhenCatchingUpWithTheTimeDestroysIt)
{
    QTcpSocket& peer = connect_to_server();
    // Set behind the pump's back, so that only the arriving bytes wake it.
    clock.set(0ms, [&] { connection.reset(); });
    peer.write("late");

    ASSERT_TRUE(run_until([&] { return !connection; }));
    EXPECT_THAT(events, ElementsAre("connected"));
}

} // namespace
} // namespace quelmarin::platform
