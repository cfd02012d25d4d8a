#pragma once

#include "platform/ports.h"

#include <QThread>

namespace quelmarin::platform::qt {

/// Plays on the default sound device, from a thread of its own: neither a slow sound server nor a
/// long frame holds the other up. Without a device it stays quiet.
class Speaker final : public SoundOutput {
public:
    Speaker();
    ~Speaker() override;

    Voice play(const QString& symbol, Samples samples, int times) override;
    void stop(Voice voice) override;

private:
    class Stream;

    QThread thread_;
    Stream* stream_; ///< Lives and dies on `thread_`.
    Voice last_voice_ = 0;
};

} // namespace quelmarin::platform::qt
