/*
 * Builds the single-zero table, with the wheel on the left and the board on the right, and shows
 * the time and the past results on it. Nothing changes place here, so the constructor gives each
 * part its final position. It adds the parts from back to front, which makes the order of the
 * calls decide what covers what. The show methods then only change frames and texts of the nodes
 * whose pointers were kept.
 */
#include "games/coupon_roulette/view/single_zero_view.h"

#include "net/numbers.h"
#include "ui/paint.h"

namespace quelmarin::games::roulette {

namespace {

constexpr QColor burgundy{0x7d, 0x1a, 0x36};
constexpr QColor walnut{0x7a, 0x4c, 0x2a};
constexpr QPointF wheel_centre{264, 366};
constexpr double wheel_scale = 1.22;
constexpr QPointF board_centre{942, 460};
constexpr int history_slots = 10;

/// The frames of a history tile.
int frame_of(Colour colour)
{
    return colour == Colour::black ? 1 : colour == Colour::red ? 2 : 3;
}

void draw_emblem(QPainter& painter)
{
    painter.translate(0, -3);
    ui::draw_roulette_wheel(painter, ui::RouletteRadii::of_rim(90), pockets_of(EuropeanBoard()), walnut);
    // Adds to the shift before it, so the chip stands at (62, 61).
    painter.translate(62, 64);
    ui::draw_chip(painter, 31, ui::palette::green, "0");
}

} // namespace

session::Emblem single_zero_emblem()
{
    return {burgundy, draw_emblem};
}

SingleZeroView::SingleZeroView(session::Visit& visit)
{
    stage::Node& root = visit.root;
    // Wheel and board are both made from this one plan, so they agree on the numbers.
    const WheelPlan& plan = single_zero_wheel();
    root.decorate(ui::table_art(burgundy, ui::table_area));

    container = &root.add<WheelView>(
        "container", wheel_centre, plan,
        WheelLook{ui::RouletteRadii::of_resting_ball(plan.ball_radius), walnut, "NewRoul_Center", 7});
    container->set_scale(wheel_scale);
    board =
        &root.add<BoardView>({}, board_centre, plan.board,
                             LayoutMeasures{.cell = {58, 84}, .zero_width = 58, .outside_height = 58}, 20);
    winTip = &board->add_marker("winTip");

    // Over the board, so that they never hide the ball.
    coins = &root.add<ui::CoinShower>({}, {board_centre.x(), 440}, QSizeF(720, 440));
    add_information(root, visit.sfs_global.game_total_counter);
    add_top_bar(root, "Fun Roulette", "NewRoul_", "NewRoulBalance_txt", visit.sfs_global.player_name);
    add_bottom_bar(root);
}

void SingleZeroView::add_information(stage::Node& root, int round_length)
{
    add_last_result(root, {568, 140});
    root.decorate(ui::label_art({630, 88, 200, 16}, "LAST NUMBERS", ui::caption_style(12, ui::align_left)));
    const ui::TileDesign tile{.size = {50, 50},
                              .colours = {ui::palette::black, ui::palette::red, ui::palette::green}};
    // Tiles 50 wide at steps of 58 leave gaps of 8. The tenth is centred at 1177 and ends at 1202,
    // clear of the timer, whose left edge is at 1294 - 52 = 1242.
    for (int slot = 0; slot < history_slots; ++slot)
        history_.push_back(&root.add<ui::ResultTile>(QStringLiteral("Roulhst_%1").arg(slot),
                                                     {655.0 + 58 * slot, 140}, tile));
    timer_ = &root.add<ui::CountdownDial>("NewRoul_Timer", {1294, 132},
                                          ui::DialDesign{.seconds = round_length,
                                                         .radius = 52,
                                                         .frames = ui::DialDesign::Frames::seconds_left});

    const QRectF line{537, 202, 810, 54};
    root.decorate(ui::ribbon_art(line.size()), line.center());
    // Inset by 30 on both sides, so that long messages stay off the ends of the ribbon.
    info_txt = &ui::add_text(root, "NewRoul_info_txt", line.adjusted(30, 0, -30, 0), ui::message_style());
    giftBox = &root.add<GiftBox>("NewRoul_giftBox", {82, 116});
}

void SingleZeroView::add_bottom_bar(stage::Node& root)
{
    auto& bar = root.add<ui::BottomBar>({});
    betting_state = &bar.add_message("betting_state", 290);
    take_btn = &bar.add_button("NewRoul_take_btn", action_button("TAKE"));
    bet_ok_btn = &bar.add_button("NewRoul_bet_ok_btn", action_button("BET OK"));
    previous_btn = &bar.add_button("NewRoul_previous_btn", action_button("PREV BET"));
    // Added after the message and the buttons, because free_centre depends on the room that they
    // leave in the bar.
    chips = &root.add<ui::ChipRack>(
        {}, bar.free_centre(),
        ui::RackDesign{.values = {1, 5, 10, 25, 50, 100, 500, 1000}, .prefix = "NewRoul_coin_"});
}

void SingleZeroView::show_time(int seconds_left) const
{
    // The timer's frames stand for seconds left, so the number serves directly as the frame.
    timer_->goto_and_stop(seconds_left);
    // There is no frame 0 to empty the ring.
    timer_->set_seconds_left(seconds_left);
    timer_->text().set_text(QString::number(seconds_left));
}

void SingleZeroView::show_history(std::span<const net::Json> history) const
{
    // With more than ten results the surplus is ignored; with fewer, the remaining tiles keep what
    // they show.
    for (std::size_t slot = 0; slot < std::min(history.size(), history_.size()); ++slot) {
        const net::Json& entry = history[slot];
        if (entry.missing())
            continue;
        const std::optional<double> number = entry.number();
        // A red number gives frame 2. An entry that is no number has no colour to look up and gets
        // the black tile.
        history_[slot]->goto_and_stop(
            frame_of(number ? colour_of_entry(*number, EuropeanBoard()) : Colour::black));
        history_[slot]->text().set_text(number ? net::plain(*number) : net::shown_text(entry));
    }
}

} // namespace quelmarin::games::roulette
