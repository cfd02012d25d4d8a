#include "games/draw/view/history_strip.h"

#include "games/draw/view/figures.h"
#include "net/numbers.h"
#include "stage/text.h"
#include "ui/paint.h"

#include <cmath>

namespace quelmarin::games::draw {
namespace {

stage::Clip& add_slot(stage::Node& parent, const QString& name, const QRectF& box)
{
    auto& slot = parent.add<stage::Clip>(name, box.topLeft(), position_count);
    const QRectF own({}, box.size());
    slot.set_art({own,
                  [own](QPainter& painter) {
                      ui::fill_box(painter, own, 10, ui::faded(ui::palette::night, 0.72));
                      ui::outline_box(painter, own, 10, ui::faded(ui::palette::gold, 0.3));
                  },
                  "draw history slot"});
    return slot;
}

stage::TextStyle time_style(Qt::Alignment align)
{
    // Draw times are shown as the service writes them, in the narrower face, so that more fits a line.
    return {.size = stage::least_text_size,
            .face = stage::Face::regular,
            .ink = ui::mixed(ui::palette::caption, ui::palette::ivory, 0.5),
            .align = align,
            .whole = true};
}

bool is_position(double index)
{
    return index >= 0 && index < position_count && index == std::floor(index);
}

} // namespace

HistoryStrip::HistoryStrip(stage::Node& root, const Skin& skin) : skin_(skin)
{
    if (skin.style == Skin::Style::wheel)
        add_row(root);
    else
        add_column(root);
}

void HistoryStrip::lasthistory(const session::global& record)
{
    for (const Slot& slot : slots_) {
        slot.clip->hide();
        slot.clip->goto_and_stop(1);
    }
    for (std::size_t i = 0; i < std::min(slots_.size(), record.history_winNo.size()); ++i) {
        const std::optional<double> index = record.history_winNo[i];
        if (!index)
            continue;
        if (!is_position(*index))
            return;
        const int position = static_cast<int>(*index);
        const double bonus = i < record.history_bonus.size() ? record.history_bonus[i].value_or(1) : 1;
        slots_[i].clip->show();
        slots_[i].clip->goto_and_stop(position + 1);
        slots_[i].time->set_text(record.history_time.value(static_cast<int>(i)));
        slots_[i].result->set_text(result_text(position, bonus));
    }
}

void HistoryStrip::add_row(stage::Node& root)
{
    constexpr int slot_count = 14;
    stage::Node& panel = root.add(skin_.named("hispanel"));
    for (int i = 0; i < slot_count; ++i) {
        // Tall enough for a long draw time to take two lines at the size of a short one, and clear of
        // the slot's edge.
        const QRectF box(20 + 95 * i, 585, 90, 75);
        stage::Clip& slot = add_slot(panel, "hist" + QString::number(i), box);
        stage::Node& token = slot.decorate({}, {17, 17});
        slot.set_pose([this, &token](int frame) { token.set_art(token_art(skin_, frame - 1, 13)); });
        // A result reads on one line: "10 - 4x" in two would read as two values.
        slots_.push_back(
            {&slot,
             &ui::add_text(slot, "timeTxt", {3, 33, 84, 38}, time_style(Qt::AlignTop | Qt::AlignHCenter)),
             &ui::add_text(slot, "resultTxt", {33, 4, 54, 26}, ui::value_style(18))});
    }
}

void HistoryStrip::add_column(stage::Node& root)
{
    constexpr int slot_count = 10;
    stage::TextStyle heading = ui::caption_style(12);
    heading.ink = ui::palette::pale_gold;
    root.decorate(ui::label_art({16, 78, 154, 24}, "LAST DRAWS", heading));
    for (int i = 0; i < slot_count; ++i) {
        const QRectF box(16, 104 + 55 * i, 154, 50);
        stage::Clip& slot = add_slot(root, skin_.named("his" + QString::number(i)), box);
        auto& number =
            ui::add_text(slot, {}, {43, 3, 30, 22}, ui::value_style(18, ui::palette::ivory, ui::align_left));
        stage::Node& token = slot.decorate({}, {22, 25});
        slot.set_pose([this, &token, &number](int frame) {
            token.set_art(token_art(skin_, frame - 1, 17));
            number.set_text(QString::number(frame));
        });
        // The multiplier under the number, so that the draw time has the slot's height for its lines,
        // clear of the slot's edge.
        slots_.push_back(
            {&slot,
             &ui::add_text(slot, "timeTxt", {73, 3, 78, 44}, time_style(Qt::AlignVCenter | Qt::AlignLeft)),
             &ui::add_text(slot, "bonusTxt", {43, 25, 30, 22},
                           ui::value_style(16, ui::palette::gold, ui::align_left))});
    }
}

QString HistoryStrip::result_text(int position, double bonus) const
{
    QString multiplier = bonus > 1 ? net::plain(bonus) + 'x' : QString();
    if (skin_.style == Skin::Style::clockwork)
        return multiplier;
    return QString::number(position + 1) + (bonus > 1 ? " - " + multiplier : QString());
}

} // namespace quelmarin::games::draw
