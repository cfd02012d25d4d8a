#pragma once

#include "stage/clip.h"
#include "stage/text.h"

/// What the boards are tiled with. Both are centred on their position, and hit in all of their size.
namespace quelmarin::games::coupon_wheels::digits {

/// One number of a board: empty, staked, or the result.
class Cell : public stage::Clip {
public:
    /// Where a cell stays once a spin has ended on it.
    static constexpr int drawn_frame = 3;

    Cell(QSizeF size, const QColor& colour);

    /// Empty for a stake of 0.
    void show_stake(const QString& label, double stake);
    void show_result(const QString& label);

private:
    void show_only(const stage::Node& state);

    stage::TextField* no_txt_;
    stage::Node* frm2_;
    stage::TextField* staked_no_txt_;
    stage::TextField* value_txt_;
    stage::Node* frm3_;
    stage::TextField* result_no_txt_;
};

/// A button of a row, a column or a page, which is lit on frame 2.
class Key : public stage::Clip {
public:
    /// The label is in a text field `no_txt`.
    Key(QSizeF size, const QString& label);
    /// An arrow, turned clockwise from straight up.
    Key(QSizeF size, int arrow_degrees);

    void set_lit(bool lit) { goto_and_stop(lit ? 2 : 1); }
};

} // namespace quelmarin::games::coupon_wheels::digits
