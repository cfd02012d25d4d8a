#pragma once

#include "stage/timers.h"
#include "standin/messages.h"
#include "standin/random.h"
#include "standin/room.h"

namespace quelmarin::standin {

/// What the games stand on. A family of games lives in games/<family>/ and is opened by one line in
/// games/games.cpp; each game is an object that hooks itself up in its constructor:
///
///     CoinToss::CoinToss(House& house) : random_(house.random("G-1"))
///     {
///         house.serve("smart_buy", "G-1", [this](Account& account, const Fields& form) {
///             const auto stakes = take_stakes(account, form.json("bet_values"), 2);
///             if (!stakes)
///                 return stakes_refused();
///             account.credit(2 * (*stakes)[random_.below(2)]);
///             return granted({{"balance", account.balance()}});
///         });
///     }
class House {
public:
    using Handler = std::function<QJsonObject(Account&, const Fields&)>;
    using OpenHandler = std::function<QJsonObject(const Fields&)>;

    House(stage::Clock& clock, const Settings& settings);
    House(const House&) = delete;
    House& operator=(const House&) = delete;

    /// Makes a `Game` from the house and `arguments`, and keeps it for as long as the service runs.
    template <class Game, class... Arguments>
    Game& open(Arguments&&... arguments)
    {
        const auto game = std::make_shared<Game>(*this, std::forward<Arguments>(arguments)...);
        games_.push_back(game);
        return *game;
    }

    /// Answers one game's posts to an endpoint, named by its key in the directory. The session has been
    /// checked when `handler` runs, and `game_code` is echoed in its reply.
    void serve(const QString& endpoint, const QString& game_code, Handler handler);
    /// Answers an endpoint that belongs to no game.
    void serve(const QString& endpoint, Handler handler) { serve(endpoint, {}, std::move(handler)); }
    /// Answers an endpoint whose posts carry no auth header. The bet post is "index": its handler must
    /// check the record's key itself, with `accounts().holding`.
    void serve_openly(const QString& endpoint, OpenHandler handler);
    Room& room(SocketRole role);

    QJsonObject answer(const QString& endpoint, const QString& session_key, const Fields& form);

    stage::Clock& clock() { return clock_; }
    /// Since the service started.
    stage::Duration uptime() const { return clock_.now() - opened_; }
    QDateTime date_at(stage::Duration uptime) const;
    QDateTime now() const { return date_at(uptime()); }

    /// A stream for each name, so that one game's results do not depend on the play in another.
    Random random(const QString& name) const { return {seed_, name}; }
    Accounts& accounts() { return accounts_; }
    int coupon_beside_win_odds() const { return coupon_beside_win_odds_; }

private:
    stage::Clock& clock_;
    stage::Duration opened_;
    QDateTime start_;
    std::uint64_t seed_;
    int coupon_beside_win_odds_;
    Accounts accounts_;
    std::map<std::pair<QString, QString>, Handler> handlers_; ///< By endpoint and game code.
    std::map<QString, OpenHandler> open_handlers_;
    std::map<SocketRole, Room> rooms_;
    std::vector<std::shared_ptr<void>> games_;
};

} // namespace quelmarin::standin
