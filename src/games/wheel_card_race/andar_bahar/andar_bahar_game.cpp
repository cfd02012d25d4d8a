/*
 * Plays andar bahar on top of `ActionRound`, which calls back into this class for messages, ticks
 * and balances. A round goes from betting through the cut-off, where the stakes are fixed and
 * sent, to the deal, which needs both the end of the countdown and the server's result. When the
 * cards are out, `end_deal` shows the outcome and asks for a new balance, which the next opening
 * needs. `gamestarted_`, `time_completed_` and `dealing_` decide which messages are taken and when
 * the deal begins.
 */
#include "games/wheel_card_race/andar_bahar/andar_bahar_game.h"

#include "games/wheel_card_race/andar_bahar/module.h"
#include "games/wheel_card_race/andar_bahar/view/cloth.h"
#include "net/numbers.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {
namespace {

constexpr auto game_code = "G-14";
constexpr auto waiting_text = "Wait for the next round";

Side winner_of(const action_dialect::DealResult& result)
{
    return result.andar_wins ? Side::andar : Side::bahar;
}

} // namespace

session::GameModule game_module()
{
    return {emblem(), [](const net::Json&) { return session::screen_maker<AndarBaharGame>(); }};
}

// `round_` keeps a reference to the stakes of `betting_`, and `result_` one to the phase of
// `round_`, so each needs the other built before it.
AndarBaharGame::AndarBaharGame(session::Visit& visit)
    : visit_(visit), sfs_global_(visit.sfs_global), view_(visit.root, sfs_global_.game_summary),
      sounds_(visit.sounds), betting_(sfs_global_, view_, sounds_),
      deal_(visit, view_, sounds_, [this](Side side) { end_deal(side); }),
      round_(visit,
             {.balance = {.game_code = game_code},
              .port = sfs_global_.sfs_andar_bahar_server_port,
              .length = round_length,
              .network_error = view_.network_error,
              .game_unavailable = view_.game_unavailable,
              .clearing = RoundPhase::Clearing::at_opening,
              .plays_on_without_balance = true},
             betting_.stakes()),
      result_(round_.phase()), count_up_(visit.clock)
{
    sfs_global_.win_amount = 0;
    view_.status_txt.set_text(waiting_text);
    for (stage::Node* way_out : std::initializer_list<stage::Node*>{
             &view_.back_lobby, &view_.close_btn, &view_.network_error, &view_.game_unavailable})
        way_out->on_press = [this] { backtolobby_fn(); };
    // Comes last, since a failure shows an overlay, and the way out of it is wired above.
    round_.begin(round_handlers());
}

ActionRound::Handlers AndarBaharGame::round_handlers()
{
    return {.routes = action_dialect::andar_bahar_routes(std::bind_front(&AndarBaharGame::join_round, this),
                                                         std::bind_front(&AndarBaharGame::start_round, this),
                                                         std::bind_front(&AndarBaharGame::take_result, this),
                                                         [this] { round_.give_up(); }),
            .on_balance = [this] { take_balance(); },
            .open_betting = [this] { open_betting(); },
            .on_tick = [this](int seconds_left) { display_timer_fn(seconds_left); },
            .close_unsent =
                [this] {
                    betting_.remove_betting_fn();
                    view_.status_txt.set_text("No bet in this round");
                },
            .on_time_up = [this] { complete_timer_fn(); },
            .closing = [this] { closing(); }};
}

void AndarBaharGame::join_round(const action_dialect::Join& join)
{
    // With no time left the round is not joined: `gamestarted_` stays false, so the next
    // "Start_game" is taken. The histories are shown in either case.
    if (join.time > 0) {
        round_.join(join.time);
        view_.show_time(join.time);
        gamestarted_ = true;
    }
    show_histories(join);
}

void AndarBaharGame::start_round(const action_dialect::Histories& histories)
{
    // From the start of a round until `end_deal`, a further "Start_game" is dropped whole. This
    // also keeps the round's number unchanged during a deal.
    if (gamestarted_)
        return;
    round_.start();
    view_.show_time(round_length);
    gamestarted_ = true;
    show_histories(histories);
}

void AndarBaharGame::show_histories(const action_dialect::Histories& histories)
{
    history_.clear();
    for (std::size_t i = 0; i < histories.history.size(); ++i) {
        // Only a side of 0 makes an entry bahar. With three cards and the sides 1 and 0, the third
        // card is listed as andar.
        const bool bahar = i < histories.abhistory.size() && histories.abhistory[i] == 0;
        history_.push_back({histories.history[i], bahar ? Side::bahar : Side::andar});
    }
    view_.history.displayhistory_fn(history_);
}

void AndarBaharGame::take_result(const action_dialect::DealResult& result)
{
    // The newest result before the deal is the one dealt, and listed: an earlier one may be a copy of
    // another round's. One that comes during the deal is a copy.
    if (!gamestarted_ || dealing_)
        return;
    sfs_global_.win_amount = result.win_amount;
    visit_.sounds.stop_all();
    view_.notices.initial_hide.hide();

    std::vector<int> dealt = cards_to_deal(result.distributing_cards, result.winning_card_no);
    // A win that does not match the stakes, or a result without cards to deal, ends the game. The
    // round is listed first, because `deal_if_due`, which lists it otherwise, is not reached.
    if (!agrees_with_stakes(result) || dealt.empty()) {
        list_round(result);
        round_.give_up();
        return;
    }
    action_dialect::DealResult held = result;
    held.distributing_cards = std::move(dealt);
    result_.hold(std::move(held));
    // The result may come before or after the countdown's end, so both events call this, and the
    // later one begins the deal.
    deal_if_due();
}

void AndarBaharGame::list_round(const action_dialect::DealResult& result)
{
    // This is the server's total, so a round whose stakes this visit never saw is listed too. The
    // play count goes into the key below, so listing has to come before the next balance refresh.
    if (result.total_bet <= 0)
        return;
    const QString id =
        net::plain(sfs_global_.player_id) + game_code + "NG" + net::plain(sfs_global_.game_count);
    sfs_global_.game_summary.push_back({id, result.total_bet, result.win_amount});
}

bool AndarBaharGame::agrees_with_stakes(const action_dialect::DealResult& result) const
{
    if (!round_.knows_stakes_in_play())
        return true;
    // Stakes still on an open table have not gone out, and so cannot have won.
    return result.win_amount ==
           winning_fn(round_.stakes_in_play(), result.winning_card_no, winner_of(result));
}

void AndarBaharGame::take_balance()
{
    betting_.show_totals();
}

void AndarBaharGame::open_betting()
{
    // A deal left running would reach `end_deal` in a round that does not hold its result.
    deal_.cancel();
    dealing_ = false;
    // While this is false, a result that comes during betting is only held.
    time_completed_ = false;
    view_.hide_outcome();
    view_.notices.initial_hide.hide();
    betting_.add_betting_fn();
    view_.status_txt.set_text("Place your bets");
    announce(view_.notices.placechips);
    sounds_.play(sfx_place_bets);
}

void AndarBaharGame::display_timer_fn(int seconds_left)
{
    view_.show_time(seconds_left);
    // The marks are tested for equality, which works because ticks go down by one. A countdown
    // joined at 4 passes neither this mark's test at a higher value nor the cut-off, and sends
    // nothing.
    if (seconds_left == last_chance_mark) {
        announce(view_.notices.lastchance);
        sounds_.play(sfx_last_chance);
    }
    if (seconds_left == ActionRound::cut_off_mark)
        cut_off();
    if (seconds_left == 0)
        view_.notices.initial_hide.hide();
}

void AndarBaharGame::cut_off()
{
    announce(view_.notices.nomore);
    view_.notices.insufficient_balance.hide();
    view_.history_page.hide();
    betting_.remove_betting_fn();
    // Has to precede the lines below: the text and the message are both made from the stakes in
    // play, which this call fixes.
    round_.close_bets();
    // If betting never opened, the chips on the table are the last round's.
    const bool left_over = sfs_global_.total_bet != round_.total_in_play();
    // With 40 left on the table from the last round, the total is 40 and 0 is in play, so the text
    // says that there is no bet. An empty table gives 0 on both sides, and the usual text.
    view_.status_txt.set_text(left_over ? "No bet in this round" : "No more bets");
    send_bet_values();
    betting_.rebet_setting_fn();
    sounds_.play(sfx_nomoregames);
}

void AndarBaharGame::send_bet_values()
{
    std::array<double, card_count> win_values{};
    // Cards count from 1 and the list from 0. The stakes in play are used, not those on the table,
    // so left-over chips go out as zeros.
    for (int card = 1; card <= card_count; ++card)
        win_values[card - 1] = winCheck_fn(round_.stakes_in_play(), card);
    action_dialect::send_andar_bahar_bets(round_.socket(), sfs_global_, round_.stakes_in_play(), win_values);
}

void AndarBaharGame::complete_timer_fn()
{
    time_completed_ = true;
    deal_if_due();
}

void AndarBaharGame::deal_if_due()
{
    // Clearing the flag below keeps one countdown from starting two deals.
    if (!time_completed_ || !result_)
        return;
    time_completed_ = false;
    dealing_ = true;
    // Listed before the cards are shown, so the round is in the summary even if the player leaves
    // during the deal.
    list_round(*result_);
    view_.history_page.hide();
    view_.status_txt.set_text("Dealing the cards");
    deal_.distribute_winCard_fn(result_->winning_card_no, result_->distributing_cards);
}

void AndarBaharGame::end_deal(Side side)
{
    dealing_ = false;
    // Taken without a test: a deal begins only with a result held, and the round's number cannot
    // move on while `gamestarted_` is set.
    const action_dialect::DealResult result = *result_.take();
    if (result.win_amount > 0)
        show_win(result.win_amount);
    else
        view_.notices.nxtgame.show();

    // Only now, so that the strip does not tell the result before the cards do.
    history_.push_back({result.winning_card_no, winner_of(result)});
    view_.history.displayhistory_fn(history_);
    view_.show_outcome(result.winning_card_no, side);
    view_.status_txt.set_text(side == Side::andar ? "Andar wins" : "Bahar wins");
    // From here on the next "Start_game" is taken. The refresh sets the balance's flag, which
    // stays set until betting opens.
    gamestarted_ = false;
    round_.refresh_balance();
}

void AndarBaharGame::show_win(double win)
{
    view_.show_win(win);
    view_.notices.youwin.celebrate();
    sounds_.play(ab_youwinsn);
    minNum_ = count_up_start(win);
    count_up_.attach([this, win] { win_txt_fn(win); });
}

void AndarBaharGame::win_txt_fn(double win)
{
    // The minimum makes the last step land exactly on the win, so the equality test below ends the
    // count: for 120.5, 119 is followed by 120 and then 120.5.
    minNum_ = std::min(minNum_ + 1, win);
    view_.notices.youwin.show_amount(minNum_);
    if (minNum_ == win)
        count_up_.detach();
}

void AndarBaharGame::closing()
{
    // After a failure this runs twice, once for the failure and again when the player presses the
    // overlay, so every step has to bear repeating.
    visit_.sounds.stop_all();
    deal_.cancel();
    count_up_.detach();
    view_.base_mc.remove_children();
    view_.history_page.hide();
    view_.status_txt.clear();
    round_.end();
    betting_.remove_betting_fn();
}

void AndarBaharGame::backtolobby_fn()
{
    closing();
    visit_.go_to_lobby();
}

} // namespace quelmarin::games::wheel_card_race::andar_bahar
