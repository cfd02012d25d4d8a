#pragma once

#include "session/global.h"
#include "stage/scroll_pane.h"
#include "stage/text.h"

namespace quelmarin::games::wheel_card_race {

/// What a game calls the nodes of its history page, and how far apart it sets the rows.
struct SummaryDesign {
    const char* row;
    const char* list = "historyvalues";
    const char* serial_txt = "slNo_txt";
    const char* id_txt = "idNo_txt";
    const char* bet_txt = "btNo_txt";
    const char* won_txt = "wnNo_txt";
    double pitch = 40;
};

namespace summary_design {
inline constexpr SummaryDesign spin_timer{.row = "historylist"};
inline constexpr SummaryDesign double_chance{.row = "historyDlist"};
inline constexpr SummaryDesign horse_race{.row = "hrse_historylist"};
inline constexpr SummaryDesign andar_bahar{.row = "history_item_ab",
                                           .list = "history_mc",
                                           .serial_txt = "sl_no",
                                           .id_txt = "hand_id",
                                           .bet_txt = "total_play",
                                           .won_txt = "win_amount",
                                           .pitch = 41};
} // namespace summary_design

/// The rounds played in this visit: column heads, a scrolling list and the totals. Its top left corner
/// is at its position.
class SummaryPage : public stage::Node {
public:
    SummaryPage(QSizeF size, const SummaryDesign& design);

    /// Replaces the rows and the totals.
    void fill(const session::GameSummary& summary);
    void remove_rows();
    stage::ScrollPane& pane() { return historyscrlpane_; }

private:
    void add_row(int index, const session::SummaryEntry& entry);

    SummaryDesign design_;
    double row_width_;
    stage::Node& empty_note_;
    stage::ScrollPane& historyscrlpane_;
    stage::Node& list_;
    stage::TextField& ttbtTxt_;
    stage::TextField& ttwnTxt_;
};

} // namespace quelmarin::games::wheel_card_race
