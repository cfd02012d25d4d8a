#pragma once

#include "standin/random.h"
#include "standin/settings.h"

#include <deque>

namespace quelmarin::standin {

/// Lives as long as the service, so a game may keep a pointer to it.
class Account {
public:
    Account(int id, const AccountSettings& settings);

    int id() const { return id_; }
    const QString& name() const { return name_; }
    double balance() const { return balance_; }

    /// Takes a stake off the balance. False, and nothing changes, if it is negative or not covered.
    [[nodiscard]] bool debit(double stake);
    void credit(double amount) { balance_ += amount; }

    bool has_password(const QString& password) const { return password == password_; }
    void set_password(const QString& password) { password_ = password; }

private:
    friend class Accounts;

    int id_;
    QString name_;
    QString password_;
    double balance_;
    QString session_key_; ///< Empty while logged out.
};

/// The accounts and their sessions. An account has one session at most: a new login ends the one
/// before, so that a client which crashed cannot lock its player out.
class Accounts {
public:
    explicit Accounts(const Settings& settings);

    /// Null if there is none.
    Account* named(const QString& name);
    /// Null unless `session_key` is that of a running session.
    Account* holding(const QString& session_key);

    /// Returns the new session's key.
    QString begin_session(Account& account);
    void end_session(Account& account) { account.session_key_.clear(); }
    void end_all_sessions();

private:
    std::deque<Account> accounts_;
    Random keys_;
};

} // namespace quelmarin::standin
