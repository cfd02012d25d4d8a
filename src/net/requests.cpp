/*
 * Sends a form as an HTTP post and turns the outcome into a call of one of two handlers, run
 * through the clock. A reply body is parsed once, when the `Reply` is built, and its verdict is
 * settled then.
 */
#include "net/requests.h"

namespace quelmarin::net {

namespace {

Verdict verdict_of(const QJsonValue& success)
{
    if (success.isBool())
        return success.toBool() ? Verdict::granted : Verdict::refused;
    // `toString()` gives an empty string for a number, null or missing value, so these end as
    // unknown too.
    return success.toString() == "OnHold" ? Verdict::on_hold : Verdict::unknown;
}

void deliver(const platform::HttpOutcome& outcome, const Requests::OnReply& on_reply,
             const Requests::OnError& on_error)
{
    const auto* response = std::get_if<platform::HttpResponse>(&outcome);
    // Integer division keeps 200 to 299: 204 / 100 is 2, while 302 / 100 is 3 and counts as an
    // error.
    if (response && response->status / 100 == 2 && response->body.size() <= platform::max_reply_size) {
        if (on_reply)
            on_reply(Reply(response->body));
    } else if (on_error) {
        // A response that failed the test above holds no `NetError`, and `std::get` would throw on
        // it.
        on_error(response ? NetError::io : std::get<NetError>(outcome));
    }
}

} // namespace

Reply::Reply(const QByteArray& body)
{
    // If the body does not parse, the verdict keeps its default, unreadable. An object without
    // `success` becomes unknown instead.
    if (const auto object = Json::parse_object(body)) {
        json_ = *object;
        verdict_ = verdict_of(json_["success"].raw());
    }
}

void Requests::post(const QString& url, const std::vector<Header>& headers, const Form& form,
                    OnReply on_reply, OnError on_error)
{
    auto done = lifetime_.guard([&clock = clock_, on_reply = std::move(on_reply),
                                 on_error = std::move(on_error)](const platform::HttpOutcome& outcome) {
        clock.run([&] { deliver(outcome, on_reply, on_error); });
    });
    platform::HttpRequest request{url, headers, encode_form(form)};
    if (platform::may_be_sent(request))
        http_.post(std::move(request), std::move(done));
    else
        refusals_.after({}, [done = std::move(done)] { done(NetError::io); });
}

} // namespace quelmarin::net
