#pragma once

#include "net/form.h"
#include "net/json.h"
#include "platform/web.h"
#include "stage/lifetime.h"
#include "stage/timers.h"

namespace quelmarin::net {

using platform::Header;
using platform::is_valid_header;
using platform::is_web_url;
using platform::NetError;

/// What a reply's `success` says.
enum class Verdict {
    granted,    ///< true
    refused,    ///< false
    on_hold,    ///< "OnHold": the result is not ready yet
    unknown,    ///< anything else, or nothing
    unreadable, ///< the reply is not a JSON object
};

class Reply {
public:
    explicit Reply(const QByteArray& body);

    Verdict verdict() const { return verdict_; }
    bool granted() const { return verdict_ == Verdict::granted; }
    bool unreadable() const { return verdict_ == Verdict::unreadable; }
    std::optional<QString> message() const { return json_["message"].text(); }
    /// Not granted, with the message that ends a session.
    bool expired() const { return !granted() && message() == QStringLiteral("expired"); }

    const Json& json() const { return json_; }
    Json operator[](const QString& key) const { return json_[key]; }

private:
    Json json_;
    Verdict verdict_ = Verdict::unreadable;
};

/// Posts forms. A request always runs to its end, but once this object has gone its outcome is dropped.
class Requests {
public:
    using OnReply = std::function<void(const Reply&)>;
    using OnError = std::function<void(NetError)>;

    Requests(stage::Clock& clock, platform::Http& http) : clock_(clock), http_(http), refusals_(clock) {}

    /// Exactly one handler runs, later; either may be empty. A status outside 2xx is an input-output
    /// error, and so is a URL or header that must not be sent.
    void post(const QString& url, const std::vector<Header>& headers, const Form& form, OnReply on_reply,
              OnError on_error);

private:
    stage::Clock& clock_;
    platform::Http& http_;
    stage::DelayedCalls refusals_;
    stage::Lifetime lifetime_;
};

} // namespace quelmarin::net
