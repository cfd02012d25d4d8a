/*
 * Keeps the caret of a one-line editor, turns typed text and keys into edits, and draws the line
 * with its caret. insert() and the deleting keys go through replace(), which changes the text,
 * places the caret and then calls on_change. Positions count UTF-16 units, and displayed() keeps
 * that count when masked, so caret_ fits both strings.
 */
#include "stage/input_field.h"

#include "stage/stage.h"

#include <QPainter>

#include <algorithm>

namespace quelmarin::stage {

namespace {

constexpr double caret_width = 1.5;
constexpr char16_t bullet = u'•';

} // namespace

InputField::InputField(const QRectF& box, TextStyle style) : TextField(box, std::move(style)) {}

void InputField::set_masked(bool masked)
{
    if (std::exchange(masked_, masked) != masked)
        redraw();
}

void InputField::take_focus()
{
    stage()->set_focus(this);
}

void InputField::set_focused(bool focused)
{
    focused_ = focused;
    caret_ = text().size();
    redraw();
    focus_changed();
    // Runs last and on a copy, so the handler sees the new state and may assign itself anew while
    // it runs.
    if (const Action handler = focused ? on_focus_in : on_focus_out)
        handler();
}

platform::Device::Keyboard InputField::keyboard() const
{
    using enum platform::Device::Keyboard;
    if (digits_only_)
        return digits;
    return secret_ || masked_ ? secret : text;
}

void InputField::insert(const QString& typed)
{
    QString accepted;
    for (const QChar character : typed) {
        const bool allowed = digits_only_ ? character >= '0' && character <= '9'
                                          : character.category() != QChar::Other_Control;
        // Counts what is already accepted, so long input is cut: with 254 of 256 units used, "abc"
        // adds "ab".
        if (allowed && text().size() + accepted.size() < max_length_)
            accepted += character;
    }
    if (!accepted.isEmpty())
        replace(caret_, caret_, accepted);
}

void InputField::press_key(Key key)
{
    switch (key) {
    case Key::backspace:
        // At the start of the text both ends are 0, and replace() returns without calling
        // on_change.
        return replace(step_from_caret(-1), caret_, {});
    case Key::del:
        return replace(caret_, step_from_caret(+1), {});
    case Key::left:
        return move_caret(step_from_caret(-1));
    case Key::right:
        return move_caret(step_from_caret(+1));
    case Key::home:
        return move_caret(0);
    case Key::end:
        return move_caret(text().size());
    case Key::enter:
        if (const Action handler = on_enter)
            handler();
        return;
    default:
        return;
    }
}

void InputField::replace(qsizetype from, qsizetype to, const QString& with)
{
    if (from == to && with.isEmpty())
        return;
    set_text(QString(text()).replace(from, to - from, with));
    // Comes after set_text, since text_replaced() sends the caret to the end.
    move_caret(from + with.size());
    if (const Action handler = on_change)
        handler();
}

void InputField::move_caret(qsizetype to)
{
    if (std::exchange(caret_, to) != to)
        redraw();
}

qsizetype InputField::step_from_caret(int direction) const
{
    const qsizetype to = std::clamp<qsizetype>(caret_ + direction, 0, text().size());
    const bool splits_character = to > 0 && to < text().size() && text()[to].isLowSurrogate();
    // With a surrogate pair at 1 and 2, a step left from 3 lands on 2 and goes on to 1.
    return splits_character ? to + direction : to;
}

QString InputField::displayed() const
{
    return masked_ ? QString(text().size(), bullet) : text();
}

double InputField::text_left() const
{
    // Leaves room for the caret after the last character.
    const QRectF box = art().bounds.adjusted(0, 0, -caret_width, 0);
    const double spare = box.width() - text_width(displayed(), style());
    if (spare < 0) {
        // Too long: slide it until the caret is in view.
        const double caret = focused_ ? text_width(displayed().left(caret_), style()) : 0;
        // With 100 of room and the caret at 130, the text starts 30 left of the box; at 40 it
        // starts at the edge, as it does without focus.
        return box.left() + std::min(0.0, box.width() - caret);
    }
    if (style().align.testFlag(Qt::AlignLeft))
        return box.left();
    return box.left() + (style().align.testFlag(Qt::AlignRight) ? spare : spare / 2);
}

void InputField::paint(QPainter& painter) const
{
    const QRectF box = art().bounds;
    const double left = text_left();
    TextStyle from_left = style();
    // The alignment is already in the left edge and must not be applied twice.
    from_left.align = Qt::AlignLeft;
    draw_text(painter, {left, box.top(), text_width(displayed(), style()) + 1, box.height()}, displayed(),
              from_left);

    // The caret does not blink, so that a waiting screen costs nothing.
    if (focused_) {
        const double height = style().size * 1.15;
        const double x = left + text_width(displayed().left(caret_), style());
        painter.fillRect(QRectF(x, box.center().y() - height / 2, caret_width, height), Qt::white);
    }
}

} // namespace quelmarin::stage
