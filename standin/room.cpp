/*
 * Carries messages between a game and its clients. Connection::receive cuts incoming bytes into
 * messages and hands JSON objects to the room's on_message; replies leave through Guest::send and
 * the wire. The room holds its guests weakly, so a guest does not outlive its connection for long.
 */
#include "standin/room.h"

namespace quelmarin::standin {

bool Guest::admit(const net::Json& session_key)
{
    // Stored before the check because account() looks this key up anew on each call.
    session_key_ = session_key.text().value_or(QString());
    if (account())
        return true;
    close();
    return false;
}

void Guest::send(const QJsonObject& message)
{
    if (open_)
        wire_.write(net::framed(net::json_text(message).toUtf8()));
}

void Guest::close()
{
    // The flag is cleared before the wire is closed, so a repeated or nested close does nothing.
    if (std::exchange(open_, false))
        wire_.close();
}

void Room::broadcast(const QJsonObject& message)
{
    send_each([&](Account&) { return message; });
}

void Room::send_each(const std::function<QJsonObject(Account&)>& message_for)
{
    for (const std::weak_ptr<Guest>& entry : guests_) {
        // The lock keeps the guest alive until its message is sent, even if its connection is
        // destroyed meanwhile.
        const std::shared_ptr<Guest> guest = entry.lock();
        if (Account* account = guest ? guest->account() : nullptr)
            guest->send(message_for(*account));
    }
}

std::unique_ptr<Connection> Room::accept(Wire wire)
{
    std::erase_if(guests_, [](const std::weak_ptr<Guest>& guest) { return guest.expired(); });
    auto guest = std::make_shared<Guest>(accounts_, std::move(wire));
    guests_.push_back(guest);
    return std::make_unique<Connection>(*this, std::move(guest));
}

void Connection::receive(const QByteArray& bytes)
{
    // Held here, because the carrier may destroy this connection while a message is handled.
    Room& room = room_;
    const std::shared_ptr<Guest> guest = guest_;
    if (!guest->open_)
        return;

    guest->reader_.feed(bytes);
    while (const auto text = guest->reader_.next()) {
        const auto message = net::Json::parse_object(*text);
        // Checked for each message, since handling one may close the guest while more are waiting
        // in the reader.
        if (message && guest->open_ && room.on_message)
            room.on_message(*guest, *message);
    }
    if (guest->reader_.overflowed())
        guest->close();
}

} // namespace quelmarin::standin
