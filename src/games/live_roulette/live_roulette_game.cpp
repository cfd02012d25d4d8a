#include "games/live_roulette/live_roulette_game.h"

#include "games/socket_round/port_init.h"
#include "net/numbers.h"
#include "session/sound_bank.h"

namespace quelmarin::games::live_roulette {

namespace {

using namespace std::chrono_literals;
using Message = RoundView::Message;

constexpr QColor winning_green{51, 255, 0};
constexpr auto waiting_prompt = "Wait for the next round";

} // namespace

LiveRouletteGame::LiveRouletteGame(session::Visit& visit, const Edition& edition)
    : RouletteScreen(visit, edition), round_view_(view_, edition),
      phase_(sfs_global_, {.least = close_of_bets + 1, .most = edition.round_length},
             RoundPhase::Clearing::at_close),
      socket_(visit, hello_dialect, phase_), timer_(visit.clock), result_(phase_),
      hstArray_(HistoryStrip::slot_count)
{
    // As the lobby showed it, until the first refresh.
    view_.player_credit_txt.set_text(net::two_decimals(sfs_global_.player_credit));
    view_.show_prompt("Joining the table…");
    view_.refresh->on_click = [this] { credit_refresh_fn(); };
    socketConnect_fn();
}

// The socket

void LiveRouletteGame::socketConnect_fn()
{
    socket_.open(sfs_global_.*edition_.port,
                 {.on_connect = [this] { socketOnConnect_fn(); },
                  .routes = {{"initial_start", [this](const net::Json& message) { join_round(message); }},
                             {"start_timer", [this](const net::Json& message) { start_round(message); }},
                             {"history", [this](const net::Json& message) { replace_history(message); }},
                             {"bet_ok", [this](const net::Json&) { flash_message(Message::bets_accepted); }},
                             {"roll_no", [this](const net::Json& message) { store_result(message); }}},
                  .on_lost = [this] { fail(Failure::network); }});
}

void LiveRouletteGame::socketOnConnect_fn()
{
    getServerValues_fn();
    socket_.send("initial_start", {{"game_key", sfs_global_.game_key}});
}

void LiveRouletteGame::join_round(const net::Json& message)
{
    const auto join = Join::read(message);
    if (!join)
        return;
    if (edition_.round_length - join->seconds_gone > close_of_bets)
        end_overtaken_round();
    clear_win_line();
    timeFix_ = join->seconds_gone;
    remTime_ = edition_.round_length - timeFix_;
    phase_.heard();
    if (remTime_ > 0) {
        phase_.counting_down(false);
        start_countdown();
        // The round's own result outweighs one that a join brought, which may be an earlier round's.
        if (join->result && !(result_ && result_->roll))
            result_.hold({*join->result, std::nullopt});
    } else {
        round_view_.show_message(Message::wait_for_round);
    }
    if (remTime_ <= close_of_bets)
        view_.show_prompt(waiting_prompt);
    check_enable();
    replace_history(message);
}

void LiveRouletteGame::start_round(const net::Json& message)
{
    end_overtaken_round();
    round_view_.refund.hide();
    show_home_and_refresh(true);
    phase_.heard();
    phase_.counting_down(true);
    timeFix_ = 0;
    remTime_ = edition_.round_length;
    table_.reset_coin_val();
    round_view_.removeMsg();
    wheel_.removeMovingCoins_fn();
    check_enable();
    start_countdown();
    replace_history(message);
}

void LiveRouletteGame::store_result(const net::Json& message)
{
    // A result of a round that has been spun is a copy, and would be listed again.
    const auto roll = Roll::read(message);
    if (!roll || settled_round_ == phase_.round())
        return;
    // Once the countdown has ended, the round has been refunded: its result is listed, and held for no
    // later round.
    const RoundPhase::Phase phase = phase_.phase();
    if (phase == RoundPhase::Phase::in_play || phase == RoundPhase::Phase::result) {
        settled_round_ = phase_.round();
        list_round(*roll);
        return;
    }
    // The last result before the countdown's end is the one spun, and listed when it is: an earlier one
    // may be a copy of another round's.
    result_.hold({roll->result, *roll});
}

void LiveRouletteGame::list_round(const Roll& roll)
{
    if (roll.total_bet > 0)
        sfs_global_.game_summary.push_back(
            {.id = round_id("RT6"), .bet = roll.total_bet, .won = roll.win_amount});
}

void LiveRouletteGame::replace_history(const net::Json& message)
{
    hstArray_ = read_history(message);
    view_.hist_pan.displayHistory_fn(hstArray_);
}

// The round

void LiveRouletteGame::check_enable()
{
    if (record_round_ || !phase_.may_open(remTime_))
        return;
    phase_.opened();
    view_.Total_won_txt.clear();
    table_.addBetting_fn();
}

/// A new round may begin before the countdown has ended. Left on the board, the stakes that the
/// server has already played would go out a second time.
void LiveRouletteGame::end_overtaken_round()
{
    if (!record_round_ || wheel_.spinning())
        return;
    if (sfs_global_.total_bet > 0)
        timerComplete_fn();
    else
        record_round_.reset();
}

void LiveRouletteGame::start_countdown()
{
    timer_.start_counted(
        1s, remTime_, [this] { displayTimer_fn(); }, [this] { timerComplete_fn(); });
    round_view_.show_time(edition_.round_length);
}

void LiveRouletteGame::displayTimer_fn()
{
    remTime_ = edition_.round_length - (timer_.ticks() + timeFix_);
    round_view_.show_time(remTime_);
    if (remTime_ == last_chance_mark)
        flash_message(Message::last_chance);
    if (remTime_ == close_of_bets) {
        view_.msg_minimum.hide();
        sendValues();
    }
}

void LiveRouletteGame::sendValues()
{
    clear_win_line();
    phase_.close_bets();
    result_.forget();
    // Until the wheel has shown the round of the last record, the board holds stakes that the server
    // has played. A round that began meanwhile has none of its own.
    const bool board_played = record_round_.has_value();
    if (!board_played)
        record_round_ = phase_.round();
    const auto of_this_round = [board_played](std::vector<double> values) {
        if (board_played)
            std::ranges::fill(values, 0.0);
        return net::json_array(values);
    };
    const std::span<const double> bets = table_.bet_values();
    socket_.send("values", {{"uid", sfs_global_.player_id},
                            {"uniqid", sfs_global_.game_count},
                            {"dev", sfs_global_.game_type},
                            {"total_bet", board_played ? 0 : sfs_global_.total_bet},
                            {"current_balance", sfs_global_.player_credit},
                            {"bet_values", of_this_round({bets.begin(), bets.end()})},
                            {"win_values", of_this_round(table_.win_values())},
                            {"agent_id", sfs_global_.game_agent},
                            {"stock_id", sfs_global_.game_stockey}});
    visit_.sounds.play(session::sound_bank::s2w_noMre_bets_snd);
    table_.removeBetting_fn();
    view_.show_prompt("No more bets");
    show_home_and_refresh(false);
}

void LiveRouletteGame::timerComplete_fn()
{
    // A countdown that began too late for its close of bets ends betting here, with nothing sent.
    if (phase_.countdown_ended())
        table_.close_unsent();
    timer_.stop();
    round_view_.hide_time();
    // A result is spun once. A countdown that a late join started may end after this spin, and
    // must not show the same number a second time.
    const std::optional<Held> held = result_.take();
    if (!held) {
        refund_round();
        return;
    }
    const int result = held->winNo;
    settled_round_ = phase_.round();
    if (held->roll)
        list_round(*held->roll);
    table_.assignRebetValues_fn();
    wheel_.rotateBall_fn(result,
                         [this, result, round = phase_.round()] { show_final_result(result, round); });
    show_home_and_refresh(false);
}

void LiveRouletteGame::show_final_result(int result, int round)
{
    const bool played = record_round_ == round;
    if (played)
        record_round_.reset();
    const double win = played ? table_.return_on(result) : 0;
    // The board empties with every result, also of chips placed while the wheel turned: none of them has
    // been sent, and the balance asked for next is the server's.
    table_.winCoins_fn(result);
    phase_.result_shown(round);

    hstArray_.erase(hstArray_.begin());
    hstArray_.emplace_back(result);
    view_.hist_pan.displayHistory_fn(hstArray_);
    view_.Total_won_txt.set_colour(win > 0 ? winning_green : Qt::white);
    wheel_.show_win(win);
    view_.show_prompt(waiting_prompt);
    getServerValues_fn();
}

void LiveRouletteGame::refund_round()
{
    record_round_.reset();
    phase_.result_shown(phase_.round());
    round_view_.refund.show();
    table_.resetToZero_fn();
    view_.show_prompt(waiting_prompt);
    getServerValues_fn();
}

// The balance

void LiveRouletteGame::getServerValues_fn()
{
    port_init(
        visit_, {.game_code = edition_.game_code}, [this] { serverValuesComplete_fn(); },
        [this](Failure failure) { fail(failure); });
}

void LiveRouletteGame::serverValuesComplete_fn()
{
    // Chips that the server has not heard of stay taken off, or clearing them would make points.
    if (!record_round_)
        sfs_global_.player_credit -= sfs_global_.total_bet;
    view_.show_credit(sfs_global_.player_credit);
    view_.hand_id.set_text(round_id(edition_.game_code));
    wheel_.removeMovingCoins_fn();
    show_home_and_refresh(true);
    check_enable();
}

void LiveRouletteGame::credit_refresh_fn()
{
    visit_.post(sfs_global_.sfs_refresh_credit, {{"game_code", edition_.game_code}},
                [this](const net::Reply& reply) { refresh_Complete_fn(reply); }, {});
}

void LiveRouletteGame::refresh_Complete_fn(const net::Reply& reply)
{
    if (!reply.granted() && !reply.unreadable()) {
        fail(failure_of(reply));
        return;
    }
    // Once the stakes are out, there is no telling whether this balance has paid for them.
    const auto balance = reply["balance"].number();
    if (!balance || record_round_)
        return;
    sfs_global_.player_credit = *balance - sfs_global_.total_bet;
    view_.show_credit(sfs_global_.player_credit);
    table_.offer_rebet();
}

QString LiveRouletteGame::round_id(const QString& infix) const
{
    return net::plain(sfs_global_.player_id) + infix + net::plain(sfs_global_.game_count);
}

void LiveRouletteGame::clear_win_line()
{
    view_.Total_won_txt.clear();
    view_.Total_won_txt.set_colour(Qt::white);
}

void LiveRouletteGame::flash_message(Message message)
{
    round_view_.show_message(message);
    visit_.delayed.after(1s, [this] { round_view_.removeMsg(); });
}

void LiveRouletteGame::show_home_and_refresh(bool shown)
{
    view_.home_btn.set_visible(shown);
    view_.refresh->set_visible(shown);
}

void LiveRouletteGame::stop_playing()
{
    socket_.close();
    timer_.stop();
    // A balance that is still on its way must not open betting under an overlay.
    phase_.stop();
}

} // namespace quelmarin::games::live_roulette
