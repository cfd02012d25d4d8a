/*
 * Builds the whole table of a target wheel game and offers a few calls that put stakes, results
 * and history on it. The constructor adds the parts from back to front and keeps pointers to those
 * that change later; the scene tree holds the nodes themselves. ViewDesign supplies the names and
 * options in which the editions differ, Skin the colours. No rules of the round are decided here:
 * the game tells the view what to show, and wires the buttons itself.
 */
#include "games/coupon_wheels/target/target_view.h"

#include "net/numbers.h"
#include "ui/paint.h"
#include "ui/table.h"

namespace quelmarin::games::coupon_wheels::target {

namespace {

constexpr QPointF wheel_centre{288, 372};
constexpr QRectF board_box{580, 256, 770, 334};
constexpr double edit_row = 626;
constexpr int history_slots = 10;

ui::ButtonDesign edit_button(const QString& caption, ui::Icon icon, ui::Look idle)
{
    return {.caption = caption,
            .icon = icon,
            .size = {176, 48},
            .frames = ui::frames::pulsing(idle),
            .text_size = 15};
}

// A slot past the end and a null entry both come out as nullopt, so the caller needs one fallback
// for the two.
std::optional<double> entry_of(const net::History& history, std::size_t slot)
{
    return slot < history.size() ? history[slot] : std::nullopt;
}

} // namespace

// The design is kept by reference, and the hub's pose function holds its span of multipliers, so
// both must outlive the view. The skin is copied.
TargetView::TargetView(session::Visit& visit, const ViewDesign& design, const Skin& skin)
    : design_(design), skin_(skin)
{
    stage::Node& root = visit.root;
    root.decorate(ui::table_art(skin.table, ui::table_area));
    add_wheel(root);
    add_results(root);
    time_blink = &root.add<BlinkingClock>("time_blink", {1294, 136}, named("time_txt"),
                                          visit.sfs_global.game_total_counter);
    add_board(root);

    wincoin = &root.add<ui::CoinShower>(design.coins_name, wheel_centre, QSizeF(480, ui::table_area.height()),
                                        coins_rest_frame);
    // A shower started from frame 1 ends by stopping on the rest frame. The game parks the clip on
    // that same frame when no coins should fall.
    wincoin->set_script(coins_rest_frame, [coins = wincoin] { coins->stop(); });
    add_bars(root, visit.sfs_global.player_name);
}

void TargetView::add_wheel(stage::Node& root)
{
    // Added before the stand, so what goes in here lies behind the rim and the face. over_wheel
    // comes after the hub but before the pointer, which stays on top.
    behind_wheel = &root.add({}, wheel_centre);
    stage::Node& stand = root.add({}, wheel_centre, ui::wheel_rim_art(wheel_radius, rim_width));
    lights = &stand.add<ui::WheelLights>({}, {}, wheel_radius, rim_width);
    // Only this node turns. Gloss, hub and pointer are its siblings on the stand and keep still
    // while it spins.
    wheel = &stand.add(named("wheel"), {}, face_art(skin_, wheel_radius));
    stand.decorate(ui::wheel_gloss_art(wheel_radius));
    stand.decorate(ui::wheel_hub_art(hub_radius, ui::darkened(skin_.even, 0.25)));

    const std::span<const int> faces = design_.hub_multipliers;
    inner_circle = &stand.add<stage::Clip>(design_.inner_circle_name, {}, static_cast<int>(faces.size()));
    // Frames count from 1 and the span from 0. The clip has as many frames as the span has
    // entries, so the index stays in range.
    inner_circle->set_pose(
        [hub = inner_circle, faces](int frame) { hub->set_art(multiplier_art(faces[frame - 1])); });
    over_wheel = &stand.add({});
    // The pointer's origin lies 16 inside the wheel's upper edge, at y = -212.
    stand.decorate(ui::wheel_pointer_art(62), {0, 16 - wheel_radius});
}

void TargetView::add_results(stage::Node& root)
{
    constexpr double row = 138;
    const stage::TextStyle caption = ui::caption_style(12, ui::align_left);
    root.decorate(ui::label_art({586, 86, 70, 16}, "RESULT", caption));
    ui::TileDesign score{.size = {60, 60}, .colours = {}};
    // The colours go in by number, from 0 up, to match rest_on, which shows number n on frame n +
    // 1.
    for (int number = 0; number < number_count; ++number)
        score.colours.push_back(skin_.colour_of(number));
    score_ = &root.add<ui::ResultTile>(design_.score_name, {612, row}, score);
    score_->set_newest(true);

    root.decorate(ui::label_art({672, 86, 200, 16}, "LAST NUMBERS", caption));
    for (int slot = 0; slot < history_slots; ++slot) {
        // With multipliers listed, the tiles move up by 6 to make room for the text below them.
        // The slots are 55 apart, from x = 696 to 1191.
        const QPointF centre{696.0 + 55 * slot, design_.lists_multipliers ? row - 6 : row};
        hst_.push_back(&root.add<ui::ResultTile>(
            {}, centre, ui::TileDesign{.text_name = QStringLiteral("hst_%1").arg(slot), .size = {48, 48}}));
        // hst_b_ stays empty in a design without multipliers, so any use of it has to check the
        // same flag, as show_history does.
        if (design_.lists_multipliers)
            hst_b_.push_back(&ui::add_text(root, QStringLiteral("hst_b%1").arg(slot),
                                           QRectF(-24, 27, 48, 22).translated(centre),
                                           ui::value_style(15, ui::palette::gold)));
    }
}

void TargetView::add_board(stage::Node& root)
{
    const QRectF line{board_box.left(), 200, board_box.width(), 46};
    root.decorate(ui::ribbon_art(line.size()), line.center());
    info_txt = &ui::add_text(root, named("info_txt"), line.adjusted(40, 0, -40, 0), ui::message_style());

    root.decorate(ui::inlay_art(board_box, 18));
    constexpr int columns = 5;
    for (int number = 0; number < number_count; ++number) {
        // Numbers fill two rows of five. Number 7 falls in row 1, column 2, which puts its centre
        // at (965, 494).
        const int row = number / columns;
        const QPointF centre = board_box.topLeft() + QPointF(85 + 150 * (number % columns), 76 + 162 * row);
        positions[number] =
            &root.add<Position>(named("bet%1").arg(number), centre, number, skin_.colour_of(number));
        // The stake's text is a child of its position, so stake_box applies in the position's own
        // coordinates.
        bet_txt_[number] = &ui::add_text(*positions[number], QStringLiteral("bet_txt%1").arg(number),
                                         Position::stake_box, ui::value_style(21, ui::palette::gold));
    }

    root.decorate(ui::label_art({board_box.left() + 6, edit_row - 12, 200, 24},
                                QStringLiteral("A HIT PAYS %1 FOR 1").arg(payout),
                                ui::value_style(14, ui::palette::gold, ui::align_left)));
    cancel_spc = &root.add<ui::Button>(named("cancel_spc"), {1076, edit_row},
                                       edit_button("CANCEL LAST", ui::icon::undo, ui::Look::dimmed));
    cancel_bet = &root.add<ui::Button>(design_.cancel_all_name, {1262, edit_row},
                                       edit_button("CANCEL ALL", ui::icon::trash, design_.idle));
}

ui::Button& TargetView::add_double_up(const QString& name) const
{
    // Goes in beside cancel_bet by way of its parent, the root. cancel_bet is set in add_board, so
    // this may be called only once the view is built.
    return cancel_bet->parent()->add<ui::Button>(name, {890, edit_row},
                                                 edit_button("DOUBLE UP", ui::icon::coins, design_.idle));
}

void TargetView::add_bars(stage::Node& root, const QString& player)
{
    auto& top = root.add<ui::TopBar>({}, {}, skin_.title);
    fill_top_bar(top, design_.prefix, design_.balance_name);
    top.add_readout(design_.player_name, "PLAYER", 190).set_text(player);

    auto& bottom = root.add<ui::BottomBar>({});
    betting_state = &bottom.add_message("betting_state", 290);
    take_btn = &bottom.add_button(named("take_btn"), round_button("TAKE", design_.idle));
    bet_ok_btn = &bottom.add_button(named("bet_ok_btn"), round_button("BET OK", design_.idle));
    previous_btn = &bottom.add_button(named("previous_btn"), round_button("PREV BET", ui::Look::rest));
    // The rack is added after the message and the buttons, because its place is what the bar
    // reports as free at that moment.
    chips = &root.add<ui::ChipRack>(
        {}, bottom.free_centre(),
        ui::RackDesign{.values = {1, 5, 10, 50, 100, 500, 1000, 5000}, .prefix = named("coin_")});
}

void TargetView::show_stake(int number, double stake) const
{
    // Stopping on a frame also ends a winner's pulse and the lighting from the pointer, so this
    // call brings a number back to its plain state whatever it showed before.
    positions[number]->goto_and_stop(stake > 0 ? Position::lit_frame : Position::empty_frame);
    bet_txt_[number]->set_text(stake > 0 ? net::plain(stake) : QString());
}

void TargetView::rest_on(int number) const
{
    // The number also picks the tile's frame, so the check comes before anything changes. -1 and
    // 10 are both turned away.
    if (!on_wheel(number))
        return;
    wheel->set_rotation(rest_angle(number));
    score_->goto_and_stop(number + 1);
    score_->text().set_text(QString::number(number));
}

void TargetView::show_history(std::span<const net::Json> numbers, const net::History& multipliers) const
{
    // Bounded by both sizes: a longer list is cut at the ten slots, and a shorter one leaves the
    // remaining slots as they are.
    for (std::size_t slot = 0; slot < std::min(numbers.size(), hst_.size()); ++slot) {
        const net::Json& entry = numbers[slot];
        if (entry.missing())
            continue;
        if (const std::optional<double> number = entry.number())
            hst_[slot]->set_result(net::plain(*number), skin_.colour_of(*number));
        else
            hst_[slot]->set_result(net::shown_text(entry), skin_.odd);
        // The multipliers may be fewer than the numbers. A slot without one reads 1x.
        if (design_.lists_multipliers)
            hst_b_[slot]->set_text(net::plain(entry_of(multipliers, slot).value_or(1)) + 'x');
    }
}

} // namespace quelmarin::games::coupon_wheels::target
