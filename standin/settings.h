#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace quelmarin::standin {

struct AccountSettings {
    QString player = "demo";
    QString password = "demo";
    double balance = 10000;
};

struct Settings {
    QString access_code = "quelmarins";
    /// The first is the practice account. Every account is offered all games.
    std::vector<AccountSettings> accounts{AccountSettings{}};
    std::uint64_t seed = 1;
    /// The wall clock when the service is made. From then on it follows the stage's clock.
    QDateTime start{QDate(2026, 6, 15), QTime(12, 0)};
    /// One load in so many of a coupon table at which a win waits also finds a coupon of the running
    /// round, as if the player had bought it on another device. 0 for never.
    int coupon_beside_win_odds = 0;
};

/// The games that are played over a socket, each on a port of its own.
enum class SocketRole { andar_bahar, green, blue, horse, double_chance, spin_timer };

inline constexpr std::array socket_roles{SocketRole::andar_bahar,   SocketRole::green,
                                         SocketRole::blue,          SocketRole::horse,
                                         SocketRole::double_chance, SocketRole::spin_timer};

/// Where clients are told to find the service. The defaults serve in process, where nothing listens.
struct Addresses {
    QString http_base = "http://standin.test"; ///< Scheme, host and port, without a closing slash.
    QString host = "standin.test";             ///< Of the sockets and the bet post.
    /// Takes the bet post. It may be the port of `http_base`, since the path tells the requests apart.
    std::uint16_t express_port = 7000;
    /// In the order of `socket_roles`.
    std::array<std::uint16_t, socket_roles.size()> socket_ports{7001, 7002, 7003, 7004, 7005, 7006};

    std::uint16_t& port(SocketRole role) { return socket_ports[static_cast<std::size_t>(role)]; }
    std::uint16_t port(SocketRole role) const { return socket_ports[static_cast<std::size_t>(role)]; }
};

} // namespace quelmarin::standin
