#pragma once

#include "stage/timers.h"
#include "standin/service.h"
#include "support/fake_ports.h"

namespace quelmarin::support {

/// The network between a client on fake ports and a stand-in in the same process.
class Link {
public:
    virtual ~Link() = default;
    /// Hears everything that leaves the client, from inside the client's own call.
    virtual void carry(const Event& event) = 0;
};

/// A perfect network: everything arrives whole and in order, in the same instant but on a later turn
/// of the clock.
class DirectLink : public Link {
public:
    DirectLink(stage::Clock& clock, FakePorts& ports, standin::Service& service)
        : in_flight_(clock), ports_(ports), service_(service)
    {
    }

    void carry(const Event& event) override;

private:
    void travel(stage::Action arrive) { in_flight_.after({}, std::move(arrive)); }
    void deliver(const Event& event);
    void answer(const Posted& posted);
    void open(const Connecting& connecting);

    stage::DelayedCalls in_flight_;
    FakePorts& ports_;
    standin::Service& service_;
    std::map<int, std::unique_ptr<standin::Connection>> connections_;
};

} // namespace quelmarin::support
