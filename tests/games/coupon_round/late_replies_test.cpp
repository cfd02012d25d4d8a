#include "games/roulette_boards/board.h"
#include "net/numbers.h"
#include "support/rig.h"

#include <gtest/gtest.h>

namespace quelmarin::games {
namespace {

using support::granted;
using support::with;

constexpr auto buy = "take_buy_coupon";
constexpr auto poll = "take_win";
constexpr auto take = "take_prize_take";

/// The number that every case stakes 10 on and draws.
constexpr int drawn = 7;

/// One of the six coupon tables, as far as these cases need it.
struct Table {
    QString code;
    int screen;
    QString prefix;
    QString chip;
    QString spot;         ///< Where a chip stands on `drawn` alone.
    QJsonValue coupon;    ///< Of a load, with 10 on `spot`.
    QJsonValue no_coupon; ///< Of a load without stakes.
    double won;           ///< What 10 on `spot` returns when `drawn` comes.
    bool zooms = false;   ///< The first press on the board only enlarges it.
    bool pages = false;   ///< The board of last digits must be chosen first.
};

/// Without a position, an empty list.
QJsonArray list_with_ten_at(std::size_t size, std::optional<std::size_t> index = {})
{
    QJsonArray list;
    for (std::size_t at = 0; at < size; ++at)
        list.append(at == index ? 10 : 0);
    return list;
}

QJsonObject digit_coupon(std::optional<std::size_t> last_digit)
{
    return {{"single", list_with_ten_at(10, last_digit)},
            {"double", list_with_ten_at(100)},
            {"triple", list_with_ten_at(1000)}};
}

std::vector<Table> six_tables()
{
    const auto straight = [](const roulette::Board& board) {
        return list_with_ten_at(board.size(), *board.index_of("pt7"));
    };
    const QJsonArray ten = list_with_ten_at(10, drawn);
    const QJsonArray none = list_with_ten_at(10);
    return {
        {"G-20", 12, "NewRoul_", "NewRoul_coin_10", "pt7", straight(roulette::EuropeanBoard()), QJsonArray{},
         360},
        {"G-19", 13, "roulette_", "roulette_coin_10", "pt7", straight(roulette::AmericanBoard()),
         QJsonArray{}, 360, true},
        {"G-18", 10, "fortune_", "fortune_coin_10", "fortune_bet7", ten, none, 90},
        {"G-26", 10, "fortune_", "fortune_coin_10", "fortune_bet7", ten, none, 90},
        {"G-21", 17, "ftp_", "ftp_coin_10", "ftp_bet7", ten, none, 90},
        {"G-22", 6, "tripple_", "tripple_fun_coin_10", "single_7", digit_coupon(drawn), digit_coupon({}), 90,
         false, true},
    };
}

QJsonObject result(double won, int number = drawn)
{
    const QJsonArray history{number, 5};
    return granted({{"win_number", number},
                    {"total_coupon_amount", won},
                    {"bonus", 1},
                    {"history_number", history},
                    {"history_double", history},
                    {"history_single", history},
                    {"history_bonus", QJsonArray{1, 1}}});
}

QJsonObject prize(double balance)
{
    const QJsonArray history{3, 5};
    return granted({{"balance", balance},
                    {"play_count", 8},
                    {"last_win_number", 3},
                    {"last_bonus", 1},
                    {"history_number", history},
                    {"history_double", history},
                    {"history_single", history},
                    {"history_bonus", QJsonArray{1, 1}}});
}

/// A client at one of the tables with the test as its server: 1000 points and 25 seconds to go.
class CouponRig : public support::Rig {
public:
    CouponRig(const Table& table, std::initializer_list<std::pair<QString, QJsonValue>> changes)
        : table_(table)
    {
        QJsonObject load = support::json(R"({"balance": 1000, "total_play": 0, "play_count": 7,
            "win_amount": 0, "last_win_number": 5, "history_number": [5, 0], "history_single": [5, 0],
            "history_double": [5, 0], "game_total_counter": 60, "game_counter": 35})");
        load["coupon_details"] = table.no_coupon;
        enter_game(table.code, with(load, changes));
    }

    QString own(const QString& stem) const { return table_.prefix + stem; }
    QString total() { return text(own("total_bet_txt")); }

    void stake()
    {
        if (table_.zooms) {
            click("pt1");
            wait(500ms);
        }
        click(table_.chip);
        if (table_.pages && !visible("single_base.tripple_click"))
            click("single_base");
        click(table_.spot);
    }

    /// Until the spin that shows a win has ended.
    void wait_for_take()
    {
        wait_until([this] { return playing(own("take_btn")); }, 15s);
    }

protected:
    const Table& table_;
};

/// Lets the round run to its cut-off, which is to send the coupon of 10 that the board holds.
bool coupon_of_ten_goes_out(CouponRig& rig)
{
    for (int second = 0; second < 60 && !rig.pending(buy); ++second)
        rig.wait(1s);
    return rig.pending(buy) && rig.request(buy)["total_bet_amount"] == "10";
}

void take_after_an_unsettled_round(const Table& table, bool stakes_again)
{
    CouponRig rig(table, {{"win_amount", 50}, {"total_play", 10}, {"coupon_details", table.coupon}});
    ASSERT_EQ(rig.screen(), table.screen);
    ASSERT_EQ(rig.total(), "10");
    rig.wait(25s + 1s);
    ASSERT_TRUE(rig.requests(poll).empty()) << "a waiting win keeps the round from its result";

    rig.click(rig.own("take_btn"));
    rig.reply(take, prize(1050));
    EXPECT_EQ(rig.total(), "0") << "the ended round's chips leave the board";
    EXPECT_EQ(rig.credit(), 1050);

    if (stakes_again) {
        rig.stake();
        ASSERT_EQ(rig.total(), "10") << "betting is open";
        EXPECT_TRUE(coupon_of_ten_goes_out(rig));
        return;
    }
    // The new round has no coupon: its result pays nothing, and nothing is settled on old chips.
    rig.wait_for_request(poll);
    rig.reply(poll, result(0));
    rig.wait(5s + 6s);
    ASSERT_EQ(rig.screen(), table.screen);
    EXPECT_EQ(rig.total(), "0");
    EXPECT_EQ(rig.credit(), 1050);
}

TEST(LateReplies, APrizeReplyInALaterRoundClearsTheCouponOfTheRoundThatEndedUnsettled)
{
    for (const Table& table : six_tables()) {
        for (const bool stakes_again : {false, true}) {
            SCOPED_TRACE(testing::Message() << qPrintable(table.code) << " stakes again " << stakes_again);
            take_after_an_unsettled_round(table, stakes_again);
        }
    }
}

/// Entered `counter` seconds into the round, with a coupon of 10 that waits beside a win of 50.
class CouponBesideAWin : public CouponRig {
public:
    CouponBesideAWin(const Table& table, int counter)
        : CouponRig(table, {{"win_amount", 50},
                            {"total_play", 10},
                            {"coupon_details", table.coupon},
                            {"game_counter", counter}})
    {
    }

    /// TAKE, answered with the balance after it.
    void take_answered_with(double balance)
    {
        ASSERT_EQ(screen(), table_.screen);
        ASSERT_EQ(total(), "10");
        click(own("take_btn"));
        reply(take, prize(balance));
    }
};

/// TAKE in the last seconds of a round whose coupon waits beside a win. A server whose round has
/// already ended pays the coupon with the win that waited, and its poll then has nothing more to pay.
void take_in_the_last_seconds(const Table& table, bool server_paid_the_coupon)
{
    CouponBesideAWin rig(table, 58);
    const double paid = 1050 + (server_paid_the_coupon ? table.won : 0);
    ASSERT_NO_FATAL_FAILURE(rig.take_answered_with(paid));
    EXPECT_EQ(rig.total(), server_paid_the_coupon ? "0" : "10");

    ASSERT_TRUE(rig.pending(poll)) << "two seconds are left";
    rig.reply(poll, result(server_paid_the_coupon ? 0 : table.won));
    if (server_paid_the_coupon)
        rig.wait(8s);
    else
        rig.wait_for_take();
    ASSERT_EQ(rig.screen(), table.screen);
    EXPECT_EQ(rig.total(), server_paid_the_coupon ? "0" : "10");
    EXPECT_EQ(rig.text(rig.own("total_won_txt")), server_paid_the_coupon ? "0" : net::plain(table.won));
    EXPECT_EQ(rig.credit(), paid);
}

TEST(LateReplies, APrizeReplyThatPaidTheCouponOfTheRoundThatIsEndingClearsIt)
{
    for (const Table& table : six_tables()) {
        for (const bool paid : {true, false}) {
            SCOPED_TRACE(testing::Message() << qPrintable(table.code) << " coupon paid " << paid);
            take_in_the_last_seconds(table, paid);
        }
    }
}

/// TAKE before the round's last seconds, when its coupon waits beside a win, while a payout of another
/// game reaches the same account: the balance grows by more than the win, yet the coupon still waits.
void take_while_another_game_pays(const Table& table, int counter)
{
    CouponBesideAWin rig(table, counter);
    ASSERT_NO_FATAL_FAILURE(rig.take_answered_with(1050 + 500));
    EXPECT_EQ(rig.total(), "10") << "the coupon still waits for its round's result";
    rig.stake();
    EXPECT_EQ(rig.total(), "10") << "betting stays closed";

    rig.wait_for_request(poll);
    EXPECT_TRUE(rig.requests(buy).empty()) << "no second coupon goes out in the round";
    rig.reply(poll, result(table.won));
    rig.wait_for_take();
    ASSERT_EQ(rig.screen(), table.screen);
    EXPECT_EQ(rig.text(rig.own("total_won_txt")), net::plain(table.won));
    EXPECT_EQ(rig.credit(), 1550);
}

TEST(LateReplies, APrizeReplyWithMoreThanTheWinEarlyInTheRoundKeepsItsCoupon)
{
    // Before the cut-off, and after it while the server's round is surely still running.
    for (const Table& table : six_tables()) {
        for (const int counter : {35, 52}) {
            SCOPED_TRACE(testing::Message() << qPrintable(table.code) << " at " << counter << " s");
            take_while_another_game_pays(table, counter);
        }
    }
}

void buy_reply_after_the_spin(const Table& table, bool wins, stage::Duration delay)
{
    CouponRig rig(table, {});
    rig.stake();
    ASSERT_EQ(rig.total(), "10");
    rig.wait(13s);
    rig.click(rig.own("bet_ok_btn"));
    ASSERT_TRUE(rig.pending(buy));

    rig.wait_for_request(poll);
    rig.reply(poll, wins ? result(table.won) : result(0, 3));
    rig.wait(5s);
    if (wins)
        rig.wait_for_take();
    else
        rig.wait(6s);
    rig.wait(delay);
    ASSERT_TRUE(rig.pending(buy));
    rig.reply(buy, granted());
    ASSERT_EQ(rig.screen(), table.screen);

    const double won = wins ? table.won : 0;
    if (wins) {
        rig.click(rig.own("take_btn"));
        rig.reply(take, prize(990 + won));
    }
    EXPECT_EQ(rig.total(), "0") << "the spun round's chips leave the board";
    rig.stake();
    ASSERT_EQ(rig.total(), "10") << "betting is open";
    EXPECT_EQ(rig.credit(), 980 + won);

    // The next round's coupon is its own, and its result is settled on it alone.
    ASSERT_TRUE(coupon_of_ten_goes_out(rig));
    rig.reply(buy, granted());
    rig.wait_for_request(poll);
    rig.reply(poll, result(0, 3));
    rig.wait(5s + 6s);
    ASSERT_EQ(rig.screen(), table.screen);
    EXPECT_EQ(rig.total(), "0");
}

TEST(LateReplies, ABuyReplyThatComesAfterItsRoundWasSpunKeepsNoChipsForTheNextRound)
{
    for (const Table& table : six_tables()) {
        for (const bool wins : {true, false}) {
            for (const stage::Duration delay : {0s, 4s}) {
                SCOPED_TRACE(testing::Message()
                             << qPrintable(table.code) << (wins ? " won" : " lost") << ", later by "
                             << std::chrono::duration_cast<std::chrono::seconds>(delay).count());
                buy_reply_after_the_spin(table, wins, delay);
            }
        }
    }
}

/// When the answer to the poll of round 0, whose coupon is accepted, ends: after round 1's result has
/// been spun, while it spins, or with an error once round 1's poll has begun.
enum class OwnAnswer { after_the_next_spin, during_the_next_spin, never };

void coupon_result_after_the_next_rounds(const Table& table, OwnAnswer answer)
{
    CouponRig rig(table, {});
    rig.stake();
    ASSERT_TRUE(coupon_of_ten_goes_out(rig));
    rig.reply(buy, granted());
    const int own_poll = rig.wait_for_request(poll).id;
    // Round 0 ends without its result, and round 1, which has no coupon, asks for its own.
    rig.wait_for_request(poll);
    const auto end_own_poll = [&](const platform::HttpOutcome& outcome) { rig.finish(own_poll, outcome); };
    const auto own_result = platform::HttpResponse{200, net::json_text(result(table.won)).toUtf8()};

    rig.reply(poll, result(0, 3));
    if (answer == OwnAnswer::during_the_next_spin) {
        rig.wait(1s);
        end_own_poll(own_result);
    }
    rig.wait(20s);
    ASSERT_EQ(rig.screen(), table.screen);
    if (answer != OwnAnswer::during_the_next_spin) {
        EXPECT_EQ(rig.total(), "10") << "round 1's result settles nothing of round 0's coupon";
    }

    if (answer == OwnAnswer::never) {
        end_own_poll(support::NetError::io);
        EXPECT_EQ(rig.screen(), 3) << "the coupon's result cannot come any more";
        return;
    }
    if (answer == OwnAnswer::after_the_next_spin)
        end_own_poll(own_result);
    rig.wait_for_take();
    EXPECT_EQ(rig.text(rig.own("total_won_txt")), net::plain(table.won));
    rig.click(rig.own("take_btn"));
    EXPECT_EQ(rig.request(take)["game_code"], table.code);
}

TEST(LateReplies, TheAnswerToARoundsPollSettlesItsCouponAfterTheNextRoundsResult)
{
    for (const Table& table : six_tables()) {
        for (const OwnAnswer answer :
             {OwnAnswer::after_the_next_spin, OwnAnswer::during_the_next_spin, OwnAnswer::never}) {
            SCOPED_TRACE(testing::Message()
                         << qPrintable(table.code) << " answer " << static_cast<int>(answer));
            coupon_result_after_the_next_rounds(table, answer);
        }
    }
}

TEST(LateReplies, AnEndedRoundsPollAsksAgainOnlyWhileTheNextRoundTakesBets)
{
    // Round 0's ask fails in round 1: before its cut-off the service still answers with round 0's
    // result; after it, with round 1's, which must not settle round 0's coupon.
    for (const Table& table : six_tables()) {
        for (const bool past_cut_off : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << qPrintable(table.code) << (past_cut_off ? " past" : " before"));
            CouponRig rig(table, {});
            rig.stake();
            ASSERT_TRUE(coupon_of_ten_goes_out(rig));
            rig.reply(buy, granted());
            const int own_poll = rig.wait_for_request(poll).id;
            // The round ends 5 s after its poll began, and round 1's betting closes 50 s later.
            rig.wait(past_cut_off ? 57s : 30s);
            ASSERT_EQ(rig.screen(), table.screen);
            rig.finish(own_poll, support::NetError::io);
            if (past_cut_off) {
                EXPECT_EQ(rig.screen(), 3) << "the coupon's own result cannot come any more";
                continue;
            }
            const int again = rig.request(poll).id;
            ASSERT_NE(again, own_poll) << "it asks again";
            rig.finish(again, platform::HttpResponse{200, net::json_text(result(table.won)).toUtf8()});
            rig.wait_for_take();
            EXPECT_EQ(rig.text(rig.own("total_won_txt")), net::plain(table.won));
        }
    }
}

TEST(LateReplies, ACouponWhoseRoundAskedForNoResultLeavesTheTableAtItsRoundsEnd)
{
    for (const Table& table : six_tables()) {
        SCOPED_TRACE(qPrintable(table.code));
        CouponRig rig(table, {{"game_counter", 20}});
        rig.stake();
        rig.click(rig.own("bet_ok_btn"));
        rig.reply(buy, granted());
        // The resync leaves 3 seconds: the round ends without asking for its result, and the next
        // round's answer would be that round's own.
        rig.wait_for_request("time_adj");
        rig.reply("time_adj", granted({{"game_counter", 57}}));
        rig.wait(2s);
        ASSERT_EQ(rig.screen(), table.screen);
        EXPECT_EQ(rig.total(), "10");
        rig.wait(1s);
        EXPECT_EQ(rig.screen(), 3) << "not a frozen round first, with nothing to wait for";
        EXPECT_TRUE(rig.requests(poll).empty());
    }
}

void win_spun_before_its_rounds_end(const Table& table)
{
    CouponRig rig(table, {{"game_counter", 20}});
    // The resync ends the round at once, with no result asked for and no coupon: the next result
    // spins as soon as it comes, before its round's end.
    rig.wait_for_request("time_adj");
    rig.reply("time_adj", granted({{"game_counter", 60}}));
    rig.wait(1s);
    rig.stake();
    ASSERT_EQ(rig.total(), "10");
    ASSERT_TRUE(coupon_of_ten_goes_out(rig));
    rig.reply(buy, granted());
    rig.wait_for_request(poll);
    rig.reply(poll, result(table.won));
    rig.wait_for_take();
    rig.click(rig.own("take_btn"));
    rig.reply(take, prize(990 + table.won));
    EXPECT_EQ(rig.total(), "0") << "the won coupon has been settled";

    // That round's result is not asked for again. The next round's pays nothing, and betting opens
    // after its spin.
    rig.wait(2s);
    EXPECT_EQ(rig.requests(poll).size(), 1U) << "the spun round is not asked for again";
    rig.wait_for_request(poll);
    EXPECT_EQ(rig.requests(poll).size(), 2U);
    rig.reply(poll, result(0, 3));
    rig.wait(5s + 6s);
    EXPECT_EQ(rig.credit(), 990 + table.won);
    rig.stake();
    ASSERT_EQ(rig.total(), "10") << "betting is open";
    ASSERT_TRUE(coupon_of_ten_goes_out(rig));
    rig.reply(buy, granted());
    rig.wait_for_request(poll);
    rig.reply(poll, result(0, 3));
    rig.wait(5s + 6s);
    ASSERT_EQ(rig.screen(), table.screen);
    EXPECT_EQ(rig.total(), "0") << "the next round's coupon is settled by its own result";
    EXPECT_EQ(rig.credit(), 980 + table.won);
}

TEST(LateReplies, AWinSpunBeforeItsRoundsEndIsTakenWithItsCoupon)
{
    for (const Table& table : six_tables()) {
        SCOPED_TRACE(qPrintable(table.code));
        win_spun_before_its_rounds_end(table);
    }
}

} // namespace
} // namespace quelmarin::games
