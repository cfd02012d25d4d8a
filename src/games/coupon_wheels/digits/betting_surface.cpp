/*
 * Turns presses on the three boards into stakes and draws the result back from those stakes. The
 * constructor wires the header buttons and page keys for good, while the boards and their cells
 * are armed in two stages: `add_betting_tripple_fn` lets a click enlarge a board, and that
 * enlarging arms the cells. A press then becomes a `Reach`, which is placed at once and again by
 * `hold_` while the press lasts. The same `Reach` is kept in `last_action_` for cancel-last, so
 * placing and both ways of cancelling share it.
 */
#include "games/coupon_wheels/digits/betting_surface.h"

#include "session/sound_bank.h"

namespace quelmarin::games::coupon_wheels::digits {

namespace {
constexpr stage::Duration hold_period = 110ms;
}

BettingSurface::BettingSurface(session::Visit& visit, const DigitView& view, Stakes& stakes,
                               const TakeCouponFlow& flow, stage::Action show_totals)
    : visit_(visit), sfs_global_(visit.sfs_global), view_(view), stakes_(stakes), flow_(flow),
      show_totals_(std::move(show_totals)), hold_(visit.stage, hold_period)
{
    for (BoardView* board : view_.board_views)
        attach_controls(*board);
    view_.show_betting(false);
}

void BettingSurface::attach_controls(BoardView& board)
{
    board.cancel_bet->on_press = [this, &board] { bet_canceling_fn(board); };
    board.cancel_spc->on_press = [this] { specific_bet_canceling(); };
    board.zoom_out->on_press = [this](stage::PointerEvent& press) {
        // The board may come home under the pointer, where a click would enlarge it again.
        press.ends_click = true;
        remove_betting_tripple_fn();
        arm_enlarging(true);
    };
    // `pages` is empty on a board without pages, so this loop wires nothing there.
    for (int page = 0; page < std::ssize(board.pages); ++page)
        board.pages[page]->on_click = [this, &board, page] { board.turn_to_page(page, stakes_.values()); };
}

void BettingSurface::value_setting_tripple_fn()
{
    view_.tripple_base().turn_to_page(0, stakes_.values());
    for (BoardView* board : view_.board_views) {
        board->put_out_rows_and_columns();
        board->show_cells(stakes_.values());
    }
}

void BettingSurface::DisplyWin_no(int result)
{
    // The page has to turn first: turning redraws its cells from the stakes, which would wipe the
    // mark, and the mark's label is read from the page shown. With a page size of 100, result 347
    // turns to page 3.
    view_.tripple_base().turn_to_page(result / page_size, stakes_.values());
    for (BoardView* board : view_.board_views)
        board->show_result(result);
}

// Opening and closing

void BettingSurface::add_betting_tripple_fn()
{
    view_.tripple_base().light_page_button(0);
    // The last result stays on the boards until the player stirs.
    visit_.root.on_press = [this] {
        visit_.root.on_press = nullptr;
        value_setting_tripple_fn();
    };
    arm_enlarging(true);
}

void BettingSurface::remove_betting_tripple_fn()
{
    arm_cells(false);
    // Disarming has just removed the `on_out` handlers that end a repeat, so a key still held down
    // has to be stopped here or it would go on placing.
    hold_.stop();
    visit_.root.on_press = nullptr;
    arm_enlarging(false);
    view_.window_zoom_out();
}

void BettingSurface::arm_enlarging(bool armed)
{
    view_.show_betting(armed);
    for (BoardView* board : view_.board_views) {
        if (armed)
            board->on_click = [this, board] { window_zoom(*board); };
        else
            board->on_click = nullptr;
    }
}

void BettingSurface::window_zoom(BoardView& board)
{
    view_.enlarge(board);
    // Its cells now take the presses, and a click on one of them must not enlarge the board again.
    // The handler comes back with the next `arm_enlarging(true)`.
    board.on_click = nullptr;
    arm_cells(true);
}

void BettingSurface::arm_cells(bool armed)
{
    // Arms the cells of all three boards, not just of the enlarged one. The handlers hold cell
    // indexes; which number a cell stands for is worked out at the press, so turning a page needs
    // no new arming.
    for (BoardView* board : view_.board_views) {
        for (int cell = 0; cell < std::ssize(board->cells); ++cell)
            arm(*board->cells[cell], armed, [this, board, cell] { add_tripple_coin_fn(*board, cell); });
        for (int line = 0; line < std::ssize(board->rows); ++line) {
            Key* row = board->rows[line];
            Key* column = board->columns[line];
            arm(*row, armed, [=, this] { line_bet_fn({board, row_cells(line), row}); });
            arm(*column, armed, [=, this] { line_bet_fn({board, column_cells(line), column}); });
        }
        if (board->hundred)
            arm(*board->hundred, armed, [this, board] { start_placing({board, page_cells()}); });
    }
}

void BettingSurface::arm(stage::Node& control, bool armed, stage::Action on_press)
{
    if (armed) {
        control.on_press = std::move(on_press);
        control.on_out = [this] { hold_.stop(); };
    } else {
        control.on_press = control.on_out = nullptr;
    }
}

// Placing

void BettingSurface::add_tripple_coin_fn(BoardView& board, int cell)
{
    view_.info_txt->set_text("You can either make a bet or press BETOK Button");
    visit_.sounds.play(session::sound_bank::bet_snd);
    start_placing({&board, {cell}});
    // A press that left the cell empty gives cancel-last nothing to take off another page.
    if (board.rules.paged() && stakes_[board.position_of(cell)] == 0)
        last_action_.reset();
}

void BettingSurface::line_bet_fn(const Reach& line)
{
    // The credit has to exceed one coin: with a coin of 5 and a credit of 5 the key stays dark and
    // `last_action_` keeps what it had.
    if (sfs_global_.player_credit <= sfs_global_.coinValue)
        return;
    line.key->set_lit(true);
    start_placing(line);
}

void BettingSurface::start_placing(const Reach& reach)
{
    // Recorded before anything is placed, so even a press that is refused replaces what
    // cancel-last would empty. The repeat works on its own copy and does not depend on
    // `last_action_`.
    last_action_ = reach;
    tripple_betting_fn(reach);
    hold_.start([this, reach] { tripple_betting_fn(reach); });
}

void BettingSurface::tripple_betting_fn(const Reach& reach)
{
    BoardView& board = *reach.board;
    bool placed = false;
    // Each cell is tried by itself and a refusal does not end the loop, so a row may be staked in
    // part when some of its cells are refused.
    for (const int cell : reach.cells) {
        if (stakes_.try_place(board.position_of(cell), sfs_global_.coinValue, board.rules.betLimit) ==
            Stakes::Refusal::none) {
            board.show_cell(cell, stakes_.values());
            placed = true;
        }
    }
    if (!placed)
        return;
    show_totals_();
    view_.bet_ok_btn->play();
    view_.previous_btn->hide();
}

// Cancelling

void BettingSurface::bet_canceling_fn(BoardView& board)
{
    if (!may_cancel())
        return;
    // Goes through every number of the board, including those on pages that are not shown. The
    // redraw below needs to cover just the page in view.
    for (int number = 0; number < board.rules.size; ++number)
        stakes_.take_back(board.rules.first_position + number);
    board.show_cells(stakes_.values());
    board.put_out_rows_and_columns();
    if (board.rules.paged() && last_action_ && last_action_->board == &board &&
        last_action_->cells.size() == 1)
        last_action_.reset();
    after_cancel();
}

void BettingSurface::specific_bet_canceling()
{
    if (!may_cancel() || !last_action_)
        return;
    // Taken out as it is used, so a second press finds nothing until the next placing. The cells
    // are indexes and go through `position_of` now: if the page was turned since, the same places
    // on the page now shown are emptied.
    const Reach reach = *std::exchange(last_action_, std::nullopt);
    for (const int cell : reach.cells) {
        stakes_.take_back(reach.board->position_of(cell));
        reach.board->show_cell(cell, stakes_.values());
    }
    if (reach.key)
        reach.key->set_lit(false);
    after_cancel();
}

void BettingSurface::after_cancel()
{
    show_totals_();
    // Undoes the `play()` of a placing. The limit is 1, so a total of 0.5 stops the button as
    // well.
    if (sfs_global_.total_bet < 1)
        view_.bet_ok_btn->goto_and_stop(1);
}

} // namespace quelmarin::games::coupon_wheels::digits
