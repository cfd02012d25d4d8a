/*
 * Shows the last rounds in a row of slots, with the newest filled one framed. The constructor
 * makes a card and a side label for each slot once, and displayhistory_fn then only changes their
 * frames and visibility. The painted outlines, the cards, the labels and the frame all take their
 * place from centre_of, which keeps them aligned.
 */
#include "games/wheel_card_race/andar_bahar/view/history_strip.h"

#include "games/wheel_card_race/andar_bahar/view/cloth.h"
#include "games/wheel_card_race/andar_bahar/view/layout.h"
#include "ui/paint.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {
namespace {

constexpr double pitch = 60;
constexpr QSizeF card_size{54, 76};
constexpr QRectF column = stage::centred(pitch + 1, 116);

// From the middle of a slot's column.
constexpr QPointF card_offset{0, -15};
// The card reaches from -53 to 23 and the 24 high label from 29 to 53, which leaves 6 points
// between them and 5 at either end of the column.
constexpr QPointF side_offset{0, 41};

// Slots are spread evenly about the middle of the box. With five of them, slot 0 would lie two
// pitches, 120 points, to the left.
QPointF centre_of(std::size_t slot)
{
    return layout::history.center() +
           QPointF((static_cast<int>(slot) - (history_length - 1) / 2.0) * pitch, 0);
}

stage::Art strip_art()
{
    return {layout::history, [](QPainter& painter) {
                ui::draw_inlay(painter, layout::history);
                for (int slot = 0; slot < history_length; ++slot)
                    draw_card_slot(painter, centre_of(slot) + card_offset, card_size);
            }};
}

stage::Art side_art(Side side)
{
    constexpr QRectF box = stage::centred(card_size.width(), 24);
    return {box,
            [=](QPainter& painter) {
                ui::draw_tile(painter, box, colour_of(side), 5);
                stage::draw_text(painter, box, side == Side::andar ? "ANDAR" : "BAHAR",
                                 ui::value_style(12.5));
            },
            ui::art_key("winning side", static_cast<int>(side))};
}

} // namespace

HistoryStrip::HistoryStrip()
    : Node(strip_art()),
      newest_frame_(decorate(
          {column, [](QPainter& painter) { ui::outline_box(painter, column, 7, ui::gold_ink(), 2); }}))
{
    for (int slot = 0; slot < history_length; ++slot) {
        const QString number = QString::number(slot);
        auto& card = add<PlayingCard>("hist_crd" + number, centre_of(slot) + card_offset, card_size);
        auto& side = add<stage::Clip>("hist_side" + number, centre_of(slot) + side_offset, 2);
        // The lambda captures the clip that `side` refers to, not the loop's variable, so it stays
        // valid after the loop.
        side.set_pose([&side](int frame) { side.set_art(side_art(frame == 1 ? Side::andar : Side::bahar)); });
        slots_.push_back({card, side});
    }
    displayhistory_fn({});
}

void HistoryStrip::displayhistory_fn(std::span<const PastRound> rounds)
{
    // last() must not ask for more than the span holds, hence the minimum.
    rounds = rounds.last(std::min(rounds.size(), slots_.size()));
    newest_frame_.hide();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // The index is checked before the round is read. A round without a house card leaves its
        // slot empty, and the others do not close up.
        const bool filled = i < rounds.size() && rounds[i].house_card;
        slots_[i].card.set_visible(filled);
        slots_[i].side.set_visible(filled);
        if (!filled)
            continue;
        slots_[i].card.display(*rounds[i].house_card);
        slots_[i].side.goto_and_stop(rounds[i].winner == Side::andar ? 1 : 2);
        // The frame moves on with each filled slot and so ends on the newest. With none filled it
        // stays hidden.
        newest_frame_.set_position(centre_of(i));
        newest_frame_.show();
    }
}

} // namespace quelmarin::games::wheel_card_race::andar_bahar
