#pragma once

#include "games/socket_round/round_phase.h"
#include "net/text_socket.h"
#include "session/visit.h"

namespace quelmarin::games {

/// The keys under which the two sides name their messages.
struct Dialect {
    const char* client_key;
    const char* server_key;
    /// The greeting, and the server's answer to it.
    const char* join;
};

/// The servers do spell it with three s.
inline constexpr Dialect hello_dialect{
    .client_key = "hello", .server_key = "messsage", .join = "initial_start"};

/// A game's one connection to the game-socket server. It never reconnects, and once it is closed, by
/// either side, it reports nothing more. The answer to the greeting reaches the game only while the
/// round's phase takes it (`RoundPhase::takes_join`).
class LiveRoundSocket {
public:
    struct Route {
        QString name;
        std::function<void(const net::Json& message)> handle;
    };

    struct Handlers {
        stage::Action on_connect;
        /// A message with any other name is dropped.
        std::vector<Route> routes;
        /// The server closed the connection, or it failed.
        stage::Action on_lost;
    };

    LiveRoundSocket(session::Visit& visit, Dialect dialect, const RoundPhase& phase);

    /// Connects to the configured host.
    void open(double port, Handlers handlers);
    /// Does nothing unless connected.
    void send(const QString& name, QJsonObject fields);
    /// Also abandons a connection that is still being opened.
    void close() { socket_.close(); }
    bool connected() const { return socket_.connected(); }

private:
    const session::global& sfs_global_;
    Dialect dialect_;
    const RoundPhase& phase_;
    net::TextSocket socket_;
};

} // namespace quelmarin::games
