#include "platform/qt/tcp_client.h"

#include <QNetworkProxy>

namespace quelmarin::platform::qt {

SocketConnection::SocketConnection(Pump& pump, std::unique_ptr<QTcpSocket> socket, TcpEvents events)
    : pump_(pump), socket_(std::move(socket)), events_(std::make_shared<TcpEvents>(std::move(events)))
{
    QObject::connect(socket_.get(), &QTcpSocket::connected, [this] {
        // Bets go out close to the cut-off, and must not wait to be bundled.
        socket_->setSocketOption(QTcpSocket::LowDelayOption, 1);
        report([](const TcpEvents& to) { to.connected(); });
    });
    QObject::connect(socket_.get(), &QTcpSocket::readyRead, [this] {
        report([bytes = socket_->readAll()](const TcpEvents& to) { to.received(bytes); });
    });
    QObject::connect(socket_.get(), &QTcpSocket::errorOccurred, [this](QTcpSocket::SocketError error) {
        if (error == QTcpSocket::RemoteHostClosedError)
            report([](const TcpEvents& to) { to.closed(); });
        else if (error == QTcpSocket::SocketAccessError)
            report([](const TcpEvents& to) { to.failed(NetError::security); });
        else
            report([](const TcpEvents& to) { to.failed(NetError::io); });
    });
}

SocketConnection::~SocketConnection()
{
    // What was written just before still goes out.
    socket_->flush();
}

void SocketConnection::write(const QByteArray& bytes)
{
    if (socket_->state() != QTcpSocket::UnconnectedState)
        socket_->write(bytes);
}

void SocketConnection::report(std::function<void(const TcpEvents&)> event)
{
    const auto deliver = [&pump = pump_, watch = std::weak_ptr(events_), event = std::move(event)] {
        pump.deliver([&] {
            // The program has just caught up with the time, and may have closed the connection.
            if (const auto events = watch.lock())
                event(*events);
        });
    };
    QMetaObject::invokeMethod(socket_.get(), deliver, Qt::QueuedConnection);
}

std::unique_ptr<TcpConnection> TcpClient::connect(const QString& host, std::uint16_t port, TcpEvents events)
{
    auto owned = std::make_unique<QTcpSocket>();
    QTcpSocket& socket = *owned;
    auto connection = std::make_unique<SocketConnection>(pump_, std::move(owned), std::move(events));
    // Qt would tunnel through the system's web proxy, and those refuse ports such as the games'.
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(host, port);
    return connection;
}

} // namespace quelmarin::platform::qt
