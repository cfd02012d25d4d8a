/*
 * Draws one position of the board and shows the stake that lies on it. The skin's style chooses
 * between card and medallion, while the size and corner radius come from the layout, so that
 * shadow, shade, hit area and halo agree with each other. A DrawPosition has two frames, without
 * and with a chip: Show_BetPos_Value() picks the frame and the pose function shows or hides the
 * chip to match. The halo is made apart from the position, for others to place.
 */
#include "games/draw/view/draw_position.h"

#include "games/draw/view/figures.h"
#include "games/draw/view/layout.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace quelmarin::games::draw {
namespace {

// Used both for the shadow's bounds and for drawing it; if the two differed, the shadow could be
// cut off.
constexpr double shadow_blur = 5;
constexpr double chip_radius = 26;
constexpr double number_radius = 17;
/// It juts out over the edge.
constexpr QPointF medallion_number{-48, -46};

QRectF box_of(const Skin& skin)
{
    const QSizeF size = layout_of(skin).position_size;
    return stage::centred(size.width(), size.height());
}

void draw_rays(QPainter& painter, QPointF centre, double radius)
{
    constexpr int ray_count = 12;
    QPainterPath rays;
    for (int i = 0; i < ray_count; ++i) {
        // Each ray is a triangle of its own, 14 degrees wide and 30 from the next, which leaves
        // gaps of 16. The brush fades to nothing at the radius, so the straight outer edges don't
        // show.
        rays.moveTo(centre);
        rays.lineTo(centre + ui::polar(radius, 360.0 * i / ray_count - 7));
        rays.lineTo(centre + ui::polar(radius, 360.0 * i / ray_count + 7));
    }
    painter.fillPath(rays, ui::radial_brush(centre, radius,
                                            {{0, ui::faded(Qt::white, 0.22)}, {1, ui::faded(Qt::white, 0)}}));
}

void draw_card(QPainter& painter, const Skin& skin, int position)
{
    const QRectF box = box_of(skin);
    const double radius = layout_of(skin).position_radius;
    // The figure fills the card's height above its name.
    constexpr double name_height = 20;
    // The circle's diameter is the box height less 38. Starting 8 below the top, it ends 30 above
    // the bottom, and the name's box begins 3 further down.
    const double figure_radius = (box.height() - name_height) / 2 - 9;
    const QPointF middle{0, box.top() + 8 + figure_radius};
    ui::fill_box(painter, box, radius, enamel_brush(skin, position, middle, 124));
    // The rays go under the figure and reach 10 beyond its circle, so they show around it.
    draw_rays(painter, middle, figure_radius + 10);
    draw_figure(painter, skin, position, ui::disc(figure_radius).translated(middle));
    ui::outline_box(painter, ui::grown(box, -6), radius - 5, ui::faded(ui::palette::gold, 0.3));
    ui::draw_gold_frame(painter, box, radius);
    draw_number(painter, skin, position, box.topLeft() + QPointF(28, 28), number_radius);

    stage::TextStyle name = ui::caption_style(12);
    name.ink = ui::palette::pale_gold;
    stage::draw_text(painter, {-46, box.bottom() - name_height - 7, 92, name_height},
                     figure_name(skin, position), name);
}

void draw_medallion(QPainter& painter, const Skin& skin, int position)
{
    constexpr int rivet_count = 16;
    const double radius = layout_of(skin).position_radius;
    // Leaves a metal rim 9 wide. The rivets sit at 4.5 from the edge, in the middle of it.
    const double face = radius - 9;
    ui::fill_disc(painter, radius, metal_brush(skin));
    for (int i = 0; i < rivet_count; ++i)
        ui::fill_disc(painter, 1.6, QColor(0x4a200a), ui::polar(radius - 4.5, 360.0 * i / rivet_count));
    ui::fill_disc(painter, face, enamel_brush(skin, position, {}, face * 1.1));
    ui::draw_ring(painter, face, ui::faded(Qt::black, 0.55), 1.5);
    draw_figure(painter, skin, position, ui::disc(45));
    // Comes last so that the number lies over the rim and its rivets.
    draw_number(painter, skin, position, medallion_number, number_radius);
}

/// Apart from the picture, so that it is drawn once for all twelve.
stage::Art shadow_art(const Skin& skin)
{
    return {ui::grown(box_of(skin), ui::shadow_reach(shadow_blur)),
            [&skin](QPainter& painter) {
                ui::draw_shadow(painter, box_of(skin), layout_of(skin).position_radius, shadow_blur);
            },
            ui::art_key("position shadow", skin.prefix)};
}

stage::Art picture_art(const Skin& skin, int position)
{
    // The key names the position as well as the skin, since figure, colour and number differ from
    // one position to the next. The shadow and the shade do without it because they depend on the
    // skin alone.
    return {ui::grown(box_of(skin), 1),
            [&skin, position](QPainter& painter) {
                (skin.style == Skin::Style::wheel ? draw_card : draw_medallion)(painter, skin, position);
            },
            ui::art_key("position", skin.prefix, position)};
}

stage::Art shade_art(const Skin& skin)
{
    return {box_of(skin),
            [&skin](QPainter& painter) {
                const double radius = layout_of(skin).position_radius;
                QPainterPath shape;
                // The medallion's number disc overlaps its box. Under the default odd-even rule
                // the overlap would count as outside and stay unshaded.
                shape.setFillRule(Qt::WindingFill);
                shape.addRoundedRect(box_of(skin), radius, radius);
                if (skin.style == Skin::Style::clockwork)
                    shape.addEllipse(medallion_number, number_radius, number_radius);
                painter.fillPath(shape, ui::faded(ui::palette::night, 0.5));
            },
            ui::art_key("position shade", skin.prefix)};
}

QPointF chip_place(const Skin& skin)
{
    // On a card, clear of its name.
    return skin.style == Skin::Style::wheel ? QPointF(62, 2) : QPointF(44, 42);
}

} // namespace

// The shade is a child of the picture, so it dims the picture and its number but is no part of the
// chip, which hangs on the position itself.
DrawPosition::DrawPosition(const Skin& skin, int position)
    : Clip(2), shade_(decorate(picture_art(skin, position)).decorate(shade_art(skin))),
      chip_(add<ui::StakeChip>({}, chip_place(skin), chip_radius, "value_txt"))
{
    set_art(shadow_art(skin));
    // Keeps the pointer's target to the box, whatever the shadow or the chip adds around it.
    set_hit_area(box_of(skin));
    set_shaded(false);
    set_pose([this](int frame) { chip_.set_visible(frame == 2); });
}

// Any value but 0 shows the chip with that amount. After a stake of 50, a 0 goes back to the first
// frame and also empties the text, so the hidden chip doesn't keep the old 50.
void DrawPosition::Show_BetPos_Value(double value)
{
    goto_and_stop(value == 0 ? 1 : 2);
    if (value == 0)
        chip_.text().clear();
    else
        chip_.set_amount(value);
}

stage::Art halo_art(const Skin& skin)
{
    // Added to the box and to its corner radius alike, so that the glow's outline runs 4 outside
    // the position's edge all the way round, corners included.
    constexpr double margin = 4;
    return ui::glow_art(ui::grown(box_of(skin), margin), layout_of(skin).position_radius + margin,
                        ui::palette::pale_gold);
}

} // namespace quelmarin::games::draw
