/*
 * Conducts the horse race screen: round_ brings the server's messages and the countdown, table_
 * takes the stakes, and race_ plays the show. Betting opens, closes at the cut-off mark when the
 * stakes are sent, and the end of the countdown starts the race, which then asks back for its
 * plan. Once the winner is shown, a timer clears the round and has the balance refreshed. The
 * total, the win and the credit pass between these parts through the shared session state.
 */
#include "games/wheel_card_race/horse_race/horse_race_game.h"

#include "games/wheel_card_race/horse_race/module.h"
#include "session/headline.h"
#include "session/sound_bank.h"

#include <numeric>

namespace quelmarin::games::wheel_card_race::horse_race {
namespace {

constexpr auto restart_delay = 3s;

} // namespace

session::GameModule game_module()
{
    return {emblem(), [](const net::Json&) { return session::screen_maker<HorseRaceGame>(); }};
}

// The member order matters: the table needs the view, the round needs the table's stakes, and the
// held result needs the round's phase.
HorseRaceGame::HorseRaceGame(session::Visit& visit)
    : visit_(visit), sfs_global_(visit.sfs_global), view_(visit.root, visit.clock, sfs_global_.game_summary),
      table_(visit, view_),
      race_(visit, view_.race,
            {.plan = [this] { return race_plan(); }, .on_winner_shown = [this] { winner_shown(); }}),
      round_(visit,
             {.balance = {.game_code = "G-17"},
              .port = sfs_global_.sfs_horse_server_port,
              .length = round_length,
              .network_error = view_.network_error,
              .game_unavailable = view_.game_unavailable},
             table_.stakes()),
      result_(round_.phase()), restart_(visit.clock)
{
    session::display_common_hud_txts(sfs_global_, view_.player_name_txt, view_.player_credit_txt);
    sfs_global_.game_started = false;
    sfs_global_.win_amount = 0;
    show_win();
    view_.show_time(0);
    for (ui::Button* button : {&view_.close_btn, &view_.close_btn1, &view_.close_btn2})
        button->on_press = [this] { close_fn(); };
    view_.game_unavailable.on_press = view_.network_error.on_press = [this] { close_fn(); };
    // Comes last, because the handlers reach into members and texts that are set up above.
    round_.begin(round_handlers());
}

ActionRound::Handlers HorseRaceGame::round_handlers()
{
    return {.routes = action_dialect::horse_race_routes(std::bind_front(&HorseRaceGame::join_round, this),
                                                        std::bind_front(&HorseRaceGame::start_round, this),
                                                        std::bind_front(&HorseRaceGame::take_result, this)),
            .on_balance = [this] { view_.show_credit(sfs_global_.player_credit); },
            .open_betting = [this] { enableEvents_fn(); },
            .on_tick = [this](int seconds_left) { displayTimer_fn(seconds_left); },
            .close_unsent =
                [this] {
                    table_.close();
                    if (sfs_global_.total_bet > 0)
                        view_.state_txt.set_text("No bet in this race");
                },
            .on_time_up = [this] { completeTimer_fn(); },
            .closing = [this] { closing(); }};
}

void HorseRaceGame::join_round(const action_dialect::Join& join)
{
    result_.forget();
    race_.init_horse_items();
    // Joining with 25 seconds left makes take_result keep this round's result. Joining with 0 left
    // does not set the flag, so a newcomer drops results until start_round sets it.
    if (join.time > 0)
        gamestarted_ = true;
    round_.join(join.time);
    view_.his_pannel.display(join.history);
    if (join.game_progress)
        view_.gameinProgress.present();
}

void HorseRaceGame::start_round(const action_dialect::Histories& histories)
{
    // The flag holds from the opening of betting until Restart_Game, so a start message in between
    // cannot wipe a round with stakes in it.
    if (sfs_global_.game_started)
        return;
    // A race that the player only watched may still be on. Its restart would make the client drop the
    // result of this round, in which there may be stakes.
    forget_race();
    race_.init_horse_items();
    gamestarted_ = true;
    view_.his_pannel.display(histories.history);
    round_.start();
}

void HorseRaceGame::take_result(const action_dialect::RaceResult& result)
{
    // The result is only held here; it takes effect when the race asks for its plan.
    if (gamestarted_)
        result_.hold(result);
}

void HorseRaceGame::enableEvents_fn()
{
    sfs_global_.game_started = true;
    view_.gameinProgress.dismiss();
    // The last win has stayed on the display until now, since forget_race clears the amount but
    // not the text.
    show_win();
    race_.init_horse_items();
    table_.open();
}

void HorseRaceGame::disableEvents_fn()
{
    table_.close();
}

void HorseRaceGame::displayTimer_fn(int seconds_left)
{
    view_.show_time(seconds_left);
    if (seconds_left == ActionRound::cut_off_mark)
        cut_off();
    if (seconds_left == last_chance_mark) {
        visit_.sounds.play(session::sound_bank::s2w_lastChance_snd);
        view_.status_bar_mc.announce("Last Chance");
    }
}

void HorseRaceGame::cut_off()
{
    disableEvents_fn();
    round_.close_bets();
    // If betting never opened, the stakes on the table are the last race's.
    if (sfs_global_.total_bet != round_.total_in_play())
        view_.state_txt.set_text("No bet in this race");
    // This copy is what is sent, what the race marks as staked and what the summary adds up, so
    // the three agree. It has to be taken before sending.
    std::ranges::copy(round_.stakes_in_play(), selected_horses_.begin());
    action_dialect::send_race_bets(round_.socket(), sfs_global_, selected_horses_);
    table_.stakes().remember();
}

void HorseRaceGame::completeTimer_fn()
{
    race_.start();
}

// Called by the race at its result check, before the gates open. Besides building the plan it sets
// the win amount, which the race later puts on the winner's picture. Without a held result the
// round is given up and the race gets no plan.
std::optional<Race::Plan> HorseRaceGame::race_plan()
{
    if (!result_) {
        round_.give_up();
        return std::nullopt;
    }
    // Only here are both the stakes and the result final, however early or often the result came.
    sfs_global_.win_amount = result_->win_amount;
    // Only rounds with stakes enter the summary: 50 and 100 on two horses give a row with a total
    // of 150, and a race merely watched gives none.
    if (const double total = std::accumulate(selected_horses_.begin(), selected_horses_.end(), 0.0);
        total > 0)
        sfs_global_.game_summary.push_back({net::plain(sfs_global_.game_count), total, result_->win_amount});
    // The plan holds copies, so the race keeps its data when forget_race clears these members.
    return Race::Plan{*result_, selected_horses_};
}

void HorseRaceGame::winner_shown()
{
    show_win();
    restart_.start_once(restart_delay, [this] { Restart_Game(); });
}

void HorseRaceGame::show_win()
{
    view_.totalWon_txt.set_text(net::two_decimals(sfs_global_.win_amount));
}

// The picture of the finished race is left alone here; init_horse_items takes it away when the
// next round starts.
void HorseRaceGame::Restart_Game()
{
    forget_race();
    sfs_global_.game_started = false;
    round_.phase().reset_round();
    round_.refresh_balance();
}

void HorseRaceGame::forget_race()
{
    restart_.stop();
    gamestarted_ = false;
    result_.forget();
    selected_horses_ = {};
    sfs_global_.win_amount = 0;
}

// Serves the round's own closing handler as well as close_fn, which adds the way to the lobby. The
// restart timer is stopped on the way, so it cannot restart a game that is being left.
void HorseRaceGame::closing()
{
    round_.end();
    disableEvents_fn();
    race_.stop();
    forget_race();
    view_.infowindow.remove_rows();
    visit_.sounds.stop_all();
}

void HorseRaceGame::close_fn()
{
    closing();
    visit_.go_to_lobby();
}

} // namespace quelmarin::games::wheel_card_race::horse_race
