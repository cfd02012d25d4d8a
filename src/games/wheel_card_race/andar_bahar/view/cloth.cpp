/*
 * Paints the parts of the table that stand still, and the game's emblem. cloth_art takes the
 * shared table art and wraps its draw function in one that adds the arch, the deck, the house row
 * and the headings, so each layer covers the one before. Places come from layout, which the table
 * view uses for the live nodes too, so a painted slot and the card laid on it share one centre.
 * The emblem uses the same arch and fan helpers about its own origin. Nothing here keeps state
 * between calls.
 */
#include "games/wheel_card_race/andar_bahar/view/cloth.h"

#include "games/wheel_card_race/andar_bahar/view/layout.h"
#include "games/wheel_card_race/andar_bahar/view/playing_card.h"
#include "ui/paint.h"
#include "ui/table.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {
namespace {

/// A palace arch: scallops that climb from both shoulders to a point.
QPainterPath arch_path(const QRectF& box)
{
    // The ends of the scallops, as shares of half the width and of the rise.
    constexpr std::array<QPointF, 5> cusps{{{1, 1}, {0.9, 0.64}, {0.72, 0.36}, {0.5, 0.19}, {0.26, 0.12}}};
    // The scallops take up the top 27 percent of the box. For the table's arch, 578 high, that is
    // about 156 points, and the walls below are straight.
    const double rise = 0.27 * box.height();
    const auto at = [&](QPointF share) { return QPointF(share.x() * box.width() / 2, share.y() * rise); };

    // The right half is built with the arch's tip at the origin, from the bottom corner up, so
    // that mirroring it only needs x to change sign.
    QPainterPath half({box.width() / 2, box.height()});
    half.lineTo(at(cusps.front()));
    for (std::size_t i = 1; i < cusps.size(); ++i) {
        const QLineF chord(at(cusps[i - 1]), at(cusps[i]));
        // The chord runs up and to the left, so this normal points up and to the right, out of the
        // arch. The control point stands off by 0.4 of the chord's length, and the curve bulges by
        // half of that.
        half.quadTo(chord.center() + 0.4 * QPointF(-chord.dy(), chord.dx()), chord.p2());
    }
    half.cubicTo(at({0.2, 0.0}), at({0.06, 0.1}), {});

    QPainterPath path = half;
    // The mirrored half is reversed so that it starts at the tip, where the first half ends.
    // Without that, connectPath would draw a line from the tip down to the left corner.
    path.connectPath(QTransform::fromScale(-1, 1).map(half).toReversed());
    path.closeSubpath();
    return path.translated(box.center().x(), box.top());
}

void draw_arch(QPainter& painter, const QRectF& box, double line)
{
    const QPainterPath arch = arch_path(box);
    painter.fillPath(arch, ui::vertical_brush(QColor(0x2a0509), QColor(0x4d0a10)));
    painter.strokePath(arch, QPen(ui::gold_ink(), line));
    // The inner line is an arch of its own in a box that is drawn in, by 6 points for a line of
    // 2.5.
    painter.strokePath(arch_path(ui::grown(box, -2.4 * line)), QPen(ui::faded(ui::palette::gold, 0.4), 1));
}

/// A card turned about a point that lies `reach` below its middle. Card 0 lies face down.
void draw_fanned(QPainter& painter, QPointF pivot, double reach, double degrees, QSizeF size, int card)
{
    // The box is laid out with the pivot as its origin, so translating to the pivot first and
    // rotating after swings the card about it.
    const QRectF box = stage::centred(size.width(), size.height()).translated(0, -reach);
    painter.save();
    painter.translate(pivot);
    painter.rotate(degrees);
    ui::draw_shadow(painter, box, 5, 3);
    if (card == 0)
        draw_card_back(painter, box);
    else
        draw_card_face(painter, box, card);
    painter.restore();
}

/// Spread like a peacock's tail, with the card that is dealt next on top.
void draw_deck(QPainter& painter)
{
    constexpr double reach = 330;
    // From the outside in: the outermost cards lean 21 degrees (5 × 4.2), and the upright one
    // comes last.
    for (int step = 5; step >= 0; --step) {
        for (const int way : {-1, 1})
            draw_fanned(painter, {layout::axis, 139 + reach}, reach, way * step * 4.2, {53, 74}, 0);
    }
}

void draw_house_row(QPainter& painter)
{
    draw_card_slot(painter, layout::house_slot, layout::card_size);
    stage::TextStyle style = ui::title_style(25);
    style.ink = ui::faded(ui::palette::gold, 0.75);
    for (const int way : {-1, 1}) {
        // The house card banner in the notices puts its ribbons at this same height and 140 to
        // each side, so that they cover these words. Move both together.
        const QPointF centre{layout::axis + way * 140, layout::middle_notice.y()};
        stage::draw_text(painter, stage::centred(150, 40).translated(centre), way < 0 ? "House" : "Card",
                         style);
        for (const int line : {-1, 1})
            ui::draw_gold_rule(painter, stage::centred(160, 1).translated(centre + QPointF(0, line * 24)));
    }
    for (int suit = 0; suit < 4; ++suit) {
        const QPointF centre = layout::house_slot + ui::polar(19, 90 * suit);
        ui::fill_disc(painter, 11.5, ui::faded(ui::palette::gold, 0.4), centre);
        draw_suit(painter, static_cast<Suit>(suit), centre, 14);
    }
}

void draw_heading(QPainter& painter, const QRectF& over, const QString& text)
{
    stage::TextStyle style = ui::caption_style(12);
    style.ink = ui::palette::pale_gold;
    stage::draw_text(painter, {over.left(), over.top() - 26, over.width(), 22}, text, style);
}

} // namespace

stage::Art cloth_art()
{
    stage::Art art = ui::table_art(table_red, ui::table_area);
    // The old draw function is copied into the capture before the assignment replaces it, so the
    // new one calls the table's painting and not itself.
    art.draw = [draw_table = art.draw](QPainter& painter) {
        draw_table(painter);
        draw_arch(painter, layout::arch, 2.5);
        draw_deck(painter);
        draw_house_row(painter);
        draw_heading(painter, layout::cell(layout::left_wing, 0, 0, 4), "RANK OF THE HOUSE CARD");
        draw_heading(painter, layout::history, "LAST ROUNDS");
    };
    return art;
}

void draw_card_slot(QPainter& painter, QPointF centre, QSizeF size)
{
    // One point smaller than the card on each side, so the box lies wholly under a card of `size`.
    const QRectF box = stage::centred(size.width() - 2, size.height() - 2).translated(centre);
    ui::draw_inlay(painter, box, size.width() * 0.07);
}

session::Emblem emblem()
{
    return {table_red, [](QPainter& painter) {
                constexpr int queen_of_hearts = 12;
                constexpr int king_of_spades = 39;
                constexpr QSizeF size{86, 120};
                draw_arch(painter, stage::centred(170, 192), 3);
                draw_fanned(painter, {0, 130}, 112, -19, size, king_of_spades);
                draw_fanned(painter, {0, 130}, 112, 19, size, 0);
                draw_fanned(painter, {0, 130}, 116, 0, size, queen_of_hearts);
            }};
}

} // namespace quelmarin::games::wheel_card_race::andar_bahar
