/*
 * Plays a race whose outcome is already known, driven by scripts on the side view's timeline. One
 * script fetches the plan, others open the gates and send the horses off; the timeline then stands
 * still while tweens carry each horse through its legs. The winner's arrival sets the timeline
 * going again, and the finish script takes the photo and lets the field run off. A timer ranks the
 * horses by position from the start until that photo.
 */
#include "games/wheel_card_race/horse_race/race.h"

namespace quelmarin::games::wheel_card_race::horse_race {
namespace {

constexpr stage::Sound snd_hrse_run{"HorseGalloponSFX"};
constexpr stage::Sound snd_hrse_gateOpen{"HorseRaceGatesOpenSFX"};
constexpr stage::Sound snd_hrse_raceStart{"HorseRaceOpenSFX"};
constexpr stage::Sound snd_hrse_raceWon{"HorseRaceWonSFX"};
constexpr stage::Sound snd_hrse_camera{"HorseRaceCameraSFX"};

constexpr int gallop_loops = 9;
constexpr auto score_board_period = 10ms;

// Positions in the result are looked up with this game's horse and leg numbers, so both counts
// have to match.
static_assert(horse_count == action_dialect::RaceResult::horse_count);
static_assert(horseTime.size() == action_dialect::RaceResult::leg_count);

} // namespace

Race::Race(session::Visit& visit, RaceView& view, Handlers handlers)
    : visit_(visit), view_(view), sideView_(view.sideView), handlers_(std::move(handlers)),
      scoreBoardTimer_(visit.clock)
{
    sideView_.set_script(timeline::result_check, [this] { check_win_received(); });
    sideView_.set_script(timeline::gates_open, [this] { gate_open(); });
    sideView_.set_script(timeline::off, [this] { start_race_fn(); });
    sideView_.set_script(timeline::finish, [this] { completeAllHorse_fn(); });
    init_horse_items();

    // While the player bets. The large pictures come first, since the rest may run over into the race.
    visit.stage.paint_ahead(view.scoreBoard);
    visit.stage.paint_ahead(view.SnapBg);
    sideView_.paint_ahead();
}

void Race::init_horse_items()
{
    // Tweens from the last race have to go first, or they would pull the horses away from where
    // the reset puts them.
    stop();
    betted_ = {};
    for (int horse = 0; horse < horse_count; ++horse)
        sideView_.horse(horse).reset();
    view_.pointer_winner.dismiss();
    view_.SnapBg.dismiss();
}

void Race::start()
{
    view_.race_track.show();
    sideView_.goto_and_play(timeline::run_up);
    // Fills the board at once instead of at the timer's first tick.
    Update_Score_borad();
    scoreBoardTimer_.start_repeating(score_board_period, [this] { Update_Score_borad(); });
    visit_.sounds.play(snd_hrse_raceStart);
}

// May run in any phase, also before a first race: the constructor gets here while gallop_ is still
// none.
void Race::stop()
{
    cancel_tweens();
    for (int horse = 0; horse < horse_count; ++horse)
        sideView_.horse(horse).halt();
    view_.SnapBg.remove_photo();
    sideView_.goto_and_stop(1);
    view_.race_track.hide();
    scoreBoardTimer_.stop();
    visit_.sounds.stop(gallop_);
}

void Race::check_win_received()
{
    const std::optional<Plan> plan = handlers_.plan();
    if (!plan)
        return;
    plan_ = *plan;
    // Puts the end of the winner's last leg right on the finish line at 650, whatever position the
    // result gave for it.
    plan_.result.pos[plan_.result.win_no].back() = finish_x;
    sideView_.goto_and_play("go");
}

void Race::gate_open()
{
    visit_.sounds.play(snd_hrse_gateOpen);
    gallop_ = visit_.sounds.loop(snd_hrse_run, gallop_loops);
}

void Race::start_race_fn()
{
    // Holds the timeline during the legs, which take 4 + 4 + 4 + 3 + 3 = 18 seconds; the winner's
    // last leg sets it going again.
    sideView_.stop();
    for (int horse = 0; horse < horse_count; ++horse) {
        betted_[horse] = plan_.stakes[horse] > 0;
        sideView_.horse(horse).gallop();
        run_leg(horse, 0);
    }
    Update_Score_borad();
}

void Race::run_leg(int horse, std::size_t leg)
{
    visit_.tweens.start(sideView_.horse(horse), horseTime[leg],
                        {.x = plan_.result.pos[horse][leg],
                         .ease = leg == 0 ? stage::Ease::quad_in_out : stage::Ease::linear,
                         .on_complete = [this, horse, leg] { complete_initialhorse_moving(horse, leg); }});
}

// Each horse chains its own legs, from leg 0 to leg 4. After leg 4 only the winner has an effect:
// it halts the rest of the field where it is and moves the timeline on. The other horses simply
// wait.
void Race::complete_initialhorse_moving(int horse, std::size_t leg)
{
    if (leg + 1 < horseTime.size()) {
        run_leg(horse, leg + 1);
    } else if (horse == plan_.result.win_no) {
        cancel_tweens();
        sideView_.goto_and_play("winbg");
    }
}

void Race::Update_Score_borad()
{
    PerHorse x;
    for (int horse = 0; horse < horse_count; ++horse)
        x[horse] = sideView_.horse(horse).x();

    int place = 0;
    for (const int horse : ranking(x)) {
        using enum Horse::Tag;
        // Leading outranks being staked: a staked horse in front wears the leader's tag, while the
        // scoreboard still marks its stake.
        sideView_.horse(horse).set_tag(place == 0 ? leader : betted_[horse] ? staked : plain);
        view_.scoreBoard.set_place(place++, horse, betted_[horse]);
    }
}

void Race::completeAllHorse_fn()
{
    visit_.sounds.stop_all();
    visit_.sounds.play(snd_hrse_camera);
    visit_.sounds.play(snd_hrse_raceWon);
    view_.pointer_winner.point_at(plan_.result.win_no);
    // The amount was set when the plan was handed over, so it belongs to this race.
    view_.SnapBg.set_win(visit_.sfs_global.win_amount);
    // The scoreboard lies outside the photo, so it need not be hidden for it.
    view_.SnapBg.set_photo(visit_.stage.snapshot(photo_area));
    // All horses now head for the same point in the same time, so further ranking would lose the
    // order at the finish.
    scoreBoardTimer_.stop();

    for (int horse = 0; horse < horse_count; ++horse) {
        stage::TweenTo run_off{.x = run_off_x, .ease = stage::Ease::linear};
        // One horse has to report the end, or the winner would be announced ten times.
        if (horse == plan_.result.win_no)
            run_off.on_complete = [this] { complete_game(); };
        visit_.tweens.start(sideView_.horse(horse), run_off_time, std::move(run_off));
    }
}

void Race::complete_game()
{
    // The other run-offs may not have ended yet in the frame in which the winner's does.
    cancel_tweens();
    for (int horse = 0; horse < horse_count; ++horse)
        sideView_.horse(horse).halt();
    view_.SnapBg.present(plan_.result.win_no);
    handlers_.on_winner_shown();
}

void Race::cancel_tweens()
{
    for (int horse = 0; horse < horse_count; ++horse)
        visit_.tweens.cancel(sideView_.horse(horse));
}

} // namespace quelmarin::games::wheel_card_race::horse_race
