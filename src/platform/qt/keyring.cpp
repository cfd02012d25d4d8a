/*
 * Runs each keyring operation as a job that reports back through the event loop. Writes and
 * deletions share a counter, which `finish_writes` waits on; reads are not counted.
 */
#include "platform/qt/keyring.h"

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

namespace quelmarin::platform::qt {

void Keyring::read(const QString& key, std::function<void(std::optional<QString>)> done)
{
    auto* job = new QKeychain::ReadPasswordJob(service_);
    // With `receiver_` as context, the connection ends with this object, and a late job cannot
    // call into it.
    QObject::connect(job, &QKeychain::Job::finished, &receiver_, [this, job, done = std::move(done)] {
        const bool found = job->error() == QKeychain::NoError;
        // Any error, not just a missing entry, is answered with nothing.
        pump_.deliver([&] { done(found ? std::optional(job->textData()) : std::nullopt); });
    });
    start(*job, key);
}

void Keyring::write(const QString& key, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setTextData(secret);
    // Counted before the start, so that the job's end cannot lower the counter first.
    count_until_finished(*job);
    start(*job, key);
}

void Keyring::forget(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(service_);
    count_until_finished(*job);
    start(*job, key);
}

void Keyring::finish_writes(std::chrono::milliseconds limit)
{
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(limit);
    // Each pass sleeps until an event arrives. The timer's own timeout is one, so the wait ends
    // even if no job ever finishes.
    while (open_writes_ > 0 && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

void Keyring::count_until_finished(QKeychain::Job& job)
{
    ++open_writes_;
    QObject::connect(&job, &QKeychain::Job::finished, &receiver_, [this] { --open_writes_; });
}

void Keyring::start(QKeychain::Job& job, const QString& key)
{
    job.setKey(key);
    // The fallback is a plain file.
    job.setInsecureFallback(false);
    job.start();
}

} // namespace quelmarin::platform::qt
