#include "simulation/simulation.h"

#include "platform/silence.h"
#include "simulation/player.h"
#include "simulation/referee.h"

#include <algorithm>

namespace quelmarin::simulation {

namespace {

using stage::Duration;

constexpr int start_up_screen = 1;
constexpr int login_screen = 2;
constexpr int lobby_screen = 3;

constexpr Duration usual_latency = 60ms;
constexpr Weather fair{usual_latency};
constexpr std::array weathers{fair,
                              Weather{usual_latency, 16},
                              Weather{usual_latency, 6},
                              Weather{usual_latency, 3},
                              Weather{usual_latency, 4, true},
                              Weather{usual_latency, 2, true}};
/// From less than most chips to more than any table takes.
constexpr std::array purses{7.5, 300.0, 10000.0, 10000.0, 50000.0, 50000.0, 1000000.0, 1000000.0};
constexpr std::array<Duration, 5> longest_stays{10s, 2min, 5min, 8min, 12min};
/// Mostly small, since that runs the same code much faster.
constexpr std::array frame_sizes{QSize(342, 192), QSize(342, 192), QSize(342, 192), QSize(342, 192),
                                 QSize(342, 192), QSize(342, 192), QSize(480, 216), platform::stage_size};
constexpr Duration time_between_frames = 30s;

/// More than the slowest request there and back.
constexpr Duration patience = 150s;
constexpr Duration time_to_leave = 5min;
constexpr Duration time_to_launch = 5s;
constexpr int tries_to_enter = 20;
/// The last tries meet no fault and take no detour, so that only a client that cannot be entered fails them.
/// Two, since the first may only end a start-up that a fault before had spoilt.
constexpr int straight_tries = 2;
constexpr int extra_visits = 12;
/// A player may look on for a while before the first gesture, and so meet the table's later moments.
constexpr Duration longest_look = 100s;
/// A socket game may be joined when its countdown has only so many seconds left.
constexpr int latest_join = 6;
/// One load in so many of a coupon table with a waiting win finds a coupon of the round beside it.
constexpr int coupon_beside_win_odds = 2;

class Simulation {
public:
    explicit Simulation(const Plan& plan)
        : plan_(plan), random_(plan.seed, "simulation"), referee_(plan.faults, plan.trace),
          rig_(rig_options()),
          player_(rig_, {plan.seed, "player"}, std::bind_front(&Simulation::witness, this))
    {
        referee_.watch(rig_);
    }

    Report run()
    {
        std::vector<const GameFacts*> games;
        for (const GameFacts& game : all_games()) {
            if (plan_.game_code.isEmpty() || plan_.game_code == game.code)
                games.push_back(&game);
        }
        if (games.empty())
            referee_.object("there is no game " + plan_.game_code);

        while (!games.empty() && now() < plan_.length) {
            random_.shuffle(games);
            for (const GameFacts* game : games) {
                // Coming straight back meets one's own stakes, still in play.
                for (bool again = true; again && now() < plan_.length; again = random_.one_in(3))
                    visit(*game);
            }
        }
        for (const GameFacts* game : games)
            insist_on_a_stake(*game);
        return referee_.report();
    }

private:
    support::RigOptions rig_options()
    {
        return {
            .stand_in = true,
            .service = {.seed = plan_.seed, .coupon_beside_win_odds = coupon_beside_win_odds},
            .silence_limit = platform::request_silence_limit,
            .make_link = [this](stage::Clock& clock, support::FakePorts& ports, standin::Service& service) {
                auto link = std::make_unique<FaultyLink>(clock, ports, service, referee_,
                                                         Random(plan_.seed, "network"));
                link_ = link.get();
                return link;
            }};
    }

    void witness(const QString& what, const QString& target, const stage::Action& input)
    {
        referee_.look();
        if (referee_.witness(what, target, input, player_.holding()))
            player_.remember_as_staking();
    }

    // A visit

    void insist_on_a_stake(const GameFacts& game)
    {
        const auto staked = [&] {
            const auto& figures = referee_.report().figures;
            return figures.contains(game.code) && figures.at(game.code).stakes > 0;
        };
        // Straight to the betting: looking on and joining late would only cost it chances.
        insisting_ = true;
        for (int visits = 0; visits < extra_visits && !staked(); ++visits)
            visit(game, staked);
        insisting_ = false;
        if (!staked())
            referee_.object(QString("%1 was never staked in").arg(game.code));
    }

    void visit(
        const GameFacts& game, const std::function<bool()>& had_enough = [] { return false; })
    {
        if (!enter(game))
            return referee_.object(QString("%1 could not be entered").arg(game.code));
        referee_.begin_visit(game);
        // Bad weather seldom lets a player get this far, and the game must have its share.
        change_weather();
        const int screen = rig_.screen();
        const Duration end = now() + up_to(any_of(longest_stays, random_));
        const auto over = [&] { return rig_.screen() != screen || exited() || now() >= end || had_enough(); };
        if (!insisting_ && random_.one_in(4))
            wait(up_to(longest_look), over);
        while (!over())
            wait(player_.play(), over);
        if (rig_.screen() == screen && !exited())
            leave_game(game);
    }

    void leave_game(const GameFacts& game)
    {
        // Only an answer that is whole and on time can be held against the service's balance.
        const bool checked = !plan_.faults || random_.one_in(2);
        if (checked)
            link_->set_weather({});
        if (!leave_by(game.way_out) || !checked)
            return;
        rig_.settle();
        if (rig_.screen() == lobby_screen)
            referee_.check_lobby(game);
        else if (!plan_.faults)
            referee_.object(QString("leaving %1 led to screen %2").arg(game.code).arg(rig_.screen()));
    }

    /// Whatever covers the way out has to be played away first. True if it was the player who left.
    bool leave_by(const QString& way_out)
    {
        const int screen = rig_.screen();
        const auto gone = [&] { return rig_.screen() != screen || exited(); };
        for (const Duration end = now() + time_to_leave; now() < end;) {
            if (!player_.tap(rig_.node(way_out)) && !gone() && !tap_failure_overlay())
                player_.play();
            if (gone())
                return true;
            if (wait(1s, gone))
                return false;
        }
        referee_.object(QString("screen %1 cannot be left").arg(screen));
        relaunch();
        return false;
    }

    bool tap_failure_overlay()
    {
        stage::Node* notice = referee_.failure_shown();
        return notice && player_.tap(*notice);
    }

    // The way in

    bool enter(const GameFacts& game)
    {
        player_.let_go();
        for (int tries = 0; tries < tries_to_enter; ++tries) {
            const bool straight = tries >= tries_to_enter - straight_tries;
            if (straight)
                link_->set_weather({});
            else
                change_weather();
            if (exited())
                relaunch();
            wait_for_replies();
            // The start-up screen moves on by itself once the configuration has come.
            if (straight)
                wait(patience, [this] { return rig_.screen() != start_up_screen || exited(); });
            if (rig_.screen() == start_up_screen)
                leave_by("closeLoader");
            if (rig_.screen() == login_screen && !exited())
                log_in(straight);
            if (rig_.screen() == lobby_screen && !exited() && load(game, straight))
                return true;
        }
        return false;
    }

    void log_in(bool straight)
    {
        if (!straight && random_.one_in(3) && !fiddle())
            return;
        // The player may have changed it by chance, and would not know to what.
        const standin::AccountSettings practice;
        rig_.service().practice_account().set_password(practice.password);
        player_.fill("playername_txt", practice.player);
        player_.fill("password_txt", practice.password);
        player_.tap(rig_.node("login_btn"));
        wait_for_replies();
        if (rig_.screen() == login_screen && !exited())
            leave_by("closeLogin");
    }

    bool load(const GameFacts& game, bool straight)
    {
        if (!straight && random_.one_in(8) && !change_password())
            return false;
        // The balance at rest can be judged only if no other game is about to pay.
        if (!plan_.faults && random_.one_in(2))
            wait(Referee::longest_round, [this] { return !referee_.win_may_be_due(); });
        if (game.socket && !insisting_ && !straight && random_.one_in(2) && !join_late(*game.socket))
            return false;
        if ((straight || !random_.one_in(20)) && ask_for(game)) {
            wait(patience, [this] { return rig_.screen() != lobby_screen || !link_->busy(); });
            if (rig_.screen() > lobby_screen)
                return true;
        }
        if (rig_.screen() == lobby_screen && !exited())
            leave_by("closeFromLobby");
        return false;
    }

    bool ask_for(const GameFacts& game)
    {
        standin::Account& account = rig_.service().practice_account();
        account.credit(any_of(purses, random_) - account.balance());

        const auto entry = std::ranges::find(entries_, game.code, &session::GameEntry::code);
        return entry->button ? player_.tap(rig_.node(entry->button->name)) : rig_.client().load(game.code);
    }

    /// Waits in the lobby until the game's countdown is nearly over. False if the lobby has gone meanwhile.
    bool join_late(standin::SocketRole role)
    {
        const standin::Room& room = rig_.service().house().room(role);
        const Duration left = random_.between(1, latest_join) * 1s;
        wait(Referee::longest_round, [&] {
            return rig_.screen() != lobby_screen || exited() ||
                   (room.countdown_ends > now() && room.countdown_ends - now() <= left);
        });
        return rig_.screen() == lobby_screen && !exited();
    }

    /// False if the lobby has gone meanwhile.
    bool change_password()
    {
        player_.tap(rig_.node("Btn_Password"));
        for (const char* field : {"crntpassword", "newpassword", "confirmpassword"})
            player_.fill(field, random_.one_in(6) ? "other" : standin::AccountSettings{}.password);
        player_.tap(rig_.node("changepassword_btn"));
        wait(up_to(2s));
        return rig_.screen() == lobby_screen && player_.tap(rig_.node("cancelpassword_btn"));
    }

    /// A few random gestures. False if they have ended the screen.
    bool fiddle()
    {
        const int screen = rig_.screen();
        const auto gone = [&] { return rig_.screen() != screen || exited(); };
        for (int gestures = random_.below(8); gestures > 0 && !gone(); --gestures)
            wait(player_.play(), gone);
        player_.let_go();
        wait_for_replies();
        return !gone();
    }

    bool exited() { return rig_.ports().device.exited; }

    void relaunch()
    {
        player_.let_go();
        rig_.ports().device.exited = false;
        rig_.relaunch();
        referee_.look();
        wait(time_to_launch);
    }

    void change_weather() { link_->set_weather(plan_.faults ? any_of(weathers, random_) : fair); }

    // Time

    Duration now() { return rig_.clock().now(); }
    Duration up_to(Duration most) { return Duration(random_.between(1, static_cast<int>(most.count()))); }

    void wait_for_replies()
    {
        wait(patience, [this] { return !link_->busy(); });
    }

    /// True if `done` cut it short.
    bool wait(
        Duration span, const std::function<bool()>& done = [] { return false; })
    {
        for (const Duration end = now() + span; now() < end && !done();) {
            rig_.wait(std::min<Duration>(end - now(), link_->busy() ? 100ms : 1000ms));
            referee_.look();
            paint_now_and_then();
            rig_.forget();
            if (plan_.heartbeat)
                plan_.heartbeat();
        }
        return done();
    }

    void paint_now_and_then()
    {
        if (now() < next_frame_)
            return;
        // Often soon after the last one, which repaints only what has changed.
        next_frame_ = now() + up_to(random_.one_in(2) ? Duration(1s) : 4 * time_between_frames);
        if (random_.one_in(20))
            frame_size_ = any_of(frame_sizes, random_);
        rig_.stage().render(frame_size_);
        ++referee_.figures().frames;
    }

    const Plan& plan_;
    const std::vector<session::GameEntry> entries_ = app::screen_table();
    Random random_;
    Referee referee_;
    FaultyLink* link_ = nullptr;
    support::Rig rig_;
    Player player_;
    Duration next_frame_{};
    QSize frame_size_ = frame_sizes.front();
    bool insisting_ = false;
};

} // namespace

Report simulate(const Plan& plan)
{
    return Simulation(plan).run();
}

} // namespace quelmarin::simulation
