#pragma once

#include "net/framing.h"
#include "platform/qt/pump.h"
#include "standin/service.h"

#include <QHttpServer>
#include <QTcpServer>

#include <list>

namespace quelmarin::standin {

/// Real HTTP and TCP in front of the service, on free loopback ports.
class Server {
public:
    /// Null if a port could not be opened.
    static std::unique_ptr<Server> start(const Settings& settings);

    const QString& base_url() const { return service_->addresses().http_base; }

    /// Hears of every request and socket message by name only, never of a password or a key.
    std::function<void(const QString& line)> trace = [](const QString&) {};

private:
    struct Caller {
        std::unique_ptr<platform::TcpConnection> socket;
        std::unique_ptr<Connection> connection;
        net::MessageReader traced;
    };

    Server() = default;

    std::optional<Addresses> listen();
    void answer(const QHttpServerRequest& request, QHttpServerResponder& responder);
    void accept(SocketRole role, std::unique_ptr<QTcpSocket> socket);
    void receive(Caller& caller, const QByteArray& bytes) const;

    stage::Clock clock_;
    platform::qt::Pump pump_{clock_};
    std::optional<Service> service_;
    QHttpServer http_;
    std::map<SocketRole, QTcpServer> listeners_;
    std::list<Caller> callers_;
};

} // namespace quelmarin::standin
