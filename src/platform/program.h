#pragma once

#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QString>

#include <chrono>
#include <optional>

/// The other direction: how the outside world drives a program.
namespace quelmarin::platform {

/// A third of a millisecond, so that a millisecond and a frame are both a whole number of them.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;

/// Something that runs on time that it is fed. Times count from its start.
class Clocked {
public:
    virtual ~Clocked() = default;
    /// Runs everything that falls due up to `time`, in order.
    virtual void advance_to(Duration time) = 0;
    /// Nothing while it is idle, and the caller may sleep.
    virtual std::optional<Duration> next_due() const = 0;
};

inline constexpr QSize stage_size{1366, 768};

enum class Key { escape, back, enter, tab, backspace, del, left, right, home, end };

struct Frame {
    const QImage& image;
    QRegion changed; ///< Empty when the image is as it was after the last call.
};

/// What a window shows and sends its input to. Positions are stage points.
class Surface {
public:
    virtual ~Surface() = default;

    virtual void pointer_move(QPointF position) = 0;
    /// The pointer left the window, or the finger the glass. A release that follows is no click.
    virtual void pointer_leave() = 0;
    /// The button acts where the pointer was last moved to.
    virtual void pointer_press() = 0;
    virtual void pointer_release() = 0;
    virtual void pointer_right_press() = 0;
    /// Positive notches scroll towards the top.
    virtual void pointer_wheel(double notches) = 0;

    /// False when the key was cancelled, and the platform must not act on it either.
    virtual bool key_press(Key key) = 0;
    virtual void type(const QString& text) = 0;

    virtual bool needs_painting() const = 0;
    /// Brings the picture of the stage, stretched to `pixels`, up to date.
    virtual Frame render(QSize pixels) = 0;
};

} // namespace quelmarin::platform
