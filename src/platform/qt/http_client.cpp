#include "platform/qt/http_client.h"

#include "platform/web.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace quelmarin::platform::qt {
namespace {

using Done = std::function<void(HttpOutcome)>;

/// When a server closes without answering, Qt rewinds the body and posts it again: a bet placed
/// twice. This body cannot be rewound.
class OneWayBody final : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes) : unread_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return unread_.size(); }
    bool reset() override { return false; }

private:
    qint64 readData(char* data, qint64 capacity) override
    {
        if (unread_.isEmpty())
            return -1;
        const qint64 count = std::min<qint64>(capacity, unread_.size());
        std::copy_n(unread_.constData(), count, data);
        unread_.remove(0, count);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray unread_;
};

QNetworkRequest network_request(const HttpRequest& request)
{
    QNetworkRequest result{QUrl(request.url)};
    for (const Header& header : request.headers)
        result.setRawHeader(header.name.toLatin1(), header.value.toUtf8());
    result.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    result.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    // A buffered body could be rewound after all, and HTTP/2 has retries of its own.
    result.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A redirect would carry the session key to another host.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return result;
}

/// One request, on a connection of its own. A kept connection may be closed by the server just as
/// the next request goes out, and a request that is never repeated would then be lost.
class Exchange final : public QObject {
public:
    Exchange(QObject& parent, const HttpRequest& request, std::chrono::milliseconds silence_limit, Done done)
        : QObject(&parent), done_(std::move(done)), body_(request.body),
          reply_(network_.post(network_request(request), &body_))
    {
        // Keeps a flood, or a small archive that unpacks to one, from getting ahead of the size check.
        reply_->setReadBufferSize(read_ahead);
        connect(reply_, &QNetworkReply::uploadProgress, this, [this] { silence_.start(); });
        connect(reply_, &QNetworkReply::metaDataChanged, this, [this] { silence_.start(); });
        connect(reply_, &QNetworkReply::readyRead, this, [this] { receive(); });
        connect(reply_, &QNetworkReply::sslErrors, this, [this] { certificate_refused_ = true; });
        connect(reply_, &QNetworkReply::finished, this, [this] { finish(outcome()); });

        silence_.setTimerType(Qt::PreciseTimer);
        connect(&silence_, &QTimer::timeout, this, [this] { finish(NetError::io); });
        silence_.start(silence_limit);
    }

    ~Exchange() override { reply_->disconnect(this); }

private:
    static constexpr qint64 read_ahead = 256 * 1024;

    void receive()
    {
        silence_.start();
        for (QByteArray bytes; !(bytes = reply_->read(read_ahead)).isEmpty();) {
            received_ += bytes;
            if (received_.size() > max_reply_size) {
                finish(NetError::io);
                return;
            }
        }
    }

    HttpOutcome outcome() const
    {
        if (certificate_refused_)
            return NetError::security;
        // Qt counts an error status as a failure, but it is an answer, and the caller's to judge.
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 400 || (status > 0 && reply_->error() == QNetworkReply::NoError))
            return HttpResponse{status, received_};
        return NetError::io;
    }

    void finish(HttpOutcome outcome)
    {
        silence_.stop();
        reply_->disconnect(this);
        deleteLater();
        done_(std::move(outcome));
    }

    Done done_;
    OneWayBody body_;
    QNetworkAccessManager network_;
    QNetworkReply* reply_; ///< Owned by `network_`.
    QTimer silence_;
    QByteArray received_;
    bool certificate_refused_ = false;
};

} // namespace

void HttpClient::post(HttpRequest request, std::function<void(HttpOutcome)> done)
{
    const auto report = [this, done = std::move(done)](HttpOutcome outcome) {
        pump_.deliver([&] { done(std::move(outcome)); });
    };
    if (may_be_sent(request))
        new Exchange(exchanges_, request, silence_limit_, report);
    else
        QTimer::singleShot(0, &exchanges_, [report] { report(NetError::io); });
}

} // namespace quelmarin::platform::qt
