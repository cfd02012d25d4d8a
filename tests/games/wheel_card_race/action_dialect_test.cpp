/*
 * Pushes hand-written JSON through the route tables of both games and checks what the result
 * handlers receive. Each test first has a complete message accepted and then spoils one field at a
 * time, so a refusal can be put down to that field.
 */
#include "games/wheel_card_race/action_dialect.h"
#include "support/rig.h"

#include <gtest/gtest.h>

namespace quelmarin::games::wheel_card_race::action_dialect {
namespace {

using support::json;
using support::with;

/// What reaches the result handler when `routes_to` makes the routes and `message` comes in under `name`.
template <class Result>
std::optional<Result> heard(const std::function<Routes(On<Result>)>& routes_to, const QString& name,
                            const QJsonObject& message)
{
    // Stays empty both when no route bears the name and when the route drops the message, so the
    // refusals below mean something only after the same route has accepted a message.
    std::optional<Result> result;
    for (const auto& route : routes_to([&result](const Result& read) { result = read; })) {
        if (route.name == name)
            route.handle(net::Json(message));
    }
    return result;
}

TEST(ActionDialect, ARaceResultNeedsAWinnerAndFiveLegsForEveryHorse)
{
    const auto read = [](const QJsonObject& message) {
        return heard<RaceResult>([](auto on_result) { return horse_race_routes({}, {}, on_result); },
                                 "angle_no", message);
    };
    QJsonObject message = json(R"({"win_no": 9, "win_amount": 45, "history": [-1, 9]})");
    // The last leg is 400 + horse, which tells the ten arrays apart: horse 7 must end in 407.
    for (int horse = 0; horse < 10; ++horse)
        message["pos" + QString::number(horse)] = QJsonArray{-20, 100, 200, 300, 400 + horse};

    const auto result = read(message);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->pos[7][4], 407);
    // Horses count from 0 to 9, so 10 is the first number out of range.
    EXPECT_FALSE(read(with(message, {{"win_no", 10}})));
    EXPECT_FALSE(read(with(message, {{"pos9", QJsonArray{1, 2, 3, 4}}})));
    EXPECT_FALSE(read(with(message, {{"pos0", QJsonArray{1, 2, "far", 4, 5}}})));
}

TEST(ActionDialect, ADealResultNeedsRealCardsAndASide)
{
    const auto read = [](const QJsonObject& message) {
        return heard<DealResult>([](auto on_result) { return andar_bahar_routes({}, {}, on_result, {}); },
                                 "win_values", message);
    };
    const QJsonObject message = json(R"({"win_amount": 19.5, "winning_side": "bahar", "winning_card_no": 18,
        "distributing_cards": [12, 40, 44], "total_bet": 10})");

    const auto result = read(message);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->andar_wins);
    EXPECT_EQ(result->distributing_cards, std::vector({12, 40, 44}));
    // `value()` throws if the message was dropped, so this also checks that "Andar" with a capital
    // is accepted, though not as andar.
    EXPECT_FALSE(read(with(message, {{"winning_side", "Andar"}})).value().andar_wins);
    EXPECT_FALSE(read(with(message, {{"winning_card_no", 0}})));
    // Cards run from 1 to 52; one bad card drops the whole deal.
    EXPECT_FALSE(read(with(message, {{"distributing_cards", QJsonArray{12, 53}}})));
    EXPECT_FALSE(read(with(message, {{"winning_side", QJsonValue::Undefined}})));
}

} // namespace
} // namespace quelmarin::games::wheel_card_race::action_dialect
