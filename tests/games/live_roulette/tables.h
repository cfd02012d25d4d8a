#pragma once

#include "support/rig.h"

#include <gmock/gmock.h>

namespace quelmarin::games::live_roulette {

using namespace std::chrono_literals;
using support::expired;
using support::granted;
using support::json_list;
using support::refused;
using support::Rig;
using support::with;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr int login_screen = 2;
inline constexpr int lobby_screen = 3;

inline QJsonObject balance_of(double balance, int play_count = 7)
{
    return granted({{"balance", balance}, {"play_count", play_count}});
}

/// The green table, with the test as its server.
class LiveRig : public Rig {
public:
    explicit LiveRig(const QString& game_code = "G-15") { enter_game(game_code, balance_of(1000)); }

    void say(const QString& name, QJsonObject fields = {}) { push(with(fields, {{"messsage", name}})); }
    void join(double seconds_gone, int result = -1)
    {
        say("initial_start", {{"time_left", seconds_gone}, {"roll_no", result}, {"history", QJsonArray{}}});
    }
    void roll(int result) { say("roll_no", {{"numb", result}, {"total_bet", 0}, {"win_amount", 0}}); }

    void open_betting(double balance = 1000)
    {
        accept();
        reply("port_init", balance_of(balance));
        join(0);
        sent();
    }
    /// Waits for the close of bets, and returns the record.
    QJsonObject record()
    {
        std::vector<QJsonObject> messages;
        wait_until([&] { return !(messages = sent()).empty(); });
        return messages.back();
    }
    /// Plays on until the result shows and the balance is asked for.
    void play_out(int result)
    {
        record();
        roll(result);
        wait_for_request("port_init");
    }
    bool betting_open() { return static_cast<bool>(node("pt17").on_click); }
};

/// The instant table, with the test as its server.
class InstantRig : public Rig {
public:
    explicit InstantRig(double balance = 1000) { enter_game("G-25", balance_of(balance)); }

    static QJsonObject outcome(int result, double balance = 1000)
    {
        return with(
            balance_of(balance, 8),
            {{"win_number", result}, {"total_coupon_amount", 0}, {"history_number", QJsonArray{result}}});
    }
    void spin(const QJsonObject& answer)
    {
        press("rltSpin_Spin_btn");
        reply("smart_buy", answer);
    }
    void wait_for_result()
    {
        wait_until([this] { return !text("winval_timer_txt").isEmpty(); });
    }
};

/// As the position's chip tells it; empty without a chip.
inline QString stake_on(Rig& rig, const QString& position)
{
    return rig.children(position) == 0 ? QString() : rig.text(position + ".disp_coin.txt");
}

/// The overlay that shows, or else where the client is.
inline QString fate(Rig& rig)
{
    if (rig.screen() <= lobby_screen)
        return rig.screen() == login_screen ? "login" : "lobby";
    for (const char* overlay : {"gameunavailable", "roulette_networkerror"})
        if (rig.visible(overlay))
            return overlay;
    return "playing";
}

} // namespace quelmarin::games::live_roulette
