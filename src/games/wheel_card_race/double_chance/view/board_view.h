#pragma once

#include "games/wheel_card_race/double_chance/rules.h"
#include "ui/button.h"

namespace quelmarin::games::double_chance {

/// Of the buttons that cover a row or a column.
namespace line_frame {
inline constexpr int normal = 1;
inline constexpr int lit = 2;
inline constexpr int closed = 3;
} // namespace line_frame

/// A digit or a number to stake on: empty on frame 1, staked on frame 2.
class StakeCell : public stage::Clip {
public:
    StakeCell(const QString& label, const QColor& colour);

    void show_stake(double value);

private:
    QColor colour_;
    stage::TextField& no_txt_;
    stage::TextField& value_txt_;
};

/// Marks a winning cell, and is hidden until then.
class CellGlow : public stage::Clip {
public:
    enum class Kind {
        outline,  ///< Pulses around the cell.
        red_tile, ///< Covers the cell, and names it.
        green_tile,
        crown, ///< Names the cell over its stake, with a pulsing glow and a turning star.
    };

    explicit CellGlow(Kind kind);

    void show_on(const StakeCell& cell, const QString& label);
    void dismiss();

private:
    stage::TextField* no_txt_ = nullptr;
    std::vector<stage::Clip*> moving_;
};

/// A figure that is told at the pointer.
class Tooltip : public stage::Node {
public:
    explicit Tooltip(const QString& caption);

    /// Hides it if there is nothing to tell.
    void tell(double amount, QPointF pointer);

private:
    stage::TextField& tool_win_;
};

/// The hundred numbers, with each row's tens digit to their left and each column's units digit above:
/// the three winning cells line up.
class BoardView : public stage::Node {
public:
    BoardView();

    StakeCell& cell(int position) { return *cells_[position]; }
    ui::Button& row(int tens) { return *lines_[tens]; }
    ui::Button& column(int units) { return *lines_[digit_count + units]; }
    const std::array<ui::Button*, 2 * digit_count>& lines() const { return lines_; }

    void show_glows(Digits result, std::span<const double> stakes);
    void hide_glows();

private:
    struct Glows {
        CellGlow* staked;
        CellGlow* unstaked;
    };

    void add_cells(stage::Node& grid);
    void add_lines(stage::Node& grid);
    CellGlow* add_glow(stage::Node& parent, const QString& name, CellGlow::Kind kind);

    std::array<StakeCell*, position_count> cells_{};
    std::array<ui::Button*, 2 * digit_count> lines_{};
    std::vector<CellGlow*> glows_;
    Glows bahar_glows_{}, andar_glows_{}, even_sum_glows_{}, odd_sum_glows_{};
};

} // namespace quelmarin::games::double_chance
