/*
 * Puts the clock and the messages of a round on the table, and keeps them hidden until they are
 * asked for. Both are clips that draw themselves from their frame number: the clock's frame is the
 * number of seconds gone, and a message's frame is the value of its enumerator. To show something
 * is therefore to choose a frame. The pose callbacks hold `this`, so the view has to stay at its
 * address for as long as its clips can be posed.
 */
#include "games/live_roulette/view/round_view.h"

#include "ui/indicators.h"
#include "ui/paint.h"

namespace quelmarin::games::live_roulette {

namespace {

constexpr QPointF dial_centre{1306, 114};
constexpr double dial_radius = 39;
constexpr int message_frames = 5;

/// Lies across the wheel, where it hides no bet.
stage::Art message_art(const QString& heading, const QString& line)
{
    stage::Art art = ui::ribbon_art({520, 100});
    // The capture copies the ribbon's own draw before the assignment replaces it, so that the new
    // function can lay the ribbon under the texts.
    art.draw = [=, draw_ribbon = art.draw](QPainter& painter) {
        draw_ribbon(painter);
        stage::draw_text(painter, {-200, -40, 400, 52}, heading, ui::title_style(36));
        stage::draw_text(painter, {-200, 12, 400, 26}, line, ui::message_style(17));
    };
    return art;
}

stage::Art message_art(RoundView::Message message)
{
    switch (message) {
    case RoundView::Message::last_chance:
        return message_art("Last Chance", QStringLiteral("%1 seconds left").arg(last_chance_mark));
    case RoundView::Message::wait_for_round:
        return message_art("Please Wait", "Betting opens with the next round");
    case RoundView::Message::bets_accepted:
        return message_art("Bets Accepted", "Good luck!");
    }
    // Frames 1 and 3 match no enumerator and get empty art.
    return {};
}

} // namespace

RoundView::RoundView(TableView& view, const Edition& edition)
    : refund(view.table.add("refund", TableView::wheel_centre,
                            message_art("No Result", "The stakes of this round are refunded"))),
      round_length_(edition.round_length), needle_(view.table.add("needle", dial_centre)),
      Timer_Anim_(needle_.add<stage::Clip>("Timer_Anim", {}, round_length_)),
      display_txt_(
          ui::add_text(needle_, "display_txt", stage::centred(53, dial_radius), ui::value_style(29))),
      message_(view.table.add<stage::Clip>(edition.named("Msg"), TableView::wheel_centre, message_frames))
{
    Timer_Anim_.set_pose([this](int seconds_gone) {
        // Turns the frame back into seconds. In a round of 40, 10 left is frame 30, and 40 - 30 is
        // 10 again. The cast below then gives a quarter of the dial, where integer division would
        // give 0.
        const int left = round_length_ - seconds_gone;
        Timer_Anim_.set_art(
            ui::dial_art(dial_radius, left / static_cast<double>(round_length_), left <= close_of_bets));
    });
    message_.set_pose([this](int frame) { message_.set_art(message_art(static_cast<Message>(frame))); });
    // The stakes stand on their chips here, so the tip that would tell them never shows.
    for (stage::Node* node :
         {&refund, &needle_, static_cast<stage::Node*>(&message_), &view.table.add("value_tip")})
        node->hide();
}

void RoundView::show_time(int seconds_left)
{
    needle_.show();
    display_txt_.set_text(QString::number(seconds_left));
    Timer_Anim_.goto_and_stop(round_length_ - seconds_left);
}

void RoundView::hide_time()
{
    display_txt_.clear();
    needle_.hide();
}

void RoundView::show_message(Message message)
{
    message_.goto_and_stop(static_cast<int>(message));
    message_.show();
}

} // namespace quelmarin::games::live_roulette
