/*
 * Shows a list of results as a row of coloured tiles. The constructor builds the tiles and texts
 * once, and each update refills all of the slots, so nothing of the former list remains. The
 * colour of an entry decides both its tile and which of three texts carries the number.
 */
#include "games/live_roulette/view/history_strip.h"

#include "games/roulette_boards/betting_layout.h"
#include "net/numbers.h"
#include "ui/indicators.h"
#include "ui/paint.h"

#include <cmath>

namespace quelmarin::games::live_roulette {

namespace {

constexpr QSizeF tile_size{44, 42};
constexpr double pitch = 50;

/// A server may list anything; what is no pocket's number counts as black.
QColor colour_of_entry(double entry)
{
    // The checks come before the cast, so that 17.5, 40 or -1 turns black instead of being looked
    // up as a pocket.
    const bool is_pocket = entry >= 0 && entry <= roulette::highest_number && entry == std::floor(entry);
    return is_pocket ? roulette::paint_of(static_cast<int>(entry)) : ui::palette::black;
}

} // namespace

HistoryStrip::HistoryStrip()
{
    stage::TextStyle caption = ui::caption_style(12, ui::align_right);
    caption.ink = ui::faded(ui::palette::ivory, 0.8);
    decorate(ui::label_art({-84, -12, 50, 24}, "LAST", caption));

    const QRectF box = stage::centred(tile_size.width() - 6, tile_size.height());
    for (std::size_t k = 0; k < slot_count; ++k) {
        const QPointF middle{pitch * static_cast<double>(k), 0};
        const auto add_text = [&](const QString& prefix) {
            return &add<stage::TextField>(prefix + QString::number(k), middle, box, ui::value_style(20));
        };
        // Braces evaluate from left to right, so the tile is added before the three texts that
        // stand on it.
        slots_.push_back({&decorate({}, middle), add_text("R_"), add_text("G_"), add_text("B_")});
    }
    // The tiles were added without art, and this draws them as empty slots.
    displayHistory_fn({});
}

void HistoryStrip::displayHistory_fn(const net::History& history)
{
    net::History entries = history;
    // A short list is padded with empty entries, and of a long one the first 13 remain.
    entries.resize(slot_count);
    // The search runs from the end and tests whether an entry exists, not its value, so a result
    // of 0 can be the newest. Comparing addresses below marks one slot even if the same number
    // appears twice.
    const auto newest = std::find_if(entries.rbegin(), entries.rend(), [](auto entry) { return entry; });
    for (std::size_t k = 0; k < slot_count; ++k)
        fill(slots_[k], entries[k], newest != entries.rend() && &*newest == &entries[k]);
}

void HistoryStrip::fill(const Slot& slot, std::optional<double> entry, bool newest)
{
    const QColor colour = entry ? colour_of_entry(*entry) : ui::faded(Qt::black, 0.2);
    // The entry is read only if the colours match. The faded colour of an empty slot must
    // therefore equal none of the three.
    const auto text_if = [&](const QColor& own) { return colour == own ? net::plain(*entry) : QString(); };
    slot.tile->set_art(ui::tile_art(tile_size, colour, newest));
    slot.red->set_text(text_if(ui::palette::red));
    slot.green->set_text(text_if(ui::palette::green));
    slot.black->set_text(text_if(ui::palette::black));
}

} // namespace quelmarin::games::live_roulette
