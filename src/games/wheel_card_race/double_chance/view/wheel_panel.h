#pragma once

#include "games/wheel_card_race/double_chance/rules.h"
#include "games/wheel_card_race/double_chance/view/totals.h"
#include "stage/scroll_pane.h"
#include "ui/effects.h"
#include "ui/number_wheel.h"

namespace quelmarin::games::double_chance {

/// Slides down beside the board for the spin: the wheels, the result and the round's stakes.
class WheelPanel : public stage::Clip {
    /// Lets everything on the panel be placed in stage points, as it lies when the panel is in view.
    stage::Node& sheet_;

public:
    static constexpr double out_of_view = -396;
    static constexpr double in_view = 406;

    WheelPanel();

    /// Replaces the tiles of the round's stakes.
    void add_bet_history(std::span<const double> stakes);
    void set_wheels(Digits digits);
    void hide_badges();
    /// Takes the last result off the hub.
    void reset_middle();

    void begin_spin();
    void show_tens(int digit);
    void show_result(Digits digits, int bonus);
    void celebrate(double win);

    const TwinTexts texts;
    stage::Node& baharWheel;
    stage::Node& andharWheel;

private:
    struct Badge {
        Badge(stage::Node& sheet, const QString& name, const QString& text_name, double distance,
              const QColor& colour);
        void show(int digit);

        stage::Node& node;
        stage::TextField& text;
    };

    ui::WheelLights& lights_;
    stage::Clip& mid_wheel_out_;
    stage::Clip& mid_wheel_in_;
    stage::TextField& win_no_txt_;
    Badge blue_top_;
    Badge blue_mid_;
    stage::Clip& bonusWheel_;
    stage::Node& his_bahar_;
    stage::Node& his_andar_;
    stage::ScrollPane& scrlpane_;
    stage::Node& his_double_;
    ui::CoinShower& coins_;
    ui::Banner& win_banner_;
};

} // namespace quelmarin::games::double_chance
