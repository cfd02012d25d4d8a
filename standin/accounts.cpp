#include "standin/accounts.h"

#include <algorithm>

namespace quelmarin::standin {

namespace {

constexpr int first_player_id = 1001;
/// A client takes its chips off one by one, so its sum can differ from ours in the last bits.
constexpr double rounding_slack = 1e-6;

} // namespace

Account::Account(int id, const AccountSettings& settings)
    : id_(id), name_(settings.player), password_(settings.password), balance_(settings.balance)
{
}

bool Account::debit(double stake)
{
    const bool covered = stake >= 0 && stake <= balance_ + rounding_slack;
    if (covered)
        balance_ = std::max(0.0, balance_ - stake);
    return covered;
}

Accounts::Accounts(const Settings& settings) : keys_(settings.seed, "session keys")
{
    int id = first_player_id;
    for (const AccountSettings& account : settings.accounts)
        accounts_.emplace_back(id++, account);
}

Account* Accounts::named(const QString& name)
{
    const auto found = std::ranges::find(accounts_, name, &Account::name_);
    return found == accounts_.end() ? nullptr : &*found;
}

Account* Accounts::holding(const QString& session_key)
{
    const auto found = std::ranges::find(accounts_, session_key, &Account::session_key_);
    return session_key.isEmpty() || found == accounts_.end() ? nullptr : &*found;
}

QString Accounts::begin_session(Account& account)
{
    account.session_key_ = QString::number(keys_.bits(), 16);
    account.session_key_ += QString::number(keys_.bits(), 16);
    return account.session_key_;
}

void Accounts::end_all_sessions()
{
    for (Account& account : accounts_)
        end_session(account);
}

} // namespace quelmarin::standin
