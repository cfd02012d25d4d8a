#pragma once

#include "games/coupon_wheels/round_controls.h"
#include "games/coupon_wheels/target/target_art.h"
#include "games/coupon_wheels/target/target_rules.h"

#include <array>

namespace quelmarin::games::coupon_wheels::target {

/// Where the views of the target wheel and of its variant differ.
struct ViewDesign {
    /// The instance names of most controls begin with it.
    const char* prefix;
    const char* balance_name;
    const char* player_name;
    const char* cancel_all_name;
    const char* inner_circle_name;
    const char* coins_name;
    const char* score_name;
    /// What a button looks like on its first frame.
    ui::Look idle;
    /// What the hub shows on each of its frames.
    std::span<const int> hub_multipliers;
    bool lists_multipliers;
};

class TargetView : public RoundControls {
public:
    static constexpr int coins_rest_frame = 91;

    TargetView(session::Visit& visit, const ViewDesign& design, const Skin& skin);

    void show_stake(int number, double stake) const;
    /// Turns the wheel to the number, and shows it as the last result. A number off the wheel leaves
    /// both as they are.
    void rest_on(int number) const;
    /// A slot without an entry, or with a null one, keeps what it shows; an entry that is no number
    /// shows as its text.
    void show_history(std::span<const net::Json> numbers, const net::History& multipliers) const;
    /// A button beside the two that cancel.
    ui::Button& add_double_up(const QString& name) const;

    stage::Node* behind_wheel = nullptr; ///< Both are centred on the wheel.
    stage::Node* over_wheel = nullptr;
    stage::Node* wheel = nullptr;
    stage::Clip* inner_circle = nullptr;
    stage::Clip* lights = nullptr;
    stage::Clip* wincoin = nullptr;
    ui::Button* cancel_bet = nullptr;
    ui::Button* cancel_spc = nullptr;
    std::array<Position*, number_count> positions{};

private:
    void add_wheel(stage::Node& root);
    void add_results(stage::Node& root);
    void add_board(stage::Node& root);
    void add_bars(stage::Node& root, const QString& player);
    QString named(const QString& stem) const { return design_.prefix + stem; }

    const ViewDesign& design_;
    Skin skin_;
    ui::ResultTile* score_ = nullptr;
    std::array<stage::TextField*, number_count> bet_txt_{};
    std::vector<ui::ResultTile*> hst_;
    std::vector<stage::TextField*> hst_b_;
};

} // namespace quelmarin::games::coupon_wheels::target
