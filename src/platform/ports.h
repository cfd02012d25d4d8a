#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

/// What the client needs from the outside world. There is one thread, and the network ports never
/// call back from inside the call that started the work.
namespace quelmarin::platform {

enum class NetError { io, security };

struct Header {
    QString name;
    QString value;
};

struct HttpRequest {
    QString url;
    std::vector<Header> headers;
    QByteArray body; ///< Form-encoded.
};

struct HttpResponse {
    int status = 200;
    QByteArray body;
};

using HttpOutcome = std::variant<HttpResponse, NetError>;

class Http {
public:
    virtual ~Http() = default;
    /// Sends the request exactly once and reports exactly one outcome. Redirects are not followed.
    virtual void post(HttpRequest request, std::function<void(HttpOutcome)> done) = 0;
};

struct TcpEvents {
    std::function<void()> connected;
    std::function<void(const QByteArray&)> received;
    std::function<void()> closed; ///< By the peer.
    std::function<void(NetError)> failed;
};

/// Destroying a connection closes it, also from inside one of its events; nothing is reported after.
class TcpConnection {
public:
    virtual ~TcpConnection() = default;
    virtual void write(const QByteArray& bytes) = 0;
};

class Tcp {
public:
    virtual ~Tcp() = default;
    virtual std::unique_ptr<TcpConnection> connect(const QString& host, std::uint16_t port,
                                                   TcpEvents events) = 0;
};

/// Mono samples that live as long as the program.
struct Samples {
    static constexpr int rate = 22050;
    const std::int16_t* data = nullptr;
    std::size_t count = 0;
};

/// Makes noise and nothing else: when a sound has ended is decided on the stage's clock.
class SoundOutput {
public:
    using Voice = std::uint64_t;

    virtual ~SoundOutput() = default;
    virtual Voice play(const QString& symbol, Samples samples, int times) = 0;
    /// Does nothing for a voice that has already ended.
    virtual void stop(Voice voice) = 0;
};

class LocalStores {
public:
    using Store = std::map<QString, QString>;

    virtual ~LocalStores() = default;
    /// A missing or damaged store reads as empty.
    virtual Store read(const QString& name) = 0;
    /// Writes the store whole or not at all.
    virtual void write(const QString& name, const Store& store) = 0;
};

/// The platform's keyring. Without one, reads find nothing and writes are lost.
class ProtectedStore {
public:
    virtual ~ProtectedStore() = default;
    /// May answer at once or later.
    virtual void read(const QString& key, std::function<void(std::optional<QString>)> done) = 0;
    virtual void write(const QString& key, const QString& secret) = 0;
    /// Deletes the secret, if there is one.
    virtual void forget(const QString& key) = 0;
};

class Device {
public:
    virtual ~Device() = default;
    /// The wall clock, in the local time zone.
    virtual QDateTime now() const = 0;
    virtual std::uint64_t random_seed() = 0;
    virtual void show_full_screen() = 0;
    virtual void keep_awake() = 0;
    virtual void show_hand_pointer(bool hand) = 0;

    enum class Keyboard { hidden, text, secret, digits };
    virtual void show_keyboard(Keyboard keyboard) = 0;

    virtual void open_in_browser(const QString& url) = 0;
    virtual void exit() = 0;
};

struct Ports {
    Http& http;
    Tcp& tcp;
    SoundOutput& sound;
    LocalStores& stores;
    ProtectedStore& secrets;
    Device& device;
};

} // namespace quelmarin::platform
