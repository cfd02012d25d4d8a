#pragma once

#include <QString>

#include <concepts>

namespace quelmarin::net {

/// The shortest decimal that reads back as the same number, never with an exponent: "100", "17.5".
QString plain(double number);
/// Every digit of a whole number, however large. Only for one that is held whole: any other number
/// goes to the overload above.
QString plain(std::same_as<qint64> auto number)
{
    return QString::number(number);
}
/// "100.00"
QString two_decimals(double number);
/// With zeros in front, up to `digits` digits: "07".
QString padded(int number, int digits);

} // namespace quelmarin::net
