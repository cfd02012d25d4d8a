#include "event_loop.h"
#include "platform/qt/http_client.h"
#include "platform/web.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace quelmarin::platform {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

QByteArray reply(const QByteArray& status, const QByteArray& body, const QByteArray& more_headers = {})
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" +
           more_headers + "\r\n" + body;
}

bool is_complete(const QByteArray& request)
{
    const qsizetype head_end = request.indexOf("\r\n\r\n");
    const qsizetype length = QRegularExpression("Content-Length: (\\d+)").match(request).captured(1).toInt();
    return head_end >= 0 && request.size() >= head_end + 4 + length;
}

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() { serve(server); }

    void serve(QTcpServer& listener)
    {
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
        QObject::connect(&listener, &QTcpServer::pendingConnectionAvailable, [this, &listener] {
            QTcpSocket* socket = listener.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead,
                             [this, socket, request = QByteArray()]() mutable {
                                 request += socket->readAll();
                                 if (!is_complete(request))
                                     return;
                                 requests.push_back(std::exchange(request, {}).toStdString());
                                 respond(*socket);
                             });
        });
    }

    void respond_with(const QByteArray& bytes)
    {
        respond = [bytes](QTcpSocket& socket) { socket.write(bytes); };
    }

    QString url() const { return QString("http://127.0.0.1:%1/bet").arg(server.serverPort()); }

    /// "io", "security", or the status and the body.
    std::string post(const HttpRequest& request, std::chrono::milliseconds silence_limit = 1min)
    {
        qt::HttpClient client(pump, silence_limit);
        std::vector<HttpOutcome> outcomes;
        client.post(request, [&](HttpOutcome outcome) { outcomes.push_back(outcome); });
        EXPECT_TRUE(outcomes.empty()) << "reported from inside the call";
        if (!run_until([&] { return !outcomes.empty(); }))
            return "no outcome";
        // Time for a repeated request or a second outcome to show.
        run_for(30ms);
        EXPECT_EQ(outcomes.size(), 1u);

        if (const auto* response = std::get_if<HttpResponse>(&outcomes[0]))
            return std::to_string(response->status) + " " + response->body.toStdString();
        return std::get<NetError>(outcomes[0]) == NetError::io ? "io" : "security";
    }

    AlarmClock clock;
    qt::Pump pump{clock};
    std::vector<std::string> requests;
    std::function<void(QTcpSocket&)> respond = [](QTcpSocket& socket) {
        socket.write(reply("200 OK", "{}"));
    };
    QTcpServer server;
};

TEST_F(HttpClientTest, SendsHeadersAndBodyAsTheyAre)
{
    EXPECT_EQ(post({url(), {{"X-Room", "Bearer k+1"}}, "password=a%2Bb%2541&raw=+%41"}), "200 {}");

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0], testing::StartsWith("POST /bet HTTP/1.1\r\n"));
    EXPECT_THAT(requests[0], HasSubstr("\r\nX-Room: Bearer k+1\r\n"));
    EXPECT_THAT(requests[0], HasSubstr("\r\nContent-Type: application/x-www-form-urlencoded\r\n"));
    EXPECT_THAT(requests[0], EndsWith("\r\n\r\npassword=a%2Bb%2541&raw=+%41"));
}

TEST_F(HttpClientTest, PostsOnceWhenTheServerClosesWithoutAnswering)
{
    for (const QByteArray& body : {QByteArray("stake=10"), QByteArray(), QByteArray(200'000, 'x')}) {
        for (const auto hang_up : {&QTcpSocket::disconnectFromHost, &QTcpSocket::abort}) {
            requests.clear();
            respond = [hang_up](QTcpSocket& socket) { (socket.*hang_up)(); };
            EXPECT_EQ(post({url(), {}, body}), "io");
            EXPECT_EQ(requests.size(), 1u) << body.size() << " bytes";
        }
    }
}

TEST_F(HttpClientTest, PostsOnceAfterAnAnswerThatLeftTheConnectionOpen)
{
    respond = [this](QTcpSocket& socket) {
        if (requests.size() == 1)
            socket.write(reply("200 OK", "{}", "Connection: keep-alive\r\n"));
        else
            socket.disconnectFromHost();
    };
    qt::HttpClient client(pump);
    std::optional<HttpOutcome> second;
    client.post({url(), {}, "first"}, [&](HttpOutcome) {
        client.post({url(), {}, "second"}, [&](HttpOutcome outcome) { second = outcome; });
    });

    ASSERT_TRUE(run_until([&] { return second.has_value(); }));
    EXPECT_TRUE(std::holds_alternative<NetError>(*second));
    EXPECT_THAT(requests, testing::ElementsAre(EndsWith("first"), EndsWith("second")));
}

TEST_F(HttpClientTest, ReportsRedirectsAndErrorsWithoutActingOnThem)
{
    const QByteArray headers =
        "Location: " + url().toLatin1() + "2\r\nWWW-Authenticate: Basic realm=\"x\"\r\n";
    for (const QByteArray status : {"302", "303", "307", "401", "404", "500"}) {
        requests.clear();
        respond_with(reply(status + " No", "", headers));
        // On a 307 Qt tries to rewind the body, and gives up with an error.
        EXPECT_THAT(post({url(), {}, "a=1"}),
                    testing::Eq(status == "307" ? "io" : status.toStdString() + " "));
        EXPECT_EQ(requests.size(), 1u);
    }
}

TEST_F(HttpClientTest, RefusesWhatMustNotBeSent)
{
    const std::vector<HttpRequest> refused{
        {url(), {{"X-Room", "key\r\nX-Admin: 1"}}},
        {url(), {{"X-Room", QString("key") + QChar(0)}}},
        {url(), {{"X-Admin: 1\r\nX-Room", "key"}}},
        {url(), {{"X Room", "key"}}},
        {url(), {{"", "key"}}},
        {url() + "\r\nX-Admin: 1"},
        {"file:///etc/hostname"},
        {"data:,{}"},
        {url().replace("http", "ftp")},
        {""},
    };
    for (const HttpRequest& request : refused)
        EXPECT_EQ(post(request), "io") << qPrintable(request.url);
    EXPECT_TRUE(requests.empty());
}

TEST_F(HttpClientTest, FailsOnACutReplyAndOnAClosedPort)
{
    respond = [](QTcpSocket& socket) {
        socket.write(reply("200 OK", "{\"success\":true}").chopped(3));
        socket.disconnectFromHost();
    };
    EXPECT_EQ(post({url(), {}, "a=1"}), "io");
    EXPECT_EQ(requests.size(), 1u);

    const QString closed = url();
    server.close();
    EXPECT_EQ(post({closed, {}, "a=1"}), "io");
}

TEST_F(HttpClientTest, CapsTheReply)
{
    const QByteArray largest(max_reply_size, 'x');
    respond_with(reply("200 OK", largest));
    EXPECT_EQ(std::ssize(post({url(), {}, "a=1"})), largest.size() + 4);

    respond_with(reply("200 OK", largest + 'x'));
    EXPECT_EQ(post({url(), {}, "a=1"}).substr(0, 8), "io");

    respond_with(reply("200 OK", qCompress(largest + 'x').mid(4), "Content-Encoding: deflate\r\n"));
    EXPECT_EQ(post({url(), {}, "a=1"}).substr(0, 8), "io");
}

TEST_F(HttpClientTest, TimesOutOnSilenceButNotOnASlowReply)
{
    respond = [](QTcpSocket&) {};
    EXPECT_EQ(post({url(), {}, "a=1"}, 300ms), "io");
    EXPECT_EQ(requests.size(), 1u);

    const QByteArray body(15, 'x');
    respond = [&](QTcpSocket& socket) {
        socket.write(reply("200 OK", body).chopped(body.size()));
        for (int count = 1; count <= body.size(); ++count)
            QTimer::singleShot(count * 100ms, &socket, [&socket] { socket.write("x"); });
    };
    EXPECT_EQ(post({url(), {}, "a=1"}, 1s), "200 " + body.toStdString());
}

TEST_F(HttpClientTest, SendsOnlyToAServerWhoseCertificateIsTrusted)
{
    const QTemporaryDir folder;
    QFile key(folder.filePath("key.pem"));
    QProcess openssl;
    openssl.setWorkingDirectory(folder.path());
    openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 "
                         "-subj /CN=test -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem");
    ASSERT_TRUE(openssl.waitForFinished() && key.open(QFile::ReadOnly));
    const QSslCertificate certificate = QSslCertificate::fromPath(folder.filePath("cert.pem")).value(0);

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration serving = usual;
    serving.setLocalCertificate(certificate);
    serving.setPrivateKey(QSslKey(&key, QSsl::Ec));
    QSslServer secure_server;
    secure_server.setSslConfiguration(serving);
    serve(secure_server);
    const HttpRequest request{QString("https://127.0.0.1:%1/").arg(secure_server.serverPort()), {}, "a=1"};

    EXPECT_EQ(post(request), "security");
    EXPECT_TRUE(requests.empty());

    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(post(request), "200 {}");
    QSslConfiguration::setDefaultConfiguration(usual);
}

} // namespace
} // namespace quelmarin::platform
