#pragma once

#include "simulation/report.h"

namespace quelmarin::simulation {

struct Plan {
    std::uint64_t seed = 1;
    /// The run goes on beyond it for games that have not been staked in yet.
    stage::Duration length = 1h;
    QString game_code; ///< Empty for all games.
    bool faults = true;
    /// Hears everything that happens, a line at a time.
    std::function<void(const QString&)> trace;
    /// Called for as long as simulated time moves on.
    stage::Action heartbeat;
};

/// Lets a random player loose on the whole client, against the stand-in, and reports what went wrong:
/// - a stake went out that the player did not place, or went out twice;
/// - a round's stakes were not those placed since its betting opened, a round was settled on a coupon of
///   another, or a round did not open betting where it must;
/// - a screen could not be left, or the lobby then showed another balance than the service's;
/// - without faults, a game gave up a round, or showed another balance than the service's when at rest;
/// - a game was never staked in, so that the run proves nothing about it.
/// Crashes and leaks are for the sanitizers to find. The same plan gives the same run.
Report simulate(const Plan& plan);

} // namespace quelmarin::simulation
