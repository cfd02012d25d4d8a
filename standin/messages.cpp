/*
 * Turns a posted form into named values, checks and collects stakes, and builds the replies that
 * games share. Only take_stakes touches a balance.
 */
#include "standin/messages.h"

#include "net/form.h"

#include <numeric>

namespace quelmarin::standin {

Fields::Fields(const QByteArray& body)
{
    // A name sent twice keeps its last value.
    for (const net::Variable& variable : net::decode_form(body))
        values_[variable.name] = variable.value;
}

QString Fields::operator[](const QString& name) const
{
    const auto found = values_.find(name);
    return found == values_.end() ? QString() : found->second;
}

std::optional<Stakes> read_stakes(const net::Json& list, std::size_t count)
{
    // Anything but an array counts as empty here, so it fails for every count above zero.
    if (static_cast<std::size_t>(list.raw().toArray().size()) != count)
        return std::nullopt;
    return list.amounts(count);
}

double total_of(const Stakes& stakes)
{
    // The 0.0 makes the sum a double; with 0, half points would be cut off at each step.
    return std::accumulate(stakes.begin(), stakes.end(), 0.0);
}

std::optional<Stakes> take_stakes(Account& account, const net::Json& list, std::size_t count)
{
    auto stakes = read_stakes(list, count);
    // One debit covers the whole board, and it is not tried if the list was malformed.
    if (!stakes || !account.debit(total_of(*stakes)))
        return std::nullopt;
    return stakes;
}

QJsonObject granted(QJsonObject values)
{
    values["success"] = true;
    return values;
}

QJsonObject refused(const QString& message)
{
    return {{"success", false}, {"message", message}};
}

QJsonObject stakes_refused()
{
    return refused("Bet Not Accepted");
}

QJsonObject expired()
{
    return refused("expired");
}

QJsonObject on_hold()
{
    return {{"success", "OnHold"}};
}

} // namespace quelmarin::standin
