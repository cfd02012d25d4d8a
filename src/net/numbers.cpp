#include "net/numbers.h"

#include <QLocale>

namespace quelmarin::net {

QString plain(double number)
{
    // Adding zero turns a negative zero into a plain one.
    return QString::number(number + 0.0, 'f', QLocale::FloatingPointShortest);
}

QString two_decimals(double number)
{
    const QString text = QString::number(number, 'f', 2);
    // A count-down in tenths can end a hair below zero.
    return text == "-0.00" ? text.mid(1) : text;
}

QString padded(int number, int digits)
{
    return QString("%1").arg(number, digits, 10, QChar('0'));
}

} // namespace quelmarin::net
