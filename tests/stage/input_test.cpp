/*
 * Drives a stage with clicks, drags, keys and typed text, then checks which nodes hear of them and
 * what is left in fields and panes. Handlers made by `note` write down what they hear, and
 * `take_heard` gives it back in order. The pointer's place and the focus carry over between the
 * steps of a test, so their order matters.
 */
#include "bare_stage.h"

#include "stage/input_field.h"
#include "stage/scroll_pane.h"

namespace quelmarin::stage {
namespace {

using Input = BareStage;

TEST_F(Input, EventsBubbleAndAClickNeedsPressAndReleaseOnOneNode)
{
    Node& board = root.add("board", {100, 100});
    for (Node* node : {&board.add("a", {0, 0}, square(50)), &board.add("b", {50, 0}, square(50)), &board}) {
        node->on_press = note("press:" + node->name());
        node->on_click = note("click:" + node->name());
        node->on_over = note("over:" + node->name());
        node->on_out = note("out:" + node->name());
    }
    click({110, 110});
    EXPECT_EQ(take_heard(), "over:a over:board press:a press:board click:a click:board");
    EXPECT_TRUE(ports.device.hand_pointer);

    // Pressed on `a`, at x 100 to 150, and released on `b`, at 150 to 200. Only their parent saw
    // both, so it alone is clicked. It hears no over or out, as the pointer never left it.
    stage.pointer_press();
    stage.pointer_move({160, 110});
    stage.pointer_release();
    stage.pointer_move({0, 0});
    EXPECT_EQ(take_heard(), "press:a press:board out:a over:b click:board out:b out:board");
    EXPECT_FALSE(ports.device.hand_pointer);
}

TEST_F(Input, TheFrontmostVisibleShapeIsHit)
{
    Node& back = root.add("back", {}, square(400));
    Node& front = root.add("front", {200, 200}, square(50));
    root.decorate(square(400));
    // Turned by 180 degrees about (200, 200) and doubled, the square of 50 covers 100 to 200 both
    // ways.
    front.set_rotation(180);
    front.set_scale(2);
    EXPECT_EQ(&stage.node_at({110, 110}), &front);
    EXPECT_EQ(&stage.node_at({210, 210}), &back);

    front.set_mask(root.add("mask", {150, 150}, square(50)));
    EXPECT_EQ(&stage.node_at({110, 110}), &back);
    EXPECT_EQ(&stage.node_at({160, 160}), &front);
    front.hide();
    EXPECT_EQ(&stage.node_at({160, 160}), &back);
}

TEST_F(Input, AHandlerMayDetachItselfOrRemoveItsScreen)
{
    Node& screen = root.add("screen");
    Node& button = screen.add("button", {}, square(50));
    screen.on_press = note("screen");
    // The assignment replaces the handler that is running, and `word`, read afterwards, lives in
    // its captures. The stage must keep a running handler alive until it returns.
    button.on_press = [&, word = QString("once")] {
        button.on_press = [&] { clock.defer([&] { root.remove(screen); }); };
        heard << word;
    };
    click({5, 5});
    click({5, 5});
    EXPECT_EQ(take_heard(), "once screen");
}

TEST_F(Input, FieldsTakeFocusAndEdits)
{
    auto& name = root.add<InputField>("name", {}, QRectF(0, 0, 200, 40), TextStyle{});
    auto& pin = root.add<InputField>("pin", {0, 50}, QRectF(0, 0, 200, 40), TextStyle{});
    name.on_focus_in = note("in");
    name.on_focus_out = note("out");
    name.on_change = note("edit");
    pin.set_digits_only(true);
    pin.set_max_length(4);

    click({5, 5});
    // The line break is dropped, and one backspace takes the emoji's two UTF-16 units, leaving
    // "ac". The "b" then goes in at the moved caret; that move is no edit.
    stage.type("a\r\nc😀");
    stage.key_press(Key::backspace);
    stage.key_press(Key::left);
    stage.type("b");
    stage.key_press(Key::tab);
    stage.type("1x23456");
    EXPECT_EQ(name.text(), "abc");
    EXPECT_EQ(pin.text(), "1234");
    EXPECT_EQ(take_heard(), "in edit edit edit out");
    EXPECT_EQ(ports.device.keyboard, platform::Device::Keyboard::digits);

    stage.on_key = [](KeyEvent& event) { event.cancelled = true; };
    EXPECT_FALSE(stage.key_press(Key::backspace));
    pin.hide();
    stage.type("9");
    EXPECT_EQ(pin.text(), "1234");
    EXPECT_EQ(ports.device.keyboard, platform::Device::Keyboard::hidden);
}

TEST_F(Input, APaneScrollsByWheelDragAndBarAndADragIsNoClick)
{
    auto& pane = root.add<ScrollPane>("pane", {}, QSizeF(200, 200));
    for (int row = 0; row < 10; ++row)
        pane.content().add("row", {0, row * 100.0}, square(100)).on_click = note(QString::number(row));
    pane.refresh();
    const auto drag = [&](QPointF from, QPointF to) {
        stage.pointer_move(from);
        stage.pointer_press();
        stage.pointer_move(to);
        stage.pointer_release();
    };

    drag({50, 190}, {50, 40});
    EXPECT_EQ(pane.offset(), 150);
    // A slip of 3 is still a click: y 20 at offset 150 is 170 in the content, row 1. The click at
    // 250 falls below the pane.
    drag({50, 20}, {50, 23});
    click({50, 250});
    EXPECT_EQ(take_heard(), "1");

    // Ten rows of 100 in a pane of 200 leave 800 to scroll, where the bar must stop.
    drag({195, 100}, {195, 900});
    EXPECT_EQ(pane.offset(), 800);
    stage.pointer_move({50, 50});
    stage.pointer_wheel(1);
    EXPECT_LT(pane.offset(), 800);

    pane.content().remove_children();
    pane.refresh();
    EXPECT_EQ(pane.offset(), 0);
}

} // namespace
} // namespace quelmarin::stage
