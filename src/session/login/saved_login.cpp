#include "session/login/saved_login.h"

namespace quelmarin::session {
namespace {

constexpr auto store_name = "quelmarin_player_data";
constexpr auto password_key = "password";
constexpr auto forgotten = " ";

} // namespace

std::optional<QString> SavedLogin::player() const
{
    auto store = stores_.read(store_name);
    if (store["played"] != "true")
        return std::nullopt;
    return store["player"];
}

void SavedLogin::read_password(std::function<void(std::optional<QString>)> done) const
{
    secrets_.read(password_key, std::move(done));
}

void SavedLogin::sfs_save_player_data(const QString& player, const QString& password)
{
    secrets_.write(password_key, password);
    stores_.write(store_name, {{"played", "true"}, {"player", player}});
}

void SavedLogin::sfs_clear_player_data()
{
    const bool remembered = stores_.read(store_name)["played"] == "true";
    stores_.write(store_name, {{"played", "false"}, {"player", forgotten}});
    // A keyring that has no place for secrets yet would ask the player to make one, for nothing.
    if (remembered)
        secrets_.forget(password_key);
}

} // namespace quelmarin::session
