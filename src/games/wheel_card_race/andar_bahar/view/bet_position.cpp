/*
 * Draws one betting position and shows the stake on it. The node's origin is the spot where the
 * chips stand, not a corner of the box, so the painting works in coordinates relative to that
 * spot. `add_to` derives place, name and box from the position's number; `position_art` paints the
 * fixed picture, and `show_stake` changes the chips and their plate. The number also picks names,
 * captions and colours by its offset in the position enum, so the enum, the tables here and the
 * range tests must change together.
 */
#include "games/wheel_card_race/andar_bahar/view/bet_position.h"

#include "games/wheel_card_race/andar_bahar/view/cloth.h"
#include "games/wheel_card_race/andar_bahar/view/layout.h"
#include "games/wheel_card_race/andar_bahar/view/playing_card.h"
#include "net/numbers.h"
#include "ui/effects.h"
#include "ui/paint.h"

#include <cmath>
#include <numbers>

namespace quelmarin::games::wheel_card_race::andar_bahar {
namespace {

using namespace position;

// Indexed by position less 13, so the order must follow the enum: seven is 20 and finds entry 7,
// the name "7".
constexpr std::array<const char*, count - rank_count> names{
    "hearts", "dice", "spade", "clubs", "red", "black", "small", "7", "big", "andar", "bahar"};

bool is_side(int at)
{
    return at == andar || at == bahar;
}

/// Those of the left wing have their sign above their chips; the others have it beside them.
bool is_narrow(int at)
{
    return at < rank_count || (at >= small && at <= big);
}

double chip_radius(int at)
{
    return is_narrow(at) ? 19 : 24;
}

/// Below the chips.
QRectF stake_box(int at)
{
    const double height = is_narrow(at) ? 19 : 23;
    // Under narrow chips of radius 19 the box runs from 21 to 40 below the origin; under wide ones
    // of radius 24, from 29 to 52.
    return {-38, chip_radius(at) + (is_narrow(at) ? 2 : 5), 76, height};
}

// Given in the layout's coordinates; `add_to` subtracts this point from the box to make it the
// origin.
QPointF chip_spot(int at)
{
    const QRectF box = layout::box_of(at);
    if (is_narrow(at))
        return {box.center().x(), box.top() + 88};
    return {box.right() - (is_side(at) ? 98 : 52), box.center().y() - (is_side(at) ? 4 : 8)};
}

QColor ground_of(int at)
{
    if (is_side(at))
        return colour_of(at == andar ? Side::andar : Side::bahar);
    if (at == red)
        return ui::palette::red;
    if (at == black)
        return ui::palette::black;
    return at >= small ? QColor(0x3b1430) : QColor(0x4f0b12);
}

void draw_caption(QPainter& painter, QPointF centre, const QString& text, double size = 12)
{
    stage::TextStyle style = ui::caption_style(size);
    style.ink = ui::palette::pale_gold;
    stage::draw_text(painter, stage::centred(160, 20).translated(centre), text, style);
}

void draw_rank_sign(QPainter& painter, QPointF centre, int rank)
{
    const QRectF card = stage::centred(44, 54).translated(centre);
    ui::draw_shadow(painter, card, 4, 2);
    draw_card_paper(painter, card);
    stage::draw_text(painter, card.adjusted(2, 2, -2, -13), rank_name(rank),
                     ui::value_style(29, ui::palette::black));
    // All four suits, since a rank wins in whichever suit the house card has. They sit at -14.1,
    // -4.7, 4.7 and 14.1 from the centre.
    for (int suit = 0; suit < 4; ++suit)
        draw_suit(painter, static_cast<Suit>(suit), centre + QPointF(9.4 * (suit - 1.5), 18), 8.5);
}

void draw_range_sign(QPainter& painter, QPointF centre, int at)
{
    constexpr std::array ranges{"A – 6", "7", "8 – K"};
    constexpr std::array captions{"SMALL", "SEVEN", "BIG"};
    stage::draw_text(painter, stage::centred(86, 34).translated(centre - QPointF(0, 7)), ranges[at - small],
                     ui::value_style(25));
    draw_caption(painter, centre + QPointF(0, 18), captions[at - small]);
}

void draw_suit_sign(QPainter& painter, QPointF centre, int at)
{
    constexpr std::array captions{"HEARTS", "DIAMONDS", "SPADES", "CLUBS", "RED", "BLACK"};
    const QPointF middle = centre - QPointF(0, 12);
    const QRectF plate = ui::disc(38).translated(middle);
    ui::draw_shadow(painter, plate, 38, 3);
    ui::fill_box(painter, plate, 38, ui::vertical_brush(Qt::white, ui::palette::ivory));
    ui::draw_gold_frame(painter, plate, 38, 3);
    // Offsets from hearts equal the `Suit` values, which the cast relies on. Red and black show
    // the two suits that `is_red` sorts to them.
    if (at <= clubs) {
        draw_suit(painter, static_cast<Suit>(at - hearts), middle, 44);
    } else {
        draw_suit(painter, at == red ? Suit::hearts : Suit::spade, middle - QPointF(14, 0), 28);
        draw_suit(painter, at == red ? Suit::dice : Suit::clubs, middle + QPointF(15, 0), 28);
    }
    draw_caption(painter, centre + QPointF(0, 44), captions[at - hearts], 13);
}

void draw_side_sign(QPainter& painter, const QRectF& box, int at)
{
    const QPointF centre{box.left() + 100, box.center().y()};
    stage::draw_text(painter, stage::centred(170, 56).translated(centre - QPointF(0, 12)),
                     at == andar ? "Andar" : "Bahar", ui::title_style(46));
    draw_caption(painter, centre + QPointF(0, 28), at == andar ? "INSIDE" : "OUTSIDE", 13);
    draw_card_slot(painter, box.center(), layout::card_size);
}

/// The ring on which the chips will stand tells the odds.
void draw_chip_spot(QPainter& painter, int at)
{
    const double radius = chip_radius(at) - 0.5;
    ui::draw_inlay(painter, ui::disc(radius), radius);
    // Read from `win_value`, so the printed odds and the paid return cannot drift apart.
    stage::draw_text(painter, ui::disc(radius - 3), net::plain(win_value(at)) + "×",
                     ui::value_style(14, ui::palette::gold));
}

stage::Art position_art(int at, const QRectF& box)
{
    // Captured by copy: `box` is a temporary in `add_to`, and the painter must not refer to it
    // later.
    return {box, [=](QPainter& painter) {
                const QColor ground = ground_of(at);
                ui::fill_box(painter, box, ui::corner_radius,
                             ui::vertical_brush(ground, ui::darkened(ground, 0.4)));
                ui::outline_box(painter, box, ui::corner_radius, ui::faded(ui::palette::gold, 0.6),
                                is_side(at) ? 1.5 : 1);
                draw_chip_spot(painter, at);

                // A narrow box has its top at -88 from the chips, so the sign's centre lies at -88
                // + 34 = -54, above them.
                const QPointF above{0, box.top() + 34};
                if (at < rank_count)
                    draw_rank_sign(painter, above, at + 1);
                else if (is_narrow(at))
                    draw_range_sign(painter, above, at);
                else if (is_side(at))
                    draw_side_sign(painter, box, at);
                else
                    draw_suit_sign(painter, {box.left() + 54, box.center().y()}, at);
            }};
}

stage::Art winner_art(const QRectF& box)
{
    return {ui::grown(box, 1), [box](QPainter& painter) {
                ui::fill_box(painter, box, ui::corner_radius, ui::faded(ui::palette::gold, 0.08));
                ui::outline_box(painter, ui::grown(box, 1), ui::corner_radius + 1, ui::gold_ink(), 4);
            }};
}

} // namespace

Flash::Flash(const QRectF& box, double radius, int pulses) : Clip(pulses * stage::frame_rate + 2)
{
    set_pointer_transparent(true);
    stage::Node& light = decorate(ui::glow_art(box, radius));
    set_pose([&light](int frame) {
        // Opacity is 0 on frame 1, full half a `frame_rate` later and 0 again after a whole one,
        // so each pulse takes one second.
        light.set_opacity(std::abs(std::sin(std::numbers::pi * (frame - 1) / stage::frame_rate)));
    });
    // Rests on frame 1, where the light is fully out; the last frame is one step past a zero and
    // would leave a faint glow.
    set_script(frame_count(), [this] { goto_and_stop(1); });
}

BetPosition& BetPosition::add_to(stage::Node& parent, int at)
{
    const QString name = at < rank_count ? "card" + QString::number(at + 1) : QString(names[at - rank_count]);
    return parent.add<BetPosition>("ab_" + name, chip_spot(at), at,
                                   layout::box_of(at).translated(-chip_spot(at)));
}

BetPosition::BetPosition(int at, const QRectF& box)
    : Node(position_art(at, box)), winner_frame_(decorate(winner_art(box))),
      glow_(add<Flash>("glow", {}, ui::grown(box, -1), ui::corner_radius, 1)),
      stake_plate_(decorate(ui::well_art(stake_box(at)))),
      stack_(*this,
             ui::add_text(*this, "bet_txt", stake_box(at),
                          ui::value_style(0.76 * stake_box(at).height(), ui::palette::pale_gold)),
             ChipStack::Design::andar_bahar(maxvalue(at), chip_radius(at)))
{
    winner_frame_.hide();
    stake_plate_.hide();
}

void BetPosition::show_stake(double value)
{
    // Zero comes through here too when the table is cleared, and then the plate must go while the
    // stack is still told of the new value.
    stake_plate_.set_visible(value > 0);
    stack_.display(value);
}

} // namespace quelmarin::games::wheel_card_race::andar_bahar
