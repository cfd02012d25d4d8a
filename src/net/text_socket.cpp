/*
 * Carries JSON messages over one TCP connection at a time and reports events through the handlers
 * of the latest `connect`. Every ending goes through `close`, which resets the state before a
 * handler hears of it, so a handler may connect again at once.
 */
#include "net/text_socket.h"

#include <cmath>

namespace quelmarin::net {

void TextSocket::connect(const QString& host, double port, Handlers handlers)
{
    close();
    handlers_ = std::move(handlers);
    // NaN fails the comparisons and 80.5 the `floor` test. The cast below needs this check, since
    // converting an out-of-range double is undefined.
    const bool is_port = port >= 1 && port <= 65535 && port == std::floor(port);
    if (host.isEmpty() || !is_port) {
        // The timer lets `connect` return before the error handler runs.
        refusal_.start_once({}, [this] { fail(platform::NetError::io); });
        return;
    }

    const auto opened = [this] {
        connected_ = true;
        report(handlers_.on_connect);
    };
    const auto closed = [this] {
        close();
        report(handlers_.on_close);
    };
    connection_ =
        tcp_.connect(host, static_cast<std::uint16_t>(port),
                     {.connected = lifetime_.guard(opened),
                      .received = lifetime_.guard([this](const QByteArray& bytes) { receive(bytes); }),
                      .closed = lifetime_.guard(closed),
                      .failed = lifetime_.guard([this](platform::NetError error) { fail(error); })});
}

void TextSocket::send(const QJsonObject& message)
{
    if (connected_)
        connection_->write(framed(json_text(message).toUtf8()));
}

void TextSocket::close()
{
    // Cuts off the callbacks guarded for the previous connection, so that they cannot act on the
    // next one.
    lifetime_.renew();
    refusal_.stop();
    connected_ = false;
    connection_.reset();
    // Half a message left from the old connection must not be joined to the first bytes of a new
    // one.
    reader_ = {};
}

void TextSocket::receive(const QByteArray& bytes)
{
    // Any message may end the visit, and this socket with it.
    const auto still_open = lifetime_.watch();
    reader_.feed(bytes);
    while (const auto text = reader_.next()) {
        if (const auto message = Json::parse_object(*text))
            report(handlers_.on_message, *message);
        // The handler may have closed, reconnected or destroyed this socket, so no member may be
        // touched from here on.
        if (still_open.expired())
            return;
    }
    if (reader_.overflowed())
        fail(platform::NetError::io);
}

void TextSocket::fail(platform::NetError error)
{
    close();
    report(handlers_.on_error, error);
}

} // namespace quelmarin::net
