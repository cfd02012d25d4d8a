/*
 * Checks URLs and headers before anything is requested or opened; a request passes only if its URL
 * and all its headers do.
 */
#include "platform/web.h"

#include <QUrl>

#include <algorithm>

namespace quelmarin::platform {
namespace {

bool is_control(QChar character)
{
    return character.category() == QChar::Other_Control;
}

bool is_token_character(QChar character)
{
    // The bound keeps out letters such as é, which Qt counts as letters too.
    return (character.unicode() < 0x80 && character.isLetterOrNumber()) ||
           QStringView(u"!#$%&'*+-.^_`|~").contains(character);
}

} // namespace

bool is_web_url(const QString& url)
{
    const QUrl parsed(url);
    return std::ranges::none_of(url, is_control) && parsed.isValid() && !parsed.host().isEmpty() &&
           (parsed.scheme() == u"http" || parsed.scheme() == u"https");
}

bool is_valid_header(const Header& header)
{
    return !header.name.isEmpty() && std::ranges::all_of(header.name, is_token_character) &&
           std::ranges::none_of(header.value, is_control);
}

bool may_be_sent(const HttpRequest& request)
{
    return is_web_url(request.url) && std::ranges::all_of(request.headers, is_valid_header);
}

} // namespace quelmarin::platform
