#pragma once

#include "games/coupon_roulette/view/table_view.h"
#include "session/game_entry.h"
#include "stage/input_field.h"

namespace quelmarin::games::roulette {

session::Emblem double_zero_emblem();

/// The wheel seen from a player's seat, behind a board as wide as the screen. The two take turns at
/// being large.
class DoubleZeroView : public TableView {
public:
    static constexpr int cancel_pressed_frame = 6;

    explicit DoubleZeroView(session::Visit& visit);

    void show_time(int seconds_left) const;
    /// A missing or null entry leaves its slot as it is; one that is no number shows as its text.
    void show_history(std::span<const net::Json> history) const;
    void show_marker(int number) const;
    void show_typed_bet_box(std::size_t position) const;

    /// The large board takes the wheel's place.
    void enlarge_board();
    void shrink_board() const;
    void enlarge_wheel() const;
    /// After a pause in which the result can be read.
    void shrink_wheel(stage::Action on_complete) const;

    ui::Button* cancel_bet = nullptr;
    ui::Button* cancel_spc = nullptr;
    stage::Clip* time_blink = nullptr;
    stage::Node* add_text_bet = nullptr;
    stage::InputField* inputText = nullptr;

private:
    struct Layout;
    static const Layout normal;
    static const Layout zoomed;

    void add_board(stage::Node& root);
    void add_controls(stage::Node& root);
    void add_information(stage::Node& root, int round_length);
    void add_wheel(stage::Node& root);
    void add_typed_bet_box(stage::Node& root);
    /// At once if `length` is zero.
    void arrange(const Layout& layout, stage::Duration length) const;

    stage::Tweens* tweens_;
    QSizeF chip_button_scale_{1, 1};
    stage::Node* table_ = nullptr;
    stage::Node* state_ribbon_ = nullptr;
    stage::Node* tip_ = nullptr;
    stage::Node* tip_0_ = nullptr;
    stage::Node* wheel_bg_ = nullptr;
    ui::CountdownDial* dial_ = nullptr;
    std::vector<stage::TextField*> history_;
};

} // namespace quelmarin::games::roulette
