#include "simulation/referee.h"

#include "net/numbers.h"

#include <algorithm>
#include <cmath>

namespace quelmarin::simulation {

namespace {

/// Long enough for a request to be answered and a taken win to be counted up.
constexpr stage::Duration time_to_rest = 2s;
constexpr double half_a_cent = 0.0051;

QByteArray text_of(const support::Event& event)
{
    if (const auto* posted = std::get_if<support::Posted>(&event))
        return QByteArray::number(posted->id) + ' ' + posted->request.url.toUtf8() + ' ' +
               posted->request.body;
    if (const auto* sent = std::get_if<support::Sent>(&event))
        return sent->bytes;
    if (const auto* sounded = std::get_if<support::Sounded>(&event))
        return "sound " + sounded->symbol.toUtf8();
    return "event " + QByteArray::number(event.index());
}

QString clock_text(stage::Duration time)
{
    return QString::number(std::chrono::duration<double>(time).count(), 'f', 3);
}

} // namespace

void Referee::begin_visit(const GameFacts& game)
{
    count_time();
    game_ = &game;
    screen_ = rig_->screen();
    failure_notices_ = failure_notices(rig_->stage().root());
    audit_ = StakeAudit(game.spots ? game.spots() : std::vector<QString>{});
    hand_.clear();
    balance_objected_ = false;
    broken_off_ = false;
    wins_from_elsewhere_ = win_may_be_due();
    hand_credit_to(false);
    ++figures().visits;
    note(QByteArray("visit of ") + game.code);
}

bool Referee::witness(const QString& what, const QString& target, const stage::Action& input,
                      bool still_holding)
{
    note((what + ' ' + target).toUtf8());
    ++figures().gestures;
    hand_credit_to(true);
    const GameFacts* const game = game_;
    const double placed = audit_.placed();
    const int stakes = figures().stakes;
    const QString shown = game ? rig_->text(game->balance) : QString();
    const int series = game && game->series_length ? rig_->text(game->series_length).toInt() : 1;
    const bool could_stop = game && game->series_stop && rig_->visible(game->series_stop);

    input();
    hand_ = hand_on(what, target);
    end_visit_if_left(true);
    hand_credit_to(still_holding);
    if (!game_)
        return false;

    const bool has_sent = figures().stakes > stakes;
    if (has_sent)
        audit_.allow_repeats(series - 1);
    else if (could_stop && what == "press" && target == game->series_stop)
        audit_.allow_repeats(0);

    // That a chip went down proves that the last round is over and the next one open.
    const bool has_placed = audit_.placed() > placed;
    if (has_placed && at_rest()) {
        ++figures().rest_checks;
        check_balance(shown, placed);
        check_balance(rig_->text(game->balance), audit_.placed());
    }
    return has_placed || has_sent;
}

void Referee::look()
{
    end_visit_if_left(std::exchange(fairly_refused_, false));
    count_time();
    if (const stage::Node* notice = failure_shown())
        break_off("it shows " + notice->name());
    check_coupon_balance();
}

stage::Node* Referee::failure_shown() const
{
    const auto shown = std::ranges::find_if(
        failure_notices_, [](const stage::NodeRef& notice) { return notice.get() && notice.get()->shown(); });
    return shown == failure_notices_.end() ? nullptr : shown->get();
}

void Referee::check_lobby(const GameFacts& left)
{
    ++report_.figures[left.code].lobby_checks;
    const QString shown = rig_->text("player_credit_txt");
    if (shown != net::two_decimals(rig_->service_balance()))
        object(QString("after %1 the lobby shows %2, and the service holds %3")
                   .arg(left.code, shown, net::plain(rig_->service_balance())));
}

void Referee::object(const QString& finding)
{
    report_.findings
        << QString("%1 s, %2: %3").arg(clock_text(now()), game_ ? game_->code : Report::shell, finding);
    note("FINDING: " + finding.toUtf8());
}

// The wire

void Referee::left_client(const support::Event& event)
{
    note("> " + text_of(event));
    if (!std::holds_alternative<support::Sounded>(event))
        last_traffic_ = now();
    if (const auto* posted = std::get_if<support::Posted>(&event)) {
        if (const auto objection =
                coupon_rounds_.sent(posted->id, posted->request.url, posted->request.body, now()))
            object(*objection);
    }
    const auto stake = stake_in(event);
    if (!stake)
        return;
    ++figures().stakes;
    last_stake_ = now();
    hand_credit_to(player_has_credit_);
    if (const auto objection = game_ ? audit_.objection_to(*stake) : "a stake went out of no game")
        object(*objection);
}

void Referee::left_service(const QByteArray& text)
{
    coupon_rounds_.heard(text, now());
    if (const auto win = win_in(text)) {
        ++figures().rounds;
        figures().wins += *win > 0;
    }
}

void Referee::met(Fault fault)
{
    const auto index = static_cast<std::size_t>(fault);
    ++figures().faults[index];
    note(QByteArray("fault: ") + fault_names[index]);
}

void Referee::reached_client(const QByteArray& bytes, const stage::Action& hand_over)
{
    note("< " + bytes);
    last_traffic_ = now();
    const bool player_had_credit = player_has_credit_;
    hand_credit_to(false);
    hand_over();
    fairly_refused_ |= is_fair_refusal(bytes);
    hand_credit_to(player_had_credit);
}

void Referee::answering(int request, const QByteArray* reply)
{
    coupon_rounds_.answered(request, reply);
}

// Judging

void Referee::note(const QByteArray& happening)
{
    digest_.add(static_cast<std::uint64_t>(now().count()));
    digest_.add(happening);
    report_.digest = digest_.value();
    if (trace_)
        trace_(clock_text(now()) + ' ' + QString::fromUtf8(happening).remove(QChar::Null));
}

void Referee::count_time()
{
    figures().time += now() - std::exchange(counted_until_, now());
}

void Referee::hand_credit_to(bool player)
{
    if (game_) {
        audit_.follow(rig_->credit(), player_has_credit_, hand_);
        audit_.limit_to(rig_->client().record().total_bet);
    }
    player_has_credit_ = player;
}

void Referee::end_visit_if_left(bool as_expected)
{
    if (!game_ || rig_->screen() == screen_)
        return;
    if (!as_expected)
        break_off(QString("it went to screen %1 by itself").arg(rig_->screen()));
    count_time();
    game_ = nullptr;
}

void Referee::break_off(const QString& how)
{
    if (std::exchange(broken_off_, true))
        return;
    ++figures().broken_off;
    if (!faults_)
        object("without any fault, " + how);
}

/// A press is on its target; a slide or a release only while the pointer is still there, since the
/// chip may go where the press was or where the pointer is.
QString Referee::hand_on(const QString& what, const QString& target) const
{
    if (!audit_.is_spot(target) || what == "keys")
        return {};
    if (what != "release" && what != "slide")
        return target;
    for (const stage::Node* node = &rig_->stage().node_at(rig_->stage().pointer_position()); node;
         node = node->parent()) {
        if (node->name() == target)
            return target;
    }
    return {};
}

bool Referee::at_rest() const
{
    return !faults_ && !wins_from_elsewhere_ && now() - last_traffic_ >= time_to_rest;
}

void Referee::check_balance(const QString& shown, double placed)
{
    if (std::abs(shown.toDouble() + placed - rig_->service_balance()) > half_a_cent)
        object(QString("it shows a balance of %1 with %2 placed, and the service holds %3")
                   .arg(shown, net::plain(placed), net::plain(rig_->service_balance())));
}

/// A coupon table books every stake and every taken win when its request is answered, so once nothing
/// has crossed the wire for a while, and a taken win has been counted up, it shows the service's balance.
void Referee::check_coupon_balance()
{
    if (!game_ || !game_->coupon || balance_objected_ || !at_rest() || rig_->screen() != screen_)
        return;
    // A held button may have placed more since the hand last moved.
    hand_credit_to(player_has_credit_);
    const QString shown = rig_->text(game_->balance);
    const int findings = static_cast<int>(report_.findings.size());
    ++figures().rest_checks;
    check_balance(shown, audit_.placed());
    balance_objected_ = report_.findings.size() > findings;
}

} // namespace quelmarin::simulation
