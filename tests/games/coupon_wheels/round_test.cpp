#include "wheel_rig.h"

#include <gtest/gtest.h>

namespace quelmarin::games::coupon_wheels {
namespace {

// Stands for the game's own screen, which differs from game to game. It must not equal a real
// screen number used here.
constexpr int stays = 0;

TEST(WheelRound, EachFailureLeadsWhereItShould)
{
    // One failure, answered `times` times in a row, and the screen it leads to. from_target holds
    // for target_timer and variant, from_digits for digit_game. The outcome is either a raw reply
    // body or a network error.
    struct Case {
        QString endpoint;
        std::variant<QByteArray, NetError> outcome;
        int times;
        int from_target;
        int from_digits;
    };
    const QByteArray expired = R"({"success": false, "message": "expired"})";
    const QByteArray refused = R"({"success": false, "message": "no"})";
    const QByteArray unclear = R"({"success": 1})";
    const QByteArray garbled = "<html>";
    // Expired and unreadable replies lead to the login and refusals to the lobby, with exceptions
    // for time_adj and the prize. A poll that is on hold or fails in transport is given up at the
    // fifth answer, a prize request at the third. A win_number of 10 lies off a target wheel,
    // which has 0 to 9, but is a valid digit result; 1000 is out of range for both.
    const std::vector<Case> cases{
        {"take_buy_coupon", expired, 1, login_screen, login_screen},
        {"take_buy_coupon", garbled, 1, login_screen, login_screen},
        {"take_buy_coupon", refused, 1, lobby_screen, lobby_screen},
        {"take_buy_coupon", unclear, 1, lobby_screen, lobby_screen},
        {"take_buy_coupon", NetError::security, 1, lobby_screen, lobby_screen},
        {"take_win", R"({"success": "OnHold"})", 5, lobby_screen, lobby_screen},
        {"take_win", NetError::io, 5, lobby_screen, lobby_screen},
        {"take_win", expired, 1, login_screen, login_screen},
        {"take_win", refused, 1, lobby_screen, lobby_screen},
        {"take_win", R"({"success": true, "win_number": 10, "total_coupon_amount": 0})", 1, login_screen,
         stays},
        {"take_win", R"({"success": true, "win_number": 1000, "total_coupon_amount": 0})", 1, login_screen,
         login_screen},
        {"take_prize_take", NetError::io, 3, lobby_screen, lobby_screen},
        {"take_prize_take", expired, 1, login_screen, login_screen},
        {"take_prize_take", refused, 1, lobby_screen, lobby_screen},
        {"take_prize_take", unclear, 1, stays, lobby_screen},
        {"take_prize_take", R"({"success": true, "balance": 5, "last_win_number": 1})", 1, stays, stays},
        {"time_adj", expired, 1, login_screen, stays},
        {"time_adj", refused, 1, lobby_screen, stays},
        {"time_adj", garbled, 1, login_screen, login_screen},
        {"time_adj", NetError::io, 1, lobby_screen, lobby_screen},
        {"time_adj", NetError::security, 1, stays, stays},
    };
    for (const Game& game : {target_timer, variant, digit_game}) {
        for (const Case& test : cases) {
            // The case number is the distance from the start of the vector, which works because
            // `test` is a reference into it and not a copy.
            SCOPED_TRACE(testing::Message() << qPrintable(game.code) << " case " << &test - cases.data());
            // The prize is requested by TAKE, which needs a win waiting at the load. The other
            // endpoints are reached by staking and letting the round run.
            const bool taking = test.endpoint == "take_prize_take";
            WheelRig rig(game, {{"game_counter", 25}, {"win_amount", taking ? 90 : 0}});
            if (taking)
                rig.click(rig.own("take_btn"));
            else
                rig.stake(10, 1);
            for (int time = 0; time < test.times; ++time) {
                // The endpoints are asked at different moments, and a repeated failure needs a
                // fresh request each time, so this waits for the request and not for a fixed time.
                rig.wait_until([&] { return rig.pending(test.endpoint); });
                EXPECT_EQ(rig.request(test.endpoint)["game_code"], game.code);
                if (const auto* body = std::get_if<QByteArray>(&test.outcome))
                    rig.reply_raw(test.endpoint, *body);
                else
                    rig.fail(test.endpoint, std::get<NetError>(test.outcome));
            }
            rig.wait(1s);
            const int wanted = game.code == digit_game.code ? test.from_digits : test.from_target;
            EXPECT_EQ(rig.screen(), wanted == stays ? game.screen : wanted);
        }
    }
}

// A win_number out of range leads to the login, but an unreadable amount counts as a failed win
// check and leads to the lobby.
TEST(WheelRound, AWinThatIsNoAmountFailsTheWinCheck)
{
    for (const Game& game : {variant, digit_game}) {
        WheelRig rig(game, {{"game_counter", 25}});
        rig.wait_for_request("take_win");
        rig.reply_raw("take_win", R"({"success": true, "win_number": 1, "total_coupon_amount": "much"})");
        EXPECT_EQ(rig.screen(), lobby_screen);
    }
}

TEST(WheelRound, ALoadWithoutItsCouponOrWithAStrangeResultEndsTheSession)
{
    // Nine stakes are one short for a target wheel, and for the digit game a plain list is not the
    // object of three lists it needs.
    for (const Game& game : all_games)
        EXPECT_EQ(WheelRig(game, {{"coupon_details", stake_list(9)}}).screen(), login_screen);
    EXPECT_EQ(WheelRig(digit_game, {{"last_win_number", 1000}}).screen(), login_screen);
    EXPECT_EQ(WheelRig(digit_game, {{"coupon_details", with(digit_coupon(), {{"triple", stake_list(999)}})}})
                  .screen(),
              login_screen);
}

TEST(WheelRound, AResumedStakeAboveTheLimitOfItsNumberEndsTheSession)
{
    // A spoilt number would otherwise sit on the board, and a repeat would send it.
    for (const Game& game : {target_wheel, target_timer, variant}) {
        WheelRig rig(game, {{"total_play", 4}, {"coupon_details", stake_list(10, {{1, 3}, {4, 1e15}})}});
        EXPECT_EQ(rig.screen(), login_screen) << game.code.toStdString();
        EXPECT_TRUE(rig.requests("take_buy_coupon").empty()) << game.code.toStdString();
    }
    // 100 is the most a triple number may hold, so 101 fails and 100 loads. total_play is 4 in
    // both, so it is the stake that decides.
    EXPECT_EQ(
        WheelRig(digit_game, {{"total_play", 4}, {"coupon_details", digit_coupon({{7, 101}})}}).screen(),
        login_screen);
    EXPECT_EQ(
        WheelRig(digit_game, {{"total_play", 4}, {"coupon_details", digit_coupon({{7, 100}})}}).screen(),
        digit_game.screen);
}

// An impossible last result is tolerated at the load, unlike an impossible win_number in a poll.
// The wheel stays at 0, and the next spin must still end at the right angle.
TEST(WheelRound, ALastResultOffTheTargetWheelLeavesItWhereItStands)
{
    for (const Game& game : {target_wheel, target_timer, variant}) {
        for (const int number : {10, 12, -1}) {
            SCOPED_TRACE(testing::Message() << qPrintable(game.code) << " " << number);
            for (const int win : {0, 90}) {
                WheelRig rig(game, {{"last_win_number", number}, {"win_amount", win}});
                ASSERT_EQ(rig.screen(), game.screen);
                EXPECT_EQ(rig.node(rig.own("wheel")).rotation(), 0);
            }
            WheelRig rig(game, {{"last_win_number", number}});
            rig.stake(10, 4);
            rig.play_out(result(4, 90));
            // 39 - 144 = -105, the rest angle of number 4.
            EXPECT_EQ(rig.node(rig.own("wheel")).rotation(), 39 - 36 * 4);
        }
    }
}

TEST(WheelRound, CancellingOpensNoBettingWhileAResultIsAwaited)
{
    // In at the last second, with a win: TAKE brings a poll that is put on hold past the round's end.
    for (const Game& game : {target_wheel, variant}) {
        SCOPED_TRACE(qPrintable(game.code));
        WheelRig rig(game, {{"game_counter", 59}, {"win_amount", 90}});
        rig.click(rig.own("take_btn"));
        rig.reply("take_prize_take", prize(1090));
        rig.reply("take_win", support::on_hold());
        // Passes the round's end, one second away, and gives the client time to poll again, which
        // the next take_win reply needs.
        rig.wait(2500ms);
        rig.click(game.code == variant.code ? "ftp_clear_bet" : "fortune_cancel_bet");
        rig.stake(10, 3);
        EXPECT_EQ(rig.total(), "0");
        rig.reply("take_win", result(3));
        EXPECT_EQ(rig.screen(), game.screen);
        rig.frames(game.spin_frames);
        rig.stake(10, 3);
        EXPECT_EQ(rig.total(), "10") << "the spin's end opens betting";
    }
}

TEST(WheelRound, TheWinCheckOfARoundWithoutACouponExpectsNothingWhateverStandsOnTheBoard)
{
    // A resync jumps over the cut-off: the chips stay on the board, never sent.
    for (const Game& game : {variant, digit_game}) {
        SCOPED_TRACE(qPrintable(game.code));
        WheelRig rig(game, {{"game_counter", 25}});
        rig.stake(10, 7);
        rig.wait_for_request("time_adj");
        rig.reply("time_adj", granted({{"game_counter", 53}}));
        rig.wait_for_request("take_win");
        // Number 7 carries 10 points on the board, so counting them would make 90 due. The
        // reported 0 passes because no coupon was sent.
        rig.reply("take_win", result(7));
        EXPECT_EQ(rig.screen(), game.screen);
        EXPECT_TRUE(rig.requests("take_buy_coupon").empty());
        rig.wait(5s);
        rig.frames(game.spin_frames);
        EXPECT_EQ(rig.screen(), game.screen);
    }
}

TEST(WheelRound, TheBalanceEndsOnThePrizeReplysBalance)
{
    for (const Game& game : all_games) {
        SCOPED_TRACE(qPrintable(game.code));
        WheelRig rig(game, {{"game_counter", 39}, {"win_amount", 1800}});
        rig.click(rig.own("take_btn"));
        rig.wait(400ms);
        // Cancel all, which acts on an empty board, cuts the count-up short.
        if (game.code != digit_game.code)
            rig.click(game.code == variant.code ? "ftp_clear_bet" : "fortune_cancel_bet");
        // 1000 + 1800 would be 2800. The reply names 2900, so the end value shows that the
        // server's figure wins over the client's own sum.
        rig.reply("take_prize_take", prize(2900));
        rig.wait(5s);
        EXPECT_EQ(rig.balance(), "2900.00");
        EXPECT_EQ(rig.credit(), 2900);
    }
}

// The reply comes half a second after the client itself reached 30. The target wheel keeps its own
// clock, which passes 31 during the 900 ms and shows 29 left. The digit game starts second 30
// afresh and still shows 30 left.
TEST(WheelRound, OnlyTheDigitGameRestartsACountdownThatAgreesWithTheServer)
{
    for (const auto& [game, shown] : {std::pair{target_wheel, "0 : 29"}, {digit_game, "00:30"}}) {
        WheelRig rig(game, {{"game_counter", 29}});
        rig.wait(1500ms);
        rig.reply("time_adj", granted({{"game_counter", 30}}));
        rig.wait(900ms);
        EXPECT_EQ(rig.text(rig.own("time_txt")), shown);
    }
}

// The totals include the one point staked first, so the hold adds 7 or 10. The release lands away
// from the cell, and the second wait would raise the total further if the hold went on.
TEST(WheelRound, AReleaseAnywhereEndsAHoldAndLeavingRefundsIt)
{
    for (const auto& [game, spot, total] :
         {std::tuple{target_wheel, "fortune_bet4", "8"}, {digit_game, "single_4", "11"}}) {
        WheelRig rig(game);
        rig.stake(1, 4);
        rig.press(spot);
        rig.wait(1s);
        rig.release({5, 400});
        rig.wait(1s);
        EXPECT_EQ(rig.total(), total);
        rig.click(rig.own("exit_btn"));
        EXPECT_EQ(rig.credit(), 1000);
    }
}

TEST(WheelRound, RoundsLeaveClientAndServiceWithTheSameBalance)
{
    constexpr int round_count = 20;
    for (const Game& game : all_games) {
        SCOPED_TRACE(qPrintable(game.code));
        const bool digits = game.code == digit_game.code;
        support::Rig rig({.stand_in = true});
        rig.enter_game(game.code);
        int wins = 0;
        rig.wait(12s);
        for (int round = 0; round < round_count; ++round) {
            if (digits) {
                rig.click("tripple_base");
                rig.click(QStringLiteral("tripple_select_%1").arg(round % 10));
                for (const char* spot : {"hundred", "double_window.tripple_row_3", "single_7"})
                    rig.click(spot);
            } else {
                for (const int number : {0, 3, 4, 9})
                    rig.click(game.prefix + "bet" + QString::number(number), 3);
            }
            const QString total = rig.text(game.prefix + "total_bet_txt");
            ASSERT_EQ(total, digits ? "111" : "12");
            // With the 19 and 1 seconds below, a pass waits 90 seconds in the digit game and 60 in
            // the others, which keeps every pass at the same phase of its round.
            rig.wait(digits ? 70s : 40s);
            // Rounds 1, 4, 7 and so on leave after the coupon is sent and come back, so the total
            // has to be restored from the load.
            if (round % 3 == 1) {
                rig.click(game.prefix + "exit_btn");
                rig.enter_game(game.code);
                EXPECT_EQ(rig.text(game.prefix + "total_bet_txt"), total);
            }
            rig.wait(19s);
            if (rig.playing(game.prefix + "take_btn")) {
                ++wins;
                rig.click(game.prefix + "take_btn");
            }
            rig.wait(1s);
            ASSERT_EQ(rig.screen(), game.screen);
            // The client's credit, the service's books and the text on the stage must agree,
            // whether the round was won or lost.
            ASSERT_EQ(rig.credit(), rig.service_balance());
            ASSERT_EQ(rig.text(game.balance_txt).toDouble(), rig.service_balance());
        }
        // Both a won and a lost round must have occurred, or one of the two paths went untested.
        EXPECT_GT(wins, 0);
        EXPECT_LT(wins, round_count);
    }
}

} // namespace
} // namespace quelmarin::games::coupon_wheels
