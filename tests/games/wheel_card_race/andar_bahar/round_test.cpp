#include "card_table.h"

#include <gtest/gtest.h>

namespace quelmarin::games::wheel_card_race::andar_bahar {
namespace {

// Screen numbers as `screen()` reports them.
constexpr int login = 2;
constexpr int lobby = 3;

TEST(AndarBaharRound, DealsAndPaysAWinningRound)
{
    CardTable rig;
    // The constructor leaves the first balance request open, so its body can still be read here,
    // before `join` answers it.
    EXPECT_EQ(rig.request("port_init").raw.body, "game_code=G-14");
    EXPECT_TRUE(rig.visible("ab_initial_hide"));
    rig.join(30);
    rig.bet("bahar", 100);
    rig.bet("dice", 10);
    rig.sounds();
    rig.wait_for(3);
    // The five of dice pays 100 * 1.95 on bahar and 10 * 3.75 on dice, 232.5 in all. With 3
    // seconds left nothing may be dealt yet.
    rig.push(bahar_wins(110, 232.5));
    EXPECT_EQ(rig.children("Base_Mc"), 0u);

    rig.wait_for(0);
    EXPECT_EQ(rig.node("Base_Mc.ab_cards").position(), QPointF(684, 137));
    rig.wait(300ms);
    EXPECT_EQ(rig.frame("house_card"), 18);
    EXPECT_TRUE(rig.visible("ab_letsplay_ab"));
    // Now 3 seconds into the deal: the first card lies on the bahar side, and the history still
    // ends in the old 7, so the result is not listed before the deal is over.
    rig.wait(2700ms);
    EXPECT_EQ(rig.frame("bahar_card"), 12);
    EXPECT_FALSE(rig.visible("andar_card") || rig.visible("ab_hsecard") || rig.visible("ab_letsplay_ab"));
    EXPECT_EQ(rig.frame("hist_crd4"), 7);

    // The wait returns the time it took, which fixes the end of this three-card deal at 4.3
    // seconds after zero.
    EXPECT_EQ(rig.wait_until([&] { return rig.pending("port_init"); }), 1300ms);
    EXPECT_EQ(rig.frame("andar_card"), 40);
    // 44 has replaced 12 on the bahar side. It is a five like the house card, since 44 - 39 and 18
    // - 13 are both 5.
    EXPECT_EQ(rig.frame("bahar_card"), 44);
    for (const char* card : {"house_card", "andar_card", "bahar_card", "hist_crd4"})
        EXPECT_TRUE(rig.point(card)) << card;
    // The house card and three dealt ones; covered cards stay on the table.
    EXPECT_EQ(rig.children("Base_Mc"), 4u);
    EXPECT_TRUE(rig.playing("bahar_glow") && rig.playing("ab_bahar.glow") && !rig.playing("andar_glow"));
    // The new result pushes the oldest one out: 1, 13, 27, 52, 7 becomes 13, 27, 52, 7, 18.
    EXPECT_EQ(rig.frame("hist_crd0"), 13);
    EXPECT_EQ(rig.frame("hist_crd4"), 18);
    EXPECT_EQ(rig.frame("hist_side4"), 2);
    EXPECT_EQ(rig.sounds(), QStringList({"sfx_last_chance", "sfx_nomoregames", "ab_hse_snd", "bahar_snd",
                                         "andar_snd", "bahar_snd", "ab_youwinsn"}));

    EXPECT_EQ(rig.text("ab_total_win_txt"), "232.50");
    // The win counts up on the screen. 208.50 is the first amount caught, and 4 seconds later the
    // full win stands and its box is gone.
    rig.wait_until([&] { return !rig.text("ab_youwin.ab_youwin_txt.txt").isEmpty(); });
    EXPECT_EQ(rig.text("ab_youwin_txt.txt"), "208.50");
    rig.wait(4s);
    EXPECT_EQ(rig.text("ab_youwin_txt.txt"), "232.50");
    EXPECT_FALSE(rig.visible("ab_youwin"));

    // After a round with a stake the start alone does not open betting; the balance has to come
    // too. 1000 - 110 + 232.5 makes 1122.5.
    rig.push(start_game);
    EXPECT_FALSE(rig.betting());
    rig.balance(1122.5);
    EXPECT_EQ(rig.stake("bahar"), "");
    EXPECT_FALSE(rig.visible("house_card"));
    rig.click("Btn_Info");
    EXPECT_EQ(rig.text("history_mc.history_item_ab.hand_id"), "1001G-14NG57");
    EXPECT_EQ(rig.text("history_item_ab.win_amount"), "232.5");
    rig.click("Btn_Back");
    EXPECT_FALSE(rig.visible("History_page"));
}

TEST(AndarBaharRound, BettingOpensOnJoiningOnlyWithMoreThanFiveSeconds)
{
    // 5 is the cut-off itself and 6 the first value that leaves time to bet; 0 means no running
    // round.
    for (const int time : {0, 5, 6}) {
        SCOPED_TRACE(time);
        CardTable rig;
        rig.join(time);
        EXPECT_EQ(rig.betting(), time > 5);
        EXPECT_EQ(rig.frame("hist_crd3"), 52);
        rig.wait(20s);
        // Joining at 6 still passes the cut-off, so a record goes out even with no stake on the
        // table.
        EXPECT_EQ(rig.sent().size(), time > 5 ? 1u : 0u);

        // A result that comes after the countdown is dealt at once, if the client is in its round.
        rig.push(bahar_wins());
        EXPECT_EQ(rig.children("Base_Mc"), time > 0 ? 1u : 0u);
    }
}

TEST(AndarBaharRound, ARoundThatStartsDuringTheDealIsSatOut)
{
    CardTable rig;
    rig.join(8);
    rig.wait_for(0);
    rig.push(bahar_wins());
    // This start falls inside the deal. Its round is not joined later, even when the balance
    // arrives, and the player waits for the next start.
    rig.push(start_game);
    rig.wait_for_request("port_init");
    rig.balance(1000);
    EXPECT_TRUE(rig.visible("ab_nxtgame"));
    EXPECT_FALSE(rig.betting());
    rig.push(start_game);
    EXPECT_TRUE(rig.betting());
    EXPECT_FALSE(rig.visible("ab_nxtgame"));
}

TEST(AndarBaharRound, StakesLeftOnTheTableDoNotGoOutAgain)
{
    CardTable rig;
    rig.join(30);
    rig.bet("bahar", 100);
    rig.play_out(bahar_wins(100, 195));
    rig.sent();

    // The balance request is still unanswered, so the old 100 on bahar has not been replaced by
    // new bets. It must count as nothing in the record of this round.
    rig.push(start_game);
    rig.wait_for(5);
    const QJsonObject record = rig.sent().at(0);
    EXPECT_EQ(record["total_bet"], 0);
    // Index 23 is bahar, the last of the 24 positions on the wire.
    EXPECT_EQ(record["play_details"][23], 0);
    EXPECT_EQ(rig.text("status_txt"), "No bet in this round");
    rig.play_out(bahar_wins());
    EXPECT_TRUE(rig.visible("ab_nxtgame"));
}

TEST(AndarBaharRound, ARepeatedResultIsNeitherListedNorDealtAgain)
{
    CardTable rig;
    rig.join(30);
    rig.bet("andar", 100);
    rig.wait_for(0);
    rig.push(bahar_wins(100));
    rig.wait(3s);
    // The copy comes while the first result is being dealt. It must neither add a second line to
    // the history nor wait for the next round.
    rig.push(bahar_wins(100));
    rig.wait_for_request("port_init");
    rig.balance(900);
    rig.push(start_game);
    rig.click("Btn_Info");
    EXPECT_EQ(rig.children("history_mc"), 1u);
    // Longer than the countdown, so a copy kept back would have been dealt by now.
    rig.wait(70s);
    EXPECT_FALSE(rig.visible("house_card"));
}

TEST(AndarBaharRound, TheLastResultBeforeTheDealIsDealtAndListedOnce)
{
    CardTable rig;
    // Opens a round while the first balance request is unanswered.
    rig.push(start_game);
    // Before the slow balance opens betting, a copy of the last round's result: the seven of hearts,
    // matched on the andar side.
    rig.wait(2s);
    rig.push(json(R"({"message": "win_values", "winning_card_no": 7, "winning_side": "andar",
                      "distributing_cards": [2, 20], "total_bet": 10, "win_amount": 0})"));
    rig.balance(1000);
    ASSERT_TRUE(rig.betting());
    rig.bet("bahar", 100);
    rig.wait_for(3);
    // Replaces the seven of hearts that was waiting, and the second copy adds nothing: the house
    // card is 18, and the three results leave one entry in the summary, with the stake of 100.
    rig.push(bahar_wins(100, 195));
    rig.push(bahar_wins(100, 195));
    rig.wait_for_request("port_init");
    EXPECT_EQ(rig.frame("house_card"), 18);
    EXPECT_EQ(rig.text("ab_total_win_txt"), "195.00");
    const session::GameSummary& summary = rig.client().record().game_summary;
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].bet, 100);
    EXPECT_EQ(summary[0].won, 195);
    EXPECT_FALSE(rig.visible("ab_network_error"));
}

TEST(AndarBaharRound, ALateBalanceDoesNotGiveBackTheStakesOnTheTable)
{
    CardTable rig;
    rig.join(4);
    rig.play_out(bahar_wins());
    rig.push(start_game);
    // The round before had no stake of the player's, and this bet is taken while the balance is
    // still on its way.
    rig.bet("red", 100);
    // The server does not know of the chip on red yet, so the client has to take the 100 off the
    // 1000 itself. Clearing the table then brings back exactly 1000.
    rig.balance(1000);
    EXPECT_EQ(rig.text("ab_balance_txt"), "900.00");
    rig.click("ab_clear_btn");
    EXPECT_EQ(rig.credit(), 1000);
}

TEST(AndarBaharRound, APlayerWhoComesBackForTheResultSeesTheWin)
{
    CardTable rig;
    rig.join(30);
    rig.bet("bahar", 100);
    // The stake goes out here, before the player leaves, so the server will pay on it.
    rig.wait_for(5);
    rig.press("ab_back_lobby");
    rig.enter_game("G-14", {{"balance", 900}, {"play_count", 58}});
    rig.accept();
    // Too late to bet, but the result still names a stake of 100. It is accepted because the stake
    // sent before leaving is remembered.
    rig.join(4, 900);
    rig.play_out(bahar_wins(100, 195));
    EXPECT_EQ(rig.text("ab_total_win_txt"), "195.00");
}

TEST(AndarBaharRound, AnyOtherLateJoinerExpectsNoWin)
{
    CardTable rig;
    rig.join(4);
    // The same result as in the test before, but this player sent no stake, so a total of 100 does
    // not fit and ends in the error.
    rig.push(bahar_wins(100, 195));
    EXPECT_TRUE(rig.visible("ab_network_error"));
}

TEST(AndarBaharRound, TheDealEndsOnTheFirstMatchAndTheCardsAfterItAreNeverDealt)
{
    const struct {
        QJsonArray cards;
        int bahar_card;
        int andar_card; ///< 0 for none.
    } cases[] = {{{12, 40, 44, 3, 31}, 44, 40}, {{5, 40, 44}, 5, 0}};
    for (const auto& [cards, bahar_card, andar_card] : cases) {
        SCOPED_TRACE(bahar_card);
        CardTable rig;
        rig.join(30);
        rig.bet("bahar", 100);
        rig.play_out(with(bahar_wins(100, 195), {{"distributing_cards", cards}}));
        EXPECT_FALSE(rig.visible("ab_network_error"));
        EXPECT_EQ(rig.frame("bahar_card"), bahar_card);
        EXPECT_EQ(rig.visible("andar_card") ? rig.frame("andar_card") : 0, andar_card);
        EXPECT_EQ(rig.children("Base_Mc"), andar_card != 0 ? 4u : 2u);
        EXPECT_EQ(rig.text("ab_total_win_txt"), "195.00");
        EXPECT_TRUE(rig.playing("ab_bahar.glow"));
    }
}

TEST(AndarBaharRound, ALateCopyOfTheJoinDuringTheDealLeavesTheNextRoundToStartGame)
{
    CardTable rig;
    rig.join(30);
    rig.bet("bahar", 100);
    rig.wait_for(3);
    rig.push(bahar_wins(100, 195));
    rig.wait_for(0);
    rig.wait(1s);
    rig.sent();
    // The copied join carries a time of 20 and a history that ends in 7. Neither may take hold:
    // the deal runs on, and the list ends in 18.
    rig.push(initial_start(20));
    rig.wait_for_request("port_init");
    rig.balance(1095);
    EXPECT_EQ(rig.text("ab_total_win_txt"), "195.00");
    EXPECT_EQ(rig.frame("hist_crd4"), 18);
    EXPECT_FALSE(rig.betting());
    // Outlasts the 20 seconds of the copy; had they been counted, a record would have gone out at
    // the cut-off.
    rig.wait(30s);
    EXPECT_TRUE(rig.sent().empty());

    rig.push(start_game);
    EXPECT_TRUE(rig.betting());
    rig.bet("bahar", 10);
    rig.play_out(bahar_wins(10, 19.5));
    EXPECT_EQ(rig.text("ab_total_win_txt"), "19.50");
    EXPECT_FALSE(rig.visible("ab_network_error"));
}

TEST(AndarBaharRound, AResultOfARoundCutShortOfItsCutOffIsCheckedAgainstNoStake)
{
    // A copy of a join leaves too little time for the cut-off, so the stake on bahar never goes out,
    // and the server pays nothing on it, whether its result comes before the countdown ends or after.
    for (const bool before_the_end : {true, false}) {
        SCOPED_TRACE(before_the_end);
        CardTable rig;
        rig.join(30);
        rig.bet("bahar", 100);
        // The countdown jumps from 30 to 3 and so skips the 5 at which stakes are sent.
        rig.push(initial_start(3));
        if (!before_the_end)
            rig.wait_for(0);
        rig.push(bahar_wins(0, 0));
        ASSERT_FALSE(rig.visible("ab_network_error"));
        rig.wait_for_request("port_init");
        // Checked again after the deal, since the result must pass both on arrival and when it is
        // paid out.
        EXPECT_FALSE(rig.visible("ab_network_error"));
        EXPECT_TRUE(rig.sent().empty());
        rig.balance(1000);
        EXPECT_EQ(rig.credit(), 1000);
    }
}

TEST(AndarBaharRound, AHistoryOfAnotherLengthShowsWhatItHolds)
{
    CardTable rig;
    // 99 is no card, and the list of sides is empty; the 9 must show all the same, with the other
    // places hidden.
    rig.push(with(initial_start(0), {{"history", QJsonArray{9, 99}}, {"abhistory", QJsonArray{}}}));
    EXPECT_EQ(rig.frame("hist_crd0"), 9);
    EXPECT_FALSE(rig.visible("hist_crd1") || rig.visible("hist_crd4"));
    // Of seven entries the last five are shown, so the first place holds 3.
    rig.push(with(start_game, {{"history", QJsonArray{1, 2, 3, 4, 5, 6, 7}}}));
    EXPECT_EQ(rig.frame("hist_crd0"), 3);
    EXPECT_EQ(rig.frame("hist_crd4"), 7);
}

TEST(AndarBaharRound, FailuresEndInTheirOverlayOrTheLogin)
{
    struct Case {
        std::function<void(Rig&)> cause;
        const char* overlay; ///< Null for the login screen.
        // True where the socket stays open and the countdown runs on behind the overlay.
        bool goes_on = false;
    };
    // Builds a result with the given cards. An empty list and 12, 40 both fail, as neither has a
    // card that matches the five of dice.
    const auto deal = [](const QJsonArray& cards) {
        return [cards](Rig& rig) { rig.push(with(bahar_wins(), {{"distributing_cards", cards}})); };
    };
    const Case cases[] = {
        {[](Rig& rig) { rig.reply("port_init", expired()); }, nullptr},
        {[](Rig& rig) { rig.reply_raw("port_init", "<html>"); }, nullptr},
        {[](Rig& rig) { rig.reply("port_init", refused("closed")); }, "ab_game_unavailable"},
        {[](Rig& rig) { rig.fail("port_init"); }, "ab_network_error", true},
        {[](Rig& rig) { rig.drop(); }, "ab_network_error"},
        {[](Rig& rig) { rig.fail_socket(); }, "ab_network_error"},
        {[](Rig& rig) {
             rig.push({{"message", "bet_failed"}});
         },
         "ab_network_error"},
        {[](Rig& rig) { rig.push(bahar_wins(10, 19.5)); }, "ab_network_error"},
        {deal({}), "ab_network_error"},
        {deal({12, 40}), "ab_network_error"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        CardTable rig;
        // The balance request is left open on purpose: several causes answer it or make it fail.
        rig.push(initial_start(30));
        test.cause(rig);
        EXPECT_EQ(rig.socket_alive(), test.goes_on);
        if (!test.overlay) {
            EXPECT_EQ(rig.screen(), login);
            continue;
        }
        rig.wait(2s);
        // Two seconds on, the clock shows 28 if the game goes on and still 30 if it has stopped.
        EXPECT_EQ(rig.text("ab_time_txt"), test.goes_on ? "28" : "30");
        rig.press(test.overlay);
        EXPECT_EQ(rig.screen(), lobby);
    }
}

TEST(AndarBaharRound, ALostSocketBreaksOffTheDeal)
{
    CardTable rig;
    rig.join(1);
    rig.push(bahar_wins());
    // One second of countdown and about 2.5 of the deal, so cards are on the table when the socket
    // goes.
    rig.wait(3500ms);
    rig.drop();
    rig.sounds();
    rig.wait(10s);
    EXPECT_EQ(rig.children("Base_Mc"), 0u);
    EXPECT_EQ(rig.sounds(), QStringList{});
    EXPECT_FALSE(rig.pending("port_init"));
}

TEST(AndarBaharRound, KeepsTheBalanceOfTheStandIn)
{
    Rig rig({.stand_in = true});
    rig.wait(12345ms);
    rig.enter_game("G-14");
    // Fifteen clicks with the chip of 5 that is chosen at the start, 75 in all, which the loop
    // stakes again each round.
    for (const char* position :
         {"ab_andar", "ab_bahar", "ab_bahar", "ab_red", "ab_black", "ab_black", "ab_black", "ab_small",
          "ab_7", "ab_7", "ab_big", "ab_big", "ab_big", "ab_dice", "ab_card13"})
        rig.click(position);

    constexpr int rounds = 30;
    for (int round = 0; round < rounds; ++round) {
        // Betting is still open when the loop comes round, so it has to be seen closed first, or
        // the next wait would end at once in the same round.
        rig.wait_until([&] { return rig.frame("Btn_Info") == 1; });
        rig.wait_until([&] { return rig.frame("Btn_Info") == 2; }, 50s);
        // Compared before the repeat, while no stake is on the table.
        ASSERT_EQ(rig.credit(), rig.service_balance());
        rig.click("ab_repeat_btn");
    }
    rig.click("Btn_Info");
    EXPECT_EQ(rig.text("ttbtTxt").toDouble(), 75 * rounds);
    // 30 rounds cost 2250. The repeat of the last pass is in neither sum, as its round has not
    // been played yet.
    EXPECT_NEAR(rig.service_balance(), 10000 - 75 * rounds + rig.text("ttwnTxt").toDouble(), 0.001);
    rig.press("ab_close_btn");
    EXPECT_EQ(rig.screen(), lobby);
}

} // namespace
} // namespace quelmarin::games::wheel_card_race::andar_bahar
