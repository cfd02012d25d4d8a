#pragma once

#include <QByteArray>
#include <QString>

#include <span>
#include <vector>

namespace quelmarin::net {

/// One variable of a form. Numbers, flags and lists take the text that the servers expect.
struct Variable {
    Variable(QString name, QString text);
    Variable(QString name, const char* text);
    Variable(QString name, double number);
    Variable(QString name, int number);
    Variable(QString name, bool flag);
    Variable(QString name, std::span<const double> numbers);

    QString name;
    QString value;
};

using Form = std::vector<Variable>;

QByteArray encode_form(const Form& form);
Form decode_form(const QByteArray& body);

} // namespace quelmarin::net
