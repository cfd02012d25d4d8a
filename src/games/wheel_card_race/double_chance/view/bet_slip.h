#pragma once

#include "games/wheel_card_race/double_chance/rules.h"
#include "ui/button.h"

namespace quelmarin::games::double_chance {

/// The stakes of one field, eight to a page.
class SlipList : public stage::Node {
public:
    SlipList(QSizeF size, const Field& field, const QString& title);

    /// Reads the board and shows the first page.
    void fill(std::span<const double> stakes);

private:
    struct Row {
        stage::TextField& no_txt;
        stage::TextField& bet_txt;
        stage::TextField& win_txt;
    };

    void show_page(std::size_t page);

    Field field_;
    std::vector<Row> rows_;
    ui::Button& left_btn_;
    ui::Button& right_btn_;
    std::vector<Stake> entries_;
    std::size_t page_ = 0;
};

/// The three lists side by side. Its top left corner is at its position.
class BetSlip : public stage::Node {
public:
    explicit BetSlip(QSizeF size);

    void fill(std::span<const double> stakes);

private:
    std::vector<SlipList*> lists_;
};

} // namespace quelmarin::games::double_chance
