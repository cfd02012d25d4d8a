/*
 * Paints a roulette wheel as separate pictures that share one set of radii and one origin, so that
 * they fit when stacked and can turn independently. Each art function works out its bounds and
 * copies its inputs into a lambda that paints from back to front; all but the ball add a key
 * naming those inputs. The radii have to shrink from rim to cone and stay above 0, because ring
 * widths and gradient stops are differences and quotients of them.
 */
#include "ui/roulette_wheel.h"

#include "ui/paint.h"

#include <numbers>

namespace quelmarin::ui {
namespace {

/// Lines grow with the wheel.
double line_unit(const RouletteRadii& radii)
{
    return radii.rim / 240;
}

/// The layers are slow to draw, so a wheel that changes its size every round needs their pixels kept.
QString layer_key(const char* layer, const RouletteRadii& radii, const QColor& wood = {})
{
    // A radius or colour missing here would let two different pictures share a key. Layers without
    // wood pass none and get the same last part.
    return art_key(layer, radii.rim, radii.track, radii.numbers, radii.pockets, radii.cone, wood.rgba());
}

/// Fills a ring about the origin with a gradient that runs from its inner edge to its outer one.
void fill_band(QPainter& painter, double inner, double outer, QGradientStops stops)
{
    // Stops come as shares of the band, but the radial gradient counts from the centre: for a band
    // from 80 to 100, stop 0.5 becomes (80 + 10) / 100 = 0.9.
    for (QGradientStop& stop : stops)
        stop.first = (inner + stop.first * (outer - inner)) / outer;
    draw_ring(painter, (inner + outer) / 2, radial_brush({}, outer, stops), outer - inner);
}

/// Two opposite highlights, as on anything turned and polished.
QBrush sheen(double strength)
{
    const QColor light = faded(QColor(0xffe9c9), strength);
    const QColor none = faded(light, 0);
    const QColor shade = faded(Qt::black, strength);
    // Starts 30 degrees above three o'clock and runs anticlockwise, so the strong light at 0.26
    // falls at about 124 degrees, upper left, and the weaker one at 0.76 opposite it. The first
    // and last stops must match, or a seam shows at the start.
    QConicalGradient gradient({}, 30);
    gradient.setStops({{0, shade},
                       {0.13, none},
                       {0.26, light},
                       {0.39, none},
                       {0.52, shade},
                       {0.66, none},
                       {0.76, faded(light, 0.45)},
                       {0.86, none},
                       {1, shade}});
    return gradient;
}

void draw_deflectors(QPainter& painter, const RouletteRadii& radii)
{
    const double width = radii.track - radii.numbers;
    // On a rim of 240 with the usual proportions the band is 36 wide and this gives 9; the cap of
    // 10 units counts only for bands wider than 40 units.
    const double length = std::min(width * 0.25, 10 * line_unit(radii));
    for (int i = 0; i < 8; ++i) {
        painter.save();
        painter.rotate(22.5 + 45 * i);
        painter.translate(0, -radii.numbers - width * 0.4);

        const QPointF tip{0, length};
        const QPointF side{length / 2, 0};
        painter.setBrush(QColor(0xf7df9b));
        painter.drawPolygon(QPolygonF({-tip, side, tip, -side}));
        painter.setBrush(QColor(0xb98a30));
        painter.drawPolygon(QPolygonF({-tip, side, tip}));
        painter.restore();
    }
}

void draw_pockets(QPainter& painter, const RouletteRadii& radii, const std::vector<Segment>& pockets)
{
    const std::vector<Span> spans = spans_of(pockets);
    for (std::size_t i = 0; i < pockets.size(); ++i)
        painter.fillPath(sector(radii.cone, radii.numbers, spans[i]), pockets[i].colour);
    // Darkest at both edges, the shading makes a hollow of the part where the ball comes to rest.
    // The dividers come after it to stay bright.
    fill_band(painter, radii.cone, radii.pockets,
              {{0, faded(Qt::black, 0.5)}, {0.4, faded(Qt::black, 0.2)}, {1, faded(Qt::black, 0.55)}});

    painter.save();
    painter.setPen(QPen(palette::gold, 0.9 * line_unit(radii)));
    for (const Span& span : spans)
        painter.drawLine(polar(radii.cone, span.from), polar(radii.numbers, span.from));
    painter.restore();
}

void draw_numbers(QPainter& painter, const RouletteRadii& radii, const std::vector<Segment>& pockets)
{
    const double middle = (radii.numbers + radii.pockets) / 2;
    const double depth = radii.numbers - radii.pockets;
    // The arc of one pocket at the middle of the band, taking all as equally wide. With 37 pockets
    // and a usual rim of 240 it is about 26.2, so the text size is 15.2, limited by width and not
    // by depth. With no pockets the quotient is infinite, but the loop never runs.
    const double width = 2 * std::numbers::pi * middle / static_cast<double>(pockets.size());
    for (const Segment& pocket : pockets) {
        painter.save();
        painter.rotate(pocket.angle);
        draw_label(painter, stage::centred(width, depth).translated(0, -middle), pocket.label,
                   value_style(std::min(width * 0.58, depth * 0.62), ink_on(pocket.colour)));
        painter.restore();
    }
}

void draw_cone(QPainter& painter, const RouletteRadii& radii, const QColor& wood)
{
    fill_disc(
        painter, radii.cone,
        radial_brush({}, radii.cone, {{0.1, wood.lighter(140)}, {0.6, wood}, {1, darkened(wood, 0.5)}}));
    painter.save();
    painter.setPen(QPen(faded(palette::gold, 0.35), 0.8 * line_unit(radii)));
    for (int i = 0; i < 8; ++i)
        painter.drawLine(QPointF(), polar(radii.cone, 22.5 + 45 * i));
    painter.restore();
}

QBrush gold_ball(QPointF centre, double radius)
{
    // The highlight sits up and to the left by 0.39 of the radius; the far edge is then 1.39 away,
    // so the gradient reaches its darkest just inside it.
    return radial_brush(centre - QPointF(0.25, 0.3) * radius, 1.35 * radius,
                        {{0, QColor(0xfff8d9)}, {0.45, QColor(0xe0b554)}, {1, QColor(0x7d5414)}});
}

} // namespace

stage::Art roulette_bowl_art(const RouletteRadii& radii, const QColor& wood)
{
    const double unit = line_unit(radii);
    const double blur = 14 * unit;
    return {
        grown(disc(radii.rim), shadow_reach(blur)),
        [=](QPainter& painter) {
            draw_shadow(painter, disc(radii.rim), radii.rim, blur);
            fill_disc(painter, radii.rim - unit, darkened(wood, 0.8));
            fill_band(
                painter, radii.track, radii.rim - unit,
                {{0, darkened(wood, 0.5)}, {0.5, wood.lighter(112)}, {0.75, wood}, {1, darkened(wood, 0.5)}});
            fill_band(painter, radii.numbers, radii.track,
                      {{0, darkened(wood, 0.65)},
                       {0.5, darkened(wood, 0.2)},
                       {0.72, darkened(wood, 0.5)},
                       {1, darkened(wood, 0.82)}});
            draw_ring(painter, (radii.numbers + radii.rim) / 2, sheen(0.24),
                      radii.rim - radii.numbers - unit);
            draw_deflectors(painter, radii);
            draw_ring(painter, radii.rim - 1.5 * unit, gold_brush(), 3 * unit);
            draw_ring(painter, radii.track, gold_brush(), 1.8 * unit);
            // Reaches 0.7 units inside the numbers radius, so the face, laid on top, overlaps it
            // and leaves no gap.
            draw_ring(painter, radii.numbers + unit, gold_brush(), 3.4 * unit);
        },
        layer_key("roulette bowl", radii, wood)};
}

stage::Art roulette_face_art(const RouletteRadii& radii, std::vector<Segment> pockets, const QColor& wood)
{
    // The key is finished before the pockets are moved into the lambda, after which the parameter
    // can't be relied on. Labels, colours and angles are in it because the picture depends on
    // them.
    QString key = layer_key("roulette face", radii, wood);
    for (const Segment& pocket : pockets)
        key += art_key("/", pocket.label, pocket.colour.rgba(), pocket.angle);
    return {disc(radii.numbers + 1),
            [=, pockets = std::move(pockets)](QPainter& painter) {
                const double unit = line_unit(radii);
                draw_pockets(painter, radii, pockets);
                draw_numbers(painter, radii, pockets);
                draw_cone(painter, radii, wood);
                draw_ring(painter, radii.numbers - unit / 2, palette::gold, unit);
                draw_ring(painter, radii.pockets, palette::gold, 1.2 * unit);
                draw_ring(painter, radii.cone, palette::gold, 3 * unit);
            },
            key};
}

stage::Art roulette_gloss_art(const RouletteRadii& radii)
{
    return {disc(radii.numbers),
            [=](QPainter& painter) {
                fill_disc(painter, radii.cone + line_unit(radii), sheen(0.26));
                // The light's centre is 0.7 of the radius from the middle, so the opposite edge is
                // 1.7 away, just where the darkest stop falls.
                fill_disc(painter, radii.numbers,
                          radial_brush(polar(radii.numbers * 0.7, -35), radii.numbers * 1.7,
                                       {{0, faded(Qt::white, 0.1)},
                                        {0.5, faded(Qt::white, 0)},
                                        {1, faded(Qt::black, 0.1)}}));
            },
            layer_key("roulette gloss", radii)};
}

stage::Art roulette_ornament_art(const RouletteRadii& radii)
{
    const double arm = radii.cone * 0.64;
    const double knob = arm * 0.125;
    const double hub = arm * 0.39;
    // The knob shadows reach 1.1 + 0.7 = 1.8 knobs past the arm, so a margin of 2 holds them.
    return {
        disc(arm + 2 * knob),
        [=](QPainter& painter) {
            const QRectF rod(-knob / 2, -arm, knob, arm);
            QLinearGradient round(rod.topLeft(), rod.topRight());
            round.setStops({{0, palette::dark_gold}, {0.45, palette::pale_gold}, {1, palette::dark_gold}});
            const QColor shade = faded(Qt::black, 0.5);
            // This is draw_glow and not draw_shadow, since a shadow that falls downwards would
            // swing round with the ornament.
            draw_glow(painter, disc(hub * 1.1), hub * 1.1, knob, shade);
            for (int i = 0; i < 4; ++i) {
                painter.save();
                painter.rotate(90 * i);
                // The glow spreads 0.15 of the arm to each side, so it darkens the neighbouring
                // arms only where the hub, at 0.39, covers them.
                draw_glow(painter, rod, 0, knob * 0.7, shade);
                draw_glow(painter, disc(knob * 1.1).translated(0, -arm), knob * 1.1, knob * 0.7, shade);
                painter.fillRect(rod, round);
                fill_disc(painter, knob, gold_ball({0, -arm}, knob), {0, -arm});
                painter.restore();
            }
            fill_disc(painter, hub, gold_brush());
            draw_ring(painter, hub * 0.78, faded(palette::on_gold, 0.3), hub * 0.04);
            fill_disc(painter, hub * 0.56, darkened(palette::dark_gold, 0.3));
            fill_disc(painter, hub * 0.5, gold_ball({}, hub * 0.5));
        },
        layer_key("roulette ornament", radii)};
}

stage::Art roulette_ball_art(double radius)
{
    const double blur = radius * 0.4;
    return {grown(disc(radius), shadow_reach(blur)), [=](QPainter& painter) {
                draw_shadow(painter, disc(radius), radius, blur);
                fill_disc(painter, radius,
                          radial_brush(QPointF(-0.3, -0.35) * radius, 1.4 * radius,
                                       {{0.15, Qt::white}, {0.6, QColor(0xe4e2dc)}, {1, QColor(0x8b8d94)}}));
            }};
}

void draw_roulette_wheel(QPainter& painter, const RouletteRadii& radii, const std::vector<Segment>& pockets,
                         const QColor& wood)
{
    // The order of the list is the stacking order. Each layer gets a saved painter, so that its
    // pen, brush or rotation can't carry over into the next.
    for (const stage::Art& layer : {roulette_bowl_art(radii, wood), roulette_face_art(radii, pockets, wood),
                                    roulette_gloss_art(radii), roulette_ornament_art(radii)}) {
        painter.save();
        layer.draw(painter);
        painter.restore();
    }
}

} // namespace quelmarin::ui
