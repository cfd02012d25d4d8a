/*
 * Routes each post to the handler registered for it and holds what the games share. An open
 * handler wins over everything and runs without a session; otherwise a live session is required,
 * then a handler for the whole endpoint is tried before one for the posted game code.
 */
#include "standin/house.h"

namespace quelmarin::standin {

House::House(stage::Clock& clock, const Settings& settings)
    : clock_(clock), opened_(clock.now()), start_(settings.start), seed_(settings.seed),
      coupon_beside_win_odds_(settings.coupon_beside_win_odds), accounts_(settings)
{
}

void House::serve(const QString& endpoint, const QString& game_code, Handler handler)
{
    // A second registration for the same pair replaces the first.
    handlers_[{endpoint, game_code}] = std::move(handler);
}

void House::serve_openly(const QString& endpoint, OpenHandler handler)
{
    open_handlers_[endpoint] = std::move(handler);
}

Room& House::room(SocketRole role)
{
    // Builds the room on first use only. Map nodes do not move, so the reference stays valid when
    // other rooms are added.
    return rooms_.try_emplace(role, accounts_).first->second;
}

QJsonObject House::answer(const QString& endpoint, const QString& session_key, const Fields& form)
{
    if (const auto handler = open_handlers_.find(endpoint); handler != open_handlers_.end())
        return handler->second(form);

    Account* account = accounts_.holding(session_key);
    if (!account)
        return expired();
    if (const auto handler = handlers_.find({endpoint, {}}); handler != handlers_.end())
        return handler->second(*account, form);

    const QString game_code = form["game_code"];
    const auto handler = handlers_.find({endpoint, game_code});
    if (handler == handlers_.end())
        return refused("Game Not Available");
    QJsonObject reply = handler->second(*account, form);
    reply["game_code"] = game_code;
    return reply;
}

QDateTime House::date_at(stage::Duration uptime) const
{
    // Part of a millisecond is dropped: 1999.6 becomes 1999.
    return start_.addMSecs(std::chrono::floor<std::chrono::milliseconds>(uptime).count());
}

} // namespace quelmarin::standin
