#pragma once

#include "simulation/faults.h"
#include "support/link.h"

#include <span>

namespace quelmarin::simulation {

struct Weather {
    stage::Duration latency{}; ///< The most that an undisturbed trip takes.
    int fault_odds = 0;        ///< One trip in so many meets a fault; none does at 0.
    /// Nothing is lost or mangled. A visit lasts, and so meets events in orders that nobody planned for.
    bool only_out_of_step = false;
};

/// Sees what crosses the network.
class Wiretap {
public:
    virtual ~Wiretap() = default;
    /// From inside the client's own call.
    virtual void left_client(const support::Event& event) = 0;
    /// A reply or message as the service meant it.
    virtual void left_service(const QByteArray& text) = 0;
    /// The service has just answered the request.
    virtual void served(int request) = 0;
    virtual void met(Fault fault) = 0;
    /// Must call `hand_over`, in which the client reacts to `bytes`.
    virtual void reached_client(const QByteArray& bytes, const stage::Action& hand_over) = 0;
    /// Just before the outcome of a request reaches the client: its reply, or null if it failed.
    virtual void answering(int request, const QByteArray* reply) = 0;
    /// The client has just taken the last bytes of a message on socket `id`, whose whole text this is.
    virtual void message_reached(int id, const QByteArray& text) = 0;
};

/// A network as bad as its weather. It keeps the promises of the ports: a request goes out once and has
/// one outcome, and the bytes of a socket stay in order, though whole messages may not.
class FaultyLink final : public support::Link {
public:
    FaultyLink(stage::Clock& clock, support::FakePorts& ports, standin::Service& service, Wiretap& tap,
               Random random);

    ~FaultyLink() override;

    void carry(const support::Event& event) override;

    void set_weather(Weather weather) { weather_ = weather; }
    /// Some request still waits for its outcome.
    bool busy() const { return open_requests_ > 0; }

private:
    /// One direction of a socket: when its newest bytes arrive.
    using Lane = stage::Duration;

    struct Socket {
        std::unique_ptr<standin::Connection> connection;
        Lane up{};
        Lane down{};
        /// What the service has sent on it: the first message, then the latest.
        std::vector<QByteArray> sent_down;
    };

    std::optional<Fault> next_fault(std::span<const Fault> on_the_way, bool in_the_text = false);
    stage::Duration trip(std::optional<Fault> fault = {});
    void travel(Lane& lane, stage::Duration time, stage::Action arrive);

    void send_request(const support::Posted& posted);
    void answer(const support::Posted& posted);
    void lose(int request);
    void finish(int request, stage::Duration time, const platform::HttpOutcome& outcome);

    void connect(const support::Connecting& connecting);
    void send_up(const support::Sent& sent);
    void send_down(int id, const QByteArray& framed);
    /// `whole` is the text of the message whose last bytes these are, if they are.
    void push(int id, stage::Duration time, const QByteArray& bytes, const QByteArray& whole = {});
    void replay_earlier(int id);
    void hang_up(int id, bool cleanly);

    stage::Clock& clock_;
    stage::DelayedCalls in_flight_;
    support::FakePorts& ports_;
    standin::Service& service_;
    Wiretap& tap_;
    Random random_;
    Weather weather_;
    int open_requests_ = 0;
    std::map<int, Socket> sockets_;
};

} // namespace quelmarin::simulation
