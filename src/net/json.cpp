#include "net/json.h"

#include "net/numbers.h"

#include <QCborValue>
#include <QJsonDocument>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quelmarin::net {

namespace {

constexpr double largest_number = 1e15;
/// Every whole number of this many digits, and of fewer, is exact in a double.
constexpr qsizetype exact_digits = 15;

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

/// Qt would round the digits of a long id to a double's. A whole number longer than a double keeps
/// exactly becomes the text of its digits: shown and sent back as it came, and still no number, since
/// none so large is read as one.
QByteArray long_integers_quoted(const QByteArray& text)
{
    QByteArray kept;
    kept.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at + 1;
        if (text[at] == '"') {
            while (end < text.size() && text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
        } else if (text[at] == '-' || is_digit(text[at])) {
            while (end < text.size() && (is_digit(text[end]) || QByteArrayView(".eE+-").contains(text[end])))
                ++end;
        }
        const QByteArrayView token = QByteArrayView(text).sliced(at, end - at);
        const QByteArrayView digits = token.startsWith('-') ? token.sliced(1) : token;
        const bool long_integer =
            digits.size() > exact_digits && std::all_of(digits.begin(), digits.end(), is_digit);
        if (long_integer)
            kept.append('"').append(token).append('"');
        else
            kept.append(token);
        at = end;
    }
    return kept;
}

/// What Qt reads, but with the long whole numbers quoted. Quoting could make a key or a number that
/// JSON forbids (leading zeros) pass, so a text that is no JSON stays none.
QJsonDocument read_document(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isNull())
        return document;
    const QByteArray kept = long_integers_quoted(text);
    return kept.size() == text.size() ? document : QJsonDocument::fromJson(kept);
}

QString quoted(const QString& text)
{
    // The library writes only whole documents, so the text goes out as a list of one.
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact))
        .chopped(1)
        .mid(1);
}

} // namespace

std::optional<Json> Json::parse_object(const QByteArray& text)
{
    const QJsonDocument document = read_document(text);
    if (!document.isObject())
        return std::nullopt;
    return Json(document.object());
}

Json Json::parse(const QByteArray& text)
{
    const QJsonArray wrapped = read_document('[' + text + ']').array();
    return wrapped.size() == 1 ? Json(wrapped.first()) : Json();
}

Json Json::operator[](const QString& key) const
{
    return Json(value_[key]);
}

std::optional<double> Json::number() const
{
    bool is_number = value_.isDouble();
    const double number = value_.isString() ? value_.toString().toDouble(&is_number) : value_.toDouble();
    if (is_number && std::abs(number) <= largest_number)
        return number;
    return std::nullopt;
}

std::optional<double> Json::amount() const
{
    const auto found = number();
    return found && *found >= 0 ? found : std::nullopt;
}

std::optional<int> Json::integer(int low, int high) const
{
    const auto found = number();
    if (found && *found >= low && *found <= high && *found == std::floor(*found))
        return static_cast<int>(*found);
    return std::nullopt;
}

std::optional<qint64> Json::whole() const
{
    const QString text = value_.isString() ? value_.toString() : QString();
    const bool digits_only = !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                                            [](QChar c) { return c >= '0' && c <= '9'; });
    if (digits_only) {
        // The tables count on from it, so the largest value is left out: one more would overflow.
        bool fits = false;
        const qint64 found = text.toLongLong(&fits);
        return fits && found < std::numeric_limits<qint64>::max() ? std::optional(found) : std::nullopt;
    }
    const auto found = number();
    if (found && *found >= 0 && *found == std::floor(*found))
        return static_cast<qint64>(*found);
    return std::nullopt;
}

std::optional<QString> Json::text() const
{
    if (value_.isString())
        return value_.toString();
    if (value_.isDouble())
        return plain(value_.toDouble());
    return std::nullopt;
}

std::optional<std::vector<Json>> Json::list() const
{
    if (!value_.isArray())
        return std::nullopt;
    std::vector<Json> entries;
    for (const QJsonValue entry : value_.toArray())
        entries.emplace_back(entry);
    return entries;
}

std::optional<std::vector<double>> Json::amounts(std::size_t count, double most) const
{
    const auto entries = list();
    if (!entries || entries->size() < count)
        return std::nullopt;
    std::vector<double> found;
    for (const Json& entry : std::span(*entries).first(count)) {
        const auto amount = entry.amount();
        if (!amount || *amount > most)
            return std::nullopt;
        found.push_back(*amount);
    }
    return found;
}

History Json::history() const
{
    History results;
    for (const Json& entry : list().value_or(std::vector<Json>{}))
        results.push_back(entry.number());
    return results;
}

QString json_text(const QJsonValue& value)
{
    QStringList parts;
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? "true" : "false";
    case QJsonValue::Double:
        // A whole number is kept as one, and its double would round it past 2^53.
        if (const QCborValue stored = QCborValue::fromJsonValue(value); stored.isInteger())
            return QString::number(stored.toInteger());
        return std::isfinite(value.toDouble()) ? plain(value.toDouble()) : "null";
    case QJsonValue::String:
        return quoted(value.toString());
    case QJsonValue::Array:
        for (const QJsonValue entry : value.toArray())
            parts << json_text(entry);
        return '[' + parts.join(',') + ']';
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        for (auto entry = object.begin(); entry != object.end(); ++entry)
            parts << quoted(entry.key()) + ':' + json_text(entry.value());
        return '{' + parts.join(',') + '}';
    }
    default:
        return "null";
    }
}

QString shown_text(const Json& value)
{
    return value.text().value_or(json_text(value.raw()));
}

QJsonArray json_array(std::span<const double> numbers)
{
    QJsonArray array;
    for (const double number : numbers)
        array.append(number);
    return array;
}

} // namespace quelmarin::net
