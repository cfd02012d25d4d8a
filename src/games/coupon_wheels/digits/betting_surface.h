#pragma once

#include "games/coupon_round/hold_repeat.h"
#include "games/coupon_round/take_coupon_flow.h"
#include "games/coupon_wheels/digits/digit_view.h"
#include "games/stakes.h"

namespace quelmarin::games::coupon_wheels::digits {

/// How the player stakes on the three boards and takes stakes off again. The boards only ever show
/// `stakes`, so what is seen, what is sent and the total cannot disagree.
class BettingSurface {
public:
    /// `show_totals` is called whenever points have moved.
    BettingSurface(session::Visit& visit, const DigitView& view, Stakes& stakes, const TakeCouponFlow& flow,
                   stage::Action show_totals);

    /// A click on a board now enlarges it, and only from then on do the cells take chips.
    void add_betting_tripple_fn();
    void remove_betting_tripple_fn();
    /// Draws every cell from the stakes, on the first page and without the last result.
    void value_setting_tripple_fn();
    /// Marks the result's cell on each board, on the result's page.
    void DisplyWin_no(int result);

private:
    /// The cells that one press covers: on the triple board, those of whichever page is shown.
    struct Reach {
        BoardView* board;
        std::vector<int> cells;
        Key* key = nullptr; ///< Of a row or a column.
    };

    void attach_controls(BoardView& board);
    void arm_enlarging(bool armed);
    void window_zoom(BoardView& board);
    void arm_cells(bool armed);
    void arm(stage::Node& control, bool armed, stage::Action on_press);

    void add_tripple_coin_fn(BoardView& board, int cell);
    void line_bet_fn(const Reach& line);
    void start_placing(const Reach& reach);
    void tripple_betting_fn(const Reach& reach);

    bool may_cancel() const { return flow_.stakes_open() && sfs_global_.total_bet > 0; }
    void bet_canceling_fn(BoardView& board);
    void specific_bet_canceling();
    void after_cancel();

    session::Visit& visit_;
    session::global& sfs_global_;
    const DigitView& view_;
    Stakes& stakes_;
    const TakeCouponFlow& flow_;
    stage::Action show_totals_;
    HoldRepeat hold_;
    /// What cancel-last empties. It outlives its round.
    std::optional<Reach> last_action_;
};

} // namespace quelmarin::games::coupon_wheels::digits
