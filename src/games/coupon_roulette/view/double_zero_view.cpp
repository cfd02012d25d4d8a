/*
 * Builds the double-zero table under the stage root and moves it between two layouts, one with a
 * flat board below the wheel and one with a tall board in the wheel's place. The constructor adds
 * the nodes from back to front and then calls arrange, which gives a place to those that were
 * added without one. Later zooms go through arrange too, while the wheel has its own pair of
 * animations. The members are pointers to nodes of the stage, so the view's methods can be const
 * and still change what is shown.
 */
#include "games/coupon_roulette/view/double_zero_view.h"

#include "net/numbers.h"
#include "ui/paint.h"
#include "ui/windows.h"

#include <array>

namespace quelmarin::games::roulette {

namespace {

constexpr QColor teal{0x0e, 0x62, 0x66};
constexpr QColor rosewood{0x8c, 0x38, 0x24};
constexpr double bottom_bar_height = 48;
constexpr stage::Duration zoom_length = 500ms;
constexpr stage::Duration result_pause = 2s;
constexpr int history_slots = 5;
/// The chip buttons keep it once the board has been enlarged.
constexpr QSizeF zoomed_chip_scale{1.017, 1.25};

// The widths add up to the cloth of both layouts: 100 + 12 × 94 + 86 = 1314. The heights give the
// zoomed cloth: 3 × 74 + 2 × 62 = 346. A change here therefore calls for new cloth rectangles, or
// the board no longer fills them.
const LayoutMeasures board_measures{
    .cell = {94, 74}, .zero_width = 100, .column_width = 86, .outside_height = 62};

/// A narrow rim, so that the enlarged wheel fits between the top bar and the board.
constexpr ui::RouletteRadii wheel_radii{
    .rim = 286, .track = 268, .numbers = 245, .pockets = 207, .cone = 171};
constexpr QPointF wheel_rest{672.6, 176};
// Flatter than it is wide, for the view from a seat. The rim of 286 reaches 286 × 0.31, about 89,
// above and below the centre at 176, so from about 87 to 265.
constexpr QSizeF wheel_rest_scale{0.544, 0.31};

/// The side of the bowl, which shows below its rim from where the player sits.
stage::Art bowl_side_art(double radius, double depth)
{
    // The bounds grow downwards by the depth, since the side is drawn below the rim.
    return {ui::disc(radius + 1).adjusted(0, 0, 0, depth),
            [=](QPainter& painter) {
                QLinearGradient wood(-radius, 0, radius, 0);
                wood.setStops({{0, ui::darkened(rosewood, 0.85)},
                               {0.35, ui::darkened(rosewood, 0.25)},
                               {1, ui::darkened(rosewood, 0.9)}});
                // The wood covers the gold except for the lowest 4 units, which stay visible as a
                // gilded edge. With a depth of 24, gold lies at 24 and wood at 20.
                ui::fill_disc(painter, radius, ui::palette::dark_gold, {0, depth});
                ui::fill_disc(painter, radius, wood, {0, depth - 4});
                // Fills the gap between the rim's widest line and the lowered disc, so that the
                // side looks solid.
                painter.fillRect(QRectF(-radius, 0, 2 * radius, depth - 4), wood);
            },
            ui::art_key("bowl side", radius, depth)};
}

stage::Art spotlight_art(double radius)
{
    const QColor light = ui::faded(ui::palette::pale_gold, 0.5);
    // Even light up to 0.7 of the radius, then fading to nothing at the edge, so no hard border
    // shows on the cloth.
    return {ui::disc(radius),
            [=](QPainter& painter) {
                ui::fill_disc(painter, radius,
                              ui::radial_brush({}, radius, {{0.7, light}, {1, ui::faded(light, 0)}}));
            },
            ui::art_key("wheel spotlight", radius)};
}

/// A gilded fan that hangs from the top bar. The wheel rests in it, and while the board is enlarged the
/// chips.
void draw_alcove(QPainter& painter)
{
    constexpr double radius = 292;
    constexpr double ray_angle = 7.5;
    // Paired with the restore at the end, because the shift and the squash are meant for the
    // alcove alone.
    painter.save();
    painter.translate(wheel_rest.x(), ui::table_area.top() + 16);
    painter.scale(1, 0.77);
    ui::draw_shadow(painter, ui::disc(radius), radius, 14);
    ui::fill_disc(painter, radius,
                  ui::radial_brush({0, 120}, radius,
                                   {{0.3, ui::lightened(teal, 0.08)}, {1, ui::darkened(teal, 0.72)}}));
    painter.setBrush(ui::faded(ui::palette::gold, 0.1));
    // Rays and gaps are both 7.5 degrees wide. The first ray covers 78.75 to 86.25 and the last
    // 273.75 to 281.25, which makes the fan symmetrical about 180.
    for (double angle = 90 - 1.5 * ray_angle; angle < 280; angle += 2 * ray_angle)
        painter.drawPolygon(QPolygonF{{}, ui::polar(radius, angle), ui::polar(radius, angle + ray_angle)});
    ui::draw_ring(painter, radius - 9, ui::darkened(rosewood, 0.45), 18);
    ui::draw_ring(painter, radius, ui::gold_brush(), 4);
    ui::draw_ring(painter, radius - 18, ui::gold_brush(), 2);
    // 7.5 has an exact binary value, so the sum meets 270 precisely and the last of the 25 studs
    // is drawn.
    for (double angle = 90; angle <= 270; angle += ray_angle)
        ui::fill_disc(painter, 3.2, ui::palette::pale_gold, ui::polar(radius - 9, angle));
    painter.restore();
}

stage::Art cloth_art()
{
    // This table has its own bottom bar height, so the cloth is lengthened by the difference from
    // the usual one. Otherwise the cloth would not end where the bar begins.
    stage::Art art =
        ui::table_art(teal, ui::table_area.adjusted(0, 0, 0, ui::bottom_bar_height - bottom_bar_height));
    // The earlier painter is copied into the new one before being replaced. Calling art.draw
    // inside the lambda instead would not reach the plain table.
    art.draw = [draw_table = art.draw](QPainter& painter) {
        draw_table(painter);
        draw_alcove(painter);
    };
    return art;
}

void draw_emblem(QPainter& painter)
{
    painter.save();
    painter.translate(0, -18);
    painter.scale(1, 0.66);
    constexpr double rim = 94;
    // Drawn before the wheel, which then covers the top of it.
    bowl_side_art(rim, 24).draw(painter);
    ui::draw_roulette_wheel(painter, ui::RouletteRadii::of_rim(rim), pockets_of(AmericanBoard()), rosewood);
    painter.restore();
    painter.translate(-28, 60);
    ui::draw_chip(painter, 31, ui::palette::green, "0");
    // Adds to the shift before it: the chips stand at -28 and at 28, both at a height of 60.
    painter.translate(56, 0);
    ui::draw_chip(painter, 31, ui::palette::green, "00");
}

QColor history_ink(Colour colour)
{
    // Black numbers are written in white to stand out from the dark box. Entries that are no
    // number are passed in as black and so turn white too.
    return colour == Colour::red     ? QColor(0xff0000)
           : colour == Colour::green ? QColor(0x00cc00)
                                     : QColor(0xffffff);
}

} // namespace

// One full arrangement of what moves. Points are in stage coordinates, and the eight chip places
// must match the number of values in the rack, because arrange pairs them by index.
struct DoubleZeroView::Layout {
    QPointF table;
    QSizeF table_scale;
    QRectF cloth; ///< What the painted board fills of the stage.
    double chip_scale;
    QPointF state_ribbon, cancel_bet, cancel_spc, bet_ok;
    std::array<QPointF, 8> chips;
};

// The cloth is 214 high where the board measures 346, so the board is squeezed to about 0.62 of
// its height.
const DoubleZeroView::Layout DoubleZeroView::normal{
    .table = {702.2, 573.45},
    .table_scale = {0.956, 0.942},
    .cloth = {26, 432, 1314, 214},
    .chip_scale = 0.8,
    .state_ribbon = {672.6, 366},
    .cancel_bet = {505.2, 680},
    .cancel_spc = {854.95, 680},
    .bet_ok = {1281.95, 320},
    .chips = {{{56, 338}, {147, 338}, {240, 338}, {331, 338}, {56, 391}, {147, 391}, {240, 391}, {331, 391}}},
};

// The cloth has the board's own height of 346, so nothing is stretched. The chip buttons move to
// where the wheel rests, three above five, which is why the wheel has to be hidden in this layout.
const DoubleZeroView::Layout DoubleZeroView::zoomed{
    .table = {702.2, 473.45},
    .table_scale = {0.95, 1.25},
    .cloth = {26, 308, 1314, 346},
    .chip_scale = 1,
    .state_ribbon = {250, 283},
    .cancel_bet = {505.2, 691.2},
    .cancel_spc = {884.95, 691.2},
    .bet_ok = {1150.95, 270.4},
    .chips =
        {{{612, 137}, {692, 137}, {772, 137}, {535, 195}, {606, 195}, {677, 195}, {748, 195}, {819, 195}}},
};

session::Emblem double_zero_emblem()
{
    return {teal, draw_emblem};
}

// Keeps a pointer to the visit's tweens, so the visit must outlive the view.
DoubleZeroView::DoubleZeroView(session::Visit& visit) : tweens_(&visit.tweens)
{
    stage::Node& root = visit.root;
    root.decorate(cloth_art());
    // At the back, so that they never hide the ball or the result.
    coins = &root.add<ui::CoinShower>({}, {wheel_rest.x(), 250}, QSizeF(1000, 380));
    add_information(root, visit.sfs_global.game_total_counter);
    add_wheel(root);
    add_board(root);
    add_controls(root);
    add_top_bar(root, "Fun Roulette American", "roulette_", "roulette_balance_txt",
                visit.sfs_global.player_name);

    auto& bar = root.add<ui::BottomBar>({}, {}, bottom_bar_height, false);
    info_txt = &bar.add_message("roulette_info_txt", 960);
    bar.decorate(
        ui::label_art(bar.reserve(320), ui::amusement_note, ui::caption_style(11.5, ui::align_right)));
    // Added last, to lie over the board and the controls.
    add_typed_bet_box(root);
    // A zero length sets the places directly. It has to follow the add calls, because arrange uses
    // the nodes that they create.
    arrange(normal, {});
}

void DoubleZeroView::add_information(stage::Node& root, int round_length)
{
    constexpr QPointF clock{124, 188};
    constexpr double radius = 72;
    // A circle: the box is 2 × 72 + 6 = 150 wide and its corner radius of 75 is half of that. It
    // shows as a rim 3 wide around the dial, which is added over it.
    time_blink = &root.add<ui::Glow>("time_blink", clock, QSizeF(2 * radius + 6, 2 * radius + 6), radius + 3);
    dial_ = &root.add<ui::CountdownDial>(
        {}, clock,
        ui::DialDesign{.text_name = "roulette_time_txt", .seconds = round_length, .radius = radius});
    dial_->text().set_style(ui::value_style(32));
    state_ribbon_ = &root.decorate(ui::ribbon_art({400, 48}));
    // A child of the ribbon, so it travels along when arrange moves the ribbon.
    betting_state =
        &ui::add_text(*state_ribbon_, "betting_state", stage::centred(300, 40), ui::message_style(24));
    giftBox = &root.add<GiftBox>("roulette_giftBox", {296, 188});

    add_last_result(root, {1016, 150});
    root.decorate(ui::label_art({1070, 98, 200, 16}, "LAST NUMBERS", ui::caption_style(12, ui::align_left)));
    for (int slot = 0; slot < history_slots; ++slot) {
        // Boxes 50 wide with gaps of 5, the last one ending at 1340.
        const QRectF box(1070 + 55 * slot, 125, 50, 50);
        root.decorate(ui::well_art(box, 8));
        history_.push_back(&ui::add_text(root, QStringLiteral("hst_%1").arg(slot), box, ui::value_style(24)));
    }
}

void DoubleZeroView::add_wheel(stage::Node& root)
{
    container = &root.add<WheelView>("container", wheel_rest, double_zero_wheel(),
                                     WheelLook{wheel_radii, rosewood, "diamond", 10, 0.62});
    container->set_scale(wheel_rest_scale.width(), wheel_rest_scale.height());
    // Goes into the underlay ahead of the bowl, which then covers it. Its radius of 1.16 rims lets
    // a ring of light show around the wheel.
    wheel_bg_ = &container->underlay().add("roulette_wheel_bg", {}, spotlight_art(wheel_radii.rim * 1.16));
    wheel_bg_->hide();
    container->underlay().decorate(bowl_side_art(wheel_radii.rim, 16));
}

void DoubleZeroView::add_board(stage::Node& root)
{
    table_ = &root.add("roulette_table");
    // The board sits inside table_, which carries a scale of its own. arrange has to undo that
    // scale for the board.
    board = &table_->add<BoardView>({}, {}, AmericanBoard(), board_measures, 22);
    tip_ = &board->add_marker("tip");
    // A second marker for the green numbers; show_marker chooses between the two.
    tip_0_ = &board->add_marker("tip_0");
}

void DoubleZeroView::add_controls(stage::Node& root)
{
    constexpr QSizeF size{176, 46};
    ui::ButtonFrames lit_when_pressed{std::vector(cancel_pressed_frame, ui::Look::rest)};
    // Frames count from 1, so the last of the six looks is frame 6, cancel_pressed_frame. The five
    // before it look the same as at rest.
    lit_when_pressed.looks.back() = ui::Look::lit;
    cancel_bet = &root.add<ui::Button>(
        "roulette_cancel_bet", {},
        ui::ButtonDesign{
            .caption = "CANCEL ALL", .icon = ui::icon::trash, .size = size, .frames = lit_when_pressed});
    cancel_spc = &root.add<ui::Button>(
        "roulette_cancel_spc", {},
        ui::ButtonDesign{.caption = "CANCEL LAST", .icon = ui::icon::undo, .size = size});
    previous_btn = &root.add<ui::Button>(
        "roulette_previous_btn", {114, 685},
        ui::ButtonDesign{
            .caption = "PREV BET", .icon = ui::icon::repeat, .size = size, .frames = ui::frames::primary()});
    // Starts hidden, so it has to be shown before a player can use it.
    previous_btn->hide();

    ui::ButtonDesign take = action_button("TAKE");
    // Overrides the size from action_button, to match the cancel and previous buttons.
    take.size = size;
    take_btn = &root.add<ui::Button>("roulette_take_btn", {1252, 685}, take);
    bet_ok_btn = &root.add<ui::Button>("roulette_bet_ok_btn", {}, action_button("BET OK", 116));
    chips = &root.add<ui::ChipRack>({}, {},
                                    ui::RackDesign{.values = {1, 5, 10, 50, 100, 500, 1000, 5000},
                                                   .prefix = "roulette_coin_",
                                                   .radius = 23});
    // Low enough for the two rows to stay apart at the zoomed scale too.
    for (ui::ChipButton* chip : chips->chips())
        chip->set_hit_area(stage::centred(64, ui::touch_size));
}

void DoubleZeroView::add_typed_bet_box(stage::Node& root)
{
    add_text_bet = &root.add("add_text_bet", {}, ui::panel_art(stage::centred(136, 88), 12));
    add_text_bet->decorate(ui::label_art({-62, -38, 124, 20}, "YOUR BET", ui::caption_style()));
    inputText = &ui::add_input(*add_text_bet, "inputText", {-56, -14, 112, 46});
    inputText->set_digits_only(true);
    // Together with the digits rule this limits the entry to 9999. The field can still be empty.
    inputText->set_max_length(4);
    add_text_bet->hide();
}

// Moves everything that differs between the layouts. The chip buttons take chip_button_scale_, so
// a new value must be set before the call.
void DoubleZeroView::arrange(const Layout& layout, stage::Duration length) const
{
    const auto move = [&](stage::Node& node, QPointF to, QSizeF scale = {1, 1}) {
        // Both branches set position and scale, so a node ends up the same whether it is animated
        // or not.
        if (length > stage::Duration::zero())
            return tweens_->start(
                node, length,
                {.x = to.x(), .y = to.y(), .scale_x = scale.width(), .scale_y = scale.height()});
        node.set_position(to);
        node.set_scale(scale.width(), scale.height());
    };
    move(*table_, layout.table, layout.table_scale);
    move(*state_ribbon_, layout.state_ribbon);
    move(*cancel_bet, layout.cancel_bet);
    move(*cancel_spc, layout.cancel_spc);
    move(*bet_ok_btn, layout.bet_ok);
    for (std::size_t index = 0; index < layout.chips.size(); ++index)
        move(*chips->chips()[index], layout.chips[index], chip_button_scale_);

    // Inside the table, the board takes all the room that the controls leave; its lettering and its
    // chips undo the stretch.
    const double stretch = layout.cloth.height() / board_measures.size().height();
    const auto [across, down] = std::pair(layout.table_scale.width(), layout.table_scale.height());
    // From the table's origin to the middle of the cloth, in stage units. Dividing by the table's
    // scale turns it into table units: in the zoomed layout (-19.2, 7.55) becomes about (-20.2,
    // 6.04).
    const QPointF offset = layout.cloth.center() - layout.table;
    // Multiplied by the table's scale, this leaves the board at its natural width and at `stretch`
    // times its height.
    move(*board, {offset.x() / across, offset.y() / down}, {1 / across, stretch / down});
    board->set_stretch(stretch);
    // The chips' height is divided by the stretch that the board will multiply it by, which keeps
    // them round. At 0.8 in the normal layout that is 0.8 / 0.62, about 1.29.
    board->scale_chips({layout.chip_scale, layout.chip_scale / stretch}, *tweens_, length);
}

void DoubleZeroView::show_time(int seconds_left) const
{
    dial_->set_seconds_left(seconds_left);
    dial_->text().set_text(QStringLiteral("0 : %1").arg(seconds_left));
}

void DoubleZeroView::show_history(std::span<const net::Json> history) const
{
    // Stops at the shorter of the two lists: surplus results are ignored, and slots without a
    // result keep their content.
    for (std::size_t slot = 0; slot < std::min(history.size(), history_.size()); ++slot) {
        const net::Json& entry = history[slot];
        if (entry.missing())
            continue;
        const std::optional<double> number = entry.number();
        history_[slot]->set_colour(
            history_ink(number ? colour_of_entry(*number, AmericanBoard()) : Colour::black));
        if (!number)
            history_[slot]->set_text(net::shown_text(entry));
        else
            history_[slot]->set_text(*number == double_zero ? "00" : net::plain(*number));
    }
}

void DoubleZeroView::show_marker(int number) const
{
    board->show_marker(colour_of(number) == Colour::green ? *tip_0_ : *tip_, number);
}

void DoubleZeroView::show_typed_bet_box(std::size_t position) const
{
    // The box hangs from the root, not from the scaled board, so the spot's origin is converted to
    // stage coordinates. It is read once: the box does not follow if the board moves afterwards.
    add_text_bet->set_position(board->spot(position).to_stage({}));
    add_text_bet->show();
    inputText->clear();
    inputText->take_focus();
}

void DoubleZeroView::enlarge_board()
{
    container->hide();
    // The chip buttons grow taller under the finger, but their pictures stay round.
    chip_button_scale_ = zoomed_chip_scale;
    for (ui::ChipButton* chip : chips->chips())
        tweens_->start(chip->picture(), zoom_length,
                       {.scale_y = zoomed_chip_scale.width() / zoomed_chip_scale.height()});
    arrange(zoomed, zoom_length);
}

void DoubleZeroView::shrink_board() const
{
    // chip_button_scale_ and the pictures' counter-scale both stay as they are. They belong
    // together: resetting just one would make the chips oval.
    arrange(normal, zoom_length);
    container->show();
    container->set_scale(wheel_rest_scale.width(), wheel_rest_scale.height());
}

void DoubleZeroView::enlarge_wheel() const
{
    // Needs the normal layout. The bowl's lower edge comes to 250 + (286 + 16) × 0.6, about 431,
    // just above the cloth at 432, whereas the zoomed cloth begins at 308.
    tweens_->start(*container, zoom_length, {.x = wheel_rest.x(), .y = 250, .scale_x = 0.95, .scale_y = 0.6});
    wheel_bg_->show();
}

// on_complete is called without a check, so it must be callable. It runs after 2.5 seconds, the
// pause and the animation together, and the view has to live until then.
void DoubleZeroView::shrink_wheel(stage::Action on_complete) const
{
    const auto roulette_wheel_bg_invisible_fn = [this, on_complete = std::move(on_complete)] {
        // Waits for the end of the animation, so the light stays on while the result is read.
        wheel_bg_->hide();
        // The animation ends at 0.55 by 0.3, so the exact resting scale is set afterwards.
        container->set_scale(wheel_rest_scale.width(), wheel_rest_scale.height());
        on_complete();
    };
    tweens_->start(*container, zoom_length,
                   {.x = wheel_rest.x(),
                    .y = wheel_rest.y(),
                    .scale_x = 0.55,
                    .scale_y = 0.3,
                    .delay = result_pause,
                    .on_complete = roulette_wheel_bg_invisible_fn});
}

} // namespace quelmarin::games::roulette
