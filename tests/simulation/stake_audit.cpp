#include "simulation/stake_audit.h"

#include <cmath>

namespace quelmarin::simulation {

namespace {

/// Below any chip, and above the rounding of the largest balance that a mangled reply can name.
constexpr double slack = 0.25;

} // namespace

void StakeAudit::follow(double credit, bool moved_by_player)
{
    if (moved_by_player && credit_)
        placed_ = std::max(0.0, placed_ + (*credit_ - credit));
    credit_ = credit;
}

std::optional<QString> StakeAudit::objection_to(const Stake& stake)
{
    const double placed = std::exchange(placed_, 0);
    const bool is_repeat = std::exchange(last_total_, stake.total) == stake.total;
    if (!stake.well_formed)
        return "a stake went out that is not a list of amounts";
    if (std::abs(stake.total - stake.declared) > slack)
        return QString("a stake of %1 went out as one of %2").arg(stake.total).arg(stake.declared);
    if (stake.total <= placed + slack || (is_repeat && repeats_-- > 0))
        return std::nullopt;
    return QString("a stake of %1 went out%2, and the player had placed %3")
        .arg(stake.total)
        .arg(is_repeat ? " again" : "")
        .arg(placed);
}

} // namespace quelmarin::simulation
