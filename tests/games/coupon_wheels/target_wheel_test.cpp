/*
 * Plays the target wheels, where stakes lie on the numbers 0 to 9, through whole rounds and
 * through the buttons that cancel, repeat and double stakes. The tests watch how a stake moves
 * between credit, board and coupon, and which clicks are ignored because a coupon is in, a win
 * waits or the credit falls short. The figures in the replies have to fit the stakes, as the
 * client checks a reported win against its board.
 */
#include "wheel_rig.h"

#include <gtest/gtest.h>

namespace quelmarin::games::coupon_wheels {
namespace {

TEST(TargetWheel, PlaysAWinningRound)
{
    WheelRig rig(target_wheel);
    EXPECT_EQ(rig.info(), "Your Minimum Bet Is 10");
    EXPECT_EQ(rig.text("fortune_time_txt"), "0 : 25");
    rig.stake(5, 3);
    rig.click("fortune_bet_ok_btn");
    EXPECT_EQ(rig.info(), "Place a Minimum Bet of 10");
    // The click on the text inside the number stakes too. The chip of 5 is still chosen, which
    // brings the total to the minimum of 10.
    rig.click("fortune_bet9.bet_txt9");
    rig.buy();
    const support::Request buy = rig.request("take_buy_coupon");
    EXPECT_EQ(buy["bet_values"], "[0,0,0,5,0,0,0,0,0,5]");
    EXPECT_EQ(buy["player_credit"], "990");
    EXPECT_EQ(rig.info(), "Your Bet has been Accepted");

    // Reads off the sounds so far, so that the next call lists just those of the spin.
    rig.sounds();
    // 5 points * 9 * bonus 2 = 90.
    rig.play_out(result(3, 90, 2));
    EXPECT_EQ(rig.sounds(), (QStringList{"spin_win_sound", "for_wheel_end", "for_win_sound"}));
    EXPECT_EQ(rig.node("fortune_wheel").rotation(), -69);
    EXPECT_EQ(rig.frame("inner_circle"), 3);
    EXPECT_EQ(rig.text("hst_0") + rig.text("hst_1"), "30");
    for (const char* clip : {"fortune_bet3", "fortune_take_btn", "wincoin", "diamond", "star_bg"})
        EXPECT_TRUE(rig.playing(clip)) << clip;

    rig.click("fortune_take_btn");
    rig.reply("take_prize_take", prize(1080));
    rig.wait(150ms);
    // The count-up from 990 to 1080 is halfway. The repeat is clicked while it runs, and the
    // balance still ends at 1080 - 10 = 1070.
    EXPECT_EQ(rig.balance(), "1035.00");
    EXPECT_EQ(rig.frame("wincoin"), 91);
    EXPECT_EQ(rig.text("bet_txt3"), "");
    rig.click("fortune_previous_btn");
    rig.wait(1s);
    EXPECT_EQ(rig.text("bet_txt3"), "5");
    EXPECT_EQ(rig.balance(), "1070.00");
}

TEST(TargetWheel, KeepsToTheLimitAndTakesStakesBack)
{
    WheelRig rig(target_wheel, {{"balance", 9000}});
    // The chips add up to 11001, but a number holds at most 5000.
    for (const int chip : {500, 5000, 1000, 1000, 1000, 1000, 1000, 500, 1})
        rig.stake(chip, 0);
    EXPECT_EQ(rig.text("bet_txt0"), "5000");
    for (const int number : {1, 2, 3})
        rig.stake(10, number);
    // The first click takes back the 10 on number 3, the last one staked. The second does nothing,
    // so 5030 falls to 5020 and not to 5010.
    rig.click("fortune_cancel_spc", 2);
    EXPECT_EQ(rig.total(), "5020");
    rig.right_press("fortune_bet0");
    EXPECT_EQ(rig.total(), "20");
    rig.click("fortune_cancel_bet");
    EXPECT_EQ(rig.balance(), "9000.00");
    EXPECT_FALSE(rig.playing("fortune_bet_ok_btn"));
}

TEST(TargetWheel, GivesBackAStakeBelowTheMinimumAfterTheSpin)
{
    WheelRig rig(target_wheel);
    rig.stake(5, 2);
    rig.wait(15s);
    EXPECT_EQ(rig.info(), "Bet Time Over.Minimum Bet is 10");
    // The stake of 5 on number 2 was never sent, so the winning number with a win of 0 passes the
    // check.
    rig.play_out(result(2));
    EXPECT_TRUE(rig.requests("take_buy_coupon").empty());
    EXPECT_EQ(rig.balance(), "1000.00");
    EXPECT_FALSE(rig.visible("fortune_previous_btn"));
}

TEST(TargetWheel, RemembersThePositionTouchedInAnEarlierVisit)
{
    WheelRig rig(target_wheel);
    rig.stake(10, 2);
    rig.click("fortune_exit_btn");
    rig.enter({{"total_play", 30}, {"coupon_details", stake_list(10, {{2, 10}, {6, 20}})}});
    // A coupon is already in, so this click adds no chip, and it does not make 6 the last position
    // either. After the repeat, cancel last takes the 10 off number 2 and leaves the 20 on 6.
    rig.click("fortune_bet6");
    EXPECT_EQ(rig.text("bet_txt6"), "20");
    rig.play_out(result(0));
    rig.click("fortune_previous_btn");
    rig.click("fortune_cancel_spc");
    EXPECT_EQ(rig.total(), "20");
}

TEST(TargetWheel, RepeatsAResumedCouponOnlyIfTheCreditCoversIt)
{
    for (const Game& game : {target_wheel, variant}) {
        WheelRig rig(game,
                     {{"balance", 100}, {"total_play", 30}, {"coupon_details", stake_list(10, {{2, 3000}})}});
        rig.play_out(result(0));
        // The button may be hidden or may do nothing when clicked; either way 3000 points must not
        // be staked from a credit of 100.
        if (rig.visible(rig.own("previous_btn")))
            rig.click(rig.own("previous_btn"));
        EXPECT_EQ(rig.total(), "0") << game.code.toStdString();
        EXPECT_EQ(rig.balance(), "100.00") << game.code.toStdString();
    }
}

TEST(TargetWheel, CancelAllOpensNoBettingOverAWaitingWin)
{
    WheelRig rig(target_wheel, {{"win_amount", 90}});
    // Number 5 is the last_win_number of the default load.
    EXPECT_TRUE(rig.playing("fortune_bet5"));
    rig.click("fortune_cancel_bet");
    rig.stake(10, 1);
    EXPECT_EQ(rig.total(), "0");
    EXPECT_EQ(rig.info(), "Please Take The Winning Points And Your Minimum Bet is 10");
}

TEST(TargetVariant, DoublesWhatTheLimitAllowsIfTheCreditCoversAll)
{
    WheelRig rig(variant, {{"balance", 12000}});
    for (const int chip : {1000, 1000, 500}) {
        rig.stake(chip, 1);
        rig.stake(1000, 2);
    }
    // Number 1 goes from 2500 to 5000. Number 2 would reach 6000, above the limit, so it stays at
    // 3000.
    rig.click("ftp_doubleUp");
    EXPECT_EQ(rig.text("bet_txt1") + '/' + rig.text("bet_txt2"), "5000/3000");
    rig.stake(1, 3);
    // Doubling everything would cost 5000 + 3000 + 1 = 8001, more than the 3999 left, so even the
    // one point on number 3 stays as it is.
    rig.click("ftp_doubleUp");
    EXPECT_EQ(rig.balance(), "3999.00");
}

TEST(TargetVariant, ChecksTheReportedWinAgainstTheBoard)
{
    // One point pays 9, times the bonus if that is 2 or 4. A bonus of 3 leaves the win at 9, so 27
    // is refused.
    for (const auto& [won, bonus, screen] : {std::tuple{36, 4, variant.screen},
                                             {18, 2, variant.screen},
                                             {9, 3, variant.screen},
                                             {27, 3, lobby_screen},
                                             {0, 1, lobby_screen}}) {
        WheelRig rig(variant);
        rig.stake(1, 7);
        rig.buy();
        rig.play_out(result(7, won, bonus));
        EXPECT_EQ(rig.screen(), screen) << won;
        EXPECT_EQ(rig.credit(), 999);
    }
}

TEST(TargetVariant, DressesItsButtonsThroughALostRound)
{
    WheelRig rig(variant);
    // Gives one letter per button: hidden, playing, dimmed or fully shown. Hidden is tested first,
    // as the other states would mean nothing then.
    const auto looks = [&] {
        QString all;
        for (const char* name : {"ftp_bet_ok_btn", "ftp_clear_bet", "ftp_previous_btn", "ftp_take_btn"})
            all += !rig.visible(name)             ? '-'
                   : rig.playing(name)            ? 'L'
                   : rig.node(name).opacity() < 1 ? 'd'
                                                  : 'F';
        return all;
    };
    EXPECT_EQ(looks(), "dd--");
    rig.stake(1, 4);
    EXPECT_EQ(looks(), "LF--");
    rig.click("ftp_bet_ok_btn");
    rig.wait(18s);
    EXPECT_EQ(rig.info(), "No More Bet");
    EXPECT_EQ(rig.text("ftp_time_txt"), "07");
    rig.reply("take_buy_coupon", granted());
    rig.play_out(result(8));
    EXPECT_EQ(rig.sounds().count("tic_snd_ftp"), 21);
    EXPECT_EQ(rig.requests("take_buy_coupon").size(), 1U);
    EXPECT_EQ(rig.frame("ftp_score"), 9);
    // The strip shows the bonus from the history list, which is 4 in the rig's replies, and not
    // the round's own bonus of 1.
    EXPECT_EQ(rig.text("hst_b0"), "4x");
    EXPECT_EQ(looks(), "-dF-");

    rig.wait(46s);
    // 46 seconds later the repeat comes too late: it stakes nothing and the button is dimmed.
    rig.click("ftp_previous_btn");
    EXPECT_EQ(looks(), "-dd-");
    EXPECT_EQ(rig.total(), "0");
}

TEST(TargetWheel, AHistoryEntryThatIsNoNumberShowsAsItsText)
{
    for (const Game& game : {target_wheel, variant}) {
        SCOPED_TRACE(game.screen);
        WheelRig rig(game, {{"history_number", QJsonArray{"x", true, 3, QJsonValue::Null, "7"}}});
        const auto strip = [&rig] {
            QStringList slots;
            for (int slot = 0; slot < 5; ++slot)
                slots << rig.text(QStringLiteral("hst_%1").arg(slot));
            return slots.join('|');
        };
        // Null shows as an empty slot, which is why two bars stand together.
        EXPECT_EQ(strip(), "x|true|3||7");

        rig.play_out(with(result(2), {{"history_number", QJsonArray{2, QJsonObject{{"a", 1}}, false}}}));
        EXPECT_EQ(strip(), R"(2|{"a":1}|false||7)") << "a missing entry leaves its slot";
    }
}

} // namespace
} // namespace quelmarin::games::coupon_wheels
