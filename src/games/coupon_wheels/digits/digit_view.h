#pragma once

#include "games/coupon_wheels/digits/board_view.h"
#include "games/coupon_wheels/digits/wheels_view.h"
#include "games/coupon_wheels/round_controls.h"
#include "session/game_entry.h"

namespace quelmarin::games::coupon_wheels::digits {

session::Emblem digit_emblem();

class DigitView : public RoundControls {
public:
    explicit DigitView(session::Visit& visit);

    BoardView& single_base() const { return *board_views.front(); }
    BoardView& tripple_base() const { return *board_views.back(); }

    /// Brings one board to the front, enlarged, and sends the others home.
    void enlarge(BoardView& board) const;
    void window_zoom_out() const;

    void show_time(int seconds_left) const;
    void show_zoom_choice(bool on) const;
    /// A slot without an entry keeps what it shows.
    void show_history(const session::global& record) const;

    std::array<BoardView*, boards.size()> board_views{};
    WheelsView* wheel_base = nullptr;
    stage::Clip* coins = nullptr;
    ui::Button* wheelZoom_ONbtn = nullptr;
    ui::Button* wheelZoom_OFFbtn = nullptr;

private:
    void add_history(stage::Node& root);
    void add_zoom_choice(stage::Node& root);
    void add_bars(stage::Node& root, const QString& player);
    void send_boards_home() const;
    void show_single_cancels(bool shown) const;

    stage::TextField* zoom_state_ = nullptr;
    /// By board, then by slot.
    std::array<std::vector<stage::TextField*>, boards.size()> history_;
};

} // namespace quelmarin::games::coupon_wheels::digits
