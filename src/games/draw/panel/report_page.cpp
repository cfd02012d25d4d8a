/*
 * Fetches the account's figures for the period in two date boxes and prints them on a
 * paper-coloured sheet. Opening the page sets both dates to the session's current day and asks at
 * once, while VIEW first checks that neither date is empty. Both ways end in the same request,
 * which blanks and hides the sheet, and an answer that holds a report fills it and shows it again.
 * One table of lines drives the drawn captions, the text fields and the figures, so these are
 * matched by index and must keep one order.
 */
#include "games/draw/panel/report_page.h"

#include "games/draw/view/switches.h"
#include "net/numbers.h"
#include "ui/paint.h"

namespace quelmarin::games::draw {
namespace {

// Ties a text field's name and its printed caption to the member of the report that it shows, so a
// line is described in one place.
struct Line {
    const char* name;
    const char* caption;
    double AccountReport::*figure;
};

// The order here is the order on paper. The first and the last entry also get the stronger rule
// above them.
constexpr std::array lines{Line{"txt_play", "Played", &AccountReport::total_coupon_amt},
                           Line{"txt_win", "Won", &AccountReport::total_win_amt},
                           Line{"txt_claim", "Claimed", &AccountReport::total_claim_amt},
                           Line{"txt_unclaim", "Unclaimed", &AccountReport::total_unclaim_amt},
                           Line{"txt_end", "End", &AccountReport::total_profit},
                           Line{"txt_comm", "Commission", &AccountReport::parent_profit},
                           Line{"txt_ntp", "Net to pay", &AccountReport::total_to_pay}};

constexpr QRectF sheet{353, 248, 660, 490};
constexpr double line_height = 54;
constexpr QRectF head = QRectF(sheet.topLeft(), QSizeF(sheet.width(), 88)).adjusted(40, 6, -40, 0);
constexpr QColor ink{0, 0, 0};
constexpr QColor unclaimed_ink{0x00, 0x66, 0xff};

// Index 0 starts at 340 and index 6 ends at 718, inside the sheet, whose bottom is at 738. An
// eighth line would end at 772, off the paper.
constexpr QRectF line_box(std::size_t index)
{
    return {head.left(), head.bottom() + 4 + static_cast<double>(index) * line_height, head.width(),
            line_height};
}

/// Paper, because the figures are printed in black.
stage::Art sheet_art(const QColor& accent)
{
    // The accent is captured by value because the painting happens after this function has
    // returned and its reference may be gone.
    return {sheet, [accent](QPainter& painter) {
                ui::fill_box(painter, sheet, 14, ui::vertical_brush(QColor(0xfffaee), QColor(0xefe4c8)));
                ui::outline_box(painter, ui::grown(sheet, -8), 8, ui::faded(ui::palette::dark_gold, 0.6));
                stage::TextStyle title = ui::title_style(30, ui::align_left);
                title.ink = accent;
                stage::draw_text(painter, head, "Account Report", title);
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    const QRectF box = line_box(i);
                    const bool strong = i == 0 || i + 1 == lines.size();
                    painter.fillRect(QRectF(box.topLeft(), QSizeF(box.width(), strong ? 2 : 1)),
                                     ui::faded(accent, strong ? 1 : 0.2));
                    stage::draw_text(painter, box, lines[i].caption,
                                     {.size = 20, .ink = QColor(0x4a4030), .align = ui::align_left});
                }
            }};
}

} // namespace

// Members are built in the order of the header. context_ has to come before the dates and the
// sheet, which read it after the parameter was moved from, and datas_ before the name field that
// is placed in it.
ReportPage::ReportPage(PageContext context, On<QString> on_message)
    : context_(std::move(context)), on_message_(std::move(on_message)), dates_(*this, context_.today),
      btn_view_(add_page_button(*this, "btn_view", "VIEW", {PeriodBoxes::right, page_box.top()}, 104,
                                ui::Look::lit)),
      btn_print_(
          add_page_button(*this, "btn_print", "PRINT", {PeriodBoxes::right + 114, page_box.top()}, 104)),
      info_txt_(add_message_line(*this, {800, page_box.top(), page_box.right() - 800, control_height})),
      datas_(add("datas", {}, sheet_art(context_.skin.table))),
      txt_name_(ui::add_text(datas_, "txt_name", head.adjusted(260, 0, 0, 0),
                             ui::value_style(22, ink, ui::align_right)))
{
    // Filled in the order of the table, so that figures_[i] belongs to lines[i]. The boxes start
    // 200 further right than the drawn captions to leave these room.
    for (std::size_t i = 0; i < lines.size(); ++i)
        figures_.push_back(&ui::add_text(datas_, lines[i].name, line_box(i).adjusted(200, 0, 0, 0),
                                         ui::value_style(24, ink, ui::align_right)));
    datas_.hide();
    btn_view_.on_press = [this] { acess_info_report_fn(); };
}

void ReportPage::open()
{
    set_on(btn_view_, true);
    set_on(btn_print_, true);
    const session::global& record = context_.sfs_global;
    // Day and month go in as the session holds them, with no padding added here; only the year is
    // made from a number.
    const QString start_up_day =
        record.currentDay + '/' + record.currentMonth + '/' + QString::number(record.today.date().year());
    dates_.from.text.set_text(start_up_day);
    dates_.to.text.set_text(start_up_day);
    // Goes past the checks for empty dates, as both were set just above.
    findReport_here();
}

void ReportPage::acess_info_report_fn()
{
    context_.removeCalendars_fn();
    const Period period = dates_.period();
    // From is tested first, so with both dates empty only its message appears.
    if (period.from.isEmpty())
        say("Select From date to find report");
    else if (period.to.isEmpty())
        say("Select To date to find report");
    else
        findReport_here();
}

// Blanks the sheet before asking, so that old figures never stand under new dates. Without a
// report in the answer it stays hidden.
void ReportPage::findReport_here()
{
    info_txt_.clear();
    txt_name_.clear();
    for (stage::TextField* figure : figures_)
        figure->clear();
    datas_.hide();
    context_.set_busy(false);
    context_.api.findReport_here(dates_.period(), [this](const std::optional<AccountReport>& report) {
        if (report)
            completed_report_fn(*report);
    });
}

void ReportPage::completed_report_fn(const AccountReport& report)
{
    txt_name_.set_text(report.player_name);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double figure = report.*lines[i].figure;
        // The line is recognised by its member pointer, not by its index, so the table can be
        // reordered. An unclaimed 12.5 turns blue, an unclaimed 0 stays black.
        const bool to_be_claimed = lines[i].figure == &AccountReport::total_unclaim_amt && figure > 0;
        figures_[i]->set_text(net::two_decimals(figure));
        // Set in both cases because the fields are reused; otherwise the blue of one report would
        // remain in the next.
        figures_[i]->set_colour(to_be_claimed ? unclaimed_ink : ink);
    }
    datas_.show();
}

void ReportPage::say(const QString& text)
{
    info_txt_.set_text(text);
    on_message_(text);
}

} // namespace quelmarin::games::draw
