#pragma once

#include "platform/ports.h"
#include "standin/house.h"

namespace quelmarin::standin {

/// The stand-in game service, without a network: whatever carries the bytes calls it, and feeds the
/// clock on which its rounds run. All is in memory, and the same seed gives the same results.
class Service {
public:
    Service(stage::Clock& clock, const Settings& settings, const Addresses& addresses = {});

    /// Answers a POST at once, on either HTTP port. `path` is without host and query.
    platform::HttpResponse post(const QString& path, const std::vector<platform::Header>& headers,
                                const QByteArray& body);
    /// A client has connected to a game's port.
    std::unique_ptr<Connection> accept(SocketRole role, Wire wire);

    const Addresses& addresses() const { return addresses_; }
    House& house() { return house_; }
    Account& practice_account() { return *house_.accounts().named(practice_player_); }
    /// Every key given out so far is answered with "expired" from now on.
    void expire_sessions() { house_.accounts().end_all_sessions(); }

private:
    Addresses addresses_;
    QString practice_player_;
    House house_;
};

} // namespace quelmarin::standin
