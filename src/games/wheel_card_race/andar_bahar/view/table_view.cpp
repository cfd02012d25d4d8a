/*
 * Puts the whole table together under one root node and gives the game short calls to change what
 * it shows. It decides nothing about the round itself: credit, win, time and result are passed in
 * and go straight to the readouts, cards and positions. show_outcome marks the winners of a round,
 * and hide_outcome must follow before the next result, since marking does not clear older frames.
 */
#include "games/wheel_card_race/andar_bahar/view/table_view.h"

#include "games/wheel_card_race/andar_bahar/view/cloth.h"
#include "games/wheel_card_race/andar_bahar/view/layout.h"
#include "net/numbers.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {
namespace {

// Both frames have the resting look, so only the icon tells them apart: sound off on the first,
// sound on for the second.
ui::ButtonDesign music_design()
{
    ui::ButtonDesign design =
        ui::icon_button(ui::icon::sound_off, ui::frames::two(ui::Look::rest, ui::Look::rest));
    design.second_icon = ui::icon::sound_on;
    return design;
}

// The index in this list is the position's number, and show_outcome relies on that. Keep the
// order, and add no gaps.
std::vector<BetPosition*> add_positions(stage::Node& root)
{
    std::vector<BetPosition*> positions;
    for (int at = 0; at < position::count; ++at)
        positions.push_back(&BetPosition::add_to(root, at));
    return positions;
}

// The glow has the size and place of the dealt card. Its corner of 6 matches the card's own, 18 in
// 250, which at a width of 83 is also about 6.
Flash& add_side_glow(stage::Node& root, const QString& name, Side side)
{
    const QRectF card = stage::centred(layout::card_size.width(), layout::card_size.height());
    return root.add<Flash>(name, layout::slot_of(side), card, 6, 3);
}

} // namespace

// Many members are added through others, such as the buttons through the bars, or are placed by
// them, such as the rack. The class must therefore declare the bars before them, as members are
// built in the order of declaration. The history strip is added at the origin because it already
// draws in the table's coordinates.
TableView::TableView(stage::Node& root, const session::GameSummary& summary)
    : cloth(root.decorate(cloth_art())), top_bar(root.add<ui::TopBar>({}, {}, "Andar Bahar")),
      back_lobby(top_bar.add_home("ab_back_lobby")),
      close_btn(top_bar.add_button("ab_close_btn", ui::icon_button(ui::icon::exit))),
      info_btn(
          top_bar.add_button("Btn_Info", ui::icon_button(ui::icon::info, ui::frames::inactive_active()))),
      music_btn(top_bar.add_button("Btn_Music", music_design())),
      player_credit_txt(top_bar.add_readout("player_credit_txt", "BALANCE", 178, ui::palette::gold)),
      total_win_txt(top_bar.add_readout("ab_total_win_txt", "WON", 150, ui::palette::win)),
      total_bet_txt(top_bar.add_readout("ab_total_bet_txt", "TOTAL BET", 150)),
      player_name_txt(top_bar.add_readout("player_name_txt", "PLAYER", 280)),
      bottom_bar(root.add<ui::BottomBar>({})), status_txt(bottom_bar.add_message("status_txt", 290)),
      repeat_btn(
          bottom_bar.add_button("ab_repeat_btn", {.caption = "REPEAT", .frames = ui::frames::off_on()})),
      double_btn(
          bottom_bar.add_button("ab_double_btn", {.caption = "DOUBLE", .frames = ui::frames::flashing()})),
      clear_btn(
          bottom_bar.add_button("ab_clear_btn", {.caption = "CLEAR", .frames = ui::frames::flashing()})),
      balance_txt(ui::add_readout(bottom_bar, "ab_balance_txt", bottom_bar.reserve(190), "POINTS LEFT",
                                  ui::palette::gold)),
      rack(root.add<ui::ChipRack>(
          {}, bottom_bar.free_centre(),
          ui::RackDesign{.values = {chips.begin(), chips.end()}, .prefix = "ab_coin_", .pitch = {78, 78}})),
      history(root.add<HistoryStrip>({})), positions(add_positions(root)),
      house_card(root.add<PlayingCard>("house_card", layout::house_slot, layout::card_size)),
      andar_card(root.add<PlayingCard>("andar_card", layout::slot_of(Side::andar), layout::card_size)),
      bahar_card(root.add<PlayingCard>("bahar_card", layout::slot_of(Side::bahar), layout::card_size)),
      andar_glow(add_side_glow(root, "andar_glow", Side::andar)),
      bahar_glow(add_side_glow(root, "bahar_glow", Side::bahar)),
      dial(root.add<ui::CountdownDial>({}, layout::dial,
                                       ui::DialDesign{.text_name = "ab_time_txt",
                                                      .seconds = round_length,
                                                      .warning_from = last_chance_mark,
                                                      .radius = 42})),
      base_mc(root.add("Base_Mc")), notices(root),
      history_page(root.add<HistoryPage>("History_page", {}, summary)),
      game_unavailable(root.add<ui::Overlay>("ab_game_unavailable", {}, ui::notice::game_unavailable())),
      network_error(root.add<ui::Overlay>("ab_network_error", {}, ui::notice::network_error()))
{
    // Gives the dial and its digits a defined start before the first countdown.
    show_time(0);
}

// The credit stands in both the top and the bottom bar. Setting the two together keeps them from
// disagreeing.
void TableView::show_credit(double credit) const
{
    player_credit_txt.set_text(net::two_decimals(credit));
    balance_txt.set_text(net::two_decimals(credit));
}

void TableView::show_win(double win) const
{
    total_win_txt.set_text(net::two_decimals(win));
}

// The dial and its digits are set apart from each other, so both calls are needed. The number is
// written as given, without padding.
void TableView::show_time(int seconds_left) const
{
    dial.set_seconds_left(seconds_left);
    dial.text().set_text(QString::number(seconds_left));
}

// Makes a new card at each call, under the same name, and does not remove earlier ones. The card
// starts hidden, and display both gives it its face and shows it.
PlayingCard& TableView::add_moving_card(int card, QPointF position, QSizeF size) const
{
    auto& moving = base_mc.add<PlayingCard>("ab_cards", position, size);
    moving.display(card);
    return moving;
}

// The house card settles the side bets, and `side` the bet on Andar or Bahar. All winners get the
// gold frame, but only the winning side's position and its card glow.
void TableView::show_outcome(int house_card_no, Side side) const
{
    for (const int at : side_bets_won_by(house_card_no))
        positions[at]->set_winning(true);
    positions[position::of(side)]->set_winning(true);
    // The glow is dark on frame 1, so it is started from frame 2.
    positions[position::of(side)]->play_glow();
    (side == Side::andar ? andar_glow : bahar_glow).goto_and_play(2);
}

// Clears the three card slots, the winners' frames and the sign about the next game. Cards added
// by add_moving_card are not touched, nor are glows that are still playing.
void TableView::hide_outcome() const
{
    for (PlayingCard* slot : {&house_card, &andar_card, &bahar_card})
        slot->hide();
    // Winners are not remembered, so the frame is taken off each position, whether it has one or
    // not.
    for (BetPosition* place : positions)
        place->set_winning(false);
    notices.nxtgame.hide();
}

} // namespace quelmarin::games::wheel_card_race::andar_bahar
