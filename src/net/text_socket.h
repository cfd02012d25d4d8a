#pragma once

#include "net/framing.h"
#include "net/json.h"
#include "platform/ports.h"
#include "stage/lifetime.h"
#include "stage/timers.h"

namespace quelmarin::net {

/// A socket of NUL-terminated JSON objects. Once closed, by either side, it reports nothing more.
class TextSocket {
public:
    struct Handlers {
        stage::Action on_connect;
        /// A message that is not a JSON object is dropped.
        std::function<void(const Json&)> on_message;
        stage::Action on_close; ///< By the server.
        std::function<void(platform::NetError)> on_error;
    };

    TextSocket(stage::Clock& clock, platform::Tcp& tcp) : clock_(clock), tcp_(tcp), refusal_(clock) {}

    /// An empty host, or a `port` that is no port number, ends in an input-output error.
    void connect(const QString& host, double port, Handlers handlers);
    /// Does nothing unless connected.
    void send(const QJsonObject& message);
    /// Also abandons a connection that is still being opened.
    void close();
    bool connected() const { return connected_; }

private:
    void receive(const QByteArray& bytes);
    void fail(platform::NetError error);

    /// Takes a copy of the handler, which may destroy this socket.
    template <class Handler, class... Arguments>
    void report(Handler handler, const Arguments&... arguments)
    {
        if (handler)
            clock_.run([&] { handler(arguments...); });
    }

    stage::Clock& clock_;
    platform::Tcp& tcp_;
    stage::Timer refusal_;
    Handlers handlers_;
    std::unique_ptr<platform::TcpConnection> connection_;
    MessageReader reader_;
    bool connected_ = false;
    stage::Lifetime lifetime_;
};

} // namespace quelmarin::net
