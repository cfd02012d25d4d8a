/*
 * Paints playing cards at any size and shows them as frames of a clip. All that lies on a face is
 * placed in units of a 250 by 350 design, which on_card scales to the box asked for.
 * draw_card_face lays down the paper, picks ace, pips or court by rank, and then puts the index at
 * both ends. PlayingCard ties this to the stage: the card's number is its frame, and each frame's
 * pose sets the art for that card.
 */
#include "games/wheel_card_race/andar_bahar/view/playing_card.h"

#include "ui/paint.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {
namespace {

/// A card is designed at this size, about the origin.
constexpr QRectF design = stage::centred(250, 350);
constexpr double corner = 18;
constexpr QColor red_ink{0xc2, 0x1f, 0x30};

// Both lists are part of the drawings' names. This one is indexed by the value of Suit, so its
// order must match the enum, and the courts are indexed by rank less 11.
constexpr std::array suit_names{"hearts", "dice", "spade", "clubs"};
constexpr std::array court_names{"jack", "queen", "king"};
constexpr int first_court = 11;

QString name_of(Suit suit)
{
    return suit_names[static_cast<std::size_t>(suit)];
}

/// Runs `draw` in the design's units.
void on_card(QPainter& painter, const QRectF& box, const std::function<void()>& draw)
{
    painter.save();
    painter.translate(box.center());
    painter.scale(box.width() / design.width(), box.height() / design.height());
    draw();
    painter.restore();
}

/// A card reads the same from both ends.
void at_both_ends(QPainter& painter, const std::function<void()>& draw)
{
    // Scaling by -1 both ways is a half turn, and two of them cancel out. The painter is therefore
    // left as it was, provided `draw` restores what it changes.
    for (int end = 0; end < 2; ++end) {
        draw();
        painter.scale(-1, -1);
    }
}

/// In columns -1 to 1, and in rows from -1 at the top to 1 at the bottom.
std::vector<QPointF> pip_places(int rank)
{
    // For ranks 2 to 10. Pairs in the outer columns make up the bulk, and the middle column adds
    // the rest: a seven is three pairs and one, a ten is four pairs and two.
    std::vector<QPointF> places;
    const auto pairs = [&places](std::initializer_list<double> rows) {
        for (const double row : rows)
            places.insert(places.end(), {{-1, row}, {1, row}});
    };
    if (rank >= 9)
        pairs({-1, -1.0 / 3, 1.0 / 3, 1});
    else if (rank >= 6)
        pairs({-1, 0, 1});
    else if (rank >= 4)
        pairs({-1, 1});
    else
        places = {{0, -1}, {0, 1}};

    if (rank == 3 || rank == 5 || rank == 9)
        places.emplace_back(0, 0);
    if (rank == 7 || rank == 8)
        places.emplace_back(0, -0.5);
    if (rank == 8)
        places.emplace_back(0, 0.5);
    // Halfway between the first and second rows of pairs, and between the third and fourth.
    if (rank == 10)
        places.insert(places.end(), {{0, -2.0 / 3}, {0, 2.0 / 3}});
    return places;
}

void draw_pips(QPainter& painter, Suit suit, int rank)
{
    for (const QPointF place : pip_places(rank)) {
        painter.save();
        // Rows reach 108 up and down from the middle. Pips below the middle are turned upside
        // down, while those on it stay upright.
        painter.translate(39 * place.x(), 108 * place.y());
        if (place.y() > 0)
            painter.scale(-1, -1);
        // With four rows the pips stand 72 apart instead of 108 or more, so nine and ten use
        // smaller ones.
        draw_suit(painter, suit, {}, rank <= 8 ? 55 : 47);
        painter.restore();
    }
}

void draw_ace(QPainter& painter, Suit suit)
{
    ui::draw_ring(painter, 78, ui::gold_brush(), 4);
    for (int bead = 0; bead < 24; ++bead)
        ui::fill_disc(painter, bead % 2 == 0 ? 4.5 : 2.5, QColor(0xcfa445), ui::polar(89, bead * 15));
    draw_suit(painter, suit, {0, suit == Suit::hearts ? 5.0 : -2.0}, 108);
}

void draw_court(QPainter& painter, Suit suit, int rank)
{
    // Only the upper half is drawn as a figure. The half turn in at_both_ends makes the lower one
    // from it.
    constexpr QRectF half{-111, -161, 222, 161};
    // The frame steps around the two indices.
    const QPolygonF frame(
        {{-62, -161}, {111, -161}, {111, 56}, {62, 56}, {62, 161}, {-111, 161}, {-111, -56}, {-62, -56}});
    painter.setPen(QPen(QColor(0xb98a2e), 3));
    painter.setBrush(is_red(suit) ? QColor(0xfbe9c4) : QColor(0xe2ecf0));
    painter.drawPolygon(frame);
    painter.setPen(Qt::NoPen);

    at_both_ends(painter, [&] {
        stage::draw_svg(painter, "cards/robe_" + name_of(suit), half);
        stage::draw_svg(painter, QStringLiteral("cards/") + court_names[rank - first_court], half);
    });
    // Painted after both figures, so it covers the seam where they meet at the middle.
    const QRectF belt = stage::centred(200, 11);
    ui::fill_box(painter, belt, 5, ui::gold_ink());
    ui::outline_box(painter, belt, 5, ui::palette::on_gold, 1.5);
}

void draw_index(QPainter& painter, Suit suit, int rank)
{
    stage::TextStyle style = ui::value_style(60, is_red(suit) ? red_ink : ui::palette::black);
    painter.save();
    painter.translate(-93, -137);
    if (rank == 10) {
        // Two digits in the room of one.
        style.spacing = -6;
        painter.scale(0.8, 1);
    }
    stage::draw_text(painter, stage::centred(90, 70), rank_name(rank), style);
    painter.restore();
    // Follows the restore, so the narrowing of a ten does not reach the suit, and its place counts
    // from the card's middle.
    draw_suit(painter, suit, {-93, -86}, 38);
}

stage::Art card_art(int card, QSizeF size)
{
    constexpr double blur = 3;
    const QRectF box = stage::centred(size.width(), size.height());
    // The art's bounds are larger than the card, to leave room for the shadow. The key holds the
    // card and the size, on which the picture depends.
    return {ui::grown(box, ui::shadow_reach(blur)),
            [=](QPainter& painter) {
                ui::draw_shadow(painter, box, corner * box.width() / design.width(), blur);
                draw_card_face(painter, box, card);
            },
            ui::art_key("playing card", card, size.width(), size.height())};
}

} // namespace

// Expects 1 to 13. Rank 12 picks the second letter, Q, and a rank above 13 would have no letter.
QString rank_name(int rank)
{
    if (rank >= first_court)
        return QChar("JQK"[rank - first_court]);
    return rank == 1 ? QStringLiteral("A") : QString::number(rank);
}

void draw_suit(QPainter& painter, Suit suit, QPointF centre, double size)
{
    stage::draw_svg(painter, "cards/" + name_of(suit), stage::centred(size, size).translated(centre));
}

void draw_card_paper(QPainter& painter, const QRectF& box)
{
    on_card(painter, box, [&] {
        ui::fill_box(painter, design, corner, ui::vertical_brush(QColor(0xfffefa), QColor(0xf3ecda)));
        ui::outline_box(painter, design, corner, QColor(0xb9ae94), 2);
    });
}

void draw_card_face(QPainter& painter, const QRectF& box, int card)
{
    const Suit suit = suit_of(card);
    const int rank = rank_of(card);
    draw_card_paper(painter, box);
    on_card(painter, box, [&] {
        // This split keeps each painter within its range: pips get 2 to 10, and courts get 11 to
        // 13, as court_names needs.
        if (rank == 1)
            draw_ace(painter, suit);
        else if (rank < first_court)
            draw_pips(painter, suit, rank);
        else
            draw_court(painter, suit, rank);
        at_both_ends(painter, [&] { draw_index(painter, suit, rank); });
    });
}

void draw_card_back(QPainter& painter, const QRectF& box)
{
    draw_card_paper(painter, box);
    stage::draw_svg(painter, "cards/back", box);
}

// Every frame is a real card and none stands for an empty slot, so an empty slot is a hidden clip.
PlayingCard::PlayingCard(QSizeF size) : Clip(card_count)
{
    hide();
    set_pose([this, size](int card) { set_art(card_art(card, size)); });
}

// `card` must be from 1 to card_count. The 0 that means face down in the painted fans has no frame
// here. The frame is set before showing, so the former card does not flash up.
void PlayingCard::display(int card)
{
    goto_and_stop(card);
    show();
}

} // namespace quelmarin::games::wheel_card_race::andar_bahar
