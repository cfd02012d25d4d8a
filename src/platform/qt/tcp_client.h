#pragma once

#include "platform/ports.h"
#include "platform/qt/pump.h"

#include <QTcpSocket>

namespace quelmarin::platform::qt {

/// Either end of a connection. Its events come from the event loop and never from inside the
/// socket, so a handler may destroy it.
class SocketConnection final : public TcpConnection {
public:
    SocketConnection(Pump& pump, std::unique_ptr<QTcpSocket> socket, TcpEvents events);
    ~SocketConnection() override;

    void write(const QByteArray& bytes) override;

private:
    void report(std::function<void(const TcpEvents&)> event);

    Pump& pump_;
    std::unique_ptr<QTcpSocket> socket_;
    std::shared_ptr<const TcpEvents> events_;
};

class TcpClient final : public Tcp {
public:
    explicit TcpClient(Pump& pump) : pump_(pump) {}

    std::unique_ptr<TcpConnection> connect(const QString& host, std::uint16_t port,
                                           TcpEvents events) override;

private:
    Pump& pump_;
};

} // namespace quelmarin::platform::qt
