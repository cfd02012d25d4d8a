/*
 * Builds the scene of a ten-number wheel game and offers a few calls that change it. The helpers
 * at the top supply sizes, designs and drawings; the constructor makes the nodes from them, sets
 * their poses and ends in the idle state. Results and wins appear by replaying a Reveal clip, and
 * clear_result and hide_win take them away again. The emblem is drawn apart from all this, with no
 * nodes of its own.
 */
#include "games/wheel_card_race/spin_to_win/spin_to_win_view.h"

#include "games/wheel_card_race/spin_table/layout.h"
#include "games/wheel_card_race/spin_table/looks.h"
#include "games/wheel_card_race/spin_to_win/spin_to_win_rules.h"
#include "net/numbers.h"
#include "stage/tweens.h"
#include "ui/paint.h"

namespace quelmarin::games::wheel_card_race {
namespace {

using namespace layout;

constexpr QColor wine{0x96, 0x1b, 0x5c};
constexpr int reveal_frames = 10;
constexpr auto top_up = "top_up";

constexpr QRectF stepper_box{deck.left(), deck.top(), 364, deck.height()};
// The 90 kept free at each end holds a step button: 72 wide and centred 46 from the edge, it
// covers 10 to 82 and leaves 8 before the count.
constexpr QRectF count_box = stepper_box.adjusted(90, 0, -90, 0);
constexpr QRectF spin_box{stepper_box.right() + 8, deck.top(), deck.width() - stepper_box.width() - 8,
                          deck.height()};

TableDesign table_design()
{
    return {.title = "Spin To Win",
            .colour = wine,
            .prefix = "s2win_",
            .total_bet_name = "s2win_total_bet_txt",
            .second_close_name = "s2win_close_btn_small",
            .history_name = "s2win_hist_pannel",
            .chips = {spin_to_win_rules::chips.begin(), spin_to_win_rules::chips.end()},
            .chip_scale = 0.35,
            .trigger = ui::ChipRack::Trigger::release};
}

WheelView::Design wheel_design()
{
    return {.wheel_name = "s2win_wheel",
            .inner_wheel_name = "s2win_inner_wheel",
            .glow_name = "s2win_wheel_glow",
            .rim = ui::wheel_rim_art(wheel_radius, rim_width),
            .hub_colour = wine,
            .hub_emblem = star_art(hub_radius * 0.64)};
}

stage::Art stepper_art()
{
    return {stepper_box, [](QPainter& painter) {
                ui::draw_well(painter, stepper_box);
                stage::draw_text(painter, {count_box.left(), count_box.top() + 9, count_box.width(), 16},
                                 "AUTO SPINS", ui::caption_style(11));
            }};
}

/// `side` is -1 for the left end of the stepper and 1 for the right.
ui::Button& add_step_button(stage::Node& stepper, const QString& name, ui::Icon icon, double side)
{
    ui::ButtonDesign design = ui::icon_button(icon);
    design.size = {72, 62};
    return stepper.add<ui::Button>(
        name, stepper_box.center() + QPointF(side * (stepper_box.width() / 2 - 46), 0), design);
}

stage::Art top_up_art()
{
    stage::Art art = ui::ribbon_art({560, 104}, ui::darkened(ui::palette::red, 0.45));
    // The capture copies the ribbon's drawing before art.draw is replaced; once it is, art.draw no
    // longer leads to the ribbon alone.
    art.draw = [draw_ribbon = art.draw](QPainter& painter) {
        draw_ribbon(painter);
        stage::draw_text(painter, {-220, -44, 440, 52}, "Insufficient Balance", ui::title_style(36));
        stage::draw_text(painter, {-220, 10, 440, 28}, "Please top up your points", ui::message_style(19));
    };
    return art;
}

} // namespace

Reveal::Reveal() : Clip(reveal_frames), body_(add({}))
{
    // Frames count from 1. Frame 1 gives a share of 0 and is fully transparent; frame 10 gives 9 /
    // 9 = 1, opaque and at full size. In between the scale grows from a half, and zooming is on
    // only for those frames.
    set_pose([this](int frame) {
        const double share = stage::eased(stage::Ease::quad_out, (frame - 1.0) / (reveal_frames - 1));
        body_.set_zooming(frame > 1 && frame < reveal_frames);
        body_.set_scale(frame == 1 ? 1 : 0.5 + share / 2);
        body_.set_opacity(share);
    });
    // Playing ends on the last frame, so the body rests there at full size and opacity.
    set_script(reveal_frames, [this] { stop(); });
}

// Initialisers run in the order in which the struct declares its members, whatever the order here.
// Parents such as stepper, win_popup and msg must therefore be declared before the members that
// are added to them.
SpinToWinView::SpinToWinView(stage::Node& root)
    : table(root, table_design()), wheel(root.add<WheelView>({}, wheel_centre, wheel_design())),
      center_result(root.add<Reveal>("s2win_center_result", wheel_centre)),
      result_txt(ui::add_text(center_result.body().add("result", {}, result_disc_art()), "txt",
                              stage::centred(120, 110), ui::value_style(92, ui::gold_ink()))),
      center_bonus_final(
          root.add<Reveal>("s2win_center_bonus_final", wheel_centre + QPointF(0, hub_radius - 18))),
      bonus(center_bonus_final.body().add<stage::Clip>("bonus", {}, ten_numbers::highest_bonus)),
      stepper(root.add({}, {}, stepper_art())),
      decrement_btn(add_step_button(stepper, "s2win_decrement_btn", ui::icon::minus, -1)),
      autocount_txt(ui::add_text(stepper, "s2win_autocount_txt", count_box.adjusted(0, 24, 0, -6),
                                 ui::value_style(36))),
      increment_btn(add_step_button(stepper, "s2win_increment_btn", ui::icon::plus, 1)),
      spin_btn(add_table_button(root, "s2win_spin_btn", spin_box,
                                {.caption = "SPIN", .frames = ui::frames::primary(), .text_size = 32})),
      stop_btn(root.add<ui::Button>(
          "s2win_stop_btn", spin_box.center(),
          ui::ButtonDesign{
              .caption = "STOP", .size = spin_box.size(), .text_size = 32, .colour = ui::palette::red})),
      win_popup(root.add<Reveal>("s2win_win_popup", notice_centre)),
      win_txt(ui::add_text(win_popup.body(), "win_txt", win_card.adjusted(20, 62, -20, -10),
                           ui::value_style(54, ui::palette::win))),
      coin_animation(root.add<ui::CoinShower>("coin_animation",
                                              QPointF(wheel_centre.x(), ui::table_area.center().y()),
                                              QSizeF(2 * wheel_radius, ui::table_area.height() - 40), 120)),
      msg(root.add<ui::Pop>("s2win_msg", notice_centre)),
      msg_contents(msg.body().add<stage::Clip>("contents", {}, 2)),
      game_unavailable(root.add<ui::Overlay>("game_unavailable", {}, ui::notice::game_unavailable())),
      network_error(root.add<ui::Overlay>("network_error", {}, ui::notice::network_error()))
{
    table.shown_with_a_stake.push_back(&spin_btn);
    bonus.set_pose([&badge = bonus](int frame) { badge.set_art(bonus_badge_art(frame, 44)); });
    win_popup.body().set_art(win_card_art(wine));
    msg_contents.set_label(top_up, 2);
    // Frame 1 is blank, and the label leads to the one frame that carries a message.
    msg_contents.set_pose([&contents = msg_contents](int frame) {
        contents.set_art(frame == 1 ? stage::Art{} : top_up_art());
    });
    // The stop button has the same centre and size as the spin button, so only one of them should
    // show at a time.
    stop_btn.hide();
    clear_result();
    hide_win();
}

void SpinToWinView::show_result(int number, int multiplier)
{
    result_txt.set_text(QString::number(number));
    center_result.goto_and_play(1);
    // The multiplier serves as a frame number, so it must lie between 1 and
    // ten_numbers::highest_bonus, the length of the clip. The pose then draws the badge for that
    // frame.
    bonus.goto_and_stop(multiplier);
    center_bonus_final.goto_and_play(1);
    center_bonus_final.show();
    table.mark_winner(number);
}

void SpinToWinView::clear_result()
{
    result_txt.clear();
    // Frame 1 is transparent, so rewinding alone takes the disc and its number off the wheel.
    center_result.goto_and_stop(1);
    center_bonus_final.goto_and_stop(1);
    center_bonus_final.hide();
    table.mark_winner(std::nullopt);
}

void SpinToWinView::show_win(double amount)
{
    win_txt.set_text(net::two_decimals(amount));
    // Starts past the transparent frame 1, so the card is visible at once. The coin shower is not
    // started here, although hide_win rewinds it.
    win_popup.goto_and_play(2);
    win_popup.show();
}

void SpinToWinView::hide_win()
{
    win_popup.hide();
    coin_animation.goto_and_stop(1);
}

void SpinToWinView::show_top_up()
{
    // The contents are chosen before the pop starts, because they stand on their blank frame until
    // the first call.
    msg_contents.goto_and_stop(top_up);
    msg.goto_and_play(2);
}

session::Emblem spin_to_win_emblem()
{
    return {wine, [](QPainter& painter) {
                ui::draw_number_wheel(painter, ten_number_face(78));
                draw_art(painter, star_art(18));
                for (const QPointF centre :
                     {QPointF(-80, 62), QPointF(-62, 79), QPointF(82, 58), QPointF(66, 77)}) {
                    // Each coin's shift is undone before the next. Otherwise the shifts would add
                    // up, and the second coin would land at (-142, 141) instead of (-62, 79).
                    painter.save();
                    painter.translate(centre);
                    ui::draw_coin(painter, 17);
                    painter.restore();
                }
            }};
}

} // namespace quelmarin::games::wheel_card_race
