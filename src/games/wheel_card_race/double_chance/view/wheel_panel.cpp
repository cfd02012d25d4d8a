/*
 * Draws the large wheel, the bonus wheel and the lists of stakes on a sheet over the right part of
 * the table, and steps them through a spin. add_bet_history fills the trays. begin_spin clears the
 * last result and starts the bonus wheel and the lights, show_tens settles the outer ring, and
 * show_result brings the number, the second badge and the bonus. The halo, the number and the
 * bonus wheel are clips whose pose derives their look from the frame, so the methods work by
 * sending them to a frame; frame 1 is their resting state.
 */
#include "games/wheel_card_race/double_chance/view/wheel_panel.h"

#include "games/wheel_card_race/double_chance/view/looks.h"
#include "ui/paint.h"
#include "ui/table.h"

#include <numeric>

namespace quelmarin::games::double_chance {
namespace {

constexpr QRectF panel_box{board_edge, 0, stage::width - board_edge, stage::height};
constexpr WheelMeasures wheel{184};
constexpr QPointF wheel_centre{panel_box.center().x(), 293};

constexpr int bonus_frame_count = 12;
// Indexed by the bonus. 0 and 1 share frame 1, the segment with the dash; the others follow 3
// frames, a quarter turn, apart.
constexpr std::array<int, highest_bonus + 1> bonus_frames{1, 1, 4, 7, 10};
constexpr double bonus_radius = 42;
constexpr QPointF bonus_centre{1304, 140};

constexpr int result_frame = 3;
constexpr int result_settled_frame = 12;
// Four seconds. The halo and the win banner both take their last frame from it.
constexpr int halo_frame_count = 4 * stage::frame_rate;

// Measured before scaling. At 0.74, five columns take 5 * 61 * 0.74 = 225.7 of the 227 that
// tiles_of leaves in a digit tray, and two rows without the gap below them 126 * 0.74 = 93.2 of
// 96, so ten digits just fit.
constexpr QSizeF tile_pitch{61, 65};
constexpr double tile_scale = 0.74;
constexpr int digit_tiles_a_row = 5;
constexpr int number_tiles_a_row = 10;
constexpr QRectF bahar_tray{802, 505, 269, 112};
// 279 is the tray's width of 269 and a gap of 10. The right edge comes to 1350, level with that of
// doubles_tray.
constexpr QRectF andar_tray = bahar_tray.translated(279, 0);
constexpr QRectF doubles_tray{802, 624, 548, 112};

// The 36 on the left are kept for the sideways caption, which draw_tray centres at 18.
QRectF tiles_of(const QRectF& tray)
{
    return tray.adjusted(36, 9, -6, -7);
}

void draw_tray(QPainter& painter, const QRectF& tray, const QString& caption)
{
    ui::draw_inlay(painter, tray);
    painter.save();
    // After the turn the text runs upwards, so its box is as long as the tray is high. The save
    // and restore around it keep the turn from whatever is drawn next.
    painter.translate(tray.left() + 18, tray.center().y());
    painter.rotate(-90);
    stage::draw_text(painter, stage::centred(tray.height(), 20), caption, ui::value_style(13));
    painter.restore();
}

void draw_sheet(QPainter& painter)
{
    // The constructor declares this art opaque, so the ground has to cover the whole of panel_box;
    // it goes 1 beyond it on each side.
    ui::draw_table(painter, ui::grown(panel_box, 1), ui::darkened(petrol, 0.38));
    const QRectF head(panel_box.left(), -1, panel_box.width() + 1, ui::top_bar_height);
    painter.fillRect(head, ui::vertical_brush(ui::palette::slate, ui::palette::night));
    painter.fillRect(QRectF(head.left(), head.bottom() - 1, head.width(), 2), ui::palette::gold);
    painter.fillRect(QRectF(head.left() - 1, -1, 4, stage::height + 2), ui::gold_brush());
    painter.fillRect(QRectF(head.left(), stage::height - 2, head.width(), 3), ui::gold_brush());

    draw_tray(painter, bahar_tray, "BAHAR");
    draw_tray(painter, andar_tray, "ANDAR");
    draw_tray(painter, doubles_tray, "NUMBERS");
    stage::draw_text(painter, stage::centred(90, 20).translated(bonus_centre + QPointF(0, bonus_radius + 20)),
                     "BONUS", ui::value_style(13));
    // The shift is not undone, so anything drawn after it would be measured from the wheel's
    // centre. The rim therefore comes last.
    painter.translate(wheel_centre);
    ui::wheel_rim_art(wheel.radius, wheel.rim()).draw(painter);
}

/// What lies over the two rings, and the lights of the rim.
ui::WheelLights& add_wheel_front(stage::Node& sheet)
{
    auto& lights = sheet.add<ui::WheelLights>({}, wheel_centre, wheel.radius, wheel.rim());
    sheet.decorate(marker_art(wheel), wheel_centre);
    sheet.decorate(ui::wheel_hub_art(wheel.hub(), doubles_colour), wheel_centre);
    sheet.decorate(ui::icon_art(ui::icon::star, wheel.hub(), ui::gold_ink()), wheel_centre);
    return lights;
}

/// A halo around the hub that pulses for as long as the result stands.
stage::Clip& add_middle_halo(stage::Node& sheet)
{
    auto& halo = sheet.add<stage::Clip>("mid_wheel_out", wheel_centre, halo_frame_count);
    halo.set_pose([&light = halo.decorate(ui::glow_art(ui::disc(wheel.hub()), wheel.hub()))](int frame) {
        light.set_visible(frame > 1);
        // Counted from result_frame, where show_result starts the clip, so the pulse begins at 0.
        light.set_opacity(ui::pulse(frame - result_frame, stage::frame_rate));
    });
    // Holds the clip on its last frame until reset_middle sends it to frame 1, where the pose
    // hides the halo.
    halo.set_script(halo_frame_count, [&halo] { halo.stop(); });
    return halo;
}

/// Grows the number out of the hub, and returns its text.
stage::TextField& furnish_middle(stage::Clip& middle)
{
    const double radius = wheel.hub() * 0.87;
    stage::Node& number =
        middle.add("win_no_mc", {}, stage::Art{ui::disc(radius), [radius](QPainter& painter) {
                                                   ui::fill_disc(painter, radius, ui::gold_ink());
                                               }});
    middle.set_pose([&middle, &number](int frame) {
        middle.set_visible(frame > 1);
        // The cast keeps the division from giving 0 up to the last frame. show_result enters at
        // frame 3, a progress of 0.25, which quad_out lifts to 1 - 0.75 * 0.75 = 0.44; full size
        // comes at frame 12.
        number.set_scale(
            stage::eased(stage::Ease::quad_out, static_cast<double>(frame) / result_settled_frame));
    });
    middle.set_script(result_settled_frame, [&middle] { middle.stop(); });
    return ui::add_text(number, "txt", ui::disc(radius * 0.85), ui::value_style(68, ui::palette::on_gold));
}

stage::Clip& add_bonus_wheel(stage::Node& sheet)
{
    // Steps of 30 degrees, so the way from frame 12 back to frame 1 carries on the turn without a
    // jump.
    const auto turned_by = [](int frame) { return 360.0 * (frame - 1) / bonus_frame_count; };
    ui::WheelFace face{.radius = bonus_radius, .text_size = 17, .text_radius = 25};
    const std::array colours{ui::palette::black, ui::palette::green, andar_colour, bahar_colour};
    // A segment is set back by the angle to which its frame turns the disc, and so ends under the
    // pointer: a bonus of 3 has frame 7, lies at -180 and the disc turns by 180. There are four
    // colours, so highest_bonus may not exceed 4.
    for (int bonus = 1; bonus <= highest_bonus; ++bonus)
        face.segments.push_back({bonus == 1 ? QStringLiteral("–") : QStringLiteral("×%1").arg(bonus),
                                 colours[bonus - 1], -turned_by(bonus_frames[bonus])});

    sheet.decorate(ui::wheel_rim_art(bonus_radius, 7, 12), bonus_centre);
    auto& clip = sheet.add<stage::Clip>("doubleCh_bonusWheel", bonus_centre, bonus_frame_count);
    clip.set_pose([turned_by, &disc = clip.add({}, {}, ui::wheel_face_art(std::move(face)))](int frame) {
        disc.set_rotation(turned_by(frame));
    });
    sheet.decorate(ui::wheel_hub_art(7), bonus_centre);
    sheet.decorate(ui::wheel_pointer_art(22), bonus_centre - QPointF(0, bonus_radius - 5));
    return clip;
}

stage::Node& add_tile_list(stage::Node& parent, const QString& name, QPointF position)
{
    stage::Node& list = parent.add(name, position);
    list.set_scale(tile_scale);
    return list;
}

void fill_with_tiles(stage::Node& list, const std::vector<Stake>& stakes, int per_row, const QColor& colour)
{
    constexpr QRectF box{0, 0, tile_pitch.width() - 4, tile_pitch.height() - 4};
    constexpr QRectF band = box.adjusted(3, 33, -3, -3);
    // One art serves all the tiles of a list. Its colour is the one thing that varies between
    // calls, so the key has to contain it, and anything else that comes to vary.
    const stage::Art art{box,
                         [=](QPainter& painter) {
                             ui::draw_tile(painter, box, colour);
                             ui::fill_box(painter, band, 6, ui::palette::ivory);
                         },
                         ui::art_key("double chance bet", colour.rgba())};
    // The old tiles go first, so a round without stakes on this field leaves an empty list.
    list.remove_children();
    for (int k = 0; const Stake& stake : stakes) {
        // The column has to be read before k++ in the next line. With 5 in a row, k = 7 gives
        // column 2 and row 1, so the tile stands at 122, 65 in the list's unscaled measure.
        const int column = k % per_row;
        const int row = k++ / per_row;
        stage::Node& tile =
            list.add("dbl_bet_item", {column * tile_pitch.width(), row * tile_pitch.height()}, art);
        ui::add_text(tile, "txt_pos", box.adjusted(0, 2, 0, -28), ui::value_style(24),
                     QString::number(stake.no));
        ui::add_text(tile, "txt_val", band.adjusted(2, 0, -2, 0), ui::value_style(18, ui::palette::black),
                     net::plain(stake.bet));
    }
}

stage::Art badge_art(const QColor& colour)
{
    constexpr double radius = 26;
    return {ui::disc(radius + 9), [colour](QPainter& painter) {
                ui::draw_glow(painter, ui::disc(radius), radius, 8, ui::palette::pale_gold);
                ui::fill_disc(painter, radius, ui::vertical_brush(ui::lightened(colour, 0.2), colour));
                ui::draw_ring(painter, radius, ui::gold_ink(), 3);
            }};
}

} // namespace

// `distance` goes straight up from the wheel's centre. WheelPanel passes the middle of a ring:
// (126.96 + 184) / 2 = 155.5 for Bahar and (69.92 + 126.96) / 2 = 98.4 for Andar.
WheelPanel::Badge::Badge(stage::Node& sheet, const QString& name, const QString& text_name, double distance,
                         const QColor& colour)
    : node(sheet.add(name, wheel_centre - QPointF(0, distance), badge_art(colour))),
      text(ui::add_text(node, text_name, ui::disc(24), ui::value_style(38)))
{
    node.hide();
}

void WheelPanel::Badge::show(int digit)
{
    text.set_text(QString::number(digit));
    node.show();
}

// The parts hang on sheet_, directly or through one another, and so move with it; its y starts at
// -in_view. What is added later lies in front: the number grows over the star on the hub, and the
// coins and the banner come last.
WheelPanel::WheelPanel()
    : sheet_(add({}, {0, -in_view}, stage::Art{.bounds = panel_box, .draw = draw_sheet, .opaque = true})),
      texts(sheet_, "double_balance_txt", doubles_tray.bottom() + 4),
      baharWheel(sheet_.add("baharWheel", wheel_centre, bahar_face_art(wheel))),
      andharWheel(sheet_.add("andharWheel", wheel_centre, andar_face_art(wheel))),
      lights_(add_wheel_front(sheet_)), mid_wheel_out_(add_middle_halo(sheet_)),
      mid_wheel_in_(sheet_.add<stage::Clip>("mid_wheel_in", wheel_centre, result_settled_frame)),
      win_no_txt_(furnish_middle(mid_wheel_in_)),
      blue_top_(sheet_, "blue_top", "txt_1", std::midpoint(wheel.between(), wheel.radius), bahar_colour),
      blue_mid_(sheet_, "blue_mid", "txt_2", std::midpoint(wheel.hub(), wheel.between()), andar_colour),
      bonusWheel_(add_bonus_wheel(sheet_)),
      his_bahar_(add_tile_list(sheet_, "his_bahar", tiles_of(bahar_tray).topLeft())),
      his_andar_(add_tile_list(sheet_, "his_andar", tiles_of(andar_tray).topLeft())),
      scrlpane_(sheet_.add<stage::ScrollPane>("scrlpane", tiles_of(doubles_tray).topLeft(),
                                              tiles_of(doubles_tray).size())),
      his_double_(add_tile_list(scrlpane_.content(), "his_double", {})),
      coins_(sheet_.add<ui::CoinShower>({}, wheel_centre, QSizeF(470, 410))),
      win_banner_(sheet_.add<ui::Banner>(
          {}, wheel_centre + QPointF(0, 140),
          ui::BannerDesign{.size = {440, 68}, .frames = {.leaves = 110, .last = halo_frame_count}}))
{
    set_wheels({});
}

void WheelPanel::add_bet_history(std::span<const double> stakes)
{
    fill_with_tiles(his_andar_, staked(andar, stakes), digit_tiles_a_row, andar_colour);
    fill_with_tiles(his_bahar_, staked(bahar, stakes), digit_tiles_a_row, bahar_colour);
    fill_with_tiles(his_double_, staked(doubles, stakes), number_tiles_a_row, petrol);
    // Follows the new tiles, so that the pane takes in their extent. It then returns to the top,
    // since it may still be scrolled down from an earlier round.
    scrlpane_.refresh();
    scrlpane_.scroll_to(0);
}

void WheelPanel::set_wheels(Digits digits)
{
    baharWheel.set_rotation(bahar_angle(digits.bahar));
    andharWheel.set_rotation(andar_angle(digits.andar));
}

void WheelPanel::hide_badges()
{
    blue_top_.node.hide();
    blue_mid_.node.hide();
}

void WheelPanel::reset_middle()
{
    mid_wheel_out_.goto_and_stop(1);
    mid_wheel_in_.goto_and_stop(1);
}

// The two rings are not turned here; set_wheels gives them their angles.
void WheelPanel::begin_spin()
{
    hide_badges();
    reset_middle();
    bonusWheel_.goto_and_play(2);
    lights_.goto_and_play(2);
}

void WheelPanel::show_tens(int digit)
{
    baharWheel.set_rotation(bahar_angle(digit));
    blue_top_.show(digit);
}

// Expects show_tens to have run and the inner ring to stand on its digit, since this shows no
// outer badge and turns no ring. `bonus` is an index into bonus_frames and must lie within 0 to
// highest_bonus.
void WheelPanel::show_result(Digits digits, int bonus)
{
    win_no_txt_.set_text(net::padded(digits.number(), 2));
    mid_wheel_out_.goto_and_play(result_frame);
    mid_wheel_in_.goto_and_play(result_frame);
    blue_mid_.show(digits.andar);
    bonusWheel_.goto_and_stop(bonus_frames[bonus]);
    lights_.goto_and_stop(1);
}

void WheelPanel::celebrate(double win)
{
    coins_.goto_and_play(2);
    win_banner_.announce("You win " + net::plain(win));
}

} // namespace quelmarin::games::double_chance
