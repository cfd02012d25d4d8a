#include "event_loop.h"
#include "platform/qt/window.h"
#include "recording_surface.h"

#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <gmock/gmock.h>

namespace quelmarin::platform {
namespace {

using testing::ElementsAre;

struct WindowTest : testing::Test {
    WindowTest()
    {
        window.set_surface(&surface);
        window.setGeometry(0, 0, 683, 192);
        window.show();
        EXPECT_TRUE(run_until([&] { return surface.renders > 0; }));
        run_for(20ms);
        surface.input.clear();
    }

    bool send(QEvent&& event)
    {
        QCoreApplication::sendEvent(&window, &event);
        return event.isAccepted();
    }

    AlarmClock clock;
    qt::Pump pump{clock};
    RecordingSurface surface;
    qt::Window window{pump};
};

TEST_F(WindowTest, StretchesPositionsAndCountsADoubleClickOnce)
{
    for (const auto type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        send(QMouseEvent(type, {100, 50}, {100, 50}, Qt::LeftButton, {}, {}));
    EXPECT_THAT(surface.input, ElementsAre("move 200,200", "press", "move 200,200", "release"));
}

TEST_F(WindowTest, TypesOnlyTextAndKeepsCancelledKeysFromTheSystem)
{
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "ä"));
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "\x03"));
    EXPECT_TRUE(send(QKeyEvent(QEvent::KeyPress, Qt::Key_Back, {})));
    QInputMethodEvent correction;
    correction.setCommitString("é", -1, 1);
    send(std::move(correction));
    EXPECT_THAT(surface.input, ElementsAre("type ä", "key", "backspace", "type é"));
}

TEST_F(WindowTest, PaintsOnlyWhatChanged)
{
    const int renders = surface.renders;
    pump.deliver([] {});
    run_for(20ms);
    EXPECT_EQ(surface.renders, renders);

    surface.picture.fill(Qt::red);
    pump.deliver([&] { surface.changed = QRect(10, 10, 5, 5); });
    ASSERT_TRUE(run_until([&] { return surface.renders > renders; }));
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    EXPECT_EQ(shown.pixelColor(14, 14), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(15, 14), QColor(Qt::blue));
}

TEST_F(WindowTest, LeavesClosingToTheProgram)
{
    int requests = 0;
    window.on_close_request = [&] { ++requests; };
    window.close();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace quelmarin::platform
