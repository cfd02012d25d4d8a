/*
 * Three clips tell a result: a turning seal marked "?X", a seal with the bonus, and a popup with
 * the amount won. Their poses work out the look from the frame, so playing or choosing a frame is
 * all that moves them. show_bonus and announce bring in the values and show their clip.
 */
#include "games/draw/view/result_show.h"

#include "net/numbers.h"
#include "stage/tweens.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace quelmarin::games::draw {
namespace {

constexpr double seal_radius = 40;
constexpr int seal_points = 14;
constexpr QRectF seal_text_box = stage::centred(52, 40);
constexpr int seal_turn_frames = 6;
constexpr int highest_bonus_frame = 1000;

constexpr QRectF popup_box = stage::centred(360, 90);
constexpr int popup_frames = 9;

stage::Art seal_art(const QColor& colour)
{
    return {ui::disc(seal_radius + 1),
            [colour](QPainter& painter) {
                QPolygonF star;
                // Corners alternate between radius 40 and 32.8, and 28 steps of 180 / 14 degrees
                // close the circle.
                for (int i = 0; i < 2 * seal_points; ++i)
                    star << ui::polar(seal_radius * (i % 2 == 0 ? 1 : 0.82), 180.0 * i / seal_points);
                painter.setPen(QPen(ui::palette::on_gold, 1));
                painter.setBrush(ui::gold_ink());
                painter.drawPolygon(star);
                painter.setPen(Qt::NoPen);
                ui::fill_disc(
                    painter, seal_radius * 0.72,
                    ui::radial_brush({}, seal_radius * 0.72,
                                     {{0, ui::lightened(colour, 0.15)}, {1, ui::darkened(colour, 0.3)}}));
            },
            ui::art_key("seal", colour.rgba())};
}

stage::Art popup_art()
{
    stage::Art art = ui::panel_art(popup_box, 20);
    art.draw = [draw_panel = art.draw](QPainter& painter) {
        draw_panel(painter);
        stage::draw_text(painter, {-110, -40, 220, 30}, "You Win", ui::title_style(24));
        for (const double side : {-1.0, 1.0}) {
            // The two coins of a side overlap, and the upper one is drawn last so that it lies on
            // top.
            for (const QPointF coin : {QPointF(144, 13), QPointF(136, -12)}) {
                painter.save();
                painter.translate(side * coin.x(), coin.y());
                ui::draw_coin(painter, 19);
                painter.restore();
            }
        }
    };
    return art;
}

} // namespace

BonusSpin::BonusSpin() : Clip(seal_turn_frames + 2)
{
    stage::Node& body = decorate({});
    stage::Node& seal = body.decorate(seal_art(ui::palette::red));
    body.decorate(ui::label_art(seal_text_box, "?X", ui::value_style(25)));
    set_pose([&body, &seal](int frame) {
        body.set_visible(frame > 1);
        // From frame 2 to frame 8 the star turns by one of its 14 points, 25.7 degrees, and so
        // looks the same at both ends. That makes the loop back to frame 2 seamless.
        seal.set_rotation(360.0 / seal_points * (frame - 2) / seal_turn_frames);
    });
    set_script(frame_count(), [this] { goto_and_play(2); });
}

BonusWindow::BonusWindow()
    : Clip(highest_bonus_frame), text_(ui::add_text(*this, "bonus_txt", seal_text_box, ui::value_style(25)))
{
    set_pose([this](int frame) { set_art(seal_art(frame > 1 ? ui::palette::red : ui::palette::slate)); });
}

void BonusWindow::show_bonus(double bonus)
{
    // The frame only picks the colour, slate for 1 and red above it, and is capped at the clip's
    // last; the text comes from the bonus itself. A bonus of 2.5 is cut to frame 2, and 1500 stays
    // on frame 1000.
    goto_and_stop(static_cast<int>(std::min<double>(bonus, highest_bonus_frame)));
    text_.set_text(net::plain(bonus) + 'X');
    show();
}

WinPopup::WinPopup()
    : Clip(popup_frames), body_(add({}, {}, popup_art())),
      win_txt_(ui::add_text(body_, "win_txt", {-112, -9, 224, 48}, ui::value_style(40, ui::palette::win)))
{
    body_.set_zooming(true);
    set_pose([this](int frame) {
        // Easing puts frame 3 of 9 at 5/9 of the way, so the popup has 0.78 of its size and 0.56
        // of its opacity there; both reach 1 at frame 9.
        const double share = stage::eased(stage::Ease::quad_out, static_cast<double>(frame) / popup_frames);
        body_.set_scale(0.5 + share / 2);
        body_.set_opacity(share);
    });
    // The stop holds the popup at full size instead of letting the zoom run again.
    set_script(popup_frames, [this] { stop(); });
}

void WinPopup::announce(const QString& amount)
{
    win_txt_.set_text(amount);
    show();
    // Starting from frame 1 replays the zoom even if the popup is already up.
    goto_and_play(1);
}

void WinPopup::dismiss()
{
    hide();
    win_txt_.clear();
}

} // namespace quelmarin::games::draw
