#pragma once

#include "app/client.h"
#include "support/link.h"
#include "support/misuse.h"
#include "support/printing.h"

#include <span>

namespace quelmarin::support {

using platform::NetError;
using standin::expired;
using standin::granted;
using standin::json_list;
using standin::on_hold;
using standin::refused;

/// The object that `text` spells.
QJsonObject json(const QByteArray& text);
/// `base` with some keys replaced; an undefined value removes its key.
QJsonObject with(QJsonObject base, std::initializer_list<std::pair<QString, QJsonValue>> changes);

/// A request that the client has made: `request["game_code"]`, `request.json("bet_values")`.
struct Request : standin::Fields {
    explicit Request(const Posted& posted);

    /// Empty if the request does not carry it.
    QString header(const QString& name) const;

    int id;
    platform::HttpRequest raw;
};

/// Where the pointer goes: a node by its path, or a point of the stage.
struct Target {
    Target(const char* path) : place(QString(path)) {}
    Target(const QString& path) : place(path) {}
    Target(QPointF point) : place(point) {}
    Target(double x, double y) : place(QPointF(x, y)) {}

    std::variant<QString, QPointF> place;
};

struct RigOptions {
    /// Whether the stand-in answers. Otherwise nothing does, and the test plays the server.
    bool stand_in = false;
    /// The client's wall clock and random numbers follow its `start` and `seed` too.
    standin::Settings service;
    app::Settings client{standin::Addresses{}.http_base, service.access_code};
    std::vector<session::GameEntry> games = app::screen_table();
    /// Holds the local stores; without it they are in memory.
    QString data_folder;
    /// If set, a request fails once its outcome has not come for so long, as with the real adapter.
    std::optional<stage::Duration> silence_limit;
    /// Takes the place of the perfect network between client and stand-in.
    std::function<std::unique_ptr<Link>(stage::Clock&, FakePorts&, standin::Service&)> make_link;
};

/// The whole client on fake ports and a hand-driven clock, launched and ready to be played.
///
///     Rig rig;                                     Rig rig({.stand_in = true});
///     rig.enter_game("G-20", load_reply);          rig.enter_game("G-20");
///     rig.click("pt17");                           rig.click("pt17");
///     rig.wait_for_request("take_buy_coupon");     rig.wait(2min);
///     rig.reply("take_buy_coupon", granted());     EXPECT_EQ(rig.credit(), rig.service_balance());
///
/// Every action returns once all that it set off in the same instant has run, the stand-in's answers
/// included. What cannot be done throws `Misuse`, which fails the test with the reason.
class Rig {
public:
    /// What a scripted login hands the client.
    static constexpr auto session_key = "key-of-the-rig";
    static constexpr int player_id = 1001;

    explicit Rig(RigOptions options = {});

    // Getting somewhere. Without the stand-in the rig answers the shell's requests as that would.

    /// From screen 1 or 2 to the lobby, with the practice account and all games on offer.
    void log_in();
    /// Logs in if need be, and loads a game from the stand-in.
    void enter_game(const QString& game_code);
    /// The same against a scripted server. `success` and `game_code` are added to the reply unless it
    /// has them. It may leave the client anywhere: look at `screen()`.
    void enter_game(const QString& game_code, QJsonObject load_reply);
    /// Only sends the load request.
    void load(const QString& game_code);
    /// Ends the client and starts a new one on the same stores and secrets.
    void relaunch();

    // Looking

    int screen() const { return client_->screen(); }
    /// The balance as the client holds it.
    double credit() const;
    bool has(const QString& path);
    stage::Node& node(const QString& path);
    /// With all its ancestors.
    bool visible(const QString& path) { return node(path).shown(); }
    QString text(const QString& path);
    int frame(const QString& path);
    bool playing(const QString& path);
    std::size_t children(const QString& path) { return node(path).children().size(); }
    /// Where a finger hits the node; nothing if it is hidden, covered or off the stage.
    std::optional<QPointF> point(const QString& path);
    /// Writes the stage as a PNG.
    void shot(const QString& file, QSize pixels = platform::stage_size);

    // Playing. The pointer first moves to its target.

    void hover(const Target& target);
    void press(const Target& target);
    void release(const Target& target);
    void click(const Target& target, int times = 1);
    void right_press(const Target& target);
    /// Into the focused field.
    void type(const QString& text);
    /// Clicks a field and replaces its text, key by key.
    void fill(const QString& path, const QString& text);
    void key(platform::Key key);

    // Time

    void wait(stage::Duration span) { clock_.advance(span); }
    /// Runs what is due now. Needed only after acting on the parts directly.
    void settle() { wait({}); }
    void frames(int count) { wait(stage::frame_length * count); }
    /// Looks after everything that falls due, and returns the time that it took.
    stage::Duration wait_until(const std::function<bool()>& condition, stage::Duration limit = 5min);

    // HTTP. An endpoint is the last step of a URL's path: its key in the directory, or "index".

    /// All that were made, answered or not, oldest first.
    std::vector<Request> requests(const QString& endpoint) const;
    /// The newest of them.
    Request request(const QString& endpoint) const;
    /// Whether the newest of them still waits for its answer.
    bool pending(const QString& endpoint) const;
    /// Lets time pass until one more is made.
    Request wait_for_request(const QString& endpoint, stage::Duration limit = 5min);

    /// These end the endpoint's newest request.
    void reply(const QString& endpoint, const QJsonObject& body);
    void reply_raw(const QString& endpoint, const QByteArray& body, int status = 200);
    void fail(const QString& endpoint, NetError error = NetError::io) { finish(request(endpoint).id, error); }
    void finish(int request_id, platform::HttpOutcome outcome);

    // The newest socket

    void accept();
    void push(const QJsonObject& message);
    void push_raw(const QByteArray& bytes);
    /// Closes it from the server's side.
    void drop();
    void fail_socket(NetError error = NetError::io);
    /// Being opened or open.
    bool socket_alive() const { return ports_.tcp.alive(ports_.tcp.latest()); }

    // What has left the client. Each returns what is new since its own last call.

    std::vector<Event> events();
    /// Socket messages.
    std::vector<QJsonObject> sent();
    /// Every byte written to the sockets so far, for what reading them back would change.
    QByteArray written() const;
    /// Library symbols.
    QStringList sounds();
    /// Frees the record of the past, which a long run would pile up.
    void forget();

    // The parts

    stage::Clock& clock() { return clock_; }
    FakePorts& ports() { return ports_; }
    app::Client& client() { return *client_; }
    stage::Stage& stage() { return client_->stage(); }
    standin::Service& service();
    /// Of the practice account, as the stand-in holds it.
    double service_balance() { return service().practice_account().balance(); }

private:
    QPointF aim(const Target& target);
    void expect_screen(int wanted, const QString& after);
    void answer_if_pending(const QString& endpoint, const QJsonObject& body);
    const Posted* newest_post(const QString& endpoint) const;
    std::span<const Event> unread(std::size_t& read);

    RigOptions options_;
    stage::Clock clock_;
    FakePorts ports_;
    std::optional<standin::Service> service_;
    std::unique_ptr<Link> link_;
    std::optional<app::Client> client_;
    std::size_t events_read_ = 0;
    std::size_t sent_read_ = 0;
    std::size_t sounds_read_ = 0;
};

} // namespace quelmarin::support
