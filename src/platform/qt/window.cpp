/*
 * Connects a native window to a surface in both directions. Input events go through the pump to
 * `deliver_input`, which sorts them by type and turns them into pointer, key and text calls in
 * stage coordinates. Painting runs the other way: when the pump comes to rest and the surface
 * wants painting, an update is requested, and `paint` copies the stale part of the rendered frame
 * into the backing store. With no surface set, events fall through to Qt's own handling.
 */
#include "platform/qt/window.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>

namespace quelmarin::platform::qt {
namespace {

// Empty for keys that have no name here; `key_input` then looks at their text. Tab and Backtab
// give the same key, so the direction is lost.
std::optional<Key> key_of(int code)
{
    static const std::map<int, Key> keys{
        {Qt::Key_Escape, Key::escape}, {Qt::Key_Back, Key::back},
        {Qt::Key_Return, Key::enter},  {Qt::Key_Enter, Key::enter},
        {Qt::Key_Tab, Key::tab},       {Qt::Key_Backtab, Key::tab},
        {Qt::Key_Delete, Key::del},    {Qt::Key_Backspace, Key::backspace},
        {Qt::Key_Left, Key::left},     {Qt::Key_Right, Key::right},
        {Qt::Key_Home, Key::home},     {Qt::Key_End, Key::end},
    };
    const auto found = keys.find(code);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

Qt::InputMethodHints hints_for(Device::Keyboard keyboard)
{
    // Fields show no text that is still being composed, so the keyboard has to commit as it goes.
    const Qt::InputMethodHints plain = Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    if (keyboard == Device::Keyboard::secret)
        return plain | Qt::ImhHiddenText | Qt::ImhSensitiveData;
    if (keyboard == Device::Keyboard::digits)
        return plain | Qt::ImhDigitsOnly | Qt::ImhSensitiveData;
    // Hidden ends up here too, but `describe_input` then reports input as disabled.
    return plain;
}

bool comes_from_touch_screen(const QPointerEvent& event)
{
    return event.deviceType() == QInputDevice::DeviceType::TouchScreen;
}

/// Rounds outwards, so that nothing is lost at a fractional scale.
QRegion scaled(const QRegion& region, double factor)
{
    if (factor == 1)
        return region;
    // For example, at a factor of 1 / 1.5 a changed pixel at x = 10 spans 6.67 to 7.33 and becomes
    // 6 to 8.
    QRegion result;
    for (const QRect& rect : region)
        result += QTransform::fromScale(factor, factor).mapRect(QRectF(rect)).toAlignedRect();
    return result;
}

} // namespace

Window::Window(Pump& pump) : pump_(pump)
{
    // The update comes back to `event` as an UpdateRequest, which paints only what has changed.
    pump_.on_rest = [this] {
        if (surface_ && isExposed() && surface_->needs_painting())
            requestUpdate();
    };
    touch_hold_.setSingleShot(true);
    touch_hold_.setInterval(TouchPointer::hold_time);
    connect(&touch_hold_, &QTimer::timeout, this, [this] { pump_.deliver([this] { touch_->end_hold(); }); });
}

Window::~Window()
{
    // The callback captures this window, and the pump outlives it.
    pump_.on_rest = nullptr;
}

void Window::set_surface(Surface* surface)
{
    surface_ = surface;
    // The timeout dereferences `touch_`, so the timer must not run on once that is reset. A
    // gesture under way is forgotten.
    touch_hold_.stop();
    touch_.reset();
    if (surface)
        touch_.emplace(*surface);
}

void Window::fill_screen()
{
    // Without a window manager nobody else sizes the window or gives it the keyboard.
    setGeometry(screen()->geometry());
    showFullScreen();
    requestActivate();
}

void Window::show_keyboard(Device::Keyboard keyboard)
{
    // Stored before the update, which makes Qt ask for the hints again and so read this field
    // through `describe_input`.
    keyboard_ = keyboard;
    QInputMethod& input_method = *QGuiApplication::inputMethod();
    input_method.update(Qt::ImEnabled | Qt::ImHints);
    input_method.setVisible(keyboard != Device::Keyboard::hidden);
}

bool Window::event(QEvent* event)
{
    if (!surface_)
        return QWindow::event(event);

    switch (event->type()) {
    case QEvent::Expose:
        // The system may have lost any part of the picture, so all of it is shown again.
        paint(QRect({}, size()));
        return true;
    case QEvent::UpdateRequest:
        paint({});
        return true;
    case QEvent::InputMethodQuery:
        describe_input(static_cast<QInputMethodQueryEvent&>(*event));
        return true;
    // The second press of a double click has already come as an ordinary one.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Close:
        // The event is captured by reference, and Qt reads its accepted flag afterwards, so it has
        // to be handled before this returns.
        pump_.deliver([&] { deliver_input(*event); });
        return true;
    default:
        return QWindow::event(event);
    }
}

void Window::deliver_input(QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return mouse_input(static_cast<QMouseEvent&>(event));
    case QEvent::Leave:
        return surface_->pointer_leave();
    case QEvent::Wheel: {
        const auto& wheel = static_cast<QWheelEvent&>(event);
        // The wheel carries a position of its own; moving there first makes the turn act on what
        // lies under it.
        surface_->pointer_move(to_stage(wheel.position()));
        // One notch of an ordinary wheel is 120 and gives 1; a finer device that sends 30 gives
        // 0.25.
        return surface_->pointer_wheel(wheel.angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep});
    }
    case QEvent::TouchCancel:
        return touch_->cancel();
    case QEvent::KeyPress:
        return key_input(static_cast<QKeyEvent&>(event));
    case QEvent::InputMethod:
        return composed_input(static_cast<QInputMethodEvent&>(event));
    case QEvent::Close:
        event.ignore();
        // Must be set by now: `System::run` assigns it before the surface, and without a surface
        // no input gets here.
        return on_close_request();
    default:
        // Only touch begin, update and end are left for this cast. Another type let through in
        // `event` needs a case of its own above.
        return touch_input(static_cast<QTouchEvent&>(event));
    }
}

void Window::mouse_input(const QMouseEvent& event)
{
    // Some systems report each touch a second time, as a mouse.
    if (comes_from_touch_screen(event))
        return;

    surface_->pointer_move(to_stage(event.position()));
    // A plain move names no button, so it passes all the branches below.
    const bool down = event.type() == QEvent::MouseButtonPress;
    if (event.button() == Qt::LeftButton && down)
        surface_->pointer_press();
    else if (event.button() == Qt::LeftButton)
        surface_->pointer_release();
    else if (event.button() == Qt::RightButton && down)
        surface_->pointer_right_press();
}

void Window::touch_input(const QTouchEvent& event)
{
    // A touch pad already acts as the mouse.
    if (!comes_from_touch_screen(event))
        return;

    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Pressed) {
            touch_->finger_down(point.id(), to_stage(point.position()));
            // True only after the first finger. If a second one or a lift ends the hold early, the
            // timer still fires, and `end_hold` then does nothing.
            if (touch_->holding())
                touch_hold_.start();
        } else if (point.state() == QEventPoint::Updated) {
            touch_->finger_move(point.id(), to_stage(point.position()));
        } else if (point.state() == QEventPoint::Released) {
            touch_->finger_up(point.id());
        }
    }
}

// Named keys are tried first, because Return and Backspace also carry text, in the form of control
// characters. The same test keeps Ctrl with a letter from being typed.
void Window::key_input(QKeyEvent& event)
{
    const auto is_control = [](QChar character) { return character.category() == QChar::Other_Control; };
    const QString text = event.text();

    // The system acts only on a key that was not accepted.
    if (const auto key = key_of(event.key()))
        event.setAccepted(!surface_->key_press(*key));
    else if (!text.isEmpty() && std::ranges::none_of(text, is_control))
        surface_->type(text);
    else
        event.ignore();
}

void Window::composed_input(const QInputMethodEvent& event)
{
    // On-screen keyboards delete and correct by replacing what stands before the caret.
    if (event.replacementStart() == -event.replacementLength()) {
        // A replacement of 3 that starts at -3 gives three backspaces before the new text. A plain
        // commit has 0 for both and gives none.
        for (int count = 0; count < event.replacementLength(); ++count)
            surface_->key_press(Key::backspace);
    }
    if (!event.commitString().isEmpty())
        surface_->type(event.commitString());
}

void Window::describe_input(QInputMethodQueryEvent& query) const
{
    query.setValue(Qt::ImEnabled, keyboard_ != Device::Keyboard::hidden);
    query.setValue(Qt::ImHints, hints_for(keyboard_).toInt());
}

QPointF Window::to_stage(QPointF position) const
{
    // Each axis has its own scale: x = 250 in a window 1000 wide is a quarter of the stage's
    // width, whatever the height.
    return {position.x() * stage_size.width() / width(), position.y() * stage_size.height() / height()};
}

void Window::paint(const QRegion& exposed)
{
    if (!isExposed() || size().isEmpty())
        return;

    const QRect whole({}, size());
    const double ratio = devicePixelRatio();
    // The surface renders in device pixels: a window of 1000 by 600 at a ratio of 1.5 asks for
    // 1500 by 900. The changed region is in those pixels too, hence the scaling back.
    const Frame frame = surface_->render(size() * ratio);
    QRegion stale = (exposed + scaled(frame.changed, 1 / ratio)) & whole;
    if (backing_store_.size() != size()) {
        backing_store_.resize(size());
        // A resized store cannot be relied on to keep the old picture.
        stale = whole;
    }
    if (stale.isEmpty())
        return;

    backing_store_.beginPaint(stale);
    {
        QPainter painter(backing_store_.paintDevice());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The picture already has the display's resolution.
        painter.scale(1 / ratio, 1 / ratio);
        // Rounding outwards can reach past the picture's edge, so the region is cut to it.
        for (const QRect& pixels : scaled(stale, ratio) & frame.image.rect())
            painter.drawImage(pixels, frame.image, pixels);
    }
    backing_store_.endPaint();
    backing_store_.flush(stale);
}

} // namespace quelmarin::platform::qt
