#pragma once

#include <QString>

namespace quelmarin::net {

/// The shortest decimal that reads back as the same number, never with an exponent: "100", "17.5".
QString plain(double number);
/// "100.00"
QString two_decimals(double number);
/// With zeros in front, up to `digits` digits: "07".
QString padded(int number, int digits);

} // namespace quelmarin::net
