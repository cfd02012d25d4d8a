/*
 * Connects a game to its socket server, hands each incoming message to the route of that name and
 * writes the name into outgoing ones. The round's phase is held by reference and asked whenever a
 * join arrives, so it must outlive the socket.
 */
#include "games/socket_round/live_round_socket.h"

#include <algorithm>

namespace quelmarin::games {

LiveRoundSocket::LiveRoundSocket(session::Visit& visit, Dialect dialect, const RoundPhase& phase)
    : sfs_global_(visit.sfs_global), dialect_(dialect), phase_(phase), socket_(visit.clock, visit.ports.tcp)
{
}

void LiveRoundSocket::open(double port, Handlers handlers)
{
    const auto dispatch = [this, routes = handlers.routes](const net::Json& message) {
        const QString name = message[dialect_.server_key].raw().toString();
        if (name == dialect_.join && !phase_.takes_join())
            return;
        // If two routes share a name, the first one takes the message.
        const auto route = std::ranges::find(routes, name, &Route::name);
        if (route != routes.end())
            route->handle(message);
    };
    socket_.connect(sfs_global_.sfs_server, port,
                    {.on_connect = handlers.on_connect,
                     .on_message = dispatch,
                     .on_close = handlers.on_lost,
                     .on_error = [on_lost = handlers.on_lost](net::NetError) { on_lost(); }});
}

void LiveRoundSocket::send(const QString& name, QJsonObject fields)
{
    // Replaces any field that already has this key.
    fields[dialect_.client_key] = name;
    socket_.send(fields);
}

} // namespace quelmarin::games
