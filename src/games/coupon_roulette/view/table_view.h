#pragma once

#include "games/coupon_roulette/view/board_view.h"
#include "games/coupon_roulette/view/wheel_view.h"
#include "games/coupon_round/coupon_controls.h"
#include "ui/effects.h"
#include "ui/indicators.h"

namespace quelmarin::games::roulette {

/// The multiplier of the last result. Hidden at first.
class GiftBox : public stage::Clip {
public:
    GiftBox();
    void show_multiplier(double multiplier);

private:
    stage::TextField& gfTxt_;
};

/// The nodes that both tables have. A table's own view adds them where it wants them.
struct TableView : CouponControls {
    void show_last_result(int number) const;

    BoardView* board = nullptr;
    WheelView* container = nullptr;
    ui::ResultTile* last_result = nullptr;
    GiftBox* giftBox = nullptr;
    ui::CoinShower* coins = nullptr;

protected:
    void add_top_bar(stage::Node& root, const QString& title, const QString& prefix,
                     const QString& balance_name, const QString& player);
    /// With its caption above it.
    void add_last_result(stage::Node& root, QPointF centre);
};

/// Dim at rest, and pulsing while it plays.
ui::ButtonDesign action_button(const QString& caption, double width = 124);
/// The colour of a history entry; black for one that is no number of the wheel.
Colour colour_of_entry(double entry, const Board& board);

} // namespace quelmarin::games::roulette
