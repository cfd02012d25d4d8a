#include "net/requests.h"

#include <QUrl>

#include <algorithm>

namespace quelmarin::net {

namespace {

constexpr qsizetype largest_reply = qsizetype{16} * 1024 * 1024;

Verdict verdict_of(const QJsonValue& success)
{
    if (success.isBool())
        return success.toBool() ? Verdict::granted : Verdict::refused;
    return success.toString() == "OnHold" ? Verdict::on_hold : Verdict::unknown;
}

void deliver(const platform::HttpOutcome& outcome, const Requests::OnReply& on_reply,
             const Requests::OnError& on_error)
{
    const auto* response = std::get_if<platform::HttpResponse>(&outcome);
    if (response && response->status / 100 == 2 && response->body.size() <= largest_reply) {
        if (on_reply)
            on_reply(Reply(response->body));
    } else if (on_error) {
        on_error(response ? NetError::io : std::get<NetError>(outcome));
    }
}

} // namespace

Reply::Reply(const QByteArray& body)
{
    if (const auto object = Json::parse_object(body)) {
        json_ = *object;
        verdict_ = verdict_of(json_["success"].raw());
    }
}

bool is_web_url(const QString& url)
{
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty() &&
           (parsed.scheme() == "http" || parsed.scheme() == "https");
}

bool is_valid_header(const Header& header)
{
    const auto fits_name = [](QChar c) {
        return c.unicode() < 0x80 && (c.isLetterOrNumber() || QStringView(u"!#$%&'*+-.^_`|~").contains(c));
    };
    const auto fits_value = [](QChar c) { return c.category() != QChar::Other_Control; };
    return !header.name.isEmpty() && std::ranges::all_of(header.name, fits_name) &&
           std::ranges::all_of(header.value, fits_value);
}

void Requests::post(const QString& url, const std::vector<Header>& headers, const Form& form,
                    OnReply on_reply, OnError on_error)
{
    auto done = lifetime_.guard([&clock = clock_, on_reply = std::move(on_reply),
                                 on_error = std::move(on_error)](const platform::HttpOutcome& outcome) {
        clock.run([&] { deliver(outcome, on_reply, on_error); });
    });
    if (is_web_url(url) && std::ranges::all_of(headers, is_valid_header))
        http_.post({url, headers, encode_form(form)}, std::move(done));
    else
        refusals_.after({}, [done = std::move(done)] { done(NetError::io); });
}

void Requests::abandon_all()
{
    lifetime_.renew();
}

} // namespace quelmarin::net
