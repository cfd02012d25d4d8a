#include "draw_rig.h"

#include "net/numbers.h"

namespace quelmarin::games::draw {
namespace {

// Twelve chips of 1 make a ticket that costs 12 and holds the winning number whatever is drawn.
void buy_every_position(DrawRig& rig)
{
    for (int number = 1; number <= 12; ++number)
        rig.click(rig.position(number));
    rig.click(rig.own("bet_btn"));
}

/// Returns the win that the draw showed.
double sit_out_the_draw(DrawRig& rig)
{
    // The win is read before the second wait, which lasts until info_btn reaches frame 2; callers
    // buy again or open the panel straight afterwards.
    rig.wait_until([&] { return rig.visible(rig.own("win_popup")); });
    const double won = rig.text("win_txt").toDouble();
    rig.wait_until([&] { return rig.frame(rig.own("info_btn")) == 2; });
    return won;
}

TEST(DrawStandIn, CancelsAndClaimsLeaveClientAndServiceWithOneBalanceAndAReportThatAddsUp)
{
    for (const Twin& twin : {rizuvizu_twin, duzud_twin}) {
        DrawRig rig(twin, {.stand_in = true});
        double expected = 10000;
        // Captures expected by reference, so each call compares service and screen with the sum as
        // it stands then.
        const auto expect_balance = [&] {
            EXPECT_EQ(rig.service_balance(), expected);
            EXPECT_EQ(rig.text("player_credit_txt"), net::two_decimals(expected));
        };

        buy_every_position(rig);
        rig.click(rig.own("close_btn"));
        rig.enter_game(twin.code);
        rig.open_panel();
        // The ticket can be cancelled once: the first try returns the 12, the second fails and
        // must leave the balance at 10000.
        for (const char* message : {"Ticket Cancelled", "Ticket Cancel failed"}) {
            rig.click_row(0);
            rig.click("btn_cancel");
            EXPECT_EQ(rig.text("info_gamehistory.info_txt"), message);
            expect_balance();
        }
        rig.click(rig.own("info_panel.close_btn"));

        buy_every_position(rig);
        expected += sit_out_the_draw(rig) - 12;
        expect_balance();

        // From this click on wins stay unclaimed, so the balance falls by 12 a draw whatever was
        // won.
        rig.click(rig.own("autoclaim_enable_btn"));
        std::vector<double> unclaimed;
        for (int draw = 0; draw < 3; ++draw) {
            buy_every_position(rig);
            unclaimed.push_back(sit_out_the_draw(rig));
            expected -= 12;
            expect_balance();
        }

        rig.open_panel();
        rig.click("unclaimed_btn");
        rig.click_row(0);
        rig.click("btn_claim");
        // Row 0 holds the newest ticket, hence the last of the three wins.
        expected += unclaimed[2];
        expect_balance();
        EXPECT_EQ(rig.children("info_gamehistory.Item_List"), 2u);

        rig.click("report_btn");
        // Four draws at 12 make 48; the cancelled ticket does not count. Adding 48 to the change
        // in balance leaves what was paid out: with wins of 10 and 20 credited the balance is
        // 9982, and 9982 - 10000 + 48 = 30.
        EXPECT_EQ(rig.text("txt_play"), "48.00");
        EXPECT_EQ(rig.text("txt_unclaim").toDouble(), unclaimed[0] + unclaimed[1]);
        EXPECT_EQ(rig.text("txt_claim").toDouble(), expected - 10000 + 48);

        rig.click("history_btn");
        // Clicks twice; the second click must not pay the same wins again.
        rig.click("btn_allClaim", 2);
        expected += unclaimed[0] + unclaimed[1];
        expect_balance();
    }
}

TEST(DrawStandIn, PaysAPlayerWhoHasLeftAndListsTicketsInPagesAndResultsByDay)
{
    DrawRig rig(rizuvizu_twin, {.stand_in = true});
    for (int visit = 0; visit < 51; ++visit) {
        buy_every_position(rig);
        rig.click("rizuvizu_close_btn");
        if (visit < 50)
            rig.enter_game("G-9");
    }
    rig.wait(70s);
    // Each ticket costs 12 and wins at least 10, so the service must hold 10000 - 612 + 510 = 9898
    // or more, though the player has left.
    EXPECT_GE(rig.service_balance(), 10000 - 51 * 12 + 51 * 10);

    rig.enter_game("G-9");
    rig.open_panel();
    EXPECT_EQ(rig.children("info_gamehistory.Item_List"), 50u);
    // A page holds 50 tickets, so the 51st stands alone on the next one.
    rig.click("btn_next");
    EXPECT_EQ(rig.children("info_gamehistory.Item_List"), 1u);

    rig.click("result_btn");
    EXPECT_EQ(rig.text("draw_time"), "12:01");
    EXPECT_EQ(rig.text("draw_result").section(' ', 0, 0).toInt(), rig.frame("hist0"));
    // One draw a minute gives 24 * 60 = 1440 rows for a full day. The other two days must come up
    // empty instead of keeping the rows of the day before them.
    for (const auto& [day, draws] :
         {std::pair{"14/06/2026", 1440u}, {"16/06/2026", 0u}, {"01/01/0001", 0u}}) {
        rig.fill("select_date", day);
        rig.click("info_result.btn_view");
        EXPECT_EQ(rig.children("info_result.Item_List"), draws) << day;
    }
}

} // namespace
} // namespace quelmarin::games::draw
