#pragma once

#include "net/framing.h"
#include "net/json.h"
#include "stage/clock.h"
#include "standin/accounts.h"

#include <functional>
#include <memory>

namespace quelmarin::standin {

/// The way back to a client, given by whatever carries the bytes.
struct Wire {
    std::function<void(const QByteArray&)> write;
    std::function<void()> close;
};

/// One client on a game's socket. Keep its account between messages, not the guest itself.
class Guest {
public:
    Guest(Accounts& accounts, Wire wire) : accounts_(accounts), wire_(std::move(wire)) {}

    /// Ties the socket to the session of a greeting's `game_key`. Closes it if there is no such session.
    bool admit(const net::Json& session_key);
    /// Null before the guest is admitted, and once the session has ended.
    Account* account() const { return accounts_.holding(session_key_); }

    void send(const QJsonObject& message);
    void close();

private:
    friend class Connection;
    friend class Room;

    Accounts& accounts_;
    Wire wire_;
    net::MessageReader reader_;
    QString session_key_;
    bool open_ = true;
};

class Connection;

/// All who are connected to one game's port.
class Room {
public:
    explicit Room(Accounts& accounts) : accounts_(accounts) {}

    /// Hears every message that is a JSON object, also from guests who are not admitted yet.
    std::function<void(Guest&, const net::Json&)> on_message;
    /// When the running round's countdown ends, for a player who times the moment of joining.
    stage::Duration countdown_ends{};

    /// Sends to every guest with a running session.
    void broadcast(const QJsonObject& message);
    /// The same, with a message made for each: a result names the player's own win.
    void send_each(const std::function<QJsonObject(Account&)>& message_for);

    std::unique_ptr<Connection> accept(Wire wire);

private:
    Accounts& accounts_;
    std::vector<std::weak_ptr<Guest>> guests_;
};

/// The carrier's end of a socket. Destroy it when the client has gone, even from inside a call of its
/// wire; the wire is not used after that.
class Connection {
public:
    Connection(Room& room, std::shared_ptr<Guest> guest) : room_(room), guest_(std::move(guest)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { guest_->open_ = false; }

    /// Bytes from the client, cut anywhere.
    void receive(const QByteArray& bytes);

private:
    Room& room_;
    std::shared_ptr<Guest> guest_;
};

} // namespace quelmarin::standin
