#pragma once

#include "platform/ports.h"
#include "platform/qt/pump.h"
#include "platform/touch.h"

#include <QBackingStore>
#include <QWindow>

class QInputMethodEvent;
class QInputMethodQueryEvent;

namespace quelmarin::platform::qt {

/// Shows a surface, stretched over the whole window pixel for pixel, and sends it the input.
class Window final : public QWindow {
public:
    explicit Window(Pump& pump);
    ~Window() override;

    /// Null lets go of the surface, and must come before that is destroyed.
    void set_surface(Surface* surface);
    void fill_screen();
    void show_keyboard(Device::Keyboard keyboard);

    /// The window stays open: leaving is the program's decision.
    std::function<void()> on_close_request;

private:
    bool event(QEvent* event) override;
    void deliver_input(QEvent& event);

    void mouse_input(const QMouseEvent& event);
    void touch_input(const QTouchEvent& event);
    void key_input(QKeyEvent& event);
    void composed_input(const QInputMethodEvent& event);
    void describe_input(QInputMethodQueryEvent& query) const;
    QPointF to_stage(QPointF position) const;

    /// `exposed` is shown again even if it has not changed.
    void paint(const QRegion& exposed);

    Pump& pump_;
    QBackingStore backing_store_{this};
    Surface* surface_ = nullptr;
    std::optional<TouchPointer> touch_;
    QTimer touch_hold_;
    Device::Keyboard keyboard_ = Device::Keyboard::hidden;
};

} // namespace quelmarin::platform::qt
