/*
 * Plays a finished result as a chain of animations, each step started by the end of the one
 * before. The house card flies in and is swapped for the fixed one, and after a pause
 * `card_distribution_fn` and `land` hand over to each other until the list runs out and `on_end_`
 * hears the last side. The length of the list alone ends the deal; no rank is compared here.
 */
#include "games/wheel_card_race/andar_bahar/deal.h"

#include "games/wheel_card_race/andar_bahar/view/layout.h"

namespace quelmarin::games::wheel_card_race::andar_bahar {
namespace {

constexpr QPointF house_card_start{layout::axis, 137};
constexpr QPointF side_card_start{layout::axis, 115};
constexpr double tilt = 25;
/// A side card is squeezed to this share of its height as it flies.
constexpr double squeeze = 0.8;

/// A side card is tossed past its slot, and slides back into it.
struct Toss {
    stage::Sound sound;
    stage::Duration length;
    double y;
};

// Both start at 115, so a bahar card covers 515 in 500 ms and an andar card 235 in 400 ms.
constexpr Toss toss_to(Side side)
{
    return side == Side::andar ? Toss{andar_snd, 400ms, 350} : Toss{bahar_snd, 500ms, 630};
}

} // namespace

Deal::Deal(session::Visit& visit, TableView& view, const TableSounds& sounds,
           std::function<void(Side)> on_end)
    : visit_(visit), view_(view), sounds_(sounds), on_end_(std::move(on_end)),
      random_(visit.ports.device.random_seed())
{
}

// `cards` must hold at least one card, because the first is read without a check. A list of three
// takes 300 ms for the house card, 2 s of pause, then 700, 600 and 700 ms for the cards: 4.3 s in
// all.
void Deal::distribute_winCard_fn(int house_card, std::vector<int> cards)
{
    distributing_cards_ = std::move(cards);
    card_distribution_no_ = 0;
    view_.base_mc.remove_children();
    // If betting never opened, the last round's outcome is still on the table.
    view_.hide_outcome();

    PlayingCard& moving = view_.add_moving_card(house_card, house_card_start, layout::card_size);
    visit_.tweens.start(moving, 300ms,
                        {.y = layout::house_slot.y(),
                         .ease = stage::Ease::quint_out,
                         .on_complete = [this, &moving] { wincard_Movefn(moving); }});
    announce(view_.notices.hsecard);
    sounds_.play(ab_hse_snd);
}

// Dropping the pending tweens and delayed calls breaks the chain, so `on_end_` is not called. Both
// belong to the visit, so whatever else is scheduled there goes with them.
void Deal::cancel()
{
    visit_.tweens.cancel_all();
    visit_.delayed.cancel_all();
    for (const auto& card : view_.base_mc.children())
        card->hide();
    view_.notices.letsplay.hide();
}

void Deal::wincard_Movefn(PlayingCard& moving)
{
    moving.hide();
    view_.house_card.display(moving.card());
    view_.notices.letsplay.show();
    visit_.delayed.after(2s, [this] { delayFunction(); });
}

void Deal::delayFunction()
{
    view_.notices.hsecard.hide();
    view_.notices.hsecard.goto_and_play(1);
    view_.notices.letsplay.hide();
    announce(view_.notices.notification);
    card_distribution_fn();
}

void Deal::card_distribution_fn()
{
    // Drawn taller, so that the squeeze leaves it in a card's true shape.
    constexpr QSizeF size{layout::card_size.width(), layout::card_size.height() / squeeze};
    PlayingCard& moving =
        view_.add_moving_card(distributing_cards_[card_distribution_no_++], side_card_start, size);
    moving.set_scale(0.3);
    moving.set_opacity(0.2);

    // The counter has already moved past this card, so it is the card's ordinal from 1: the first
    // goes to bahar, the second to andar.
    const Side side = side_of_card(card_distribution_no_);
    const auto slide_back = [this, &moving, side] {
        visit_.tweens.start(moving, 200ms,
                            {.y = layout::slot_of(side).y(),
                             .rotation = 0,
                             .on_complete = [this, &moving, side] { land(moving, side); }});
    };
    const Toss toss = toss_to(side);
    sounds_.play(toss.sound);
    // Chance only picks which way the card leans; the card and its side are settled by now.
    visit_.tweens.start(moving, toss.length,
                        {.y = toss.y,
                         .scale_x = 1,
                         .scale_y = squeeze,
                         .rotation = random_() % 2 == 0 ? tilt : -tilt,
                         .opacity = 1,
                         .on_complete = slide_back});
}

void Deal::land(PlayingCard& moving, Side side)
{
    moving.hide();
    view_.card_of(side).display(moving.card());
    if (card_distribution_no_ == std::ssize(distributing_cards_))
        on_end_(side);
    else
        card_distribution_fn();
}

} // namespace quelmarin::games::wheel_card_race::andar_bahar
