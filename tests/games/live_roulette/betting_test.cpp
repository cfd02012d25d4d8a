/*
 * Checks how chips reach the roulette tables: where a click lands, when it is refused, and how
 * erasing, doubling and the number shortcuts change stakes and credit. Most tests click a list of
 * named clips in order, so a coin chosen early in a list sets the worth of the clicks behind it.
 * The opening credit is picked so that a limit or the end of the credit falls on a certain click.
 * What was accepted is then read from the screen or from the record that goes to the server.
 */
#include "games/live_roulette/rules/racetrack.h"
#include "games/roulette_boards/board.h"
#include "tables.h"

namespace quelmarin::games::live_roulette {
namespace {

// The nb fields show their light by standing on frame 2, the other clips by being visible. Each
// bool adds 0 or 1 to the count.
int lit(Rig& rig, const QString& prefix)
{
    int count = 0;
    for (int number = 0; number < number_count; ++number) {
        const QString name = prefix + QString::number(number);
        count += prefix == "nb" ? rig.frame(name) == 2 : rig.visible(name);
    }
    return count;
}

TEST(LiveBetting, EveryPositionCanBeHitAndTravelsAtItsIndex)
{
    // The order of this list is what the test claims: board positions first, racetrack spots
    // behind them, as in bet_values.
    QStringList names;
    for (const auto& position : roulette::EuropeanBoard().positions)
        names << QString::fromStdString(position.name);
    for (std::size_t spot = 0; spot < racetrack_spot_count; ++spot)
        names << QString::fromStdString(racetrack_spot_name(spot));

    LiveRig rig;
    rig.open_betting(100'000);
    QJsonArray expected;
    for (int index = 0; index < names.size(); ++index) {
        // Neighbours in the list get different stakes.
        rig.click(QString("coin%1").arg(12 + index % 3));
        rig.click(names[index]);
        expected.append(std::array{10, 50, 100}[static_cast<std::size_t>(index % 3)]);
    }
    EXPECT_EQ(rig.record()["bet_values"].toArray(), expected);
}

TEST(LiveBetting, RefusesForMinimumMaximumAndCredit)
{
    LiveRig rig;
    // 9012 is spent to the last unit: 12 on red, 3000 on pt7 and twice 3000 on nb7.
    rig.open_betting(9012);
    rig.click("red");
    EXPECT_EQ(stake_on(rig, "red"), "");
    rig.click("greenrlt_msg_minimum");
    EXPECT_FALSE(rig.visible("greenrlt_msg_minimum"));
    // The minimum looks at the whole stake: red refuses a chip of 2 on its own but takes it on top
    // of 10. A second 3000 on pt7 would make 6000, over its 5000.
    for (const char* target : {"coin12", "red", "coin01", "red", "coin17", "pt7", "pt7"})
        rig.click(target);
    EXPECT_EQ(stake_on(rig, "red"), "12");
    EXPECT_EQ(rig.frame("pt7.disp_coin"), 7);
    EXPECT_EQ(rig.text("info_txt"), "Maximum allowed bet is : 5000");

    // The limit of pt7 does not hold for nb7, which takes 6000. An accepted chip also clears the
    // message.
    rig.click("nb7", 2);
    EXPECT_EQ(rig.frame("nb7.disp_coin"), 8);
    EXPECT_EQ(rig.text("info_txt"), "");
    EXPECT_EQ(rig.text("player_credit_txt"), "0");
    // This chip would break the limit as well, but with no credit left the balance is named:
    // credit is tested first.
    rig.click("pt7");
    EXPECT_EQ(rig.text("info_txt"), "Insufficient Balance");
    EXPECT_EQ(rig.text("totalBets_text"), "9012");
}

TEST(LiveBetting, TheEraserGivesBackAndEndsWithTheLastStake)
{
    LiveRig rig;
    rig.open_betting(100.1);
    for (const char* target : {"coin13", "pt1", "pt2"})
        rig.click(target);
    // In doubles 100.1 - 100 falls just short of 0.1, which must not show in the text.
    EXPECT_EQ(rig.text("player_credit_txt"), "0.1");
    rig.click("rltGrn_60_remove_btn");
    EXPECT_EQ(rig.node("arrw").position(), QPointF(-500, -500));
    rig.click("pt1");
    EXPECT_EQ(rig.text("player_credit_txt"), "50.1");
    // With the last stake gone the eraser switches off and the arrow returns to the coin in use
    // before. Clearing the board, further down, puts it on coin01 instead.
    rig.right_press("pt2");
    EXPECT_EQ(rig.node("arrw").position(), rig.node("coin13").position());
    EXPECT_FALSE(rig.visible("rltGrn_60_remove_btn"));

    rig.click("pt1");
    rig.click("rltGrn_60_remove_btn", 2);
    rig.click("rltGrn_60_clearAllBet_btn");
    EXPECT_EQ(rig.node("arrw").position(), rig.node("coin01").position());
    EXPECT_EQ(rig.text("totalBets_text"), "");
    EXPECT_EQ(rig.text("player_credit_txt"), "100.1");
}

TEST(LiveBetting, DoubleSkipsWhatTheLimitOrTheCreditForbids)
{
    LiveRig rig;
    // The three bets leave 3060. Doubled, pt0 would reach 6000 and is skipped; red takes 3000 and
    // black 50, which leaves 10. The second doubling can pay for neither red nor black and changes
    // nothing.
    rig.open_betting(3000 + 3000 + 50 + 3060);
    for (const char* target : {"coin17", "pt0", "red", "coin13", "black", "rltGrn_60_doubleUp_btn"})
        rig.click(target);
    EXPECT_EQ(stake_on(rig, "pt0"), "3000");
    EXPECT_EQ(stake_on(rig, "red"), "6000");
    EXPECT_EQ(stake_on(rig, "black"), "100");
    rig.click("rltGrn_60_doubleUp_btn");
    EXPECT_EQ(rig.text("player_credit_txt"), "10");
}

TEST(LiveBetting, HighlightAndRulesWorkOnlyWhileBettingIsOpen)
{
    LiveRig rig;
    rig.hover("red");
    EXPECT_EQ(lit(rig, "glow_mc.b_"), 0);
    rig.click("gamerules");
    EXPECT_FALSE(rig.visible("rules"));

    rig.open_betting();
    rig.hover("nb_tier");
    EXPECT_EQ(lit(rig, "glow_mc.b_"), 12);
    // Opening the rules puts out the highlight, and the close of bets shuts rules that were left
    // open.
    rig.click("gamerules");
    EXPECT_EQ(lit(rig, "glow_mc.b_"), 0);
    rig.click("rules.close_btn");
    rig.click("gamerules");
    rig.record();
    EXPECT_FALSE(rig.visible("rules"));
}

TEST(Shortcuts, ServeTheirPointsInTurnAsFarAsTheCreditGoes)
{
    // Five numbers light up, but 30 pays for three chips of 10. The points served before the
    // credit ran out keep theirs.
    InstantRig rig(30);
    rig.click("coin2");
    rig.press("nb0");
    EXPECT_EQ(lit(rig, "nb"), 5);
    for (const char* served : {"pt0", "pt3", "pt15"})
        EXPECT_EQ(stake_on(rig, served), "10");
    EXPECT_EQ(rig.text("info_txt"), "Insufficient Balance");
    rig.hover("pt1");
    EXPECT_EQ(lit(rig, "nb"), 0);
}

TEST(Shortcuts, TheEraserOnlyClears)
{
    InstantRig rig;
    // nb0 reaches more points than pt0. With the eraser on, those that are empty must stay so,
    // which the full credit and the hidden spin button prove.
    for (const char* target : {"pt0", "rltSpin_remove_btn", "nb0"})
        rig.click(target);
    EXPECT_EQ(rig.credit(), 1000);
    EXPECT_FALSE(rig.visible("rltSpin_Spin_btn"));
}

} // namespace
} // namespace quelmarin::games::live_roulette
