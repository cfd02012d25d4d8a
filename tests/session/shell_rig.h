#pragma once

#include "standin/directory.h"
#include "support/rig.h"

#include <gmock/gmock.h>

namespace quelmarin::session {

using namespace support;

/// Stands in for every game, so that the shell is tested by itself.
class BlankGame final : public Screen {
public:
    explicit BlankGame(Visit& visit)
    {
        const auto add_button = [&](const QString& name, double x, stage::Action action) {
            stage::Node& button = visit.root.add(name, {x, 100});
            button.set_hit_area(stage::centred(50, 50));
            button.on_click = std::move(action);
        };
        add_button("leave_btn", 100, [&visit] { visit.go_to_lobby(); });
        add_button("expire_btn", 200, [&visit] {
            visit.go_to_login();
            visit.go_to_lobby();
        });
    }
};

/// The real table of games, with a blank game in every row. It rejects a reply that has "unusable".
inline RigOptions blank_games()
{
    RigOptions options;
    for (GameEntry& game : options.games) {
        game.module.read_load = [](const net::Json& reply) {
            return reply["unusable"].missing() ? screen_maker<BlankGame>() : nullptr;
        };
    }
    return options;
}

/// Has every key that any game's load needs.
inline QJsonObject load_reply()
{
    return json(R"({"success": true, "balance": "250.5", "play_count": 12, "total_play": 25, "win_amount": 90,
        "game_total_counter": 90, "game_counter": 30, "last_win_number": 7, "last_bonus": 3,
        "history_number": [1, "2"], "history_bonus": [3], "history_single": [4], "history_double": [55],
        "history_time": ["10:05"], "next_drawtime": "10:10"})");
}

using Changes = std::initializer_list<std::pair<QString, QJsonValue>>;
inline const QJsonValue absent{QJsonValue::Undefined};

inline void open_login(Rig& rig, Changes to_directory = {})
{
    rig.reply(standin::configuration_endpoint, with(standin::directory({}), to_directory));
}

inline void send_login(Rig& rig, const QString& player = "ada", const QString& password = "s3cret+&%41")
{
    rig.fill("playername_txt", player);
    rig.fill("password_txt", password);
    rig.click("login_btn");
}

inline QJsonObject login_reply(const QJsonValue& key = Rig::session_key)
{
    return granted({{"data", with({{"balance", "75.5"}}, {{"entry_key", key}})}});
}

/// One way for a request to end: a body, or else an error.
struct Outcome {
    Outcome(const char* text) : body(text) {}
    Outcome(const QJsonObject& object) : body(net::json_text(object).toUtf8()) {}
    Outcome(NetError net_error) : error(net_error) {}

    void end(Rig& rig, const QString& endpoint) const
    {
        if (error)
            rig.fail(endpoint, *error);
        else
            rig.reply_raw(endpoint, body);
    }
    std::string label() const { return error ? "a network error" : body.toStdString(); }

    QByteArray body;
    std::optional<NetError> error;
};

} // namespace quelmarin::session
