#pragma once

#include "net/json.h"
#include "standin/accounts.h"

#include <map>

/// Reading what clients send, and the replies that all games share.
namespace quelmarin::standin {

/// The variables of a posted form.
class Fields {
public:
    explicit Fields(const QByteArray& body);

    bool has(const QString& name) const { return values_.contains(name); }
    /// Empty for a variable that was not sent.
    QString operator[](const QString& name) const;
    /// A variable that holds JSON text: a number, a list of stakes, a bet record.
    net::Json json(const QString& name) const { return net::Json::parse((*this)[name].toUtf8()); }

private:
    std::map<QString, QString> values_;
};

/// One stake for each position of a board.
using Stakes = std::vector<double>;

/// Nothing unless `list` holds exactly `count` numbers, none of them negative.
std::optional<Stakes> read_stakes(const net::Json& list, std::size_t count);
double total_of(const Stakes& stakes);
/// Reads the stakes and takes their total off the balance. Nothing, and no change, if they are
/// malformed or not covered.
std::optional<Stakes> take_stakes(Account& account, const net::Json& list, std::size_t count);

QJsonObject granted(QJsonObject values = {});
QJsonObject refused(const QString& message);
/// The refusal of stakes that are malformed or not covered.
QJsonObject stakes_refused();
/// The refusal that ends a session.
QJsonObject expired();
/// The result is not ready yet.
QJsonObject on_hold();

/// A list for a reply, from any range of numbers or texts.
template <class Range>
QJsonArray json_list(const Range& items)
{
    QJsonArray list;
    for (const auto& item : items)
        list.append(item);
    return list;
}

} // namespace quelmarin::standin
