#pragma once

#include "ui/effects.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {

/// Shows a banner and plays it from its start. It hides itself at its end.
void announce(stage::Clip& banner);

/// The win, in digits that are cut out of a sheet of gold.
class WinBanner : public ui::Pop {
public:
    WinBanner();

    /// Announces it, with a shower of coins and no amount yet.
    void celebrate();
    void show_amount(double amount);

private:
    stage::Node& youwin_txt_;
    stage::TextField& txt_;
    ui::CoinShower& coins_;
};

/// All that is told over the table. Only the balance box takes the pointer.
struct Notices {
    explicit Notices(stage::Node& root);

    void show_insufficient_balance() const;

    stage::Node& initial_hide;
    stage::Node& nxtgame;
    stage::Node& letsplay;
    stage::Clip& hsecard;
    stage::Clip& notification;
    stage::Clip& placechips;
    stage::Clip& lastchance;
    stage::Clip& nomore;
    WinBanner& youwin;
    ui::Pop& insufficient_balance;
};

} // namespace quelmarin::games::wheel_card_race::andar_bahar
