#pragma once

#include "stage/timers.h"
#include "support/events.h"

namespace quelmarin::support {

/// Keeps each request until it is answered by hand. Nothing times out, unless a silence limit is set.
class FakeHttp final : public platform::Http {
public:
    explicit FakeHttp(Journal& journal) : journal_(journal) {}

    void post(platform::HttpRequest request, std::function<void(platform::HttpOutcome)> done) override;

    bool pending(int id) const { return waiting_.contains(id); }
    /// A misuse unless the request is pending.
    void finish(int id, platform::HttpOutcome outcome);

    /// From now on a request whose outcome has not come `limit` after it went out fails with an
    /// input-output error, as with the real adapter; an answer after that finds it no longer pending.
    void set_silence_limit(stage::Clock& clock, stage::Duration limit);
    /// Runs in place of each such failure, if set, and must call the action that it is given, which fails
    /// the request.
    std::function<void(int id, const stage::Action& fail)> on_silence;

private:
    void fall_silent(int id);

    Journal& journal_;
    std::map<int, std::function<void(platform::HttpOutcome)>> waiting_;
    int requests_made_ = 0;
    std::optional<stage::DelayedCalls> silence_;
    stage::Duration silence_limit_{};
};

/// Connections whose server is played by hand. A server cannot know that the client has just gone, so
/// acting on a connection that has ended does nothing; acting on one that never was is a misuse.
class FakeTcp final : public platform::Tcp {
public:
    explicit FakeTcp(Journal& journal) : journal_(journal) {}

    std::unique_ptr<platform::TcpConnection> connect(const QString& host, std::uint16_t port,
                                                     platform::TcpEvents events) override;

    void accept(int id);
    void push(int id, const QByteArray& bytes);
    /// Dropping a connection that was not accepted refuses it: an input-output error.
    void drop(int id);
    void fail(int id, platform::NetError error);

    /// The id of the newest connection; 0 before the first.
    int latest() const { return connections_made_; }
    /// Being opened or open.
    bool alive(int id) const { return lines_.contains(id); }

private:
    class Connection;

    struct Line {
        platform::TcpEvents events;
        bool accepted = false;
    };

    /// A copy, because a handler may close the connection. Nothing if that has already happened.
    std::optional<Line> line(int id) const;

    Journal& journal_;
    std::map<int, Line> lines_;
    int connections_made_ = 0;
};

} // namespace quelmarin::support
