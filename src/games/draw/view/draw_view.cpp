/*
 * Builds the screen of a draw game in the node tree under root, then changes it on request. The
 * layout says where each control goes, and the helpers wrap the ui parts in the sizes that this
 * screen needs. The constructor adds the nodes and keeps references to them, so root and the skin
 * have to outlive the view. After that the methods only switch what is there. show_glow marks a
 * drawn position, and rest_result_show takes the marks of a result off again.
 */
#include "games/draw/view/draw_view.h"

#include "games/draw/view/clockwork.h"
#include "games/draw/view/figures.h"
#include "games/draw/view/prize_wheel.h"
#include "games/draw/view/switches.h"
#include "net/numbers.h"
#include "ui/paint.h"

namespace quelmarin::games::draw {
namespace {

constexpr QPointF timer_place{1304, 120};

/// The clockwork's medallions are strung on a track, around a darker bed for the gears.
void draw_track(QPainter& painter, const Skin& skin)
{
    const Layout& layout = layout_of(skin);
    // Position 2 lies level with the centre at the far right and position 5 straight below it, so
    // their distances are the oval's two radii, 384 and 222. Moving either one in the layout
    // reshapes the track under the other medallions.
    const QPointF reach{layout.positions[2].x() - layout.centrepiece.x(),
                        layout.positions[5].y() - layout.centrepiece.y()};
    painter.setBrush(ui::faded(QColor(0x1c0a02), 0.42));
    painter.setPen(QPen(ui::faded(QColor(0xf0ac6c), 0.75), 3));
    painter.drawEllipse(layout.centrepiece, reach.x(), reach.y());
}

ui::TopBar& add_table(stage::Node& root, const Skin& skin)
{
    stage::Art table = ui::table_art(skin.table, ui::table_area);
    if (skin.style == Skin::Style::clockwork) {
        // The old draw function is copied into the capture before the new one takes its place;
        // looked up in the table later, it would call itself. The skin is held by reference and
        // must live as long as the art.
        table.draw = [&skin, draw_cloth = table.draw](QPainter& painter) {
            draw_cloth(painter);
            draw_track(painter, skin);
        };
    }
    root.decorate(std::move(table));
    return root.add<ui::TopBar>({}, {}, skin.title);
}

ui::ButtonDesign action(const QString& caption, double width, ui::Look on = ui::Look::rest)
{
    return {.caption = caption,
            .size = {width, 54},
            .frames = ui::frames::two(ui::Look::dimmed, on),
            .caption_name = "lbl_txt",
            .text_size = 16};
}

ui::Button& add_button(stage::Node& root, const QString& name, const QRectF& box, ui::ButtonDesign design)
{
    // The layout's box overrides the size that the design came with, which is why info_design can
    // give a width of 0.
    design.size = box.size();
    return root.add<ui::Button>(name, box.center(), std::move(design));
}

/// The service's values, whole, at the size of the other readouts however tall the box is.
stage::TextField& add_value_readout(stage::Node& root, const QString& name, const QRectF& box,
                                    const QString& caption)
{
    stage::TextField& field = ui::add_readout(root, name, box, caption);
    stage::TextStyle style = field.style();
    style.size = 23;
    style.whole = true;
    field.set_style(style);
    return field;
}

ui::ButtonDesign info_design()
{
    ui::ButtonDesign design = action("INFO", 0);
    design.icon = ui::icon::info;
    return design;
}

ui::RackDesign rack_design(const Skin& skin)
{
    // Seven chips at the smaller size take about the room of six at the larger: 6 * 65 + 54 = 444
    // against 5 * 76 + 58 = 438, counting the pitch from centre to centre.
    const bool crowded = skin.chips.size() > 6;
    return {.values = skin.chips,
            .prefix = "chip_",
            .named_by_index = true,
            .radius = crowded ? 27.0 : 29.0,
            .pitch = {crowded ? 65.0 : 76.0, 0},
            .label_name = "value_txt"};
}

std::array<DrawPosition*, position_count> add_positions(stage::Node& root, const Skin& skin)
{
    std::array<DrawPosition*, position_count> positions{};
    for (int i = 0; i < position_count; ++i)
        positions[i] = &root.add<DrawPosition>(skin.named("bet" + QString::number(i + 1)),
                                               layout_of(skin).positions[i], skin, i);
    return positions;
}

Centrepiece& add_centrepiece(stage::Node& root, const Skin& skin, int last_index)
{
    // A load may name no result that the board has; then none is shown.
    const std::optional<int> last_result = drawn_position(last_index);
    const Layout& layout = layout_of(skin);
    // The conditional needs one type for both branches to yield a reference. Neither class
    // converts to the other, so the first is cast to the base, and the second then converts by
    // itself.
    Centrepiece& centrepiece =
        skin.style == Skin::Style::wheel
            ? static_cast<Centrepiece&>(root.add<PrizeWheel>({}, layout.centrepiece, skin, last_result))
            : root.add<Clockwork>({}, layout.centrepiece, skin, last_result);
    centrepiece.set_scale(layout.centrepiece_scale);
    return centrepiece;
}

} // namespace

// Fields are initialised in the order of their declaration, not of this list, and the initialisers
// add their nodes as they run. Reordering the fields therefore changes what covers what: win_glow
// comes before positions so that the halo lies behind them, and the popup and the coins come last.
// The record is read here only for the dial's length and the last result.
DrawView::DrawView(stage::Node& root, const Skin& skin, const session::global& record)
    : layout_(layout_of(skin)), top_bar_(add_table(root, skin)), bottom_bar_(root.add<ui::BottomBar>({})),

      close_btn(top_bar_.add_home(skin.named("close_btn"))),
      // Not a cross: the one just below it closes only the info panel.
      btn_Close_small(top_bar_.add_button(skin.named("btn_Close_small"), ui::icon_button(ui::icon::exit))),
      player_credit_txt(top_bar_.add_readout("player_credit_txt", "BALANCE", 178, ui::palette::gold)),
      win_txt(top_bar_.add_readout("win_txt", "WON", 150, ui::palette::win)),
      totalBet_txt(top_bar_.add_readout("totalBet_txt", "TOTAL BET", 150)),
      player_name_txt(top_bar_.add_readout("player_name_txt", "PLAYER", 280)),

      // It shows the id of an accepted ticket, which is never cut short.
      info_txt(ui::shown_whole(bottom_bar_.add_message(skin.named("info_txt"), 326))),
      bet_btn(bottom_bar_.add_button(skin.named("bet_btn"), action("BET", 104, ui::Look::lit))),
      previous_btn(bottom_bar_.add_button(skin.named("previous_btn"), action("REPEAT", 100))),
      clear_btn(bottom_bar_.add_button(skin.named("clear_btn"), action("CLEAR", 94))),
      double_btn(bottom_bar_.add_button(skin.named("double_btn"), action("DOUBLE UP", 128))),
      chips(root.add<ui::ChipRack>({}, bottom_bar_.free_centre(), rack_design(skin))),

      DrawTime(add_value_readout(root, skin.named("DrawTime"), layout_.next_draw, "NEXT DRAW")),
      unique_id_txt(add_value_readout(root, "unique_id_txt", layout_.draw_id, "DRAW ID")),
      print_enable_btn(
          add_button(root, skin.named("print_enable_btn"), layout_.print_toggle, toggle_design("PRINT", {}))),
      autoclaim_enable_btn(add_button(root, skin.named("autoclaim_enable_btn"), layout_.claim_toggle,
                                      toggle_design("AUTO CLAIM", {}))),
      info_btn(add_button(root, skin.named("info_btn"), layout_.info_button, info_design())),
      timer_mc(root.add<ui::CountdownDial>("timer_mc", timer_place,
                                           ui::DialDesign{.text_name = "timer_txt",
                                                          .seconds = record.game_total_counter,
                                                          .radius = 37,
                                                          .frames = ui::DialDesign::Frames::seconds_gone})),

      history(root, skin), centrepiece(add_centrepiece(root, skin, record.winNo)),
      win_glow(root.add<ui::Glow>(layout_.glow_name, {}, halo_art(skin), ui::Glow::FirstFrame::lit)),
      positions(add_positions(root, skin)), Bonus_Anim(root.add<BonusSpin>("Bonus_Anim", layout_.bonus)),
      bonus_window(root.add<BonusWindow>("bonus_window", layout_.bonus)),
      win_popup(root.add<WinPopup>(skin.named("win_popup"), layout_.win_popup)),
      coin_animation(root.add<ui::CoinShower>("coin_animation", ui::table_area.center(), QSizeF(1100, 580)))
{
    // Both skins get the node, so rest_result_show need not ask which skin it has; on the wheel
    // skin it starts hidden.
    Bonus_Anim.set_visible(skin.style == Skin::Style::clockwork);
}

void DrawView::show_time(int seconds_left)
{
    timer_mc.set_seconds_left(seconds_left);
    timer_mc.text().set_text(net::padded(seconds_left, 2));
}

// Covers the info button, the chips and the two toggles. The four bet actions belong to
// show_offers, so closing the betting here does not switch them off.
void DrawView::show_betting_open(bool open)
{
    set_on(info_btn, open);
    chips.set_dimmed(!open);
    // Faded as they are, so that they still tell on from off.
    for (ui::Button* toggle : {&print_enable_btn, &autoclaim_enable_btn})
        toggle->set_opacity(open ? 1 : ui::dimmed_opacity);
}

void DrawView::show_offers(DrawBoard::Offers offers)
{
    set_on(double_btn, offers.double_up);
    set_on(clear_btn, offers.clear_and_bet);
    set_on(bet_btn, offers.clear_and_bet);
    set_on(previous_btn, offers.repeat);
}

// The position has to be an index from 0 to 11, not the number painted on the board, which is one
// higher.
void DrawView::show_glow(int position)
{
    for (int i = 0; i < position_count; ++i)
        positions[i]->set_shaded(i != position);
    win_glow.set_position(positions[position]->position());
    win_glow.show();
    win_glow.play();
}

void DrawView::rest_result_show()
{
    win_popup.dismiss();
    // Rewinding alone would not clear the screen: the glow is made with a lit first frame, and
    // frame 1 of the bonus window still draws a slate seal. The element type is written out
    // because the two pointer types differ and none could be deduced.
    for (stage::Clip* clip : std::array<stage::Clip*, 2>{&win_glow, &bonus_window}) {
        clip->goto_and_stop(1);
        clip->hide();
    }
    for (DrawPosition* position : positions)
        position->set_shaded(false);
    // Frame 1 of this clip shows nothing, so it needs no hiding and keeps the visibility that the
    // constructor gave it.
    Bonus_Anim.goto_and_stop(1);
    centrepiece.rest();
}

} // namespace quelmarin::games::draw
