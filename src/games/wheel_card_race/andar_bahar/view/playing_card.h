#pragma once

#include "games/wheel_card_race/andar_bahar/rules.h"
#include "stage/clip.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {

/// "A", "2" to "10", "J", "Q" or "K".
QString rank_name(int rank);
void draw_suit(QPainter& painter, Suit suit, QPointF centre, double size);

// These are stretched to `box`, which looks right at 5 to 7, and cast no shadow.

void draw_card_paper(QPainter& painter, const QRectF& box);
void draw_card_face(QPainter& painter, const QRectF& box, int card);
void draw_card_back(QPainter& painter, const QRectF& box);

/// Shows card n on frame n, centred on its position.
class PlayingCard : public stage::Clip {
public:
    /// Hidden until it is given a card.
    explicit PlayingCard(QSizeF size);

    void display(int card);
    int card() const { return frame(); }
};

} // namespace quelmarin::games::wheel_card_race::andar_bahar
