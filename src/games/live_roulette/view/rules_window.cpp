/*
 * Fills the rules window with two columns: how to play on the left, and a table of returns and
 * limits on the right. The figures come from the terms of the positions, and the times from the
 * edition and close_of_bets, so they follow a change of those values. The sentences around them
 * are fixed text and have to be kept in step by hand. The edition chooses between the wording for
 * live tables and that for the table without a clock.
 */
#include "games/live_roulette/view/rules_window.h"

#include "games/live_roulette/rules/positions.h"
#include "games/live_roulette/rules/racetrack.h"
#include "net/numbers.h"
#include "ui/rules_page.h"

namespace quelmarin::games::live_roulette {

namespace {

constexpr double column_gap = 44;

// The cells follow the headings that the constructor gives the table: bet, returns, minimum,
// maximum. A cell added here needs a heading there.
QStringList row_of(const QString& bet, const Terms& terms)
{
    return {bet, "× " + net::plain(terms.betVal), net::plain(terms.minValue), net::plain(terms.maxValue)};
}

std::vector<QStringList> payout_rows(const Edition& edition)
{
    using enum roulette::BetKind;
    std::vector<QStringList> rows{row_of("Straight up", terms_of(straight)),
                                  row_of("Split", terms_of(split)),
                                  row_of("Trio", terms_of(trio)),
                                  row_of("Street", terms_of(street)),
                                  row_of("Corner", terms_of(corner)),
                                  row_of("Line", terms_of(line)),
                                  row_of("Column", terms_of(column)),
                                  row_of("Dozen", terms_of(dozen)),
                                  row_of("Even chance", terms_of(even_chance))};
    // On live tables a racetrack spot has terms of its own. Elsewhere it puts down ordinary chips,
    // whose rows stand above.
    if (edition.live()) {
        rows.push_back(row_of("Racetrack number", terms_of_racetrack(0)));
        // Spot 0 speaks for all the numbers. The sections take the spots from number_count on, in
        // the order of sections(): the first reads number_count, the second number_count + 1.
        std::size_t spot = number_count;
        for (const Section& section : sections())
            rows.push_back(row_of(QString::fromStdString(section.title), terms_of_racetrack(spot++)));
    }
    return rows;
}

QStringList how_to_play(const Edition& edition)
{
    // The first arg fills %1 with the length of the round, the second fills %2 with the close of
    // bets.
    const QString when = edition.live()
                             ? QStringLiteral("A round lasts %1 seconds. Bets close with %2 seconds left.")
                                   .arg(edition.round_length)
                                   .arg(close_of_bets)
                             : QStringLiteral("There is no clock: press SPIN when your chips are down.");
    return {"Choose a chip, then tap a number, a line between numbers or an outside box.", when,
            "ERASE takes single stakes back, and CLEAR all of them. DOUBLE doubles each stake that your "
            "balance and its limit allow. REBET repeats the last spin's stakes.",
            "Returns include the stake. On 0, lines, columns, dozens and even chances lose."};
}

QStringList racetrack_notes(const Edition& edition)
{
    QStringList notes;
    if (!edition.live())
        notes << "A number puts a chip on itself and on two wheel neighbours to each side. A section puts "
                 "chips on the splits and numbers that cover it.";
    for (const Section& section : sections()) {
        // A sorted copy, since the section itself is const here: 12, 35, 3, 26 would be listed as
        // 3, 12, 26, 35.
        std::vector<int> ascending = section.numbers;
        std::ranges::sort(ascending);
        QStringList numbers;
        for (const int number : ascending)
            numbers << QString::number(number);
        notes << QString::fromStdString(section.title) + ": " + numbers.join(", ");
    }
    return notes;
}

} // namespace

RulesWindow::RulesWindow(const Edition& edition)
    : Window("Game Rules", {1160, 640}), close_btn(add_close("close_btn"))
{
    const QRectF room = content_box();
    // Two equal columns with the gap between them. In a room 1000 wide each gets (1000 - 44) / 2 =
    // 478, and the right one starts at 1000 - 478 = 522.
    const double width = (room.width() - column_gap) / 2;
    add<ui::RulesPage>({}, room.topLeft(), width)
        .heading("How to play")
        .bullets(how_to_play(edition))
        .heading("The racetrack")
        .bullets(racetrack_notes(edition));
    add<ui::RulesPage>({}, room.topRight() - QPointF(width, 0), width)
        .table({"BET", "RETURNS", "MINIMUM", "MAXIMUM"}, payout_rows(edition));
}

} // namespace quelmarin::games::live_roulette
