/*
 * Describes the three roulette tables as constants of one type, so that the same game code can run
 * each of them. Code takes an Edition by reference and asks it for names, colours, round length
 * and port. Whether a table plays in timed rounds follows from its round length alone, through
 * live().
 */
#pragma once

#include "session/global.h"

#include <QColor>

namespace quelmarin::games::live_roulette {

/// What sets one table apart from the other two.
struct Edition {
    const char* game_code;
    const char* title;
    const char* prefix; ///< Of its own controls' names.
    const char* minimum_notice;
    QColor cloth;
    QColor wood;
    /// In seconds. The instant table has no rounds.
    int round_length = 0;
    // A pointer to a member, applied to a directory object to get the port. It is null for a table
    // without rounds and must not be applied there.
    double session::ServiceDirectory::*port = nullptr;

    constexpr bool live() const { return round_length > 0; }
    // For GreenRoulette, a stem of "x" gives "rltGrn_60_x".
    QString named(const char* stem) const { return QString(prefix) + stem; }
};

inline constexpr Edition GreenRoulette{.game_code = "G-15",
                                       .title = "Green Roulette",
                                       .prefix = "rltGrn_60_",
                                       .minimum_notice = "greenrlt_msg_minimum",
                                       .cloth{0x17, 0x78, 0x4a},
                                       .wood{0x8a, 0x4a, 0x22},
                                       .round_length = 60,
                                       .port = &session::ServiceDirectory::sfs_greenRlt_server_port};

inline constexpr Edition BlueRoulette{.game_code = "G-16",
                                      .title = "Blue Roulette",
                                      .prefix = "rltBlue_40_",
                                      .minimum_notice = "bluerlt_msg_minimum",
                                      .cloth{0x1c, 0x62, 0xb4},
                                      .wood{0xb8, 0x84, 0x46},
                                      .round_length = 40,
                                      .port = &session::ServiceDirectory::sfs_blueRlt_server_port};

// Round length and port keep their defaults, so live() is false and BettingTable makes the
// racetrack spots shortcuts.
inline constexpr Edition RouletteSpin{.game_code = "G-25",
                                      .title = "Roulette Spin",
                                      .prefix = "rltSpin_",
                                      .minimum_notice = "rltSpin_msg_minimum",
                                      .cloth{0x66, 0x3c, 0xa8},
                                      .wood{0x45, 0x3a, 0x52}};

/// A live round closes its bets with this many seconds left.
inline constexpr int close_of_bets = 7;
// Also in seconds left: 40 seconds into a round of 60, and 20 into one of 40. It has to stay above
// close_of_bets to come while bets are open.
inline constexpr int last_chance_mark = 20;

} // namespace quelmarin::games::live_roulette
