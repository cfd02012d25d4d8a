/*
 * Lists the stakes of the three fields in pages of eight. `BetSlip` hands the whole board to its
 * three lists, and each picks out its own field through `staked` and keeps the outcome. The text
 * rows are built once, in the constructor; paging only rewrites their text. The background art and
 * the rows take their places from the same helpers, so a change of measure moves both together.
 */
#include "games/wheel_card_race/double_chance/view/bet_slip.h"

#include "net/numbers.h"
#include "ui/paint.h"

namespace quelmarin::games::double_chance {
namespace {

constexpr int rows_a_page = 8;
constexpr double title_height = 58;
constexpr double head_height = 24;
constexpr double row_height = 41;
constexpr double inset = 8;

QRectF row_box(double list_width)
{
    return {0, 0, list_width - 2 * inset, row_height};
}

// The first row starts at 58 + 24 = 82, just under the headings, and the second at 123.
QPointF row_position(int index)
{
    return {inset, title_height + head_height + index * row_height};
}

QRectF no_column(const QRectF& row)
{
    return {row.left() + 12, row.top(), 50, row.height()};
}

// The columns are measured from the right edge, so a wider list puts the extra room between the
// number and the stake.
QRectF win_column(const QRectF& row)
{
    return {row.right() - 112, row.top(), 100, row.height()};
}

QRectF bet_column(const QRectF& row)
{
    return win_column(row).translated(-104, 0);
}

stage::Art list_art(QSizeF size, const QString& title)
{
    return {QRectF({}, size), [=](QPainter& painter) {
                ui::draw_well(painter, QRectF({}, size));
                stage::draw_text(painter, {0, 0, size.width(), title_height}, title, ui::title_style(26));
                const QRectF head(inset, title_height, row_box(size.width()).width(), head_height);
                stage::draw_text(painter, no_column(head), "NO.", ui::caption_style(12, ui::align_left));
                stage::draw_text(painter, bet_column(head), "STAKE", ui::caption_style(12, ui::align_right));
                stage::draw_text(painter, win_column(head), "WINS", ui::caption_style(12, ui::align_right));
                // Shades the first, third, fifth and seventh row, whether or not they hold an
                // entry.
                for (int i = 0; i < rows_a_page; i += 2)
                    ui::fill_box(painter, row_box(size.width()).translated(row_position(i)), 7,
                                 ui::faded(Qt::white, 0.07));
            }};
}

ui::Button& add_pager(stage::Node& list, const QString& name, double x, ui::Icon icon)
{
    return list.add<ui::Button>(name, {x, title_height / 2 + 1},
                                ui::ButtonDesign{.icon = icon, .size = {ui::touch_size, ui::touch_size}});
}

} // namespace

SlipList::SlipList(QSizeF size, const Field& field, const QString& title)
    : Node(list_art(size, title)), field_(field), left_btn_(add_pager(*this, "left_btn", 30, ui::icon::left)),
      right_btn_(add_pager(*this, "right_btn", size.width() - 30, ui::icon::right))
{
    using namespace ui::palette;
    // The boxes are relative to a row, since each row node already stands at its own position.
    const QRectF box = row_box(size.width());
    for (int i = 0; i < rows_a_page; ++i) {
        stage::Node& row = add("mc_" + QString::number(i + 1), row_position(i));
        rows_.push_back(
            {ui::add_text(row, "no_txt", no_column(box), ui::value_style(19, ivory, ui::align_left)),
             ui::add_text(row, "bet_txt", bet_column(box), ui::value_style(19, gold, ui::align_right)),
             ui::add_text(row, "win_txt", win_column(box), ui::value_style(19, win, ui::align_right))});
    }
    // `page_` is unsigned, so going back is valid only from page 1 on; `show_page` hides this
    // button on page 0.
    left_btn_.on_press = [this] { show_page(page_ - 1); };
    right_btn_.on_press = [this] { show_page(page_ + 1); };
}

void SlipList::fill(std::span<const double> stakes)
{
    // The stakes are copied here, so a later change of the board shows only after another `fill`.
    entries_ = staked(field_, stakes);
    show_page(0);
}

void SlipList::show_page(std::size_t page)
{
    page_ = page;
    std::size_t index = page * rows_a_page;
    for (const Row& row : rows_) {
        // Rows past the last entry are blanked, or they would keep the text of the page before.
        const Stake* entry = index < entries_.size() ? &entries_[index] : nullptr;
        row.no_txt.set_text(entry ? QString::number(entry->no) : QString());
        row.bet_txt.set_text(entry ? net::plain(entry->bet) : QString());
        row.win_txt.set_text(entry ? net::plain(entry->bet * field_.winvalue) : QString());
        ++index;
    }
    left_btn_.set_visible(page > 0);
    // The loop leaves `index` at the first entry of the next page. With 8 stakes it ends at 8 and
    // there is no next page; with 9 the button shows, and page 1 holds a single row.
    right_btn_.set_visible(index < entries_.size());
}

BetSlip::BetSlip(QSizeF size)
{
    constexpr double gap = 14;
    // Two gaps come off before the division: a width of 928 gives lists of 300 at 0, 314 and 628.
    const QSizeF list((size.width() - 2 * gap) / 3, size.height());
    const double step = list.width() + gap;
    lists_ = {&add<SlipList>("doublesSlip", {}, list, doubles, "Numbers"),
              &add<SlipList>("andarSlip", {step, 0}, list, andar, "Andar"),
              &add<SlipList>("baharSlip", {2 * step, 0}, list, bahar, "Bahar")};
}

void BetSlip::fill(std::span<const double> stakes)
{
    for (SlipList* list : lists_)
        list->fill(stakes);
}

} // namespace quelmarin::games::double_chance
