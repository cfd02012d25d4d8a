/*
 * Fills a fixed set of slots with the recent draws. The constructor builds them once, as rows for
 * the wheel or a column for the clockwork, and gives each a pose that paints the token for its
 * frame. lasthistory then only hides, shows and labels them: choosing a frame is what changes the
 * picture, while the time and the result are set as text.
 */
#include "games/draw/view/history_strip.h"

#include "games/draw/view/figures.h"
#include "games/draw/view/layout.h"
#include "net/numbers.h"
#include "stage/text.h"
#include "ui/paint.h"

#include <cmath>

namespace quelmarin::games::draw {
namespace {

// The clip sits at the slot's top left corner, so the places of its texts and token count from
// there.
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
    // The comparisons also turn away NaN, and the floor test turns away fractions: 11 passes, but
    // 12, -1 and 3.5 do not.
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
    // All slots are cleared first, because the loop below touches only those that have a result.
    for (const Slot& slot : slots_) {
        slot.clip->hide();
        slot.clip->goto_and_stop(1);
    }
    for (std::size_t i = 0; i < std::min(slots_.size(), record.history_winNo.size()); ++i) {
        const std::optional<double> index = record.history_winNo[i];
        // A missing entry leaves a gap and the reading goes on, while a number that is no position
        // ends it: 4, none, 7, 12, 3 fills the first and third slots and leaves the rest hidden.
        if (!index)
            continue;
        if (!is_position(*index))
            return;
        const int position = static_cast<int>(*index);
        // A missing bonus counts as 1, which result_text leaves out.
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
    const Layout::Grid& grid = layout_of(skin_).history;
    const QSizeF size = grid.first.size();
    stage::Node& panel = root.add(skin_.named("hispanel"));
    // Seven columns put the 14 slots in two rows: slot 9 is the third in the second row, at x = 20
    // + 2 * 190 = 400 and y = 516 + 74 = 590.
    for (int i = 0; i < slot_count; ++i) {
        stage::Clip& slot = add_slot(panel, "hist" + QString::number(i), grid.slot(i));
        stage::Node& token = slot.decorate({}, {17, 17});
        // The pose keeps the address of this strip, so the strip has to stay where it was built.
        slot.set_pose([this, &token](int frame) { token.set_art(token_art(skin_, frame - 1, 13)); });
        // The result beside the token, on one line: "10 - 4x" in two would read as two values. The time
        // under them has the slot's width for its lines.
        slots_.push_back({&slot,
                          &ui::add_text(slot, "timeTxt", {8, 30, size.width() - 16, size.height() - 32},
                                        time_style(Qt::AlignTop | Qt::AlignLeft)),
                          &ui::add_text(slot, "resultTxt", {36, 4, size.width() - 44, 26},
                                        ui::value_style(18, ui::palette::ivory, ui::align_left))});
    }
}

void HistoryStrip::add_column(stage::Node& root)
{
    constexpr int slot_count = 10;
    const Layout::Grid& grid = layout_of(skin_).history;
    const QSizeF size = grid.first.size();
    stage::TextStyle heading = ui::caption_style(12);
    heading.ink = ui::palette::pale_gold;
    root.decorate(
        ui::label_art({grid.first.left(), grid.first.top() - 26, size.width(), 24}, "LAST DRAWS", heading));
    for (int i = 0; i < slot_count; ++i) {
        stage::Clip& slot = add_slot(root, skin_.named("his" + QString::number(i)), grid.slot(i));
        auto& number =
            ui::add_text(slot, {}, {43, 3, 30, 22}, ui::value_style(18, ui::palette::ivory, ui::align_left));
        stage::Node& token = slot.decorate({}, {22, 25});
        // token and number are references, so the pose captures the nodes themselves and stays
        // valid after the loop. Frames count from 1, as the printed numbers do, so the frame is
        // shown as it is.
        slot.set_pose([this, &token, &number](int frame) {
            token.set_art(token_art(skin_, frame - 1, 17));
            number.set_text(QString::number(frame));
        });
        // The multiplier under the number, so that the draw time has the slot's height for its lines,
        // clear of the slot's edge.
        slots_.push_back({&slot,
                          &ui::add_text(slot, "timeTxt", {78, 3, size.width() - 81, size.height() - 6},
                                        time_style(Qt::AlignVCenter | Qt::AlignLeft)),
                          &ui::add_text(slot, "bonusTxt", {43, 25, 30, 22},
                                        ui::value_style(16, ui::palette::gold, ui::align_left))});
    }
}

QString HistoryStrip::result_text(int position, double bonus) const
{
    // Position 9 with a bonus of 4 reads "10 - 4x" on the wheel skin and "4x" on the clockwork,
    // whose slots have a field of their own for the number. With a bonus of 1 they read "10" and
    // nothing.
    QString multiplier = bonus > 1 ? net::plain(bonus) + 'x' : QString();
    if (skin_.style == Skin::Style::clockwork)
        return multiplier;
    return QString::number(position + 1) + (bonus > 1 ? " - " + multiplier : QString());
}

} // namespace quelmarin::games::draw
