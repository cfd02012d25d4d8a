/*
 * Runs the instant roulette table, where one request buys the bets and its answer brings the
 * result. The tests place chips, spin with a prepared outcome and then let time pass, since the
 * table opens again by its own clock. They cover the figures that are sent and shown, the answers
 * that end the game, and the resting place of the ball on both wheels. The last of these measures
 * the drawn picture as well as the angles.
 */
#include "games/roulette_boards/board.h"
#include "tables.h"

#include <QLineF>

#include <cmath>

namespace quelmarin::games::live_roulette {
namespace {

TEST(InstantRoulette, RunsFromTheSpinToTheNextOpening)
{
    InstantRig rig;
    EXPECT_EQ(rig.text("hand_id"), "G-257");
    for (const char* target : {"coin2", "pt18", "red"})
        rig.click(target);
    rig.spin(InstantRig::outcome(18, 1350));

    // Two chips of 10 leave 980 of 1000. Red pays 20 on its numbers, so the wins begin 0, 20, 0,
    // 20; number 18 is red and adds 350 for its own chip, which makes 370.
    const support::Request request = rig.request("smart_buy");
    EXPECT_EQ(request["game_code"] + request["game_type"], "G-250");
    EXPECT_EQ(request["player_credit"], "980");
    EXPECT_EQ(request["total_bet_amount"], "20");
    EXPECT_EQ(request.json("bet_values").list()->size(), 156u);
    EXPECT_TRUE(request["win_values"].startsWith("[0,20,0,20,"));
    EXPECT_EQ(request.json("win_values").amounts(37)->at(18), 370);
    // The joined text equals the credit alone only if the click placed nothing and the result is
    // not yet listed.
    rig.click("nb0");
    EXPECT_EQ(rig.text("player_credit_txt") + rig.text("R_0") + stake_on(rig, "pt0"), "980");

    rig.wait_for_result();
    EXPECT_EQ(rig.text("Total_won_txt"), "You Won 370.00");
    EXPECT_EQ(rig.text("player_credit_txt"), "1350");
    EXPECT_EQ(rig.text("R_0"), "18");
    // The table opens 3 s after the result. One millisecond earlier a rebet does nothing;
    // afterwards it takes 20 from 1350.
    rig.wait(2999ms);
    rig.click("rltSpin_rebet_btn");
    EXPECT_FALSE(rig.has("disp_coin"));
    rig.wait(1ms);
    EXPECT_EQ(rig.text("hand_id") + rig.text("Total_won_txt"), "G-258");
    rig.click("rltSpin_rebet_btn");
    EXPECT_EQ(rig.credit(), 1330);
}

TEST(InstantRoulette, StaysClosedWithLessThanAChip)
{
    // The chip of 2 leaves 1.5, too little for another. The later click brings no message about
    // the balance because the table has not opened at all.
    InstantRig rig(3.5);
    rig.click("pt1");
    rig.spin(InstantRig::outcome(2, 1.5));
    rig.wait(10s);
    rig.click("pt1");
    EXPECT_EQ(rig.text("info_txt"), "");
    EXPECT_EQ(rig.text("totalBets_text"), "0");
}

TEST(InstantRoulette, AMalformedHistoryShowsAsEmpty)
{
    InstantRig rig;
    // Both rounds share one rig, so the second also shows that a malformed list wipes the 2 left
    // by the first.
    for (const auto& [history, shown] : {std::pair<QJsonValue, QString>{QJsonArray{2}, "2"}, {"none", ""}}) {
        rig.click("pt1");
        rig.spin(with(InstantRig::outcome(2), {{"history_number", history}}));
        rig.wait(10s);
        EXPECT_EQ(rig.text("B_0"), shown);
    }
}

TEST(InstantRoulette, EachFailureEndsAsItShould)
{
    const QJsonObject good = InstantRig::outcome(5);
    // A result must be a whole number from 0 to 36 and not text, and the balance may not be
    // missing. The empty answer stands for a request that failed on the network.
    const std::vector<std::pair<std::optional<QJsonObject>, QString>> cases{
        {expired(), "login"},
        {refused("closed"), "gameunavailable"},
        {support::on_hold(), "gameunavailable"},
        {with(good, {{"win_number", 37}}), "login"},
        {with(good, {{"win_number", "5"}}), "login"},
        {with(good, {{"balance", QJsonValue::Undefined}}), "login"},
        {std::nullopt, "roulette_networkerror"}};
    for (int row = 0; const auto& [answer, expected] : cases) {
        SCOPED_TRACE(row++);
        InstantRig rig;
        rig.click("pt1");
        rig.click("rltSpin_Spin_btn");
        if (answer)
            rig.reply("smart_buy", *answer);
        else
            rig.fail("smart_buy");
        EXPECT_EQ(fate(rig), expected);
        // The chip of 2 stays taken off: the client pays nothing back on its own after a failure.
        EXPECT_EQ(rig.credit(), 998);
    }
}

/// The colour that is painted just outside a ball, towards the numbers.
roulette::Colour colour_beside(Rig& rig, const QString& wheel, const QString& ball, double distance)
{
    // The ray runs from the centre of the wheel through the ball and is lengthened, so its end
    // lies in the pocket's coloured field at whatever angle the ball rests.
    QLineF ray(rig.node(wheel + ".wclip").to_stage({}), rig.node(wheel + "." + ball).to_stage({}));
    ray.setLength(ray.length() + distance);
    const QImage around = rig.stage().snapshot(stage::centred(2, 2).translated(ray.p2()));
    const QColor paint = around.pixelColor(around.rect().center());
    // One channel must be more than twice the other to count: 200 red against 20 green is red,
    // while 20 against 20 is black.
    if (paint.red() > 2 * paint.green())
        return roulette::Colour::red;
    return paint.green() > 2 * paint.red() ? roulette::Colour::green : roulette::Colour::black;
}

TEST(RouletteWheel, TheBallRestsInThePocketOfEveryResultOnBothWheels)
{
    // Lengths in frames from the spin to the shown result, for the results where they are fixed.
    const std::map<int, int> known_lengths{{0, 109}, {5, 122}, {10, 96}, {36, 100}};
    // Wraps the difference, so that 359 degrees counts as 1 degree off.
    const auto off_by = [](double degrees) { return std::abs(std::remainder(degrees, 360)); };
    InstantRig rig;
    for (int place = 0; const int result : roulette::EuropeanBoard().wheel_order) {
        SCOPED_TRACE(result);
        rig.click("pt1");
        rig.spin(InstantRig::outcome(result));
        int frames = 0;
        // Steps single frames to get an exact count. The text must be empty again at each new
        // spin, or the loop would end at 0.
        for (; rig.text("winval_timer_txt").isEmpty(); ++frames)
            rig.frames(1);
        if (known_lengths.contains(result)) {
            EXPECT_EQ(frames, known_lengths.at(result));
        }
        EXPECT_EQ(rig.node("tip").position(), rig.node(QString("pt%1").arg(result)).position());
        // Lets the table open again too, or the next result's chip would be refused.
        rig.wait(3s);

        // A pocket is 360 / 37 = 9.73 degrees wide, so a miss under 2 degrees is still well inside
        // it. The counter moves once per result and must keep step with wheel_order.
        const double pocket = place++ * 360.0 / 37;
        // QLineF counts angles anticlockwise; the minus turns the sense round to fit the rotation.
        const double ball = -QLineF({}, rig.node("wheel.Ball").position()).angle();
        EXPECT_LT(off_by(ball - rig.node("wheel.wclip").rotation() - 35.5 - pocket), 2);
        // On this wheel the disc itself brings the pocket to a fixed spot: place 1 needs a
        // rotation of about -14.7 degrees.
        EXPECT_LT(off_by(rig.node("wheel2.wclip").rotation() + 5 + pocket), 1.3);
        EXPECT_EQ(colour_beside(rig, "wheel", "Ball", 17), roulette::colour_of(result));
        EXPECT_EQ(colour_beside(rig, "wheel2", "ball", 22), roulette::colour_of(result));
    }
}

} // namespace
} // namespace quelmarin::games::live_roulette
