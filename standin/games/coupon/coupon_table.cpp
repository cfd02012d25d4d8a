/*
 * Answers the requests of a coupon game from the clock and one seat per account, with no work
 * between requests. The uptime gives the running round, and a round's draw is computed afresh from
 * the game code and the round number whenever it is needed. Requests that use a seat first turn
 * its finished coupon into a waiting win, so a result is booked only when the player next asks.
 * Money leaves the account with a coupon and comes back when the win is taken.
 */
#include "standin/games/coupon/coupon_table.h"

namespace quelmarin::standin {

namespace {

/// Between a client's last coupon, at 10 seconds left, and its first ask for the result, at 5.
constexpr int closing_seconds = 7;
constexpr int history_length = 10;
constexpr int rounds_per_multiplier = 8;
constexpr int polls_per_hold = 4;

} // namespace

// The handlers keep `this`, so the table has to stay at one address for as long as the house may
// call them.
CouponTable::CouponTable(House& house, CouponRules rules)
    : house_(house), rules_(std::move(rules)), holds_(house.random(rules_.game_code)),
      elsewhere_(house.random(rules_.game_code + "/elsewhere"))
{
    const QString& code = rules_.game_code;
    house.serve("take_start", code, [this](Account& account, const Fields&) { return take_start(account); });
    house.serve("take_buy_coupon", code, std::bind_front(&CouponTable::take_buy_coupon, this));
    house.serve("take_win", code, [this](Account& account, const Fields&) { return take_win(account); });
    house.serve("take_prize_take", code,
                [this](Account& account, const Fields&) { return take_prize_take(account); });
    house.serve("time_adj", code, [this](Account&, const Fields&) {
        return granted({{"game_counter", seconds_gone()}});
    });
}

QJsonObject CouponTable::take_start(Account& account)
{
    Seat& seat = seat_settled_up_to(account, round() - 1);
    maybe_buy_elsewhere(account, seat);
    const Stakes stakes = seat.coupon ? seat.coupon->stakes : Stakes{};
    QJsonObject reply = standing(account, seat);
    reply["total_play"] = total_of(stakes);
    reply["coupon_details"] = coupon_details(stakes);
    reply["win_amount"] = seat.waiting_win;
    reply["game_total_counter"] = rules_.round_seconds;
    reply["game_counter"] = seconds_gone();
    return reply;
}

QJsonObject CouponTable::take_buy_coupon(Account& account, const Fields& form)
{
    Seat& seat = seat_settled_up_to(account, round() - 1);
    // From the closing seconds on, take_win tells the draw of the running round, so a coupon sold
    // now could be bought on a known number.
    if (last_drawn_round() == round())
        return refused("Bet Time Over");
    if (seat.coupon)
        return refused("This Round Already Has Your Coupon");
    if (seat.waiting_win > 0)
        return refused("Take Your Win First");

    const std::optional<Stakes> stakes = read_coupon(form);
    // The debit stands last because it moves money: stakes that cannot be read or fall short of
    // the minimum never reach it.
    if (!stakes || total_of(*stakes) < rules_.minimum_total || !account.debit(total_of(*stakes)))
        return stakes_refused();
    seat.coupon = {round(), *stakes};
    ++seat.play_count;
    return granted();
}

QJsonObject CouponTable::take_win(Account& account)
{
    Seat& seat = seat_settled_up_to(account, round() - 1);
    // The flag reads its own old value, so the poll after a held one is always answered.
    seat.was_put_on_hold = !seat.was_put_on_hold && holds_.one_in(polls_per_hold);
    if (seat.was_put_on_hold)
        return on_hold();

    // A win that the client has missed comes first, with the draw that won it.
    const int shown_round = seat.waiting_win > 0 ? seat.won_in_round : last_drawn_round();
    // True only for the running round in its closing seconds, since an older coupon has been
    // settled above. Its win is told here without being booked; the raised told_round lets the
    // next take book and pay it.
    const bool played = seat.coupon && seat.coupon->round == shown_round;
    const CouponDraw draw = draw_of(shown_round);
    seat.told_round = std::max(seat.told_round, shown_round);
    return with_histories(granted({{"total_coupon_amount", played ? win_of(*seat.coupon) : seat.waiting_win},
                                   {"win_number", draw.number},
                                   {"bonus", draw.bonus}}),
                          shown_round);
}

QJsonObject CouponTable::take_prize_take(Account& account)
{
    // A client repeats a take whose reply it missed, so one with nothing to take is granted too. A coupon
    // of the running round is paid by a take only once its result has been told, which then tells its
    // win: before, it still waits for that result.
    Seat& seat = seat_settled_up_to(account, std::max(round() - 1, seat_of(account).told_round));
    // Emptying the win as it is credited makes a repeated take add 0 instead of paying twice.
    account.credit(std::exchange(seat.waiting_win, 0));
    return standing(account, seat);
}

// Gives a player with a waiting win a coupon that take_buy_coupon would refuse; odds of 0 turn
// this off. The generator is asked last, so it advances only when the other conditions hold. A
// failed debit leaves the seat unchanged.
void CouponTable::maybe_buy_elsewhere(Account& account, Seat& seat)
{
    const int odds = house_.coupon_beside_win_odds();
    if (odds == 0 || seat.waiting_win == 0 || seat.coupon || last_drawn_round() == round() ||
        !elsewhere_.one_in(odds))
        return;
    std::size_t positions = 0;
    for (const CouponRules::StakeList& list : rules_.stake_lists)
        positions += list.size;
    Stakes stakes(positions);
    // Enough for the minimum of any table.
    const double stake = std::max(rules_.minimum_total, 10.0);
    stakes[static_cast<std::size_t>(elsewhere_.below(static_cast<int>(positions)))] = stake;
    if (!account.debit(stake))
        return;
    seat.coupon = {round(), stakes};
    ++seat.play_count;
}

int CouponTable::uptime_seconds() const
{
    return static_cast<int>(house_.uptime() / 1s);
}

// With rounds of 60 seconds, the running round counts as drawn from second 53 on, when 7 are left;
// with 90 seconds, from second 83.
int CouponTable::last_drawn_round() const
{
    return rules_.round_seconds - seconds_gone() <= closing_seconds ? round() : round() - 1;
}

// The generator is made from a name such as "G-20/5", and the number is taken from it before the
// multiplier; swapping the two would change the draws. Rounds below 0 have draws too, which the
// histories need in the first rounds.
CouponDraw CouponTable::draw_of(int round) const
{
    Random random = house_.random(QStringLiteral("%1/%2").arg(rules_.game_code).arg(round));
    CouponDraw draw{random.below(rules_.result_count)};
    if (!rules_.multipliers.empty() && random.one_in(rounds_per_multiplier))
        draw.bonus = rules_.multipliers[random.below(static_cast<int>(rules_.multipliers.size()))];
    return draw;
}

double CouponTable::win_of(const Coupon& coupon) const
{
    const CouponDraw draw = draw_of(coupon.round);
    return rules_.payout(coupon.stakes, draw.number) * draw.bonus;
}

// Books a coupon once, because the coupon is dropped as its win is added. The win is added rather
// than assigned, since a coupon bought elsewhere can end while an earlier win still waits.
CouponTable::Seat& CouponTable::seat_settled_up_to(const Account& account, int round)
{
    Seat& seat = seat_of(account);
    if (seat.coupon && seat.coupon->round <= round) {
        seat.waiting_win += win_of(*seat.coupon);
        seat.won_in_round = seat.coupon->round;
        seat.coupon.reset();
    }
    return seat;
}

// Joins the lists in the order of the rules, on which the indexes in the payout rely. One
// unreadable list spoils the whole coupon.
std::optional<Stakes> CouponTable::read_coupon(const Fields& form) const
{
    Stakes all;
    for (const CouponRules::StakeList& list : rules_.stake_lists) {
        const std::optional<Stakes> stakes = read_stakes(form.json(list.variable), list.size);
        if (!stakes)
            return std::nullopt;
        all.insert(all.end(), stakes->begin(), stakes->end());
    }
    return all;
}

// The index runs on from list to list and so finds each list's part of the joined stakes.
// Positions past their end show 0, which gives a player without a coupon lists of full length. A
// list without a key ends the loop and is the whole answer.
QJsonValue CouponTable::coupon_details(const Stakes& stakes) const
{
    QJsonObject lists;
    std::size_t index = 0;
    for (const CouponRules::StakeList& list : rules_.stake_lists) {
        QJsonArray entries;
        for (const std::size_t end = index + list.size; index < end; ++index)
            entries.append(index < stakes.size() ? stakes[index] : 0);
        if (list.details_key.isEmpty())
            return entries;
        lists[list.details_key] = entries;
    }
    return lists;
}

// A newest round of 3 lists rounds 3 down to -6.
QJsonObject CouponTable::with_histories(QJsonObject reply, int newest_round) const
{
    std::vector<CouponRules::History> histories = rules_.more_histories;
    histories.push_back({"history_number", &CouponDraw::number});
    histories.push_back({"history_bonus", &CouponDraw::bonus});
    for (const auto& [key, entry] : histories) {
        QJsonArray entries;
        for (int age = 0; age < history_length; ++age)
            entries.append(entry(draw_of(newest_round - age)));
        reply[key] = entries;
    }
    return reply;
}

QJsonObject CouponTable::standing(const Account& account, const Seat& seat) const
{
    // The wheel of a player who comes back to a waiting win shows the draw that won it.
    const CouponDraw last = draw_of(seat.waiting_win > 0 ? seat.won_in_round : round() - 1);
    return with_histories(granted({{"balance", account.balance()},
                                   {"play_count", seat.play_count},
                                   {"last_win_number", last.number},
                                   {"last_bonus", last.bonus}}),
                          round() - 1);
}

} // namespace quelmarin::standin
