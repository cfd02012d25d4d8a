/*
 * Turns typed values into form text, joins them into a percent-encoded body and splits such a body
 * back into names and values.
 */
#include "net/form.h"

#include "net/json.h"
#include "net/numbers.h"

#include <QByteArrayList>
#include <QUrl>

namespace quelmarin::net {

Variable::Variable(QString name, QString text) : name(std::move(name)), value(std::move(text)) {}

// Without this overload a string literal would convert to bool rather than to QString, and would
// be sent as "true".
Variable::Variable(QString name, const char* text) : Variable(std::move(name), QString(text)) {}

Variable::Variable(QString name, double number) : Variable(std::move(name), plain(number)) {}

Variable::Variable(QString name, int number) : Variable(std::move(name), plain(number)) {}

Variable::Variable(QString name, bool flag) : Variable(std::move(name), flag ? "true" : "false") {}

Variable::Variable(QString name, std::span<const double> numbers)
    : Variable(std::move(name), json_text(json_array(numbers)))
{
}

QByteArray encode_form(const Form& form)
{
    // Not QUrlQuery: it passes "+" and "%41" through, and so changes passwords.
    QByteArrayList pairs;
    for (const Variable& variable : form)
        pairs << QUrl::toPercentEncoding(variable.name) + '=' + QUrl::toPercentEncoding(variable.value);
    return pairs.join('&');
}

Form decode_form(const QByteArray& body)
{
    // The plus signs become spaces before the percent codes are decoded, so a plus sent as %2B
    // survives.
    const auto decoded = [](QByteArray text) { return QUrl::fromPercentEncoding(text.replace('+', ' ')); };
    Form form;
    // Only the first "=" separates, so "a=b=c" gives a the value "b=c". A piece without one is
    // dropped, and so an empty body gives an empty form.
    for (const QByteArray& pair : body.split('&'))
        if (const qsizetype equals = pair.indexOf('='); equals >= 0)
            form.emplace_back(decoded(pair.left(equals)), decoded(pair.mid(equals + 1)));
    return form;
}

} // namespace quelmarin::net
