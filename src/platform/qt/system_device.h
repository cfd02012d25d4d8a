/*
 * Serves the program's requests to the device through the window, Qt and the session bus, and
 * keeps no state of its own beyond a pool for calls that may block.
 */
#pragma once

#include "platform/ports.h"
#include "platform/qt/window.h"

#include <QThreadPool>

namespace quelmarin::platform::qt {

class SystemDevice final : public Device {
public:
    explicit SystemDevice(Window& window) : window_(window) {}

    QDateTime now() const override { return QDateTime::currentDateTime(); }
    std::uint64_t random_seed() override;
    void show_full_screen() override { window_.fill_screen(); }
    void keep_awake() override;
    void show_hand_pointer(bool hand) override;
    void show_keyboard(Keyboard keyboard) override { window_.show_keyboard(keyboard); }
    void open_in_browser(const QString& url) override;
    void exit() override;

private:
    Window& window_;
    // Its destructor waits for errands still running.
    QThreadPool bus_errands_; ///< Not the global pool, whose one thread paints.
};

} // namespace quelmarin::platform::qt
