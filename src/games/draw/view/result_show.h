#pragma once

#include "stage/clip.h"
#include "stage/text.h"

/// What appears over the centrepiece while a draw is shown. Each is centred on its position.
namespace quelmarin::games::draw {

/// A seal that turns around a question mark while the multiplier is open. Nothing shows on frame 1.
class BonusSpin : public stage::Clip {
public:
    BonusSpin();
};

/// The seal with the draw's multiplier: frame B stands for multiplier B.
class BonusWindow : public stage::Clip {
public:
    BonusWindow();

    void show_bonus(double bonus);

private:
    stage::TextField& text_;
};

class WinPopup : public stage::Clip {
public:
    WinPopup();

    void announce(const QString& amount);
    void dismiss();

private:
    stage::Node& body_;
    stage::TextField& win_txt_;
};

} // namespace quelmarin::games::draw
