/*
 * Assembles the screen of the game on one root node and offers the few changes that touch several
 * of its parts. The constructor adds the nodes in the order of the members, which is also the
 * order in which they cover one another, and then lifts the two exit buttons to the front. The
 * course of a round is left to the parts, which are reached through the public members. The view
 * itself remembers just the last result, so as not to paint the same wheel twice.
 */
#include "games/wheel_card_race/double_chance/view/table_view.h"

#include "games/wheel_card_race/double_chance/view/looks.h"
#include "session/headline.h"

namespace quelmarin::games::double_chance {
namespace {

constexpr WheelMeasures still_wheel{154};
constexpr QPointF still_wheel_centre{982, 298};
constexpr QRectF points_box{1182, 350, 168, 64};
constexpr QPointF rack_centre{548, 718};
constexpr QPointF strip_centre{1075, 452};

ui::Button& add_command(ui::BottomBar& bar, const QString& name, const QString& caption, double width,
                        ui::Look lit = ui::Look::rest)
{
    return bar.add_button(name, {.caption = caption,
                                 .size = {width, 54},
                                 .frames = ui::frames::two(ui::Look::dimmed, lit),
                                 .text_size = 16});
}

// Chips of radius 23.5 on a pitch of 57 leave 57 - 47 = 10 between neighbours.
ui::RackDesign rack_design()
{
    return {.values = {chip_values.begin(), chip_values.end()},
            .prefix = "double_fun_coin_",
            .radius = 23.5,
            .pitch = {57, 57}};
}

} // namespace

// Members are initialised in the order of their declaration, whatever the order of this list.
// still_wheel_ needs cloth_, texts_ needs top_, and totals needs cloth_, texts_ and panel, so
// these must stay declared ahead of their users.
TableView::TableView(stage::Node& root, const session::global& record)
    : cloth_(root.add({}, {}, ui::table_art(petrol, ui::table_area))),
      top_(root.add<ui::TopBar>({}, {}, "Double Chance")), bottom_(root.add<ui::BottomBar>({})),
      still_wheel_(cloth_.decorate(still_wheel_art(still_wheel, std::nullopt), still_wheel_centre)),
      texts_(top_, "player_credit_txt", ui::top_bar_height + 8), info_line(bottom_),
      info_btn(bottom_.add_button(
          "double_info_btn",
          {.icon = ui::icon::menu, .size = {54, 54}, .frames = ui::frames::inactive_active()})),
      repeat_btn(add_command(bottom_, "double_repeat_btn", "REPEAT", 98, ui::Look::lit)),
      double_btn(add_command(bottom_, "double_double_btn", "DOUBLE", 100, ui::Look::lit)),
      clear_btn(add_command(bottom_, "double_clear_btn", "CLEAR", 92)),
      odd_btn(add_command(bottom_, "double_odd_btn", "ODD", 77)),
      even_btn(add_command(bottom_, "double_even_btn", "EVEN", 77)),
      chips(root.add<ui::ChipRack>({}, rack_centre, rack_design())), time(root.add<RoundTime>({})),
      history(root.add<HistoryStrip>({})), board(root.add<BoardView>({})),
      tooltip(root.add<Tooltip>("tooltip", {}, "WINS")),
      tooltip_row_col(root.add<Tooltip>("tooltip_row_col", {}, "STAKED")),
      panel(root.add<WheelPanel>("wheel_window")),
      status_bar(root.add<wheel_card_race::MessageStrip>("status_bar_mc", strip_centre, QSizeF(580, 60))),
      menu(root.add<MenuPanel>("Menu_pannel")), info_screen(root.add<InfoScreen>("info_screen_mc")),
      game_unavailable(root.add<ui::Overlay>("dbl_game_unavailable", {}, ui::notice::game_unavailable())),
      network_error(root.add<ui::Overlay>("dbl_network_error", {}, ui::notice::network_error())),
      home_btn(top_.add_home("close_double")),
      close_btn(top_.add_button("close_double1", ui::icon_button(ui::icon::exit))),
      totals(texts_, panel.texts,
             ui::add_readout(cloth_, "double_balance_txt", points_box, "POINTS LEFT", ui::palette::gold))
{
    // The ways out work in every state, so nothing may cover them.
    home_btn.move_into(root);
    // Both moves have to stay behind the last root.add, or the overlays would lie over the
    // buttons.
    close_btn.move_into(root);

    // Skips the three figures, which lie where the wheel panel has its own.
    top_.reserve(close_btn.x() - ui::icon_button_size.width() / 2 - board_edge - 6);
    // The reserve comes before this add_readout, so that the player's name is laid out clear of
    // the skipped width.
    session::display_common_hud_txts(record, top_.add_readout("player_name_txt", "PLAYER", 290),
                                     texts_.balance);
    totals.show_player(record.player_name);
}

void TableView::show_last_result(Digits digits)
{
    // std::exchange stores the new number and hands back the old one. An empty optional differs
    // from every number, 00 included, so the first result is painted; a second 47 in a row is not.
    if (std::exchange(last_result_, digits.number()) != digits.number())
        still_wheel_.set_art(still_wheel_art(still_wheel, digits));
}

void TableView::set_dimmed(bool dimmed)
{
    chips.set_dimmed(dimmed);
    repeat_btn.set_dimmed(dimmed);
    for (ui::Button* line : board.lines())
        line->set_dimmed(dimmed);
}

} // namespace quelmarin::games::double_chance
