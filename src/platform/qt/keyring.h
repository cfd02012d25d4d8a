#pragma once

#include "platform/ports.h"
#include "platform/qt/pump.h"

#include <QObject>

namespace QKeychain {
class Job;
}

namespace quelmarin::platform::qt {

/// The system's keyring. Reads and writes run in the background, one after another.
class Keyring final : public ProtectedStore {
public:
    Keyring(Pump& pump, QString service) : pump_(pump), service_(std::move(service)) {}

    void read(const QString& key, std::function<void(std::optional<QString>)> done) override;
    void write(const QString& key, const QString& secret) override;
    void forget(const QString& key) override;

    /// Runs the event loop until all writes and deletions have ended, but no longer than `limit`: a
    /// locked keyring may be waiting for the player.
    void finish_writes(std::chrono::milliseconds limit);

private:
    static void start(QKeychain::Job& job, const QString& key);
    void count_until_finished(QKeychain::Job& job);

    Pump& pump_;
    QString service_;
    int open_writes_ = 0;
    QObject receiver_; ///< Jobs delete themselves, and may outlive this object.
};

} // namespace quelmarin::platform::qt
