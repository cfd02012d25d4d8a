/*
 * Lays out the table of the game and changes what it shows on request. The constructor creates the
 * wheels, boards, clock, bars and history tiles once and keeps pointers to those that change
 * later. `boards`, `placings`, board_views and history_ share one order, singles, doubles,
 * triples, so one index serves them all. Both enlarge() and window_zoom_out() first send every
 * board home, which is why no more than one board is large at a time.
 */
#include "games/coupon_wheels/digits/digit_view.h"

#include "net/numbers.h"
#include "ui/paint.h"
#include "ui/table.h"

namespace quelmarin::games::coupon_wheels::digits {

namespace {

constexpr QColor plum{0x62, 0x27, 0x5f};
constexpr QPointF wheels_centre{686, 378};
constexpr QPointF clock_home{690, 140};
constexpr int history_slots = 5;

struct Placing {
    const char* name;
    QPointF home;
    QPointF enlarged;
    QSizeF scale;
    /// Where the clock makes way to; nowhere if the board leaves it free.
    std::optional<QPointF> clock;
    const char* history_prefix;
    /// The left end of its row of last results.
    QPointF history;
};

// Must keep the order of `boards`: the constructor and add_history() read both tables with the
// same index.
constexpr std::array<Placing, boards.size()> placings{{
    {"single_base", {685, 575}, {685, 560}, {2.05, 2.08}, std::nullopt, "single_hst_", {23, 98}},
    {"double_window", {205, 368}, {690, 300}, {1.56, 1.44}, QPointF(220, 290), "double_hst_", {23, 138}},
    {"tripple_base", {1170, 368}, {700, 300}, {1.56, 1.44}, QPointF(1150, 290), "tripple_hst_", {988, 138}},
}};

// The digit count gives the index: 1 for singles becomes 0, and 3 for triples becomes 2. This
// holds only while the boards are sorted by digits without a gap.
const Placing& placing_of(const BoardView& board)
{
    return placings[board.rules.digits - 1];
}

// Leading zeros bring the entry to the board's width: 7 reads "07" among the doubles and "007"
// among the triples.
QString history_text(double entry, int digits)
{
    return net::plain(entry).rightJustified(digits, '0');
}

/// What a newcomer cannot tell from the boards.
void add_notes(stage::Node& root)
{
    root.decorate(ui::label_art({990, 88, 362, 20}, "Tap a board to enlarge it, then tap its numbers",
                                ui::message_style(15, ui::align_left)));
    QRectF line{1176, 580, 172, 18};
    root.decorate(ui::label_art(line, "MOST ON ONE NUMBER", ui::caption_style(11, ui::align_left)));
    for (const Board& board : boards) {
        // Moved before it is used, so the first board comes 19 below the caption. Title and limit
        // share the box, one at its left and one at its right.
        line.translate(0, 19);
        root.decorate(ui::label_art(line, board.title, ui::message_style(14, ui::align_left)));
        root.decorate(ui::label_art(line, net::plain(board.betLimit),
                                    ui::value_style(14, ui::palette::gold, ui::align_right)));
    }
}

} // namespace

session::Emblem digit_emblem()
{
    return {plum, draw_wheels_emblem};
}

DigitView::DigitView(session::Visit& visit)
{
    stage::Node& root = visit.root;
    root.decorate(ui::table_art(plum, ui::table_area));
    // The wheels get this layer as their home and root as their front. They can leave it for a
    // zoom and afterwards return to the same place in the stack.
    stage::Node& wheels_layer = root.add({});
    wheel_base = &wheels_layer.add<WheelsView>("wheel_base", wheels_centre, wheels_layer, root);
    add_history(root);
    add_zoom_choice(root);
    add_notes(root);
    betting_state = &ui::add_text(root, "betting_state", {485, 630, 400, 28}, ui::message_style(19));
    time_blink = &root.add<BlinkingClock>("time_blink", clock_home, "tripple_time_txt",
                                          visit.sfs_global.game_total_counter);
    add_bars(root, visit.sfs_global.player_name);
    for (std::size_t index = 0; index < boards.size(); ++index)
        board_views[index] = &root.add<BoardView>(placings[index].name, {}, boards[index]);
    coins = &root.add<ui::CoinShower>({}, wheels_centre, QSizeF(640, ui::table_area.height()));
    // The boards were added without a position, and this gives them their homes. It has to come
    // last because it uses the clock and all the board views.
    window_zoom_out();
}

void DigitView::add_history(stage::Node& root)
{
    constexpr QSizeF tile{46, 34};
    for (std::size_t index = 0; index < boards.size(); ++index) {
        const Placing& placing = placings[index];
        root.decorate(ui::label_art({2, -10, 110, 20},
                                    QStringLiteral("LAST %1S").arg(boards[index].title).toUpper(),
                                    ui::caption_style(11, ui::align_left)),
                      placing.history);
        for (int slot = 0; slot < history_slots; ++slot) {
            const ui::TileDesign design{.text_name = placing.history_prefix + QString::number(slot),
                                        .size = tile,
                                        .colours = {colour_of(boards[index])}};
            // The text fields are stored in slot order, as show_history() expects. Tiles are 46
            // wide and 51 apart, so slot 0 lies 137 right of the row's start and slot 4 lies 341
            // right of it.
            history_[index].push_back(
                &root.add<ui::ResultTile>({}, placing.history + QPointF(137 + 51 * slot, 0), design).text());
        }
    }
}

void DigitView::add_zoom_choice(stage::Node& root)
{
    // Each button is named after the state in which it can be clicked, and captioned with what it does.
    const auto design = [](const QString& caption) {
        return ui::ButtonDesign{
            .caption = caption, .size = {92, 46}, .frames = ui::frames::inactive_active(), .text_size = 13};
    };
    // Left empty here; show_zoom_choice() sets this text and the frames of both buttons.
    zoom_state_ = &ui::add_text(root, {}, {23, 580, 190, 18}, ui::caption_style(11));
    wheelZoom_ONbtn = &root.add<ui::Button>("wheelZoom_ONbtn", {69, 626}, design("TURN OFF"));
    wheelZoom_OFFbtn = &root.add<ui::Button>("wheelZoom_OFFbtn", {167, 626}, design("TURN ON"));
}

void DigitView::add_bars(stage::Node& root, const QString& player)
{
    // The three amounts are narrow, to stay in view beside an enlarged board.
    auto& top = root.add<ui::TopBar>({}, {}, "Revida Zod");
    exit_btn = &top.add_home("tripple_exit_btn");
    balance_txt = &ui::add_readout(top.add("winner_box"), "tripple_balance_txt", top.reserve(146), "BALANCE",
                                   ui::palette::gold);
    total_won_txt = &ui::add_readout(top.add("score_box"), "tripple_total_won_txt", top.reserve(96), "WON",
                                     ui::palette::win);
    total_bet_txt = &top.add_readout("tripple_total_bet_txt", "TOTAL BET", 98);
    top.reserve(4);
    top.add_readout("player_name_txt", "PLAYER", 190).set_text(player);

    // The info line says the amusement note itself, at every spin.
    auto& bottom = root.add<ui::BottomBar>({}, {}, ui::bottom_bar_height, false);
    info_txt = &bottom.add_message("tripple_info_txt", 366);
    take_btn = &bottom.add_button("tripple_take_btn", round_button("TAKE", ui::Look::dimmed));
    bet_ok_btn = &bottom.add_button("tripple_bet_ok_btn", round_button("BET OK", ui::Look::dimmed));
    previous_btn = &bottom.add_button("tripple_previous_btn", round_button("PREV BET", ui::Look::rest));
    chips = &root.add<ui::ChipRack>({}, bottom.free_centre(),
                                    ui::RackDesign{.values = {1, 5, 10, 25, 50, 100, 500, 1000, 5000},
                                                   .prefix = "tripple_fun_coin_",
                                                   .radius = 26,
                                                   .pitch = {62, 62}});
}

void DigitView::enlarge(BoardView& board) const
{
    const Placing& placing = placing_of(board);
    // Has to come before the lines below, as it resets the position, scale and zoom_out button of
    // this board too.
    send_boards_home();
    board.set_position(placing.enlarged);
    board.set_scale(placing.scale.width(), placing.scale.height());
    board.bring_to_front();
    board.zoom_out->show();
    // A board without a clock place leaves the position alone, and the offset set at the end makes
    // up the difference. If the clock stands at (220, 290) from the doubles when the singles are
    // enlarged, the offset is (470, -150), which shows it at (690, 140).
    if (placing.clock)
        time_blink->set_position(*placing.clock);
    if (&board == &single_base())
        show_single_cancels(true);
    // A clock that is left where a board has come home would lie on its cells.
    time_blink->set_offset(placing.clock ? QPointF() : clock_home - time_blink->position());
}

void DigitView::window_zoom_out() const
{
    send_boards_home();
    time_blink->set_position(clock_home);
    // Clears what enlarge() may have left, or the clock would be drawn away from its home.
    time_blink->set_offset({});
    show_single_cancels(false);
}

// Leaves the clock where it is, so the callers have to place it themselves.
void DigitView::send_boards_home() const
{
    for (BoardView* board : board_views) {
        board->set_position(placing_of(*board).home);
        board->set_scale(1);
        board->zoom_out->hide();
    }
}

void DigitView::show_single_cancels(bool shown) const
{
    single_base().cancel_bet->set_visible(shown);
    single_base().cancel_spc->set_visible(shown);
}

void DigitView::show_time(int seconds_left) const
{
    // 75 seconds read "01:15". The zero in front is fixed, which gives two digits for the minutes
    // as long as the time is below 600 seconds.
    time_blink->show_time(seconds_left,
                          '0' + QString::number(seconds_left / 60) + ':' + net::padded(seconds_left % 60, 2));
}

void DigitView::show_zoom_choice(bool on) const
{
    zoom_state_->set_text(on ? "WHEEL ZOOM IS ON" : "WHEEL ZOOM IS OFF");
    // A click counts only in frame 2, so just one of the two buttons works at a time. While the
    // zoom is on, that is wheelZoom_ONbtn with the caption "TURN OFF".
    wheelZoom_ONbtn->goto_and_stop(on ? 2 : 1);
    wheelZoom_OFFbtn->goto_and_stop(on ? 1 : 2);
}

void DigitView::show_history(const session::global& record) const
{
    // In the order of `boards`, because the index below picks the list, the tiles and the digit
    // count together.
    const std::array lists{&record.history_singles, &record.history_doubles, &record.history_tripples};
    for (std::size_t slot = 0; slot < std::min<std::size_t>(history_slots, lists[0]->size()); ++slot) {
        // The singles decide for the whole slot: without an entry there, the doubles and triples
        // of that slot keep their old text too.
        if (!record.history_singles[slot])
            continue;
        // The other lists may be shorter than the singles or have gaps, so each is checked before
        // its entry is read.
        for (std::size_t index = 0; index < boards.size(); ++index)
            if (const net::History& list = *lists[index]; slot < list.size() && list[slot])
                history_[index][slot]->set_text(history_text(*list[slot], boards[index].digits));
    }
}

} // namespace quelmarin::games::coupon_wheels::digits
