#pragma once

#include "platform/program.h"

#include <string>
#include <utility>
#include <vector>

namespace quelmarin::platform {

/// Notes its input, and shows whatever is put into `picture`.
struct RecordingSurface final : Surface {
    void pointer_move(QPointF to) override { note(QString("move %1,%2").arg(to.x()).arg(to.y())); }
    void pointer_leave() override { note("leave"); }
    void pointer_press() override { note("press"); }
    void pointer_release() override { note("release"); }
    void pointer_right_press() override { note("right"); }
    void pointer_wheel(double notches) override { note(QString("wheel %1").arg(notches)); }
    bool key_press(Key key) override
    {
        note(key == Key::backspace ? "backspace" : "key");
        return key != Key::back;
    }
    void type(const QString& text) override { note("type " + text); }

    bool needs_painting() const override { return !changed.isEmpty(); }
    Frame render(QSize pixels) override
    {
        ++renders;
        if (picture.size() != pixels) {
            picture = QImage(pixels, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            changed = picture.rect();
        }
        return {picture, std::exchange(changed, {})};
    }

    void note(const QString& what) { input.push_back(what.toStdString()); }

    std::vector<std::string> input;
    QImage picture;
    QRegion changed;
    int renders = 0;
};

} // namespace quelmarin::platform
