#pragma once

#include "platform/ports.h"

/// What leaves the client through its ports. Requests and connections are each numbered from 1.
namespace quelmarin::support {

struct Posted {
    int id;
    platform::HttpRequest request;
};

struct Connecting {
    int id;
    QString host;
    std::uint16_t port;
};

struct Sent {
    int id;
    QByteArray bytes;
};

/// By the client.
struct Closed {
    int id;
};

struct Sounded {
    QString symbol;
};

struct Browsed {
    QString url;
};

struct Exited {};

using Event = std::variant<Posted, Connecting, Sent, Closed, Sounded, Browsed, Exited>;

/// The events of all ports, in the order in which they happened.
class Journal {
public:
    void record(Event event)
    {
        events.push_back(std::move(event));
        if (listener)
            listener(events.back());
    }

    std::vector<Event> events;
    /// Runs inside the client's call, so it must not answer before a later turn of the clock.
    std::function<void(const Event&)> listener;
};

} // namespace quelmarin::support
