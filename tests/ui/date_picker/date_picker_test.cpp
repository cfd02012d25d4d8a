/*
 * Tests the month grid as a pure function of shown month, selection and today, and then the whole
 * picker through taps on a stage. The fixture logs the three callbacks as strings in one list, so
 * a comparison checks their order and number as well as their content. Today is fixed, which keeps
 * the results independent of the day of the run.
 */
#include "support/fake_ports.h"
#include "support/probe.h"
#include "ui/date_picker/date_range_picker.h"

#include "stage/stage.h"

#include <gmock/gmock.h>

namespace quelmarin::ui {
namespace {

using enum DayCell::Fill;

const QDate today(2026, 3, 5);

/// One letter for each cell: blank, plain, range or selected.
std::string fills(QDate shown, QDate selection)
{
    std::string letters;
    for (const DayCell& cell : month_grid(shown, selection, today))
        letters += cell.day == 0 ? ' ' : cell.fill == plain ? '.' : cell.fill == range ? 'r' : 'S';
    return letters;
}

TEST(MonthGrid, FebruaryFollowsTheGregorianRule)
{
    // 2000 divides by 400 and is a leap year; 2100 divides by 100 but not by 400 and is none.
    for (const auto& [year, days] : {std::pair{2024, 29}, {2026, 28}, {2000, 29}, {2100, 28}})
        EXPECT_EQ(std::ranges::max(month_grid({year, 2, 1}, today, today), {}, &DayCell::day).day, days)
            << year;
}

TEST(MonthGrid, TheRangeRunsFromTheSelectionToToday)
{
    const QDate selection(2026, 1, 20);
    // The grid has 42 cells in weeks from Sunday. January 2026 begins on a Thursday, hence four
    // blanks, 19 plain days, the selected 20th, eleven days of range and seven blanks.
    EXPECT_EQ(fills({2026, 1, 9}, selection), "    ...................Srrrrrrrrrrr       ");
    EXPECT_EQ(fills({2026, 2, 1}, selection), "rrrrrrrrrrrrrrrrrrrrrrrrrrrr              ");
    EXPECT_EQ(fills(today, selection), "rrrrr..........................           ");
    // A selection later than today is marked alone, without a range.
    EXPECT_EQ(fills({2026, 8, 1}, {2026, 8, 31}), "      ..............................S     ");
    EXPECT_TRUE(month_grid(today, selection, today)[4].today);
    // March 2020 also begins on a Sunday, so cell 4 is again the 5th; the year alone tells it from
    // today.
    EXPECT_FALSE(month_grid({2020, 3, 1}, selection, today)[4].today);
}

class Picker : public testing::Test {
protected:
    Picker()
    {
        picker.on_dateRangeChange = [this](CalendarEvent& event) {
            events << "change " + event.selectedDateRange.at(0).toString("d/M");
        };
        picker.on_apply = [this] { events << "apply"; };
        picker.on_close = [this] { events << "close"; };
    }

    stage::Node& node(const QString& path) { return *support::find_node(stage.root(), path); }
    QString text(const QString& path) { return dynamic_cast<stage::TextField&>(node(path)).text(); }
    void tap(const QStringList& paths)
    {
        for (const QString& path : paths) {
            // value() throws if the node is hidden or covered, so each tap also proves that its
            // target can be reached.
            stage.pointer_move(support::touch_point(stage, node(path)).value());
            stage.pointer_press();
            stage.pointer_release();
        }
    }

    stage::Clock clock;
    support::FakePorts ports{clock};
    stage::Stage stage{clock, ports.device};
    DateRangePicker& picker = stage.root().add<DateRangePicker>("picker", {100, 300}, today);
    QStringList events;
};

TEST_F(Picker, ATapSelectsExactlyThatDayAndApplyCommitsIt)
{
    // The null date must leave January in place. One step right from the 31st has to land in
    // February, whose 1st is cell_0, so cell_9 is the 10th and cell_41 is blank.
    picker.set_startDate({2026, 1, 31});
    picker.set_startDate({});
    // Then the selected day again, and a blank cell.
    tap({"icon", "right_arrow", "cell_9", "cell_9", "cell_41", "apply_button"});
    EXPECT_FALSE(node("c_holder").shown());
    // Closing goes back to the committed date, so the 10th surviving it shows that apply took it
    // over.
    tap({"icon", "close_button"});
    EXPECT_EQ(picker.startDate(), QDate(2026, 2, 10));
    EXPECT_EQ(events, QStringList({"change 10/2", "apply", "close"}));
}

TEST_F(Picker, OnlyCloseReturnsToTheCommittedDate)
{
    tap({"icon", "left_arrow", "left_arrow", "left_arrow"});
    EXPECT_EQ(text("title"), "December 2025");
    // December 2025 begins on a Monday, so cell_1 is the 1st. Neither the icon nor
    // RemoveCalendar() may undo this choice or report a close.
    tap({"cell_1", "icon", "icon"});
    picker.RemoveCalendar();
    EXPECT_EQ(text("startField.txt"), "1/12/2025");

    tap({"icon", "close_button"});
    EXPECT_EQ(picker.startDate(), today);
    EXPECT_EQ(text("startField.txt"), "5/3/2026");
    EXPECT_EQ(text("title"), "March 2026");
    EXPECT_EQ(events, QStringList({"change 1/12", "close"}));
}

TEST_F(Picker, ThePopupOpensOverItsNeighboursBelowOrAbove)
{
    // Added after the picker and lying across the popup's place below, so the close button can be
    // tapped only if the popup comes out on top.
    stage.root().add("neighbour").set_hit_area(QRectF(0, 350, 500, 400));
    tap({"icon"});
    EXPECT_EQ(node("c_holder").position(), QPointF(100, 350));
    tap({"close_button"});
    picker.Dir = "UP";
    tap({"icon"});
    EXPECT_EQ(node("c_holder").position(), QPointF(100, 40));
}

} // namespace
} // namespace quelmarin::ui
