#include "simulation/faulty_link.h"

#include <QUrl>

#include <algorithm>

namespace quelmarin::simulation {

namespace {

using enum Fault;
using platform::NetError;
using stage::Duration;

// any_of picks evenly, so a repeated entry weighs more: half of these faults are delays, and 4 of
// the 14 downward ones are replays.
constexpr std::array request_faults{delayed, delayed, delayed, reordered, dropped, session_expired};
constexpr std::array reply_faults{delayed, delayed, held, held, reordered, dropped};
constexpr std::array connect_faults{delayed, socket_closed};
constexpr std::array upward_faults{delayed, dropped, split};
constexpr std::array downward_faults{delayed,  delayed,  reordered, reordered,    dropped,
                                     dropped,  doubled,  doubled,   replayed,     replayed,
                                     replayed, replayed, split,     socket_closed};
constexpr std::array losses{dropped, socket_closed, session_expired};

/// From a hiccup to longer than a round.
constexpr std::array<Duration, 5> longest_delays{1s, 3s, 8s, 20s, 70s};
/// From a few seconds past the cut-off of a coupon round to past the next round's spin; and so, at times,
/// past the silence after which the client gives the request up.
constexpr Duration shortest_hold = 4s;
constexpr Duration longest_hold = 45s;
/// Enough to reach back several rounds.
constexpr std::size_t messages_kept = 40;
constexpr int status_bad_gateway = 502;

// Zero is returned at once, because the range from 1 to 0 would be empty. Any longer limit gives
// at least one tick.
Duration up_to(Duration most, Random& random)
{
    return most == Duration{} ? most : Duration(random.between(1, static_cast<int>(most.count())));
}

bool is_in_the_text(std::optional<Fault> fault)
{
    return std::ranges::count(text_faults, fault) > 0;
}

} // namespace

FaultyLink::FaultyLink(stage::Clock& clock, support::FakePorts& ports, standin::Service& service,
                       Wiretap& tap, Random random)
    : clock_(clock), in_flight_(clock), ports_(ports), service_(service), tap_(tap), random_(random)
{
    // The client gives up on a request that stays silent, and whatever comes for it later is lost.
    ports_.http.on_silence = [this](int request, const stage::Action& fail) {
        // Counted as done before the client hears of it, since the client may react by posting
        // again.
        --open_requests_;
        tap_.answering(request, nullptr);
        tap_.reached_client(QByteArray::number(request) + " silent", fail);
    };
}

FaultyLink::~FaultyLink()
{
    // The callback holds this, and the ports are not owned here, so they may outlive the link.
    ports_.http.on_silence = nullptr;
}

// Bytes or a close for an unknown socket go no further than the tap. The contains checks also keep
// sockets_[id] from creating an empty entry. A close takes the upward lane, so that bytes sent
// before it reach the service first.
void FaultyLink::carry(const support::Event& event)
{
    tap_.left_client(event);
    if (const auto* posted = std::get_if<support::Posted>(&event))
        send_request(*posted);
    else if (const auto* connecting = std::get_if<support::Connecting>(&event))
        connect(*connecting);
    else if (const auto* sent = std::get_if<support::Sent>(&event); sent && sockets_.contains(sent->id))
        send_up(*sent);
    else if (const auto* closed = std::get_if<support::Closed>(&event);
             closed && sockets_.contains(closed->id))
        travel(sockets_[closed->id].up, trip(), [this, id = closed->id] { sockets_.erase(id); });
}

std::optional<Fault> FaultyLink::next_fault(std::span<const Fault> on_the_way, bool in_the_text)
{
    if (weather_.fault_odds == 0 || !random_.one_in(weather_.fault_odds))
        return std::nullopt;
    const bool mangles = in_the_text && !weather_.only_out_of_step && random_.one_in(2);
    const Fault fault = mangles ? any_of(text_faults, random_) : any_of(on_the_way, random_);
    // A loss is discarded and not redrawn, so this weather meets fewer faults than its odds say: 3
    // of the 14 downward entries come to nothing, and the tap does not hear of them.
    if (weather_.only_out_of_step && std::ranges::count(losses, fault) > 0)
        return std::nullopt;
    tap_.met(fault);
    return fault;
}

// A reordered trip takes up to 70 s, a held one more than 4 s and up to 4 + 41 = 45 s, a delayed
// one up to a limit drawn from longest_delays. All others, such as split or replayed, take the
// ordinary latency.
Duration FaultyLink::trip(std::optional<Fault> fault)
{
    if (fault == reordered)
        return up_to(longest_delays.back(), random_);
    if (fault == held)
        return shortest_hold + up_to(longest_hold - shortest_hold, random_);
    return up_to(fault == delayed ? any_of(longest_delays, random_) : weather_.latency, random_);
}

void FaultyLink::travel(Lane& lane, Duration time, stage::Action arrive)
{
    // With the lane at 10 s and the clock at 7 s, a trip of 1 s ends at 10 s, not at 8 s, so one
    // long delay holds up all that follows in the lane. Bytes due at the same moment rely on
    // in_flight_ running its calls in the order they were added.
    lane = std::max(lane, clock_.now() + time);
    in_flight_.after(lane - clock_.now(), std::move(arrive));
}

// Requests

void FaultyLink::send_request(const support::Posted& posted)
{
    ++open_requests_;
    const auto fault = next_fault(request_faults);
    // Here the service never sees the request. A reply dropped in answer looks the same to the
    // client, although the service has already acted on it.
    if (fault == dropped)
        return lose(posted.id);
    in_flight_.after(trip(fault), [this, posted, fault] {
        // The sessions expire on arrival, so this very request is the first to meet that.
        if (fault == session_expired)
            service_.expire_sessions();
        answer(posted);
    });
}

void FaultyLink::answer(const support::Posted& posted)
{
    const auto& [url, headers, body] = posted.request;
    platform::HttpResponse response = service_.post(QUrl(url).path(), headers, body);
    tap_.served(posted.id);
    tap_.left_service(response.body);

    const auto fault = next_fault(reply_faults, true);
    if (fault == dropped)
        return lose(posted.id);
    if (is_in_the_text(fault))
        response.body = mangled(response.body, *fault, random_);
    if (fault == not_json && random_.one_in(2))
        response.status = status_bad_gateway;
    finish(posted.id, trip(fault), response);
}

void FaultyLink::lose(int request)
{
    const NetError error = random_.one_in(4) ? NetError::security : NetError::io;
    finish(request, trip(delayed), error);
}

void FaultyLink::finish(int request, Duration time, const platform::HttpOutcome& outcome)
{
    in_flight_.after(time, [this, request, outcome] {
        // Keeps each request to one outcome: if the client has given it up, on_silence has already
        // lowered open_requests_, and it must not fall twice.
        if (!ports_.http.pending(request))
            return;
        --open_requests_;
        const auto* response = std::get_if<platform::HttpResponse>(&outcome);
        tap_.answering(request, response ? &response->body : nullptr);
        tap_.reached_client(QByteArray::number(request) + ' ' + (response ? response->body : "failed"),
                            [&] { ports_.http.finish(request, outcome); });
    });
}

// Sockets

void FaultyLink::connect(const support::Connecting& connecting)
{
    const int id = connecting.id;
    const auto role = std::ranges::find(standin::socket_roles, connecting.port,
                                        [this](auto each) { return service_.addresses().port(each); });
    const auto fault = next_fault(connect_faults);
    // The entry has to exist before both ways on: hang_up uses its lane, and the service may write
    // through send_down. A map keeps this reference valid while other sockets come and go.
    Socket& socket = sockets_[id];
    if (role == standin::socket_roles.end() || fault == socket_closed)
        return hang_up(id, false);

    socket.connection = service_.accept(*role, {.write = std::bind_front(&FaultyLink::send_down, this, id),
                                                .close = [this, id] { hang_up(id, true); }});
    travel(socket.down, trip(fault),
           [this, id] { tap_.reached_client("connected", [&] { ports_.tcp.accept(id); }); });
}

void FaultyLink::send_up(const support::Sent& sent)
{
    const auto send = [this, id = sent.id](Duration time, const QByteArray& bytes) {
        travel(sockets_[id].up, time, [this, id, bytes] {
            // The socket may have gone while the bytes travelled, or may never have been accepted.
            if (sockets_.contains(id) && sockets_[id].connection)
                sockets_[id].connection->receive(bytes);
        });
    };
    const auto fault = next_fault(upward_faults);
    if (fault == split) {
        // The cut lies between 0 and size - 1, so the first part may be empty but the second never
        // is.
        const int cut = random_.below(static_cast<int>(sent.bytes.size()));
        send(trip(), sent.bytes.first(cut));
        send(trip(), sent.bytes.sliced(cut));
    } else if (fault != dropped) {
        send(trip(fault), sent.bytes);
    }
}

void FaultyLink::send_down(int id, const QByteArray& framed)
{
    const QByteArray text = framed.chopped(1);
    tap_.left_service(text);

    const auto fault = next_fault(downward_faults, true);
    // Comes before the new message is recorded, so that only an earlier one is repeated. The new
    // one still goes out, in the last branch.
    if (fault == replayed)
        replay_earlier(id);
    std::vector<QByteArray>& sent = sockets_[id].sent_down;
    // Removes the second entry and not the first, because replay_earlier needs the opening message
    // for as long as the socket lasts.
    if (sent.size() == messages_kept)
        sent.erase(sent.begin() + 1);
    sent.push_back(framed);

    if (fault == socket_closed) {
        hang_up(id, random_.one_in(2));
    } else if (fault == split) {
        // All pieces enter the lane in one go, so no other message can land between them. Ten
        // bytes may go as 4 and 6, and only the 6 bring the whole text, which makes push report
        // the message to the tap.
        for (qsizetype done = 0; done < framed.size();) {
            const int length = random_.between(1, static_cast<int>(framed.size() - done));
            push(id, trip(), framed.sliced(done, length),
                 done + length == framed.size() ? text : QByteArray());
            done += length;
        }
    } else if (is_in_the_text(fault)) {
        const QByteArray spoilt = mangled(text, *fault, random_);
        push(id, trip(), net::framed(spoilt), spoilt);
    } else if (fault == reordered || fault == doubled) {
        if (fault == doubled)
            push(id, trip(), framed, text);
        // Held back outside the lane, so that later messages overtake it.
        in_flight_.after(trip(reordered), [this, id, framed, text] { push(id, {}, framed, text); });
    } else if (fault != dropped) {
        push(id, trip(fault), framed, text);
    }
}

/// Often the join, which a client is sent only once and so never expects again.
void FaultyLink::replay_earlier(int id)
{
    const std::vector<QByteArray>& sent = sockets_[id].sent_down;
    if (sent.empty())
        return;
    const QByteArray framed = random_.below(4) > 0 ? sent.front() : any_of(sent, random_);
    // Outside the lane, so that it may come at any moment of a later round.
    in_flight_.after(trip(reordered), [this, id, framed] { push(id, {}, framed, framed.chopped(1)); });
}

void FaultyLink::push(int id, Duration time, const QByteArray& bytes, const QByteArray& whole)
{
    // A late copy may come after its socket has gone, and is then dropped. One pushed with no time
    // of its own still queues behind what is in the lane.
    if (sockets_.contains(id))
        travel(sockets_[id].down, time, [this, id, bytes, whole] {
            tap_.reached_client(bytes, [&] { ports_.tcp.push(id, bytes); });
            if (!whole.isEmpty())
                tap_.message_reached(id, whole);
        });
}

void FaultyLink::hang_up(int id, bool cleanly)
{
    // Goes down the lane, so that what was sent before still arrives first. The entry is erased
    // before the client is told, so a Closed event that the client answers with finds no socket
    // and is ignored.
    travel(sockets_[id].down, trip(), [this, id, cleanly] {
        sockets_.erase(id);
        tap_.reached_client("closed",
                            [&] { cleanly ? ports_.tcp.drop(id) : ports_.tcp.fail(id, NetError::io); });
    });
}

} // namespace quelmarin::simulation
