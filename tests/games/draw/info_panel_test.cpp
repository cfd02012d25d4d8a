/*
 * Works the information panel of the draw games: ticket list, stakes of a ticket, cancelling and
 * claiming, past results, report and rules. Each test opens the panel, checks the request that a
 * control sends, answers it and reads the rows built from the answer. Rows are compared as one
 * string of their text fields, so the order and the empty cells count too. The rig's clock starts
 * on 15 June 2026, which is where the expected dates come from.
 */
#include "draw_rig.h"

#include "stage/text.h"
#include "support/pixels.h"

#include <QJsonDocument>

namespace quelmarin::games::draw {
namespace {

/// Of all the text fields of a row, joined by bars.
QString texts_of(const stage::Node& row)
{
    QStringList texts;
    for (const auto& child : row.children())
        if (const auto* field = dynamic_cast<const stage::TextField*>(child.get()))
            texts << field->text();
    return texts.join('|');
}

QColor colour_of(DrawRig& rig, const QString& path)
{
    return dynamic_cast<stage::TextField&>(rig.node(path)).colour();
}

// Throws if no child has the name or if that child is not a text field, so a renamed cell fails
// its test instead of being passed over.
const stage::TextField& cell(const stage::Node& row, const QString& name)
{
    for (const auto& child : row.children())
        if (child->name() == name)
            return dynamic_cast<const stage::TextField&>(*child);
    throw std::runtime_error("no cell " + name.toStdString());
}

// One past result; `number` counts from 0, so 4 is listed as 5.
QJsonObject results(int number, int bonus)
{
    return granted(
        {{"data", QJsonArray{QJsonObject{{"result_time", "9:00"}, {"number", number}, {"bonus", bonus}}}}});
}

// Everything but the unclaimed sum is fixed, which lets a test tell two reports apart by that one
// figure.
QJsonObject report(double unclaimed)
{
    return with(json(R"({"success": true, "player_name": "ann", "total_coupon_amt": 100, "total_win_amt": 120,
                         "total_claim_amt": 5, "total_profit": -20, "parent_profit": 2, "total_to_pay": -22})"),
                {{"total_unclaim_amt", unclaimed}});
}

TEST(InfoPanel, ListsTicketsByItsDatesItsToggleAndItsTab)
{
    DrawRig rig;
    rig.open_panel();
    EXPECT_EQ(rig.request("player_datas").raw.body,
              "game_code=G-9&date_from=2026-06-15&date_to=2026-06-15&all=1&unclaimed=1");

    // Cell 3 of the calendar moves the start date to 2026-06-03; the toggle and the tab each turn
    // their value from 1 to 2. The body is compared whole, so the order of the fields matters as
    // well.
    rig.click("info_gamehistory.rprtFrmCalendar");
    rig.click("info_gamehistory.c_holder.cell_3");
    rig.click("history_all_enable_btn");
    rig.click("unclaimed_btn");
    EXPECT_FALSE(rig.visible("info_gamehistory.c_holder"));
    EXPECT_EQ(rig.frame("unclaimed_btn"), 3);
    EXPECT_EQ(rig.request("player_datas").raw.body,
              "game_code=G-9&date_from=2026-06-03&date_to=2026-06-15&all=2&unclaimed=2");

    // The first ticket has no winning number yet. The other two have 4, shown as 5, once without a
    // multiplier ("N") and once with a bonus of 2 ("2X").
    rig.reply("player_datas", ticket_list({ticket("T1"), with(ticket("T2"), {{"win_number", 4}}),
                                           with(ticket("T3"), {{"win_number", 4}, {"bonus", 2}})}));
    // Both times are split into a date and a time cell. The purchase time keeps its PM, and the
    // word after it is dropped.
    EXPECT_EQ(texts_of(rig.row("info_gamehistory", 0)),
              "T1|78|1000.5|15|0|15|985.5|PENDING||2026-06-15|12:01:00|2026-06-14|12:00:07 PM");
    EXPECT_TRUE(texts_of(rig.row("info_gamehistory", 1)).contains("|5 - N|"));
    EXPECT_TRUE(texts_of(rig.row("info_gamehistory", 2)).contains("|5 - 2X|"));
    EXPECT_EQ(rig.row("info_gamehistory", 2).y(), 100);
    EXPECT_EQ(colour_of(rig, "txt_status"), QColor(0x0066ff));
}

TEST(InfoPanel, ShowsIdsOfTwelveFiguresAtTheSizeOfTheAmountsBesideThem)
{
    DrawRig rig;
    rig.open_panel();
    QJsonArray tickets;
    // Ids of 10, 12 and 15 figures. The ticket id goes in as a string and the draw id as a number,
    // so both ways of sending one are drawn.
    for (const double id : {1234567890.0, 123456789012.0, 123456789012345.0}) {
        QJsonObject row = ticket(QString::number(id, 'f', 0));
        row["play_count"] = id;
        row["credit_before_play"] = 1234567.89;
        tickets.append(row);
    }
    rig.reply("player_datas", ticket_list(tickets, 1, 1, 3));
    for (std::size_t i = 0; i < 3; ++i) {
        const stage::Node& row = rig.row("info_gamehistory", i);
        const stage::TextField& amount = cell(row, "txt_start_point");
        // Moved into the row's points, so that it can be compared with the ids, which are separate
        // fields.
        const QRectF amount_ink = support::ink_of(amount).bounds.translated(amount.position());
        for (const QString name : {"txt_ticket_id", "txt_game_id"}) {
            const stage::TextField& id = cell(row, name);
            const support::Ink ink = support::ink_of(id);
            EXPECT_EQ(id.shown_lines(), QStringList{id.text()}) << i << name.toStdString();
            EXPECT_TRUE(id.art().bounds.adjusted(-1, -1, 1, 1).contains(ink.bounds))
                << i << name.toStdString();
            // Longer ones may be smaller, but keep clear of the amounts.
            EXPECT_LE(ink.bounds.translated(id.position()).right() + 8, amount_ink.left()) << i;
            // The 10 and 12 figure ids must be as tall as the amount, give or take a quarter of a
            // point.
            if (i < 2) {
                EXPECT_GE(ink.first_line, support::ink_of(amount).first_line - 0.25)
                    << i << name.toStdString();
            }
        }
    }
}

TEST(InfoPanel, ACalendarHasRoomForAFingerAndLeavesTheButtonsFree)
{
    DrawRig rig;
    rig.select_a_ticket();
    rig.click("info_gamehistory.rprtFrmCalendar");
    const auto corner_of = [&](const char* cell) {
        return rig.node(QString("info_gamehistory.c_holder.") + cell).to_stage({});
    };
    // The distance between neighbouring cells on the stage is the width a finger gets, at least
    // 44.
    EXPECT_GE(corner_of("cell_2").x() - corner_of("cell_1").x(), 44);
    // The calendar is measured down to 215 in its own points, and that edge has to stay 24 above
    // the claim button.
    EXPECT_LE(rig.node("info_gamehistory.c_holder").to_stage({0, 215}).y(), rig.node("btn_claim").y() - 24);
}

TEST(InfoPanel, PagesOnlyThroughFullLists)
{
    DrawRig rig;
    rig.open_panel();
    // The service speaks of three pages, but a total of 49 keeps the next button off; the same
    // reply with 50 lets it work.
    rig.reply("player_datas", ticket_list({}, 1, 3, 49));
    EXPECT_EQ(rig.frame("btn_next"), 1);
    rig.click("btn_refresh");
    rig.reply("player_datas", ticket_list({}, 1, 3, 50));
    // Two quick clicks must ask for page 2, not run on to page 3.
    rig.click("btn_next", 2);
    EXPECT_EQ(rig.request("player_datas")["page"], "2");

    rig.reply("player_datas", ticket_list({}, 3, 3, 50));
    EXPECT_EQ(rig.text("page_num"), "2");
    EXPECT_EQ(rig.frame("btn_next"), 1);
    // The reply named page 3 of 3, so going back asks for 3 - 1 = 2.
    rig.click("btn_prev");
    EXPECT_EQ(rig.request("player_datas")["page"], "2");
    // A new search starts over and sends no page at all.
    rig.click("info_gamehistory.btn_view");
    EXPECT_FALSE(rig.request("player_datas").has("page"));
}

TEST(InfoPanel, DetailsListTheStakesOfTheSelectedTicket)
{
    DrawRig rig;
    rig.open_panel();
    rig.reply("player_datas", ticket_list({ticket("T1"), ticket("T2")}));
    // With no row selected there is no ticket to name, so none of the three requests checked below
    // may go out.
    for (const char* button : {"btn_details", "btn_cancel", "btn_claim", "btn_reprint"})
        rig.click(button);
    EXPECT_TRUE(rig.requests("coupon_details").empty() && rig.requests("coupon_rem").empty() &&
                rig.requests("prize_pay").empty());

    // Selecting the second row has to release the first; the name below finds the first row, whose
    // base is back on frame 1.
    rig.click_row(0);
    rig.click_row(1);
    EXPECT_EQ(rig.frame("item_info_history.base"), 1);
    rig.click("btn_details");
    EXPECT_EQ(rig.request("coupon_details")["coupon_code"], "T2");
    // Positions without a stake are left out: index 2 becomes number 3 with 5, and index 6 becomes
    // number 7 with 2.5. The winning index is 6, so the 25 stands in that row alone.
    rig.reply("coupon_details", json(R"({"success": true, "coupon_details": [0,0,5,0,0,0,2.5,0,0,0,0,0],
                                         "win_number": 6, "win_amount": 25})"));
    EXPECT_EQ(rig.children("betdetails_window.Item_List"), 2u);
    EXPECT_EQ(texts_of(rig.row("betdetails_window", 0)), "3|5|");
    EXPECT_EQ(texts_of(rig.row("betdetails_window", 1)), "7|2.5|25");
    rig.click("betdetails_window.close_btn");
    EXPECT_FALSE(rig.visible("betdetails_window"));
    // Closing the panel also empties its list, so old rows are gone before it is opened again.
    rig.click("rizuvizu_info_panel.close_btn");
    EXPECT_EQ(rig.children("info_gamehistory.Item_List"), 0u);
}

TEST(InfoPanel, ALongNumericTicketIdIsShownAndSentBackWithAllItsDigits)
{
    // Past 2^53, where a double starts to skip whole numbers. The draw id below is longer still
    // and does not even fit a signed 64-bit integer.
    const QByteArray ticket_id = "98765432109876543";
    const QByteArray draw_id = "12345678901234567891";
    DrawRig rig;
    rig.open_panel();
    // Written out by hand: a number of the library keeps no more digits than a double.
    QByteArray list =
        net::json_text(ticket_list({with(ticket("TICKET"), {{"play_count", "DRAW"}})})).toUtf8();
    // The quotes are replaced along with the placeholders, so both ids arrive as bare JSON numbers
    // and not as strings.
    rig.reply_raw("player_datas", list.replace("\"TICKET\"", ticket_id).replace("\"DRAW\"", draw_id));
    EXPECT_TRUE(texts_of(rig.row("info_gamehistory", 0)).startsWith(ticket_id + '|' + draw_id + '|'));

    rig.click("item_info_history");
    rig.click("btn_details");
    EXPECT_EQ(rig.request("coupon_details")["coupon_code"], ticket_id);
    // The id is sent by two different requests, and both must carry every digit.
    rig.click("btn_cancel");
    EXPECT_EQ(rig.request("coupon_rem")["coupon_code"], ticket_id);
}

TEST(InfoPanel, CancelsAndClaimsKeepTheStakesOnTheBoardOutOfTheBalance)
{
    DrawRig rig(duzud_twin);
    // Three clicks stake 3 that are not bought. The service knows nothing of them, so each balance
    // it sends has to be shown less 3: 1015 reads 1012, and later 1100 reads 1097.
    rig.click("duzud_bet1", 3);
    rig.select_a_ticket();
    rig.click("btn_cancel");
    rig.reply("coupon_rem", refused("Too late"));
    EXPECT_EQ(rig.message(), "Ticket Cancel failed");
    // A refusal leaves the ticket selected, so the same button can be tried again without another
    // click on the row.
    rig.click("btn_cancel");
    rig.reply("coupon_rem", granted({{"balance", 1015}}));
    EXPECT_EQ(rig.text("player_credit_txt"), "1012.00");
    // A successful cancel asks for the list again, and the notice has to be there after that list
    // has arrived.
    rig.reply("player_datas", ticket_list({ticket("T1")}));
    EXPECT_EQ(rig.text("info_gamehistory.info_txt"), "Ticket Cancelled");

    rig.click_row(0);
    // While one claim is pending, neither a second click nor the button for all claims may send
    // another.
    rig.click("btn_claim", 2);
    rig.click("btn_allClaim");
    EXPECT_EQ(rig.requests("prize_pay").size() + rig.requests("allprize_pay").size(), 1u);
    rig.reply("prize_pay", refused("Nothing won"));
    EXPECT_EQ(rig.text("info_gamehistory.info_txt"), "Nothing won");
    rig.click("btn_allClaim");
    rig.reply("allprize_pay", granted({{"balance", 1100}}));
    EXPECT_EQ(rig.message(), "Win Added");
    EXPECT_EQ(rig.text("player_credit_txt"), "1097.00");
    // Paid tickets change the list, so a claim has to ask for it again too.
    EXPECT_TRUE(rig.pending("player_datas"));
}

TEST(InfoPanel, ListsARowWhosePositionTheBoardHasNotWithoutItsPicture)
{
    DrawRig rig;
    rig.open_panel();
    // 12 is one past the last index. The row is still listed, as number 13, and the rows after it
    // must not be lost.
    rig.reply("player_datas", ticket_list({with(ticket("T1"), {{"win_number", 12}}), ticket("T2")}));
    EXPECT_FALSE(rig.visible("loader_mc"));
    ASSERT_EQ(rig.children("info_gamehistory.Item_List"), 2u);
    EXPECT_TRUE(texts_of(rig.row("info_gamehistory", 0)).contains("|13 - N|"));

    rig.click("result_btn");
    ASSERT_TRUE(rig.visible("loader_mc"));
    const auto entry = [](const QJsonValue& number) {
        return QJsonObject{{"result_time", "9:00"}, {"number", number}, {"bonus", 1}};
    };
    // A number off the board keeps its figure, and one that is no number leaves an empty cell.
    // Neither may leave the busy sign standing.
    rig.reply("winning_pos", granted({{"data", QJsonArray{entry(12), entry("x"), entry(4)}}}));
    EXPECT_FALSE(rig.visible("loader_mc"));
    ASSERT_EQ(rig.children("info_result.Item_List"), 3u);
    EXPECT_EQ(texts_of(rig.row("info_result", 0)), "9:00|13");
    EXPECT_EQ(texts_of(rig.row("info_result", 1)), "9:00|");
    // The picture is the one child that the first row lacks.
    EXPECT_EQ(rig.row("info_result", 0).children().size(), rig.row("info_result", 2).children().size() - 1);
}

TEST(InfoPanel, OnlyTheNewestRequestFillsAPage)
{
    DrawRig rig;
    const auto ask_twice = [&](const char* button, const char* endpoint, const QJsonObject& older,
                               const QJsonObject& newer) {
        // Two requests are under way and the newer is answered first. The older one, second from
        // the end, is then finished by its id, and its late answer has to be dropped. Rows that
        // piled up would show in the counts below.
        rig.click(button, 2);
        rig.reply(endpoint, newer);
        rig.finish(rig.requests(endpoint).end()[-2].id,
                   platform::HttpResponse{200, QJsonDocument(older).toJson()});
    };
    const auto details = [](int first_stake) {
        return granted({{"coupon_details", QJsonArray{first_stake, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}});
    };
    rig.open_panel();
    ask_twice("btn_refresh", "player_datas", ticket_list({ticket("T1")}), ticket_list({ticket("T2")}));
    EXPECT_EQ(rig.children("info_gamehistory.Item_List"), 1u);
    rig.click_row(0);
    ask_twice("btn_details", "coupon_details", details(1), details(2));
    EXPECT_EQ(rig.children("betdetails_window.Item_List"), 1u);

    ask_twice("result_btn", "winning_pos", results(0, 1), results(4, 2));
    // This request writes its date with slashes, unlike the lists of tickets and the report.
    EXPECT_EQ(rig.request("winning_pos")["date"], "2026/06/15");
    EXPECT_EQ(rig.children("info_result.Item_List"), 1u);
    EXPECT_EQ(texts_of(rig.row("info_result", 0)), "9:00|5 - 2X");

    ask_twice("report_btn", "accounts_datas", report(0), report(12.5));
    // Every sum gets two decimals and keeps its sign. The 12.50 comes from the newer report; the
    // older one had 0.
    EXPECT_EQ(texts_of(rig.node("datas")), "ann|100.00|120.00|5.00|12.50|-20.00|2.00|-22.00");
    EXPECT_EQ(colour_of(rig, "txt_unclaim"), QColor(0x0066ff));
}

TEST(InfoPanel, TheReportOpensOnTheStartUpDayAndAsksForAMissingDate)
{
    Rig rig;
    // A day passes before the game is entered. The ticket list then opens on the 16th, while the
    // report still asks for the 15th, the day the client started.
    rig.wait(24h);
    rig.enter_game("G-10", load_reply(29));
    rig.click("duzud_info_btn");
    EXPECT_EQ(rig.text("info_gamehistory.toDate"), "16/06/2026");
    rig.click("rules_btn");
    EXPECT_EQ(rig.frame("rules"), 11);
    // The rules come with the client, so turning to them starts no request.
    EXPECT_FALSE(rig.visible("loader_mc"));

    rig.click("report_btn");
    EXPECT_EQ(rig.request("accounts_datas").raw.body,
              "game_code=G-10&date_from=2026-06-15&date_to=2026-06-15");
    // The dates are emptied one after the other and not refilled. In the second round both are
    // missing, and the message for the From date comes first.
    for (const auto& [field, word] : {std::pair{"toDate", "To"}, {"fromDate", "From"}}) {
        rig.fill(QString("info_report.") + field, "");
        rig.click("info_report.btn_view");
        const QString message = QString("Select %1 date to find report").arg(word);
        EXPECT_EQ(rig.text("info_report.info_txt"), message);
        EXPECT_EQ(rig.text("info_gamehistory.info_txt"), message);
    }
    // Neither incomplete search was sent; the one request is that from opening the page.
    EXPECT_EQ(rig.requests("accounts_datas").size(), 1u);
}

} // namespace
} // namespace quelmarin::games::draw
