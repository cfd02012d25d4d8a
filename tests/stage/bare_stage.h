/*
 * Gives tests an empty stage with a clock and fake ports, plain squares to put on it, a pointer
 * click to send, and a list where handlers note the words a test reads back.
 */
#pragma once

#include "stage/stage.h"
#include "support/fake_ports.h"
#include "support/printing.h"

#include <QPainter>
#include <gmock/gmock.h>

namespace quelmarin::stage {

/// A stage with no client on it.
class BareStage : public testing::Test {
protected:
    static Art square(double side, QColor colour = Qt::white, bool opaque = false)
    {
        const QRectF box(0, 0, side, side);
        return {box, [=](QPainter& painter) { painter.fillRect(box, colour); }, {}, opaque};
    }

    /// A handler that notes `word` in `heard`.
    Action note(const QString& word)
    {
        return [this, word] { heard << word; };
    }
    // Empties the list as it reads, so the next check sees just what came since.
    QString take_heard() { return std::exchange(heard, {}).join(' '); }

    void click(QPointF point)
    {
        stage.pointer_move(point);
        stage.pointer_press();
        stage.pointer_release();
    }

    // The order matters: the ports take the clock, and the stage takes both.
    Clock clock;
    support::FakePorts ports{clock};
    Stage stage{clock, ports.device};
    Node& root = stage.root();
    QStringList heard;
};

} // namespace quelmarin::stage
