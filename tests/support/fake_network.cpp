/*
 * Plays the far side of HTTP and TCP by hand. The client's calls are numbered, stored and
 * journalled, and a test or a link later answers by number. Handlers run inside the answering
 * call, and an entry leaves its map before its last handler runs, so that the handler already sees
 * the request or connection as ended.
 */
#include "support/fake_network.h"

#include "support/misuse.h"

namespace quelmarin::support {

namespace {

template <class Handler, class... Arguments>
void report(const Handler& handler, const Arguments&... arguments)
{
    if (handler)
        handler(arguments...);
}

} // namespace

void FakeHttp::post(platform::HttpRequest request, std::function<void(platform::HttpOutcome)> done)
{
    const int id = ++requests_made_;
    waiting_[id] = std::move(done);
    // Nothing cancels this delayed call when an answer comes first; fall_silent then finds the
    // request gone.
    if (silence_)
        silence_->after(silence_limit_, [this, id] { fall_silent(id); });
    // Comes last, because the journal's listener runs inside this call and must find the request
    // already pending.
    journal_.record(Posted{id, std::move(request)});
}

void FakeHttp::set_silence_limit(stage::Clock& clock, stage::Duration limit)
{
    silence_.emplace(clock);
    silence_limit_ = limit;
}

void FakeHttp::fall_silent(int id)
{
    if (!pending(id))
        return;
    // Looks again when it runs, because on_silence may keep the action until after an answer, and
    // finish would then throw.
    const stage::Action fail = [this, id] {
        if (pending(id))
            finish(id, platform::NetError::io);
    };
    if (on_silence)
        on_silence(id, fail);
    else
        fail();
}

void FakeHttp::finish(int id, platform::HttpOutcome outcome)
{
    // Taken out before it is called, so that the handler runs once and a second finish throws.
    const auto waiting = waiting_.extract(id);
    if (!waiting)
        throw Misuse(QString("request %1 is not pending").arg(id));
    waiting.mapped()(std::move(outcome));
}

class FakeTcp::Connection final : public platform::TcpConnection {
public:
    Connection(FakeTcp& tcp, int id) : tcp_(tcp), id_(id) {}

    ~Connection() override
    {
        // Erases nothing if the server ended the connection first, so Closed stands only for the
        // client's own close.
        if (tcp_.lines_.erase(id_) > 0)
            tcp_.journal_.record(Closed{id_});
    }

    void write(const QByteArray& bytes) override
    {
        // Bytes written before the connection is accepted are recorded too; after its end they
        // vanish without an event.
        if (tcp_.alive(id_))
            tcp_.journal_.record(Sent{id_, bytes});
    }

private:
    FakeTcp& tcp_;
    int id_;
};

std::unique_ptr<platform::TcpConnection> FakeTcp::connect(const QString& host, std::uint16_t port,
                                                          platform::TcpEvents events)
{
    const int id = ++connections_made_;
    lines_[id] = {std::move(events)};
    journal_.record(Connecting{id, host, port});
    return std::make_unique<Connection>(*this, id);
}

void FakeTcp::accept(int id)
{
    const auto found = line(id);
    if (!found)
        return;
    if (found->accepted)
        throw Misuse(QString("connection %1 is already open").arg(id));
    // Set on the stored line, as `found` is a copy, and before the handler, which may already lead
    // to a push.
    lines_[id].accepted = true;
    report(found->events.connected);
}

void FakeTcp::push(int id, const QByteArray& bytes)
{
    const auto found = line(id);
    if (!found)
        return;
    if (!found->accepted)
        throw Misuse(QString("connection %1 has not been accepted").arg(id));
    report(found->events.received, bytes);
}

void FakeTcp::drop(int id)
{
    const auto found = line(id);
    if (found && found->accepted) {
        // Erased before the handler, so that a client which destroys its connection there does not
        // record Closed.
        lines_.erase(id);
        report(found->events.closed);
    } else {
        fail(id, platform::NetError::io);
    }
}

void FakeTcp::fail(int id, platform::NetError error)
{
    if (const auto found = line(id)) {
        lines_.erase(id);
        report(found->events.failed, error);
    }
}

std::optional<FakeTcp::Line> FakeTcp::line(int id) const
{
    // Ids have no gaps: after two connections 0 and 3 throw, while 1 gives nothing once it has
    // ended.
    if (id < 1 || id > connections_made_)
        throw Misuse(QString("there is no connection %1").arg(id));
    const auto found = lines_.find(id);
    return found == lines_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace quelmarin::support
