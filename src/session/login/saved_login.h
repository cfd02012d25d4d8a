#pragma once

#include "platform/ports.h"

namespace quelmarin::session {

/// The remembered login: the name in a local store, the password only ever in the protected one.
class SavedLogin {
public:
    SavedLogin(platform::LocalStores& stores, platform::ProtectedStore& secrets)
        : stores_(stores), secrets_(secrets)
    {
    }

    /// Nothing unless a login is remembered.
    std::optional<QString> player() const;
    /// Answers at once, later or never.
    void read_password(std::function<void(std::optional<QString>)> done) const;

    void sfs_save_player_data(const QString& player, const QString& password);
    /// Goes to the keyring only if a password was remembered there.
    void sfs_clear_player_data();

private:
    platform::LocalStores& stores_;
    platform::ProtectedStore& secrets_;
};

} // namespace quelmarin::session
