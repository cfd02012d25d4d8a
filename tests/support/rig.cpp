#include "support/rig.h"

#include "session/global.h"
#include "stage/clip.h"
#include "stage/input_field.h"
#include "standin/directory.h"
#include "standin/front_desk.h"
#include "support/probe.h"

namespace quelmarin::support {

namespace {

constexpr int login_screen = 2;
constexpr int lobby_screen = 3;

// Null for other events and other endpoints. Only the part of the URL after its last slash counts,
// so the same endpoint name under another base matches too.
const Posted* post_to(const QString& endpoint, const Event& event)
{
    const auto* posted = std::get_if<Posted>(&event);
    return posted && posted->request.url.section('/', -1) == endpoint ? posted : nullptr;
}

template <class Kind>
Kind& as(stage::Node& node, const char* kind)
{
    auto* found = dynamic_cast<Kind*>(&node);
    if (!found)
        throw Misuse(QString("'%1' is no %2").arg(node.name(), kind));
    return *found;
}

} // namespace

QJsonObject json(const QByteArray& text)
{
    const auto parsed = net::Json::parse_object(text);
    if (!parsed)
        throw Misuse("not a JSON object: " + QString::fromUtf8(text));
    return parsed->raw().toObject();
}

QJsonObject with(QJsonObject base, std::initializer_list<std::pair<QString, QJsonValue>> changes)
{
    for (const auto& [key, value] : changes)
        base.insert(key, value);
    return base;
}

// The id and the raw request are copies, so they outlive the journal entry, which forget() clears.
Request::Request(const Posted& posted) : Fields(posted.request.body), id(posted.id), raw(posted.request) {}

QString Request::header(const QString& name) const
{
    const auto found = std::ranges::find(raw.headers, name, &platform::Header::name);
    return found == raw.headers.end() ? QString() : found->value;
}

// The ports are built from options_ and not from the parameter, which has been moved from by then;
// options_ and clock_ must therefore stay declared before ports_.
Rig::Rig(RigOptions options)
    : options_(std::move(options)),
      ports_(clock_, {options_.service.seed, options_.service.start, options_.data_folder})
{
    if (options_.silence_limit)
        ports_.http.set_silence_limit(clock_, *options_.silence_limit);
    if (options_.stand_in) {
        service_.emplace(clock_, options_.service);
        link_ = options_.make_link ? options_.make_link(clock_, ports_, *service_)
                                   : std::make_unique<DirectLink>(clock_, ports_, *service_);
        ports_.journal.listener = [this](const Event& event) { link_->carry(event); };
    }
    relaunch();
}

void Rig::relaunch()
{
    // emplace destroys the old client before it builds the new one, so two clients never share the
    // ports. The ports themselves stay, and with them the stores.
    client_.emplace(clock_, ports_.all, options_.client, options_.games);
    settle();
}

// Each step settles but lets no time pass, so the answer to the login has to come in the same
// instant; if it comes later, the screen check throws. The first account in the settings is the
// one used, so the list must not be empty.
void Rig::log_in()
{
    const standin::AccountSettings& practice = options_.service.accounts.front();
    answer_if_pending(standin::configuration_endpoint, standin::directory({}));
    expect_screen(login_screen, "the configuration");

    fill("playername_txt", practice.player);
    fill("password_txt", practice.password);
    click("login_btn");
    const QJsonObject data{{"balance", practice.balance}, {"entry_key", session_key}};
    answer_if_pending("room_login", granted({{"data", data}}));
    expect_screen(lobby_screen, "the login");
    answer_if_pending("player_details", standin::player_data({player_id, practice}));
}

void Rig::enter_game(const QString& game_code)
{
    if (screen() < lobby_screen)
        log_in();
    load(game_code);
    // Still being in the lobby means that the load was not answered or did not succeed.
    if (screen() <= lobby_screen)
        throw Misuse(QString("loading %1 led to screen %2").arg(game_code).arg(screen()));
}

void Rig::enter_game(const QString& game_code, QJsonObject load_reply)
{
    if (screen() < lobby_screen)
        log_in();
    // A client already in the lobby skips log_in() and may still have this request open.
    answer_if_pending("player_details", standin::player_data({player_id, options_.service.accounts.front()}));
    load(game_code);

    if (!load_reply.contains("success"))
        load_reply["success"] = true;
    if (!load_reply.contains("game_code"))
        load_reply["game_code"] = game_code;
    // The game decides which endpoint its load goes to, so the newest post of any kind is taken
    // for it. The return also ends the loop before the iterator is used again: reply() settles,
    // and whatever the client then posts may move the journal's storage.
    const auto& events = ports_.journal.events;
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (const auto* posted = std::get_if<Posted>(&*event))
            return reply(posted->request.url.section('/', -1), load_reply);
    }
}

void Rig::load(const QString& game_code)
{
    if (!client_->load(game_code))
        throw Misuse(QString("'%1' cannot be loaded now, on screen %2").arg(game_code).arg(screen()));
    settle();
}

void Rig::expect_screen(int wanted, const QString& after)
{
    if (screen() != wanted)
        throw Misuse(QString("%1 led to screen %2, not %3").arg(after).arg(screen()).arg(wanted));
}

void Rig::answer_if_pending(const QString& endpoint, const QJsonObject& body)
{
    if (!service_ && pending(endpoint))
        reply(endpoint, body);
}

double Rig::credit() const
{
    return client_->record().player_credit;
}

bool Rig::has(const QString& path)
{
    return find_node(stage().root(), path) != nullptr;
}

stage::Node& Rig::node(const QString& path)
{
    stage::Node* found = find_node(stage().root(), path);
    if (!found)
        throw Misuse(QString("there is no '%1' on screen %2").arg(path).arg(screen()));
    return *found;
}

QString Rig::text(const QString& path)
{
    return as<stage::TextField>(node(path), "text field").text();
}

int Rig::frame(const QString& path)
{
    return as<stage::Clip>(node(path), "clip").frame();
}

bool Rig::playing(const QString& path)
{
    return as<stage::Clip>(node(path), "clip").playing();
}

std::optional<QPointF> Rig::point(const QString& path)
{
    return touch_point(stage(), node(path));
}

void Rig::shot(const QString& file, QSize pixels)
{
    if (!stage().render(pixels).image.save(file, "PNG"))
        throw Misuse(QString("'%1' cannot be written").arg(file));
}

// A point is used as given, even if nothing lies there. A path has to yield a point that really
// hits its node, so a test cannot click through a cover.
QPointF Rig::aim(const Target& target)
{
    if (const auto* given = std::get_if<QPointF>(&target.place))
        return *given;
    const QString& path = std::get<QString>(target.place);
    const auto found = point(path);
    if (!found)
        throw Misuse(QString("'%1' is %2").arg(path, visible(path) ? "covered or off the stage" : "hidden"));
    return *found;
}

void Rig::hover(const Target& target)
{
    stage().pointer_move(aim(target));
    settle();
}

void Rig::press(const Target& target)
{
    hover(target);
    stage().pointer_press();
    settle();
}

void Rig::release(const Target& target)
{
    hover(target);
    stage().pointer_release();
    settle();
}

void Rig::click(const Target& target, int times)
{
    for (int done = 0; done < times; ++done) {
        // Aims anew for each click, because the last one may have moved, covered or hidden the
        // target; in the latter two cases this throws.
        hover(target);
        stage().pointer_press();
        stage().pointer_release();
        settle();
    }
}

void Rig::right_press(const Target& target)
{
    hover(target);
    stage().pointer_right_press();
    settle();
}

void Rig::type(const QString& text)
{
    if (!stage().focus())
        throw Misuse("no field has the focus");
    stage().type(text);
    settle();
}

// The click has to give the field the focus, and the caret goes to the end because backspace
// deletes what stands before it. The length is read once, so "abc" gets three backspaces and the
// loop ends even if the field refuses to give up a character.
void Rig::fill(const QString& path, const QString& text)
{
    click(path);
    key(platform::Key::end);
    for (auto left = this->text(path).size(); left > 0; --left)
        key(platform::Key::backspace);
    type(text);
}

void Rig::key(platform::Key key)
{
    stage().key_press(key);
    settle();
}

// Jumps from one due moment to the next instead of polling, and tests the condition before each
// jump; if it holds at the start, the result is zero. With a limit of 10 s, something due at
// exactly 10 s still runs, while anything later throws. It also throws at once when nothing is
// due, since nothing could then change the condition.
stage::Duration Rig::wait_until(const std::function<bool()>& condition, stage::Duration limit)
{
    const stage::Duration start = clock_.now();
    while (!condition()) {
        const auto due = clock_.next_due();
        if (!due || *due > start + limit)
            throw Misuse(QString("waited %1 s in vain, on screen %2").arg(limit / 1s).arg(screen()));
        clock_.advance_to(*due);
    }
    return clock_.now() - start;
}

std::vector<Request> Rig::requests(const QString& endpoint) const
{
    std::vector<Request> found;
    for (const Event& event : ports_.journal.events) {
        if (const Posted* posted = post_to(endpoint, event))
            found.emplace_back(*posted);
    }
    return found;
}

const Posted* Rig::newest_post(const QString& endpoint) const
{
    const auto& events = ports_.journal.events;
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (const Posted* posted = post_to(endpoint, *event))
            return posted;
    }
    return nullptr;
}

Request Rig::request(const QString& endpoint) const
{
    const Posted* posted = newest_post(endpoint);
    if (!posted)
        throw Misuse("nothing was posted to " + endpoint);
    return Request(*posted);
}

bool Rig::pending(const QString& endpoint) const
{
    const Posted* posted = newest_post(endpoint);
    return posted && ports_.http.pending(posted->id);
}

// A request made before the call does not count, even if it is still open: with 7 as the newest
// id, this returns once the newest is another one. Zero stands for no post so far.
Request Rig::wait_for_request(const QString& endpoint, stage::Duration limit)
{
    const auto newest_id = [&] {
        const Posted* posted = newest_post(endpoint);
        return posted ? posted->id : 0;
    };
    const int before = newest_id();
    try {
        wait_until([&] { return newest_id() != before; }, limit);
    } catch (const Misuse& misuse) {
        throw Misuse(QString("no further post to %1: %2").arg(endpoint, misuse.what()));
    }
    return request(endpoint);
}

void Rig::reply(const QString& endpoint, const QJsonObject& body)
{
    reply_raw(endpoint, net::json_text(body).toUtf8());
}

void Rig::reply_raw(const QString& endpoint, const QByteArray& body, int status)
{
    if (!pending(endpoint))
        throw Misuse("no request waits at " + endpoint);
    // The id is read before finish() runs the client, whose new posts could invalidate the pointer
    // into the journal.
    finish(newest_post(endpoint)->id, platform::HttpResponse{status, body});
}

void Rig::finish(int request_id, platform::HttpOutcome outcome)
{
    ports_.http.finish(request_id, std::move(outcome));
    settle();
}

void Rig::accept()
{
    ports_.tcp.accept(ports_.tcp.latest());
    settle();
}

void Rig::push(const QJsonObject& message)
{
    push_raw(net::framed(net::json_text(message).toUtf8()));
}

void Rig::push_raw(const QByteArray& bytes)
{
    ports_.tcp.push(ports_.tcp.latest(), bytes);
    settle();
}

void Rig::drop()
{
    ports_.tcp.drop(ports_.tcp.latest());
    settle();
}

void Rig::fail_socket(NetError error)
{
    ports_.tcp.fail(ports_.tcp.latest(), error);
    settle();
}

// Hands out what lies past the mark and moves the mark to the end: with 5 events and a mark of 3,
// the last two come back and the mark becomes 5. The span points into the journal, so it has to be
// used before the client runs again.
std::span<const Event> Rig::unread(std::size_t& read)
{
    const std::span<const Event> all = ports_.journal.events;
    return all.subspan(std::exchange(read, all.size()));
}

std::vector<Event> Rig::events()
{
    const auto fresh = unread(events_read_);
    return {fresh.begin(), fresh.end()};
}

// Reads from the journal's start and moves no mark, so it takes nothing away from sent().
QByteArray Rig::written() const
{
    QByteArray bytes;
    for (const Event& event : ports_.journal.events) {
        if (const auto* sent = std::get_if<Sent>(&event))
            bytes += sent->bytes;
    }
    return bytes;
}

std::vector<QJsonObject> Rig::sent()
{
    net::MessageReader reader;
    for (const Event& event : unread(sent_read_)) {
        // All unread bytes are fed in before the first message is taken, so one that was written
        // in several pieces comes out whole.
        if (const auto* sent = std::get_if<Sent>(&event))
            reader.feed(sent->bytes);
    }
    std::vector<QJsonObject> messages;
    while (const auto message = reader.next())
        messages.push_back(json(*message));
    return messages;
}

QStringList Rig::sounds()
{
    QStringList symbols;
    for (const Event& event : unread(sounds_read_)) {
        if (const auto* sounded = std::get_if<Sounded>(&event))
            symbols << sounded->symbol;
    }
    return symbols;
}

// The marks have to go back with the journal, or unread() would start beyond its end. A request
// still open can no longer be found by its endpoint afterwards; finish() with its id still ends
// it.
void Rig::forget()
{
    ports_.journal.events.clear();
    events_read_ = sent_read_ = sounds_read_ = 0;
}

standin::Service& Rig::service()
{
    if (!service_)
        throw Misuse("this rig has no stand-in");
    return *service_;
}

} // namespace quelmarin::support
