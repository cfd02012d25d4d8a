/*
 * Puts the service behind real loopback sockets. Server::start opens the HTTP port and one
 * listener per socket role, then builds the service from the resulting addresses. Posts go through
 * answer; a socket gets a Caller in accept, and its bytes pass through receive to its Connection.
 * The Caller stays in callers_ until either side hangs up.
 */
#include "server.h"

#include "net/requests.h"
#include "platform/qt/tcp_client.h"

namespace quelmarin::standin {

std::unique_ptr<Server> Server::start(const Settings& settings)
{
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<Server> server(new Server);
    const auto addresses = server->listen();
    if (!addresses)
        return nullptr;
    // The service needs the final port numbers, so it comes after listen. No handler can run
    // before it exists, as they wait for the event loop.
    server->service_.emplace(server->clock_, settings, *addresses);
    return server;
}

std::optional<Addresses> Server::listen()
{
    const QHostAddress loopback = QHostAddress::LocalHost;
    Addresses addresses;
    addresses.host = loopback.toString();
    addresses.express_port = http_.listen(loopback);
    if (addresses.express_port == 0)
        return std::nullopt;
    addresses.http_base = QStringLiteral("http://%1:%2").arg(addresses.host).arg(addresses.express_port);
    // The service does its own routing.
    http_.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        answer(request, responder);
    });

    for (const SocketRole role : socket_roles) {
        // The map creates the listener in place and never moves it, so the lambda below may keep a
        // reference.
        QTcpServer& listener = listeners_[role];
        if (!listener.listen(loopback))
            return std::nullopt;
        addresses.port(role) = listener.serverPort();
        QObject::connect(&listener, &QTcpServer::pendingConnectionAvailable, [this, role, &listener] {
            // Empties the whole queue, because several clients may be waiting by the time this
            // runs.
            while (QTcpSocket* socket = listener.nextPendingConnection())
                accept(role, std::unique_ptr<QTcpSocket>(socket));
        });
    }
    return addresses;
}

void Server::answer(const QHttpServerRequest& request, QHttpServerResponder& responder)
{
    using Status = QHttpServerResponder::StatusCode;
    if (request.method() != QHttpServerRequest::Method::Post) {
        responder.write(Status::MethodNotAllowed);
        return;
    }

    std::vector<platform::Header> headers;
    for (const auto& [name, value] : request.headers())
        headers.push_back({QString::fromLatin1(name), QString::fromUtf8(value)});

    pump_.deliver([&] {
        const auto response = service_->post(request.url().path(), headers, request.body());
        const bool granted = net::Reply(response.body).granted();
        trace(request.url().fileName(QUrl::FullyEncoded) + (granted ? " granted" : " not granted"));
        responder.write(response.body, "application/json", static_cast<Status>(response.status));
    });
}

void Server::accept(SocketRole role, std::unique_ptr<QTcpSocket> socket)
{
    // The entry is added empty, because the callbacks need its iterator before the socket and
    // connection can be made. List iterators survive changes to other entries.
    const auto caller = callers_.emplace(callers_.end());
    // Erasing destroys the connection before the socket, the reverse of their declaration, so the
    // guest is marked closed before its wire loses the socket. The iterator must not be used
    // afterwards.
    const auto hang_up = [this, caller] { callers_.erase(caller); };
    const platform::TcpEvents events{
        .received = [this, caller](const QByteArray& bytes) { receive(*caller, bytes); },
        .closed = hang_up,
        .failed = [hang_up](platform::NetError) { hang_up(); },
    };
    const Wire wire{
        .write = [caller](const QByteArray& bytes) { caller->socket->write(bytes); },
        .close = hang_up,
    };
    caller->socket = std::make_unique<platform::qt::SocketConnection>(pump_, std::move(socket), events);
    caller->connection = service_->accept(role, wire);
}

void Server::receive(Caller& caller, const QByteArray& bytes) const
{
    // The trace has a reader of its own, so the connection still gets the bytes exactly as they
    // came.
    caller.traced.feed(bytes);
    while (const auto text = caller.traced.next()) {
        const net::Json message = net::Json::parse(*text);
        // Each dialect has its own key for a message's name.
        trace("socket " + message["hello"].text().value_or(message["action"].text().value_or("?")));
    }
    // This stays last: handling a message may hang up and erase the caller, after which the
    // reference is dead.
    caller.connection->receive(bytes);
}

} // namespace quelmarin::standin
