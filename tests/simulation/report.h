#pragma once

#include "simulation/faults.h"
#include "stage/clock.h"

#include <QStringList>

#include <map>

namespace quelmarin::simulation {

struct Figures {
    stage::Duration time{};
    int visits = 0;
    int gestures = 0;
    int rounds = 0; ///< Results that the service sent.
    int stakes = 0;
    int wins = 0;
    int broken_off = 0;  ///< Visits that met a failure overlay or ended by themselves.
    int rest_checks = 0; ///< Of the balance, in the game.
    int lobby_checks = 0;
    int frames = 0; ///< Painted.
    std::array<int, fault_names.size()> faults{};
};

struct Report {
    /// By game code. Start-up, login and lobby are under `shell`.
    std::map<QString, Figures> figures;
    /// The promises that the client broke. Empty after a good run.
    QStringList findings;
    /// Of every gesture, request, reply, message and sound, with its time.
    std::uint64_t digest = 0;

    static constexpr auto shell = "shell";
};

QString text_of(const Report& report);

} // namespace quelmarin::simulation
