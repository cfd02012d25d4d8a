#include "simulation/stake_audit.h"

#include "standin/messages.h"

#include <QUrl>

#include <cmath>
#include <numeric>

namespace quelmarin::simulation {

namespace {

/// Below any chip, and above the rounding of the largest balance that a mangled reply can name.
constexpr double slack = 0.25;

double sum_of(const auto& placements)
{
    return std::accumulate(placements.begin(), placements.end(), 0.0,
                           [](double sum, const auto& placement) { return sum + placement.points; });
}

} // namespace

void StakeAudit::follow(double credit, bool moved_by_player, const QString& spot)
{
    if (moved_by_player && credit_) {
        const auto found = std::ranges::find(spots_, spot);
        const double points = *credit_ - credit;
        // A button may rearrange the whole board, as a repeat that replaces it, and a chip taken back
        // may leave another spot than the one under the hand (a cancel takes the last chip).
        if (points < 0 || found == spots_.end())
            forget_spots(-points);
        if (points > 0) {
            placed_ever_ += points;
            placed_.push_back(
                {found == spots_.end() ? -1 : static_cast<int>(found - spots_.begin()), points});
        }
    }
    credit_ = credit;
}

void StakeAudit::limit_to(double on_the_board)
{
    if (const double excess = placed() - on_the_board; excess > 0)
        forget_spots(excess);
}

double StakeAudit::placed() const
{
    return sum_of(placed_);
}

void StakeAudit::forget_spots(double taken_back)
{
    const double left = placed() - std::max(0.0, taken_back);
    placed_.clear();
    if (left > 0)
        placed_.push_back({-1, left});
}

std::optional<QString> StakeAudit::objection_to(const Stake& stake)
{
    const std::vector<Placement> placements = std::exchange(placed_, {});
    const double placed = sum_of(placements);
    const bool is_repeat = std::exchange(last_total_, stake.total) == stake.total;
    if (!stake.well_formed)
        return "a stake went out that is not a list of amounts";
    if (std::abs(stake.total - stake.declared) > slack)
        return QString("a stake of %1 went out as one of %2").arg(stake.total).arg(stake.declared);
    if (is_repeat && repeats_-- > 0)
        return std::nullopt;
    if (stake.total <= placed + slack)
        return objection_by_spot(stake, placements);
    return QString("a stake of %1 went out%2, and the player had placed %3")
        .arg(stake.total)
        .arg(is_repeat ? " again" : "")
        .arg(placed);
}

std::optional<QString> StakeAudit::objection_by_spot(const Stake& stake,
                                                     const std::vector<Placement>& placements) const
{
    if (stake.amounts.size() != spots_.size())
        return std::nullopt;
    std::vector<double> on_spot(spots_.size());
    double anywhere = 0;
    for (const auto& [spot, points] : placements)
        (spot < 0 ? anywhere : on_spot[static_cast<std::size_t>(spot)]) += points;

    double uncovered = 0;
    for (std::size_t spot = 0; spot < spots_.size(); ++spot) {
        uncovered += std::max(0.0, stake.amounts[spot] - on_spot[spot]);
        if (uncovered > anywhere + slack)
            return QString("%1 went out on %2, and the player had placed %3 there")
                .arg(stake.amounts[spot])
                .arg(spots_[spot])
                .arg(on_spot[spot]);
    }
    return std::nullopt;
}

// Coupons

std::optional<QString> CouponRounds::sent(int request, const QString& url, const QByteArray& form,
                                          stage::Duration now)
{
    const QString endpoint = QUrl(url).path().section('/', -1);
    const QString game = standin::Fields(form)["game_code"];
    open_[request] = {endpoint, game};
    if (endpoint != "take_buy_coupon")
        return std::nullopt;
    const auto first = with_coupon_.find(game);
    const bool is_second =
        first != with_coupon_.end() && (network_is_sound_ || in_one_round(game, first->second, now));
    with_coupon_[game] = now;
    if (is_second)
        return QString("a second coupon of %1 went out before the round of the first had a result").arg(game);
    return std::nullopt;
}

void CouponRounds::heard(const QByteArray& text, stage::Duration now)
{
    const net::Json reply = net::Json::parse(text);
    const auto game = reply["game_code"].text();
    const auto gone = reply["game_counter"].unquoted().number();
    if (!game || !gone)
        return;
    Clock& clock = clocks_[*game];
    clock.start = now - std::chrono::duration_cast<stage::Duration>(std::chrono::duration<double>(*gone));
    if (const auto seconds = reply["game_total_counter"].unquoted().integer(1, 3600))
        clock.seconds = seconds;
}

/// The round in which `time` falls by the service's clock, if it is known.
std::optional<double> CouponRounds::round_of(const QString& game, stage::Duration time) const
{
    const auto clock = clocks_.find(game);
    if (clock == clocks_.end() || !clock->second.seconds)
        return std::nullopt;
    return std::floor(std::chrono::duration<double>(time - clock->second.start).count() /
                      *clock->second.seconds);
}

/// The service counts whole seconds, so a round may begin up to a second earlier than it says: the turn
/// as heard is the latest it can be. The times are the client's, a trip off the service's, either way.
bool CouponRounds::in_one_round(const QString& game, stage::Duration first, stage::Duration second) const
{
    const auto same_round = [&](stage::Duration shift) {
        return round_of(game, first + shift) == round_of(game, second + shift);
    };
    return round_of(game, first) && same_round(0s) && same_round(-1s) && same_round(1s - stage::Duration{1});
}

/// Perhaps later: near the turn of a round, either side of it may be the later one.
bool CouponRounds::in_later_round(const QString& game, stage::Duration first, stage::Duration second) const
{
    return round_of(game, first) && !in_one_round(game, first, second);
}

void CouponRounds::answered(int request, const QByteArray* reply, stage::Duration now)
{
    const auto open = open_.find(request);
    if (open == open_.end())
        return;
    const auto [endpoint, game] = open->second;
    open_.erase(open);
    const net::Json answer = net::Json::parse(reply ? *reply : QByteArray());
    // Whatever the client makes of a result it cannot read, it leaves the round, or the table.
    if (endpoint == "take_win" && answer["success"].text() != "OnHold")
        with_coupon_.erase(game);
    if (endpoint == "take_start") {
        // A reply held on its way may reach the table rounds after the service wrote it.
        if (answer["total_play"].unquoted().number().value_or(0) > 0)
            with_coupon_[game] = network_is_sound_ ? now : stage::Duration{};
        else
            with_coupon_.erase(game);
    }
    // A win that waits keeps its round from being asked for its result. Taken in a later round, it
    // empties the board of that round's coupon, and the running round may have one of its own.
    const auto coupon = with_coupon_.find(game);
    if (endpoint == "take_prize_take" && answer["success"].raw() == QJsonValue(true) &&
        coupon != with_coupon_.end() && in_later_round(game, coupon->second, now))
        with_coupon_.erase(coupon);
}

} // namespace quelmarin::simulation
