/*
 * Watches a played visit from both ends, the player's gestures and the wire, and reports where
 * client and service disagree. Gestures come in through witness(), traffic through left_client(),
 * left_service() and reached_client(), and look() checks what changes by itself. answering() must
 * precede the hand-over of its reply, and message_reached() must follow that of its message, as
 * they pass answer_ and last_hand_over_cued_ between them. begin_visit() sets up the state of a
 * visit, and game_ is null once the screen has been left. Every happening goes through note() into
 * the digest.
 */
#include "simulation/referee.h"

#include "net/numbers.h"
#include "net/requests.h"
#include "standin/messages.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace quelmarin::simulation {

namespace {

/// Long enough for a request to be answered and a taken win to be counted up.
constexpr stage::Duration time_to_rest = 2s;
// A hair above 0.005, so that a sum that is off by just half a cent is not objected to for a
// binary rounding error.
constexpr double half_a_cent = 0.0051;
/// Below any chip.
constexpr double coupon_slack = 0.25;
/// Longer than any message is on its way.
constexpr stage::Duration text_lifetime = 5min;
// From this many on, left_service() drops those past their lifetime; younger ones stay, so the map
// may grow beyond it.
constexpr std::size_t texts_kept = 4000;
/// From a screen's set-up to the referee's first look at it.
constexpr stage::Duration time_to_connect = 2s;

QByteArray text_of(const support::Event& event)
{
    if (const auto* posted = std::get_if<support::Posted>(&event))
        return QByteArray::number(posted->id) + ' ' + posted->request.url.toUtf8() + ' ' +
               posted->request.body;
    if (const auto* sent = std::get_if<support::Sent>(&event))
        return sent->bytes;
    if (const auto* sounded = std::get_if<support::Sounded>(&event))
        return "sound " + sounded->symbol.toUtf8();
    // Other kinds of event are told apart by their place in the variant alone.
    return "event " + QByteArray::number(event.index());
}

QString clock_text(stage::Duration time)
{
    return QString::number(std::chrono::duration<double>(time).count(), 'f', 3);
}

} // namespace

void Referee::begin_visit(const GameFacts& game)
{
    // Books the time up to now before game_ changes.
    count_time();
    game_ = &game;
    screen_ = rig_->screen();
    failure_notices_ = failure_notices(rig_->stage().root());
    audit_ = StakeAudit(game.spots ? game.spots() : std::vector<QString>{});
    hand_.clear();
    balance_objected_ = false;
    broken_off_ = false;
    // While this is set at_rest() is false, so no balance is checked against the service.
    wins_from_elsewhere_ = win_may_be_due();
    hand_credit_to(false);
    ++figures().visits;
    note(QByteArray("visit of ") + game.code);

    ledger_ = {};
    // The load is taken out even if it is not used, so that a later visit cannot start its ledger
    // from an old one.
    if (const auto load = std::exchange(last_load_, std::nullopt);
        game.coupon && load && load->game == game.code)
        ledger_ = CouponLedger(load->at, net::Json::parse(load->reply), audit_.placed_ever());
    betting_was_open_ = betting_open();
    placed_at_opening_ = audit_.placed_ever();
    if (ledger_.judges())
        object_to_round(ledger_.objection_at_entry(now(), betting_was_open_));
    socket_rounds_.reset();
    // The game opens its socket as its screen comes up.
    visit_socket_.reset();
    // A socket that began to connect 1.5 seconds ago is this visit's; one from 3 seconds ago is
    // not, and its messages are ignored.
    if (last_connecting_ && now() - last_connecting_->second <= time_to_connect)
        visit_socket_ = last_connecting_->first;
    if (game.socket)
        socket_rounds_.emplace(
            SocketRounds::Game{.countdown = game.countdown,
                               .least_left = game.least_left,
                               .join_tells_time_gone = game.join_tells_time_gone,
                               .has_cue = game.opening_cue != nullptr,
                               .drops_start_until_result_shown = game.result_shown_cue != nullptr});
    cues_ = 0;
}

bool Referee::witness(const QString& what, const QString& target, const stage::Action& input,
                      bool still_holding)
{
    // Noted before the input runs, so that the trace shows a gesture ahead of what it causes.
    note((what + ' ' + target).toUtf8());
    ++figures().gestures;
    // From here until the hand-back below, changes of the credit count as the player's.
    hand_credit_to(true);
    // This and the values below are read before the input, which may end the visit and clear game_
    // or change the texts.
    const GameFacts* const game = game_;
    const double placed = audit_.placed();
    const int stakes = figures().stakes;
    const QString shown = game ? rig_->text(game->balance) : QString();
    const int series = game && game->series_length ? rig_->text(game->series_length).toInt() : 1;
    const bool could_stop = game && game->series_stop && rig_->visible(game->series_stop);

    input();
    // Asked after the input, because a slide or release is judged by where the pointer is now.
    hand_ = hand_on(what, target);
    // A gesture may lead off the screen, so this does not count as breaking off.
    end_visit_if_left(true);
    // A button still held may go on placing chips, so the credit stays with the player until it is
    // let go.
    hand_credit_to(still_holding);
    watch_openings();
    if (!game_)
        return false;

    // left_client() raises the count while the input runs, so a difference means that this gesture
    // sent a stake.
    const bool has_sent = figures().stakes > stakes;
    // The press itself has sent the first: a series of 10 leaves 9 repeats that may go out without
    // another gesture.
    if (has_sent)
        audit_.allow_repeats(series - 1);
    else if (could_stop && what == "press" && target == game->series_stop)
        audit_.allow_repeats(0);

    // That a chip went down proves that the last round is over and the next one open.
    const bool has_placed = audit_.placed() > placed;
    // Both sides of the placement must add up to the same balance. If the service holds 100, then
    // 100.00 with nothing placed and 98.00 with 2 placed both pass.
    if (has_placed && at_rest()) {
        ++figures().rest_checks;
        check_balance(shown, placed);
        check_balance(rig_->text(game->balance), audit_.placed());
    }
    return has_placed || has_sent;
}

void Referee::look()
{
    // A fair refusal excuses a change of screen up to this look and is then used up.
    end_visit_if_left(std::exchange(fairly_refused_, false));
    watch_openings();
    count_time();
    if (const stage::Node* notice = failure_shown())
        break_off("it shows " + notice->name());
    check_coupon_balance();
    if (game_ && game_->coupon && judges_rounds())
        object_to_round(ledger_.objection_to_shut_betting(now(), betting_open()));
}

stage::Node* Referee::failure_shown() const
{
    // A notice whose node no longer exists counts as not shown.
    const auto shown = std::ranges::find_if(
        failure_notices_, [](const stage::NodeRef& notice) { return notice.get() && notice.get()->shown(); });
    return shown == failure_notices_.end() ? nullptr : shown->get();
}

void Referee::check_lobby(const GameFacts& left)
{
    // The game is passed in, as game_ is already null when the lobby is up.
    ++report_.figures[left.code].lobby_checks;
    const QString shown = rig_->text("player_credit_txt");
    // Compares the texts exactly, without the tolerance that check_balance() grants.
    if (shown != net::two_decimals(rig_->service_balance()))
        object(QString("after %1 the lobby shows %2, and the service holds %3")
                   .arg(left.code, shown, net::plain(rig_->service_balance())));
}

void Referee::object(const QString& finding)
{
    report_.findings
        << QString("%1 s, %2: %3").arg(clock_text(now()), game_ ? game_->code : Report::shell, finding);
    // Makes the finding part of the digest as well, so two runs that differ in findings differ
    // there too.
    note("FINDING: " + finding.toUtf8());
}

// The wire

void Referee::left_client(const support::Event& event)
{
    note("> " + text_of(event));
    // A sound does not cross the wire and must not put off at_rest().
    if (!std::holds_alternative<support::Sounded>(event))
        last_traffic_ = now();
    if (const auto* sounded = std::get_if<support::Sounded>(&event);
        sounded && game_ && game_->opening_cue && sounded->symbol == game_->opening_cue) {
        // reached_client() compares this count before and after a hand-over to tell whether the
        // message brought the cue.
        ++cues_;
        if (socket_rounds_)
            socket_rounds_->cued();
    }
    if (const auto* sounded = std::get_if<support::Sounded>(&event);
        sounded && socket_rounds_ && game_ && game_->result_shown_cue) {
        if (sounded->symbol == game_->result_shown_cue)
            socket_rounds_->result_shown(false);
        if (sounded->symbol == game_->win_shown_cue)
            socket_rounds_->result_shown(true);
    }
    if (const auto* connecting = std::get_if<support::Connecting>(&event))
        last_connecting_ = {connecting->id, now()};
    const auto* posted = std::get_if<support::Posted>(&event);
    if (posted) {
        if (const auto objection =
                coupon_rounds_.sent(posted->id, posted->request.url, posted->request.body, now()))
            object(*objection);
        // The endpoint is the last part of the path, without any query: "/a/take_win?x=1" gives
        // "take_win".
        Request request{QUrl(posted->request.url).path().section('/', -1),
                        standin::Fields(posted->request.body)["game_code"], now()};
        if (game_ && request.game == game_->code && request.endpoint == "take_win")
            ledger_.asked_for_result(now());
        if (game_ && request.game == game_->code && request.endpoint == "take_buy_coupon") {
            ledger_.buy_sent();
            // Round, stake and placements are kept as they are at the sending, since the answer
            // may come when they have moved on.
            request.round = ledger_.round_at(now());
            request.stake = stake_in(event).value_or(Stake{}).total;
            request.placed_ever = audit_.placed_ever();
        }
        requests_[posted->id] = request;
    }
    const auto stake = stake_in(event);
    if (!stake)
        return;
    ++figures().stakes;
    last_stake_ = now();
    // The owner stays the same; the call makes the audit catch up with the credit, or chips placed
    // since the last look would be missing when the stake is judged.
    hand_credit_to(player_has_credit_);
    if (const auto objection = game_ ? audit_.objection_to(*stake) : "a stake went out of no game")
        object(*objection);
    // If 30 were placed ever and 5 of them lay on the board at the opening, placed_at_opening_ is
    // 25. With 4 more placed this gives 9: a coupon of 9.25 still passes, one of 10 does not.
    const double since_opening = audit_.placed_ever() - placed_at_opening_;
    if (posted && game_ && game_->coupon && betting_was_open_.has_value() && judges_rounds() &&
        stake->total > since_opening + coupon_slack)
        object(QString("a coupon of %1 went out, and the player had placed %2 since betting opened")
                   .arg(net::plain(stake->total), net::plain(since_opening)));
}

void Referee::left_service(const QByteArray& text)
{
    coupon_rounds_.heard(text, now());
    if (service_texts_.size() >= texts_kept)
        std::erase_if(service_texts_,
                      [this](const auto& sent) { return now() - sent.second > text_lifetime; });
    // A text sent twice keeps the time of its first sending.
    service_texts_.try_emplace(text, now());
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
    // What the client does with a message is not the player's doing, even if a button is held, so
    // the credit changes hands for the hand-over and goes back afterwards.
    const bool player_had_credit = player_has_credit_;
    hand_credit_to(false);
    // Taken out, so that the next message is not mistaken for this answer.
    const std::optional<Answer> answer = std::exchange(answer_, std::nullopt);
    // Has to come before the hand-over, which may clear the board that the result is judged
    // against.
    if (answer)
        before_answer(*answer);
    const int cues = cues_;
    hand_over();
    last_hand_over_cued_ = cues_ > cues;
    // Adds to what is already set, since several messages may arrive before look() uses it up.
    fairly_refused_ |= is_fair_refusal(bytes);
    hand_credit_to(player_had_credit);
    if (answer)
        after_answer(*answer, last_hand_over_cued_);
    watch_openings();
}

void Referee::answering(int request, const QByteArray* reply)
{
    coupon_rounds_.answered(request, reply, now());
    if (const auto sent = requests_.find(request); sent != requests_.end()) {
        answer_ = Answer{sent->second, reply ? *reply : QByteArray()};
        // Once erased, the request no longer counts in buying() or coupons_on_the_way() while its
        // own answer is judged.
        requests_.erase(sent);
    }
}

void Referee::message_reached(int id, const QByteArray& text)
{
    // A socket of an earlier visit may still deliver.
    if (!socket_rounds_ || id != visit_socket_ || !judges_rounds())
        return;
    // The time of sending is found by the text itself; for a text that is not on record the rounds
    // get none.
    const auto sent = service_texts_.find(text);
    const SocketRounds::Arrival arrival = socket_rounds_->reached(
        text, sent == service_texts_.end() ? std::nullopt : std::optional(sent->second), now(),
        last_hand_over_cued_);
    // The stakes of a settled round must not vouch for those of the next.
    if (arrival.settles_round)
        audit_.forget_placed();
    object_to_round(arrival.objection);
}

void Referee::served(int request)
{
    // The request stays in the map until it is answered, so a coupon that is served but unanswered
    // still counts as being bought.
    if (const auto sent = requests_.find(request); sent != requests_.end())
        sent->second.served = now();
}

/// An opening is seen when the board starts to take stakes.
void Referee::watch_openings()
{
    if (!game_ || !game_->coupon || rig_->screen() != screen_)
        return;
    // Where the board cannot tell, the last known state stands. An opening needs a known shut
    // state before it, so the first sight of an open board is not one.
    const std::optional<bool> open = betting_open();
    if (!open)
        return;
    // The previous-coupon button works by the clock alone, so the player may have put stakes back while
    // betting was shut; those still on the board count as placed for this opening.
    if (*open && betting_was_open_ == false)
        placed_at_opening_ = audit_.placed_ever() - std::min(audit_.placed(), stake_shown());
    if (open != std::exchange(betting_was_open_, open))
        note(*open ? "betting opens" : "betting closes");
}

std::vector<CouponLedger::Coupon> Referee::coupons_on_the_way() const
{
    std::vector<CouponLedger::Coupon> coupons;
    for (const auto& [id, request] : requests_) {
        // A coupon that the service did not take at once is left out here, whereas buying() counts
        // it too.
        if (request.endpoint == "take_buy_coupon" && request.game == game_->code && request.taken_at_once())
            coupons.push_back(
                {.total = request.stake, .round = request.round, .placed_ever = request.placed_ever});
    }
    return coupons;
}

bool Referee::buying() const
{
    return std::ranges::any_of(requests_, [this](const auto& entry) {
        return entry.second.endpoint == "take_buy_coupon" && entry.second.game == game_->code;
    });
}

// Rounds

void Referee::object_to_round(const std::optional<QString>& objection)
{
    if (objection)
        object(*objection);
}

double Referee::stake_shown()
{
    // Also 0 if the text is not a number.
    return game_->stake_text && rig_->has(game_->stake_text) ? rig_->text(game_->stake_text).toDouble() : 0;
}

std::optional<bool> Referee::betting_open()
{
    // Nothing means that the board cannot be asked, which callers must keep apart from false, a
    // board that is shut.
    if (!game_->spots)
        return std::nullopt;
    // The spots open and close together.
    const std::vector<QString> spots = game_->spots();
    const auto shown = std::ranges::find_if(spots, [this](const QString& name) { return rig_->has(name); });
    if (shown == spots.end())
        return std::nullopt;
    // A spot takes stakes exactly while it has a handler for a press or a click.
    const stage::Node& spot = rig_->node(*shown);
    return spot.on_press || spot.on_click;
}

/// A result is judged against the board that it is about to settle.
void Referee::before_answer(const Answer& answer)
{
    if (!game_ || !game_->coupon || answer.request.game != game_->code ||
        answer.request.endpoint != "take_win")
        return;
    const net::Reply reply(answer.reply);
    // Comes before the checks of the content, as a late poll disturbs the ledger even if its
    // result is unusable.
    if (!answer.request.in_step(now()))
        ledger_.disturb_poll();
    // One that the table cannot use settles nothing.
    if (!reply.granted() || !names_a_result(*game_, reply["win_number"]) ||
        !reply["total_coupon_amount"].amount())
        return;
    const bool won = reply["total_coupon_amount"].amount().value_or(0) > 0;
    // The ledger is told of the result in any case; the condition below merely decides whether its
    // objection is raised.
    const auto objection =
        ledger_.objection_to_result(now(), stake_shown(), audit_.placed_ever(), buying(), won);
    if (judges_rounds())
        object_to_round(objection);
}

void Referee::after_answer(const Answer& answer, bool cued)
{
    const net::Reply reply(answer.reply);
    const QString& endpoint = answer.request.endpoint;
    // A load that was long on its way would leave the table's clock far behind the service's.
    if (endpoint == "take_start") {
        // The old load goes even if the new one was refused or late, so begin_visit() then finds
        // none. This stands ahead of the checks of the game because a load prepares the next
        // visit.
        last_load_.reset();
        if (reply.granted() && answer.request.in_step(now()))
            last_load_ = Load{answer.request.game, now(), answer.reply};
    }
    if (!judges_rounds() || answer.request.game != game_->code)
        return;
    // A coupon is the round's where the service took it at once.
    if (endpoint == "take_buy_coupon" && reply.granted())
        ledger_.coupon_granted({.total = answer.request.stake,
                                .round = answer.request.taken_at_once() ? answer.request.round : std::nullopt,
                                .placed_ever = audit_.placed_ever(),
                                .sent = answer.request.sent});
    // As with a result, a reply that lacks a usable part is not held against the board.
    if (endpoint == "take_prize_take" && reply.granted() && reply["balance"].number() &&
        names_a_result(*game_, reply["last_win_number"]) && reply["history_number"].list())
        object_to_round(ledger_.objection_after_prize(now(), stake_shown(), betting_open(),
                                                      audit_.placed_ever(), coupons_on_the_way()));
    // The digit game takes a resync whatever it says of its success.
    if (endpoint == "time_adj" &&
        (reply.granted() || (!reply.unreadable() && game_->code == QString("G-22"))))
        ledger_.clock().resync(now(), reply.json());
    // The rounds need both ends of the exchange, the sending and the arrival, and whether the cue
    // sounded during the hand-over.
    if (endpoint == "port_init" && socket_rounds_ && SocketRounds::refreshes_balance(reply))
        object_to_round(socket_rounds_->balance_granted(answer.request.sent, now(), cued));
}

// Judging

void Referee::note(const QByteArray& happening)
{
    // With the time in it, the digest also differs when the same things happen at other moments.
    digest_.add(static_cast<std::uint64_t>(now().count()));
    digest_.add(happening);
    report_.digest = digest_.value();
    // The trace loses null characters for the sake of its readers; the digest has taken the bytes
    // whole.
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
        // The change so far belongs to whoever had the credit until now, so this must run before
        // player_has_credit_ is switched.
        audit_.follow(rig_->credit(), player_has_credit_, hand_);
        if (socket_rounds_ && judges_rounds() && socket_rounds_->ended_unsent(now()))
            audit_.forget_placed();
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
    // Must precede the clearing of game_, so that the last stretch of the visit is booked while it
    // is still set.
    count_time();
    game_ = nullptr;
}

void Referee::break_off(const QString& how)
{
    // A visit breaks off once, however often look() finds the notice; begin_visit() clears the
    // flag.
    if (std::exchange(broken_off_, true))
        return;
    ++figures().broken_off;
    // With faults at work, giving up is counted but is no finding.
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
    // Walks up from the topmost node under the pointer, so a chip or label lying on the spot still
    // counts as the spot.
    for (const stage::Node* node = &rig_->stage().node_at(rig_->stage().pointer_position()); node;
         node = node->parent()) {
        if (node->name() == target)
            return target;
    }
    return {};
}

bool Referee::at_rest() const
{
    // Faults rule out rest altogether, since a lost or late message can leave the two sides apart
    // for good reason.
    return !faults_ && !wins_from_elsewhere_ && now() - last_traffic_ >= time_to_rest;
}

void Referee::check_balance(const QString& shown, double placed)
{
    // With 98.00 shown and 2 placed, a service balance of 100 passes and one of 100.01 is objected
    // to.
    if (std::abs(shown.toDouble() + placed - rig_->service_balance()) > half_a_cent)
        object(QString("it shows a balance of %1 with %2 placed, and the service holds %3")
                   .arg(shown, net::plain(placed), net::plain(rig_->service_balance())));
}

/// A coupon table books every stake and every taken win when its request is answered, so once nothing
/// has crossed the wire for a while, and a taken win has been counted up, it shows the service's balance.
void Referee::check_coupon_balance()
{
    // After one objection the visit is not checked again here, or each further look would repeat
    // the same finding.
    if (!game_ || !game_->coupon || balance_objected_ || !at_rest() || rig_->screen() != screen_)
        return;
    // A held button may have placed more since the hand last moved.
    hand_credit_to(player_has_credit_);
    const QString shown = rig_->text(game_->balance);
    // check_balance() returns nothing, so a longer list of findings is the sign that it objected.
    const int findings = static_cast<int>(report_.findings.size());
    ++figures().rest_checks;
    check_balance(shown, audit_.placed());
    balance_objected_ = report_.findings.size() > findings;
}

} // namespace quelmarin::simulation
