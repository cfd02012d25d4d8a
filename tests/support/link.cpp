#include "support/link.h"

#include <QUrl>

#include <algorithm>

namespace quelmarin::support {

void DirectLink::carry(const Event& event)
{
    // Copies the event, since the reference points into the journal's vector, which may move as it
    // grows.
    travel([this, event] { deliver(event); });
}

void DirectLink::deliver(const Event& event)
{
    if (const auto* posted = std::get_if<Posted>(&event))
        answer(*posted);
    else if (const auto* connecting = std::get_if<Connecting>(&event))
        open(*connecting);
    else if (const auto* closed = std::get_if<Closed>(&event))
        connections_.erase(closed->id);
    else if (const auto* sent = std::get_if<Sent>(&event); sent && connections_.contains(sent->id))
        connections_[sent->id]->receive(sent->bytes);
}

void DirectLink::answer(const Posted& posted)
{
    const auto& [url, headers, body] = posted.request;
    ports_.http.finish(posted.id, service_.post(QUrl(url).path(), headers, body));
}

void DirectLink::open(const Connecting& connecting)
{
    const int id = connecting.id;
    const auto role = std::ranges::find(standin::socket_roles, connecting.port,
                                        [this](auto each) { return service_.addresses().port(each); });
    // No role listens on this port. The connection was not accepted, so dropping it reports an
    // error to the client.
    if (role == standin::socket_roles.end()) {
        ports_.tcp.drop(id);
        return;
    }

    const auto write = [this, id](const QByteArray& bytes) {
        travel([this, id, bytes] { ports_.tcp.push(id, bytes); });
    };
    const auto close = [this, id] {
        travel([this, id] {
            connections_.erase(id);
            ports_.tcp.drop(id);
        });
    };
    connections_[id] = service_.accept(*role, {write, close});
    ports_.tcp.accept(id);
}

} // namespace quelmarin::support
