/*
 * Plays both draw games through a simulated client: clicks and a scripted clock go in, canned
 * replies answer the pending requests, and the tests read back texts, frames, visibility and
 * positions. A draw of 60 seconds takes stakes until 10 are left, asks for its outcome with
 * `room_win` from 5, spins for 5 seconds after zero and shows the win 1.2 seconds later. The waits
 * below are sums of these steps, so changing one step shifts many tests. Positions run from 0 to
 * 11 in the replies and from 1 to 12 on the board. Layout tests measure the drawn ink as well as
 * the text.
 */
#include "draw_rig.h"

#include "stage/text.h"
#include "support/pixels.h"
#include "ui/table.h"

#include <cmath>

namespace quelmarin::games::draw {
namespace {

// Each TEST_P on this suite runs once per twin; where the games differ, the test picks its
// expectation by the prefix.
class BothGames : public testing::TestWithParam<Twin> {};
// The prefix becomes the end of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Draw, BothGames, testing::Values(rizuvizu_twin, duzud_twin),
                         [](const auto& twin) { return twin.param.prefix.toStdString(); });

// One ticket is followed on one running clock through stakes, purchase, spin, win and the next
// round. Every block starts from the state the one before it left, so the blocks cannot be
// reordered or run alone.
TEST_P(BothGames, PlaysAWinningDrawAndOffersItsTicketAgain)
{
    const bool is_rizuvizu = GetParam().prefix == "rizuvizu";
    const QString glow = is_rizuvizu ? "glow_rotation_mc" : "duzud_win_glow";
    DrawRig rig(GetParam());
    EXPECT_EQ(rig.message(), "PLACE YOUR CHIPS");
    // From the balance of 1000, chip_3 puts 10 on position 2 twice and the right press takes one
    // 10 back; chip_2 then puts 5 on position 12. That leaves 1000 - 10 - 5 = 985.
    rig.click("chip_3");
    rig.click(rig.position(2), 2);
    rig.right_press(rig.position(2));
    rig.click("chip_2");
    rig.click(rig.position(12));
    EXPECT_EQ(rig.text(rig.position(2) + ".value_txt"), "10");
    EXPECT_EQ(rig.text("player_credit_txt"), "985.00");

    rig.click(rig.own("bet_btn"));
    EXPECT_EQ(rig.request("room_lot")["game_code"], GetParam().code);
    // One stake per position, with index 0 for position 1: the 10 at index 1 is position 2 and the
    // 5 at index 11 is position 12.
    EXPECT_EQ(rig.request("room_lot")["bet_values"], "[0,10,0,0,0,0,0,0,0,0,0,5]");
    EXPECT_EQ(rig.request("room_lot")["player_credit"], "985");
    EXPECT_EQ(rig.request("room_lot")["total_bet_amount"], "15");
    EXPECT_EQ(rig.request("room_lot")["auto_claim"], "true");
    rig.reply("room_lot", granted({{"coupon_code", 4711}}));
    EXPECT_EQ(rig.message(), "Bet Accepted with id: 4711");
    // Once the ticket is accepted the board takes no more stakes, so this click must leave the
    // total at 15.
    rig.click(rig.position(1));
    EXPECT_EQ(rig.text("totalBet_txt"), "15.00");

    // The clock passes the cut-off at 10 seconds on the way here. The count of one shows that
    // stakes already on a ticket are not bought again there. With 5 of 60 seconds left, the timer
    // picture stands at 60 - 5 = 55.
    rig.wait_for_request("room_win");
    EXPECT_EQ(rig.requests("room_lot").size(), 1u);
    EXPECT_EQ(rig.text("timer_txt"), "05");
    EXPECT_EQ(rig.frame("timer_mc"), 55);
    rig.reply("room_win", outcome(1, 200.5, 2));
    // 5 seconds to zero and 4.9 of the spin. The new balance has been known since the reply, but
    // the credit must not give the result away while the wheel turns.
    rig.wait(9900ms);
    EXPECT_TRUE(rig.playing(rig.own("wheel")));
    EXPECT_EQ(rig.text("player_credit_txt"), "985.00");
    rig.wait(100ms);
    EXPECT_EQ(rig.frame("bonus_window"), 2);
    EXPECT_EQ(rig.visible(glow), !is_rizuvizu);
    EXPECT_EQ(rig.visible(rig.own("wheel")), is_rizuvizu);

    // The popup writes the sum as it was sent, while the label beside the credit pads it to two
    // decimals.
    rig.wait(1200ms);
    EXPECT_EQ(rig.text(rig.own("win_popup.win_txt")), "200.5");
    EXPECT_EQ(rig.text("win_txt"), "200.50");
    EXPECT_EQ(rig.text("player_credit_txt"), "2000.00");
    EXPECT_EQ(rig.text("unique_id_txt"), "78");
    EXPECT_EQ(rig.text(is_rizuvizu ? "hist0.resultTxt" : "duzud_his0.bonusTxt"),
              is_rizuvizu ? "2 - 2x" : "2x");
    // The load reply held two past results and the outcome holds one, so the outcome's list
    // replaces the old one instead of growing it.
    EXPECT_FALSE(rig.visible(is_rizuvizu ? "hist1" : "duzud_his1"));
    EXPECT_TRUE(rig.playing("coin_animation"));
    EXPECT_EQ(rig.wait_until([&] { return !rig.visible(rig.own("win_popup")); }), is_rizuvizu ? 5s : 6s);
    // The whole sequence is compared, so an extra sound fails as well as a missing one. The click
    // refused on position 1 leaves no entry between got_my_ticket and sfx_last_chance.
    EXPECT_EQ(rig.sounds(),
              QStringList({"place_bet_sound", "coin_click_snd", "clicksnd", "clicksnd", "for_lose_sound",
                           "coin_click_snd", "clicksnd", "got_my_ticket", "sfx_last_chance",
                           "sfx_nomoregames", "vuvud_wheel_sound", "vuvud_win_sound", "place_bet_sound"}));

    EXPECT_EQ(rig.text("totalBet_txt"), "0.00");
    // The previous stakes of 15 come back and are doubled to 30, so 2000 - 30 = 1970; clearing
    // them refunds the full 30.
    rig.click(rig.own("previous_btn"));
    rig.click(rig.own("double_btn"));
    EXPECT_EQ(rig.text("player_credit_txt"), "1970.00");
    rig.click(rig.own("clear_btn"));
    EXPECT_EQ(rig.text("player_credit_txt"), "2000.00");
}

TEST_P(BothGames, ShowsEveryResultWhereTheServerDrewIt)
{
    // One rig plays all twelve draws, so each spin starts from where the previous one stopped
    // rather than from a fresh wheel.
    DrawRig rig(GetParam(), 8);
    for (int index = 0; index < 12; ++index) {
        rig.wait_for_request("room_win");
        rig.reply("room_win", outcome(index));
        // 5 seconds to zero, 5 of spin and 1.2 until the result is announced; an outcome() with no
        // win given pays 0, hence the losing message.
        rig.wait(11200ms);
        EXPECT_EQ(rig.message(), "BETTER LUCK NEXT TIME");
        // The space after the number keeps "1" from also matching "10", "11" or "12".
        EXPECT_TRUE(rig.text("result_name_txt").startsWith(QString::number(index + 1) + ' '));
        const bool has_wheel = GetParam().prefix == "rizuvizu";
        EXPECT_EQ(rig.node(has_wheel ? "glow_rotation_mc" : "duzud_win_glow").position(),
                  rig.node(rig.position(index + 1)).position());
        if (has_wheel) {
            // The wheel turns back 30 degrees per position, a twelfth of a circle. Index 3 may
            // stand at -90, at 270 or any number of full turns away; the remainder is 0 for all of
            // them.
            EXPECT_EQ(std::remainder(rig.node("rizuvizu_wheel").rotation() + 30 * index, 360), 0);
        }
    }
}

TEST_P(BothGames, EveryControlCanBeReached)
{
    DrawRig rig(GetParam());
    QStringList controls{"chip_0", GetParam().prefix == "duzud" ? "chip_7" : "chip_5"};
    for (const char* stem : {"close_btn", "btn_Close_small", "double_btn", "clear_btn", "previous_btn",
                             "bet_btn", "info_btn", "print_enable_btn", "autoclaim_enable_btn"})
        controls << rig.own(stem);
    for (int number = 1; number <= 12; ++number)
        controls << rig.position(number);
    for (const QString& control : controls)
        EXPECT_TRUE(rig.point(control)) << qPrintable(control);

    // With the panel open, the small close button still has to work, and it leaves the game for
    // the lobby instead of closing just the panel.
    rig.open_panel();
    rig.click(rig.own("btn_Close_small"));
    EXPECT_EQ(rig.screen(), lobby_screen);
}

TEST(DrawCycle, BuysAtTheCutOffUnlessPrintIsOnAndTheTogglesOutlastTheVisit)
{
    // Starting at 12 puts the cut-off two seconds away, so the wait below ends exactly on it. The
    // cut-off has to close the open panel as well as buy the stake.
    DrawRig rig(rizuvizu_twin, 12);
    rig.click("rizuvizu_autoclaim_enable_btn");
    rig.click("rizuvizu_bet1");
    rig.open_panel();
    rig.wait(2s);
    EXPECT_FALSE(rig.visible("rizuvizu_info_panel"));
    EXPECT_EQ(rig.request("room_lot")["auto_claim"], "false");
    rig.click("rizuvizu_autoclaim_enable_btn");
    rig.click("rizuvizu_close_btn");

    // The second game is entered in the same rig, since a new rig would start with toggles of its
    // own.
    rig.enter_game("G-10", load_reply(12));
    EXPECT_EQ(rig.frame("duzud_autoclaim_enable_btn"), 1);
    rig.click("duzud_print_enable_btn");
    rig.click("duzud_bet1");
    // Going from 12 to 9 seconds passes the cut-off. The single `room_lot` is the one from the
    // first game, so with print on the second stake was not bought.
    rig.wait(3s);
    EXPECT_EQ(rig.requests("room_lot").size(), 1u);
}

TEST(DrawCycle, InTheLastOpenSecondTheButtonsKeepTheirPictures)
{
    DrawRig rig(rizuvizu_twin, 12);
    rig.click("rizuvizu_bet1");
    // This leaves 11 seconds, the last one in which the board is open. The right press takes the
    // stake off again, so the bet button must answer for an empty board, and it does so without
    // sending a request.
    rig.wait(1s);
    rig.right_press("rizuvizu_bet1");
    rig.click("rizuvizu_bet_btn");
    EXPECT_EQ(rig.message(), "Bet must be 2 or more");
    EXPECT_TRUE(rig.requests("room_lot").empty());
}

// Gives the lines as laid out after wrapping, not the text as set. A path to a node that is not a
// text field throws std::bad_cast, which fails the test.
QStringList lines(Rig& rig, const QString& path)
{
    return dynamic_cast<stage::TextField&>(rig.node(path)).shown_lines();
}

/// What a text field shows, its lines joined.
QString shown(Rig& rig, const QString& path)
{
    // Joining with a space restores a line broken at a space. A break inside a word gains a space
    // instead, so comparing with the original text also catches badly placed breaks.
    return lines(rig, path).join(' ');
}

TEST_P(BothGames, ShowsTheDrawTimesOfTheServiceWhole)
{
    const QString dated = "15/06/2026 10:01:00 AM";
    const QString named = "Mon 15 Jun 2026 10:01:00";
    const QString first_time = GetParam().prefix == "rizuvizu" ? "hist0.timeTxt" : "duzud_his0.timeTxt";
    Rig rig;
    // With 5 seconds left, `room_win` is already pending on entry and can be answered without a
    // wait. The outcome then swaps the two formats, so both readouts have to show both.
    rig.enter_game(GetParam().code, with(load_reply(5), {{"next_drawtime", dated},
                                                         {"history_time", QJsonArray{named, dated}}}));
    EXPECT_EQ(shown(rig, GetParam().prefix + "_DrawTime"), dated);
    EXPECT_EQ(shown(rig, first_time), named);

    rig.reply("room_win",
              with(outcome(3), {{"next_coupon_time", named}, {"history_time", QJsonArray{dated}}}));
    rig.wait(11200ms);
    EXPECT_EQ(shown(rig, GetParam().prefix + "_DrawTime"), named);
    EXPECT_EQ(shown(rig, first_time), dated);
    // Broken at a space where there is room for two lines, which read larger than one.
    EXPECT_EQ(lines(rig, GetParam().prefix + "_DrawTime").size(), 2);
    // On one line where it fits, else evenly at a space: no "AM" alone.
    EXPECT_EQ(lines(rig, first_time), GetParam().prefix == "rizuvizu"
                                          ? QStringList{dated}
                                          : QStringList({"15/06/2026", "10:01:00 AM"}));
}

TEST_P(BothGames, ShowsTheIdOfAnAcceptedTicketWhole)
{
    const QString code = "RZ-20260615-100100-12345678";
    DrawRig rig(GetParam(), 30);
    rig.click(rig.position(2));
    rig.click(rig.own("bet_btn"));
    rig.reply("room_lot", granted({{"coupon_code", code}}));
    // The code has no spaces, so a break at one of its hyphens would put a space into the joined
    // text and fail here.
    EXPECT_EQ(shown(rig, rig.own("info_txt")), "Bet Accepted with id: " + code);
}

const QString named_time = "Monday 15 June 2026 10:01:00 AM IST";
// Without a space this one offers no natural place to break, unlike the other two.
const QString iso_time = "2026-06-15T10:01:00+05:30";
const QString dated_time = "15/06/2026 10:01:00 AM";

stage::TextField& field(Rig& rig, const QString& path)
{
    return dynamic_cast<stage::TextField&>(rig.node(path));
}

/// Capitals and figures stand about seven tenths of the size.
constexpr double least_capitals = stage::least_text_size * 0.7;

/// The ink of a field stays within its box, and if given, within `outer` (in the points of the field's
/// parent) by `clearance`.
void expect_inside(const stage::TextField& text, const QString& what, const QRectF& outer = {},
                   double clearance = 0)
{
    // The ink is measured in the field's own points, and one point of slack is allowed around its
    // box. Adding the position turns it into the parent's points, which holds as long as the field
    // is not scaled or turned inside its parent.
    const QRectF ink = support::ink_of(text).bounds;
    EXPECT_TRUE(text.art().bounds.adjusted(-1, -1, 1, 1).contains(ink)) << what.toStdString();
    // The default rectangle is empty and skips this check; so would any `outer` without area.
    if (!outer.isEmpty()) {
        EXPECT_TRUE(outer.adjusted(clearance, clearance, -clearance, -clearance)
                        .contains(ink.translated(text.position())))
            << what.toStdString();
    }
}

TEST_P(BothGames, ShowsAPlayCountBeyondADoublesDigitsAsTheDrawId)
{
    Rig rig;
    // Passed as a qint64 because doubles of this size lie 16 apart: through a double, the id would
    // end in 544 instead of 547.
    rig.enter_game(GetParam().code, with(load_reply(30), {{"play_count", qint64{98765432109876547}}}));
    EXPECT_EQ(rig.text("unique_id_txt"), "98765432109876547");
}

TEST_P(BothGames, ShowsLongDrawTimesAndIdsAtASizeThatReadsInsideTheirReadouts)
{
    const QString next_draw = GetParam().prefix + "_DrawTime";
    for (const QString& time : {named_time, iso_time, dated_time}) {
        for (const double id : {1234567890.0, 123456789012.0, 123456789012345.0}) {
            // The 'f' format writes all the figures; the default one would turn 1234567890 into
            // 1.23457e+09.
            const QString what = time + " " + QString::number(id, 'f', 0);
            Rig rig;
            rig.enter_game(GetParam().code,
                           with(load_reply(30), {{"next_drawtime", time}, {"play_count", id}}));
            // Spaces are dropped on both sides because the ISO time may have to break where it has
            // none. What counts here is that no character is lost.
            EXPECT_EQ(shown(rig, next_draw).remove(' '), QString(time).remove(' ')) << what.toStdString();
            EXPECT_GE(support::ink_of(field(rig, next_draw)).first_line, least_capitals)
                << what.toStdString();
            expect_inside(field(rig, next_draw), what);

            // Longer ids stay whole and may be smaller.
            EXPECT_EQ(lines(rig, "unique_id_txt"), QStringList{QString::number(id, 'f', 0)})
                << what.toStdString();
            // Ids of 10 and 12 figures must reach the least size; the one of 15 figures is held
            // only to being whole, on one line and inside its box.
            if (id < 1e12) {
                EXPECT_GE(support::ink_of(field(rig, "unique_id_txt")).first_line, least_capitals)
                    << what.toStdString();
            }
            expect_inside(field(rig, "unique_id_txt"), what);
        }
    }
}

TEST_P(BothGames, ShowsLongDrawTimesOfTheLastDrawsWholeAndClearOfTheirSlotsEdges)
{
    const bool is_rizuvizu = GetParam().prefix == "rizuvizu";
    const int slot_count = is_rizuvizu ? 14 : 10;
    const QStringList times{named_time, iso_time, dated_time, "12:00"};
    QJsonArray numbers, bonuses, shown_times;
    // Fills every slot the game has. The lists repeat at different lengths, 12 numbers, 3 bonuses
    // and 4 times, so the slots see varied mixes: slot 3 shows a bonus of 10 with the short
    // "12:00", slot 6 the same bonus with a long time.
    for (int i = 0; i < slot_count; ++i) {
        numbers.append(i % 12);
        bonuses.append(i % 3 == 0 ? 10 : 1);
        shown_times.append(times[i % times.size()]);
    }
    Rig rig;
    rig.enter_game(GetParam().code, with(load_reply(30), {{"history_number", numbers},
                                                          {"history_bonus", bonuses},
                                                          {"history_time", shown_times}}));
    // Stage rectangles that a slot must not cover: first the twelve positions, then each slot once
    // it has been checked, so every pair of slots is compared once.
    std::vector<QRectF> taken;
    for (int i = 1; i <= 12; ++i) {
        const stage::Node& position = rig.node(GetParam().prefix + "_bet" + QString::number(i));
        taken.push_back(position.stage_transform().mapRect(position.hit_bounds()));
    }
    for (int i = 0; i < slot_count; ++i) {
        const QString slot = (is_rizuvizu ? "hist" : "duzud_his") + QString::number(i);
        const stage::TextField& time = field(rig, slot + ".timeTxt");
        EXPECT_EQ(time.shown_lines().join(QString()).remove(' '), QString(time.text()).remove(' ')) << i;
        // Realistic times read at the least size, however long the service writes them.
        EXPECT_GE(support::ink_of(time).first_line, least_capitals) << time.text().toStdString();
        expect_inside(time, slot, rig.node(slot).art().bounds, 2);
        const QString result = slot + (is_rizuvizu ? ".resultTxt" : ".bonusTxt");
        // A slot may leave its result empty, and then there is no ink to measure.
        if (!field(rig, result).text().isEmpty()) {
            EXPECT_EQ(field(rig, result).shown_lines().size(), 1) << i;
            expect_inside(field(rig, result), slot, rig.node(slot).art().bounds, 2);
        }

        const stage::Node& node = rig.node(slot);
        const QRectF box = node.stage_transform().mapRect(node.art().bounds);
        EXPECT_TRUE(ui::table_area.contains(box)) << i;
        // Rectangles that merely share an edge do not count as intersecting, so slots may touch.
        for (const QRectF& other : taken)
            EXPECT_FALSE(box.intersects(other)) << i;
        taken.push_back(box);
    }
}

TEST_P(BothGames, AnOutcomeOffTheBoardEndsTheDrawWithNoPositionLit)
{
    const bool is_rizuvizu = GetParam().prefix == "rizuvizu";
    const QString glow = is_rizuvizu ? "glow_rotation_mc" : "duzud_win_glow";
    // The nearest values on either side of the valid range 0 to 11.
    for (const int index : {12, -1}) {
        DrawRig rig(GetParam(), 5);
        // The history gets a valid number of its own; otherwise outcome() would repeat the bad
        // index there and slot 0 could not be expected to show.
        rig.reply("room_win",
                  with(outcome(index, 30, 2), {{"balance", 1234}, {"history_number", QJsonArray{3}}}));
        rig.wait(10s);
        // Stops here if the game has closed, as the nodes read below belong to its screen.
        ASSERT_TRUE(rig.in_game()) << index;
        EXPECT_FALSE(rig.playing(rig.own("wheel"))) << index;
        EXPECT_FALSE(rig.visible("result_name_txt")) << index;
        EXPECT_EQ(rig.frame("bonus_window"), 2) << index;
        rig.wait(1200ms);
        // The win, balance and draw id still count although no position can be lit.
        EXPECT_FALSE(rig.visible(glow)) << index;
        EXPECT_EQ(rig.text(rig.own("win_popup.win_txt")), "30") << index;
        EXPECT_EQ(rig.text("win_txt"), "30.00") << index;
        EXPECT_EQ(rig.text("player_credit_txt"), "1234.00") << index;
        EXPECT_EQ(rig.text("unique_id_txt"), "78") << index;
        EXPECT_TRUE(rig.visible(is_rizuvizu ? "hist0" : "duzud_his0")) << index;
        // Longer than either game keeps its win popup, 5 or 6 seconds, so the next round is open
        // by now.
        rig.wait(7s);
        EXPECT_EQ(rig.message(), "PLACE YOUR CHIPS") << index;

        // The next draw spins as any other, from where the last one stopped.
        rig.wait_for_request("room_win");
        rig.reply("room_win", outcome(3));
        // 5 seconds to zero and 2 into the spin.
        rig.wait(5s + 2s);
        ASSERT_TRUE(rig.playing(rig.own("wheel"))) << index;
        if (is_rizuvizu) {
            // A wheel flagged as playing could still stand still, so its angle is compared across
            // half a second as well.
            const double turned = rig.node(rig.own("wheel")).rotation();
            rig.wait(500ms);
            EXPECT_NE(rig.node(rig.own("wheel")).rotation(), turned) << index;
        }
        rig.wait(6s);
        EXPECT_TRUE(rig.text("result_name_txt").startsWith("4 ")) << index;
    }
}

TEST(DrawCycle, JoinsTheRunningDrawWhereItStands)
{
    // Each row gives the seconds left, whether the board is open, and how many polls have gone out
    // on entry. The values sit on the borders: 11 is the last open second, 10 the cut-off, 5 the
    // first poll, and 0 starts the wheel at once.
    for (const auto& [left, open, polls] :
         {std::tuple{11, true, 0u}, {10, false, 0u}, {5, false, 1u}, {0, false, 1u}}) {
        DrawRig rig(rizuvizu_twin, left);
        EXPECT_EQ(rig.frame("rizuvizu_info_btn") == 2, open) << left;
        EXPECT_EQ(rig.requests("room_win").size(), polls) << left;
        EXPECT_EQ(rig.playing("rizuvizu_wheel"), left == 0) << left;
    }
}

TEST(DrawCycle, OpensOnALastResultOffTheBoardWithoutOneAndOnlyCutsABadHistoryShort)
{
    Rig rig;
    // The null hides its own slot and nothing more, while 12 ends the list, so the valid 1 behind
    // it stays hidden. Slot 2 shows even though the load reply has a bonus and a time for the
    // first two entries alone.
    rig.enter_game("G-9", with(load_reply(30), {{"history_number", QJsonArray{3, QJsonValue(), 5, 12, 1}}}));
    for (const auto& [slot, shown] :
         {std::pair{"hist0", true}, {"hist1", false}, {"hist2", true}, {"hist4", false}})
        EXPECT_EQ(rig.visible(slot), shown) << slot;
    EXPECT_TRUE(rig.visible("result_name_txt"));
    EXPECT_TRUE(rig.text("result_name_txt").startsWith("5  "));
    rig.click("rizuvizu_close_btn");

    for (const Twin& twin : {rizuvizu_twin, duzud_twin}) {
        for (const int last : {-1, 12}) {
            // A bad last result must not keep the game from opening; the name of the result is
            // simply left out.
            rig.enter_game(twin.code, with(load_reply(30), {{"last_win_number", last}}));
            ASSERT_EQ(rig.screen(), twin.screen) << last;
            EXPECT_FALSE(rig.visible("result_name_txt")) << last;
            rig.click(twin.prefix + "_close_btn");
        }
    }
}

TEST(DrawHistory, AResultReadsOnOneLine)
{
    Rig rig;
    rig.enter_game("G-9", with(load_reply(30), {{"history_number", QJsonArray{9, 6, 11, 11}},
                                                {"history_bonus", QJsonArray{4, 2, 10, 1000}}}));
    // Numbers are shown one higher than sent: 9 with a bonus of 4 reads "10 - 4x".
    for (const auto& [slot, result] : {std::pair{"hist0", "10 - 4x"},
                                       {"hist1", "7 - 2x"},
                                       {"hist2", "12 - 10x"},
                                       {"hist3", "12 - 1000x"}}) {
        const stage::TextField& text = field(rig, QString(slot) + ".resultTxt");
        EXPECT_EQ(text.shown_lines(), QStringList{result}) << slot;
        expect_inside(text, slot, rig.node(slot).art().bounds, 1);
        // A longer multiplier than the game has may be smaller.
        if (QString(slot) != "hist3") {
            EXPECT_GE(support::ink_of(text).first_line, least_capitals) << slot;
        }
    }
}

TEST(DrawCycle, AResyncOnlyEverShortensTheDraw)
{
    // `game_counter` is the seconds gone of 60. At 30 left, 33 gone means 27, which reads 26 a
    // second later; 30 gone changes nothing. The huge negative value would lengthen the draw and
    // is ignored. The huge positive one ends it at once: the wheel starts and the readout keeps
    // its 30.
    for (const auto& [gone, next_tick] : {std::pair{33.0, "26"}, {30, "29"}, {-1e14, "29"}, {1e14, "30"}}) {
        DrawRig rig(rizuvizu_twin, 31);
        rig.wait(1s);
        rig.reply("time_adj", granted({{"game_counter", gone}}));
        rig.wait(1s);
        EXPECT_EQ(rig.text("timer_txt"), next_tick) << gone;
        EXPECT_EQ(rig.playing("rizuvizu_wheel"), gone >= 60) << gone;
    }
}

TEST(DrawCycle, AResyncOfAnEndedDrawLeavesTheNextOneAlone)
{
    DrawRig rig(rizuvizu_twin, 31);
    rig.wait_for_request("room_win");
    rig.reply("room_win", outcome(0));
    // 5 seconds to zero and 2 into the next draw, which puts the clock at 58. The resync asked for
    // in the first draw is answered now, and applying its 30 would cut the new draw short;
    // ignored, the clock reads 57 a second later.
    rig.wait(7s);
    rig.reply("time_adj", granted({{"game_counter", 30}}));
    rig.wait(1s);
    EXPECT_EQ(rig.text("timer_txt"), "57");
}

TEST(DrawCycle, StakesCannotBeRefundedOnTopOfTheServersBalanceAfterASkippedCutOff)
{
    DrawRig rig(rizuvizu_twin, 31);
    rig.click("rizuvizu_bet1");
    rig.open_panel();
    rig.wait(1s);
    // 52 gone leaves 8 seconds, so the clock jumps from 30 past the cut-off at 10 without ever
    // standing on it. What the cut-off does has to happen all the same.
    rig.reply("time_adj", granted({{"game_counter", 52}}));
    rig.wait_for_request("room_win");
    rig.reply("room_win", outcome(0));
    // An open panel could keep the click below from the clear button, and the credit check would
    // then prove nothing.
    ASSERT_FALSE(rig.visible("rizuvizu_info_panel"));
    rig.click("rizuvizu_clear_btn");
    EXPECT_EQ(rig.credit(), 2000);
}

TEST(DrawCycle, AnOutcomeNeedsOnlyItsBalanceAndItsPosition)
{
    DrawRig rig(rizuvizu_twin, 5);
    // Both figures arrive as strings and must be read as numbers; bonus, win, history and draw id
    // are absent.
    rig.reply("room_win", granted({{"balance", "12.5"}, {"win_number", "3"}}));
    rig.wait(11200ms);
    EXPECT_EQ(rig.message(), "BETTER LUCK NEXT TIME");
    EXPECT_EQ(rig.text("player_credit_txt"), "12.50");
}

TEST(DrawCycle, PollsFiveTimesWaitingOnlyAfterOnHold)
{
    DrawRig held(rizuvizu_twin, 5);
    DrawRig failing(rizuvizu_twin, 5);
    // Two games run side by side. The failing one polls again at once, with no time passing in its
    // rig. The held one waits a full second: at 900 ms the count has not moved, and the next
    // round's reply needs the request sent at 1000 ms. After the fifth answer both are back in the
    // lobby.
    for (std::size_t poll = 1; poll <= 5; ++poll) {
        ASSERT_EQ(failing.requests("room_win").size(), poll);
        failing.fail("room_win", poll % 2 ? NetError::io : NetError::security);
        held.reply("room_win", on_hold());
        held.wait(900ms);
        ASSERT_EQ(held.requests("room_win").size(), poll);
        ASSERT_TRUE(held.in_game());
        held.wait(100ms);
    }
    EXPECT_EQ(held.screen(), lobby_screen);
    EXPECT_EQ(failing.screen(), lobby_screen);
}

TEST(DrawCycle, TheClockStandsWhileAResultIsLateAndTheGameClosesWithoutOne)
{
    DrawRig rig(rizuvizu_twin, 5);
    // The result is 3 seconds late, and the clock stays at zero instead of starting the next draw.
    rig.wait(8s);
    EXPECT_EQ(rig.text("timer_txt"), "00");
    rig.reply("room_win", outcome(3));
    rig.wait(2s);
    // 10 seconds after entry. The next draw is counted from the first one's zero at 5 seconds, not
    // from the late reply, so 60 - 5 = 55 are left, and the wheel has stopped on time too.
    EXPECT_EQ(rig.text("timer_txt"), "55");
    EXPECT_TRUE(rig.visible("bonus_window"));

    // The second draw reaches zero 65 seconds after entry and its poll is left unanswered. The
    // game holds out until 70 seconds, which is 5 past zero, and then closes.
    rig.wait(59900ms);
    EXPECT_TRUE(rig.in_game());
    rig.wait(100ms);
    EXPECT_EQ(rig.screen(), lobby_screen);
}

} // namespace
} // namespace quelmarin::games::draw
