#pragma once

#include "platform/ports.h"
#include "platform/qt/pump.h"
#include "platform/silence.h"

#include <QObject>

namespace quelmarin::platform::qt {

class HttpClient final : public Http {
public:
    /// A request fails once nothing has been sent or received for `silence_limit`.
    explicit HttpClient(Pump& pump, std::chrono::milliseconds silence_limit = request_silence_limit)
        : pump_(pump), silence_limit_(silence_limit)
    {
    }

    void post(HttpRequest request, std::function<void(HttpOutcome)> done) override;

private:
    Pump& pump_;
    std::chrono::milliseconds silence_limit_;
    QObject exchanges_; ///< Parent of the requests that are out.
};

} // namespace quelmarin::platform::qt
