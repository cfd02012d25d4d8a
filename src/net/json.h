#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace quelmarin::net {

/// Results as a server lists them. An entry that is no number keeps its place, empty.
using History = std::vector<std::optional<double>>;

/// A value that came from outside. Every reading says whether it found what it was asked for, and a
/// missing key or index is just a value of which no reading succeeds.
class Json {
public:
    Json() = default;
    explicit Json(QJsonValue value) : value_(std::move(value)) {}

    /// Nothing unless `text` is one JSON object.
    static std::optional<Json> parse_object(const QByteArray& text);
    /// Any JSON value; a missing one if `text` is not JSON.
    static Json parse(const QByteArray& text);

    Json operator[](const QString& key) const;
    const QJsonValue& raw() const { return value_; }
    /// Absent or null.
    bool missing() const { return value_.isUndefined() || value_.isNull(); }

    /// The same value, but missing if it is a text: for a key at which "17" is not 17.
    Json unquoted() const { return value_.isString() ? Json() : *this; }

    /// A number or a numeric text, small enough that its whole part is exact.
    std::optional<double> number() const;
    /// Such a number that is not negative: a stake, a win.
    std::optional<double> amount() const;
    /// Such a number that is whole and within `low..high`: safe as an index.
    std::optional<int> integer(int low, int high) const;
    /// A whole number that is not negative, with every digit however long it is: a count that is also
    /// an id. A number, the digits a long one became, or a numeric text; below the largest 64-bit
    /// integer, so that it can be counted on.
    std::optional<qint64> whole() const;
    /// A text, or a number as its decimal text. A whole number keeps all its digits, however many: an
    /// id is shown and sent back as it came.
    std::optional<QString> text() const;

    std::optional<std::vector<Json>> list() const;
    /// The first `count` entries of a list, if it has that many and they are all amounts up to `most`.
    std::optional<std::vector<double>> amounts(std::size_t count,
                                               double most = std::numeric_limits<double>::infinity()) const;
    /// Empty for anything but a list.
    History history() const;

private:
    QJsonValue value_{QJsonValue::Undefined};
};

/// Compact, with numbers as `plain` writes them.
QString json_text(const QJsonValue& value);
/// A value as a list on screen shows it: a text as it stands, anything else as `json_text` writes it.
QString shown_text(const Json& value);
QJsonArray json_array(std::span<const double> numbers);

} // namespace quelmarin::net
