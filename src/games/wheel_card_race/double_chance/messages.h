#pragma once

#include "games/wheel_card_race/double_chance/rules.h"
#include "session/global.h"

/// What the game and its server say to each other. A message that lacks something is read as nothing.
namespace quelmarin::games::double_chance {

/// Of the answer to the greeting.
std::optional<int> read_time_left(const net::Json& message);
/// The result before the running round, as the greeting's answer and a new round tell it.
std::optional<Digits> read_last_digits(const net::Json& message);
void store_histories(const net::Json& message, session::global& record);

struct Result {
    Digits digits;
    int bonus = 0; ///< 0 and 1 both mean none.
    double winamount = 0;

    static std::optional<Result> read(const net::Json& message);
};

QJsonObject greeting(const session::global& record);

/// The bets go over HTTP, with the session key in the record in place of the auth header.
QString bet_post_url(const session::global& record);
QJsonObject bet_record(const session::global& record, std::span<const double> board);

} // namespace quelmarin::games::double_chance
