/*
 * Turns Qt values into text through QDebug for GoogleTest's messages. GoogleTest finds PrintTo by
 * the namespace of the argument's type, so the overloads stand in the global namespace, like Qt's
 * types, and must be visible wherever such values are compared.
 */
#pragma once

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointF>

#include <ostream>

/// Lets a failed expectation show Qt's values as text, not as bytes.

namespace quelmarin::support {

// Works for any type that QDebug can stream.
template <class Value>
void print_with_qt(const Value& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

} // namespace quelmarin::support

inline void PrintTo(const QString& text, std::ostream* out)
{
    quelmarin::support::print_with_qt(text, out);
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    quelmarin::support::print_with_qt(bytes, out);
}

inline void PrintTo(const QPointF& point, std::ostream* out)
{
    quelmarin::support::print_with_qt(point, out);
}

// Strings, arrays and objects convert to this type too, but their own overloads match exactly and
// win.
inline void PrintTo(const QJsonValue& value, std::ostream* out)
{
    quelmarin::support::print_with_qt(value, out);
}

inline void PrintTo(const QJsonArray& list, std::ostream* out)
{
    quelmarin::support::print_with_qt(list, out);
}

inline void PrintTo(const QJsonObject& object, std::ostream* out)
{
    quelmarin::support::print_with_qt(object, out);
}
