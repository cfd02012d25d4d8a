#include "standin/front_desk.h"

#include "standin/directory.h"

namespace quelmarin::standin {

namespace {

constexpr std::size_t lobby_games = 15;

QJsonObject log_in(Accounts& accounts, const Fields& form)
{
    Account* account = accounts.named(form["player"]);
    if (!account || !account->has_password(form["password"]))
        return refused("Invalid User Name Or Password");
    const QJsonObject data{{"balance", account->balance()}, {"entry_key", accounts.begin_session(*account)}};
    return granted({{"data", data}});
}

QJsonObject change_password(Account& account, const Fields& form)
{
    if (!account.has_password(form["cur_password"]))
        return refused("Current Password Is Wrong");
    if (form["new_password"].isEmpty())
        return refused("New Password Is Empty");
    if (form["new_password"] != form["con_password"])
        return refused("New Passwords Do Not Match");
    account.set_password(form["new_password"]);
    return granted();
}

} // namespace

void open_front_desk(House& house, const QString& access_code, const Addresses& addresses)
{
    Accounts& accounts = house.accounts();
    house.serve_openly(configuration_endpoint, [access_code, addresses](const Fields& form) {
        return form["action"] == access_code ? directory(addresses) : refused("Access Denied");
    });
    house.serve_openly("room_login", [&accounts](const Fields& form) { return log_in(accounts, form); });
    house.serve("player_alive", [](Account&, const Fields&) { return granted(); });
    house.serve("player_details", [](Account& account, const Fields&) { return player_data(account); });
    house.serve("room_lock", change_password);
    house.serve("player_out", [&accounts](Account& account, const Fields&) {
        accounts.end_session(account);
        return granted();
    });
}

QJsonObject player_data(const Account& account)
{
    return granted({{"balance", account.balance()},
                    {"player_id", account.id()},
                    {"parent", "agent"},
                    {"s_parent", "stockist"},
                    {"ss_parent", "house"},
                    {"game_list", json_list(std::vector(lobby_games, 1))}});
}

} // namespace quelmarin::standin
