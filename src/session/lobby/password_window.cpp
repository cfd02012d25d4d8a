#include "session/lobby/password_window.h"

#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/table.h"

namespace quelmarin::session {
namespace {

using namespace ui;

constexpr QSizeF button_size{212, 54};

stage::InputField& add_field(Window& window, const QString& name, int row, const QString& caption)
{
    const QRectF content = window.content_box();
    const double top = content.top() + 86 * row;
    window.decorate(
        label_art({content.left() + 2, top, content.width(), 20}, caption, caption_style(12, align_left)));

    auto& field = add_input(window, name, {content.left(), top + 24, content.width(), 52}, icon::lock);
    field.set_masked(true);
    field.set_secret(true);
    return field;
}

QRectF message_box(const Window& window)
{
    const QRectF content = window.content_box();
    return {content.left(), content.bottom() - button_size.height() - 58, content.width(), 50};
}

/// `side` is -1 for the left one and 1 for the right.
Button& add_button(Window& window, const QString& name, int side, const QString& caption, ButtonFrames frames)
{
    const QRectF content = window.content_box();
    const QPointF centre{content.center().x() + side * (content.width() - button_size.width()) / 2,
                         content.bottom() - button_size.height() / 2};
    return window.add<Button>(
        name, centre, ButtonDesign{.caption = caption, .size = button_size, .frames = std::move(frames)});
}

} // namespace

PasswordWindow::PasswordWindow()
    : Window("Change Password", {500, 480}),
      crntpassword(add_field(*this, "crntpassword", 0, "CURRENT PASSWORD")),
      newpassword(add_field(*this, "newpassword", 1, "NEW PASSWORD")),
      confirmpassword(add_field(*this, "confirmpassword", 2, "NEW PASSWORD AGAIN")),
      passwordmessage(add_text(*this, "passwordmessage", message_box(*this), message_style(18))),
      loader_mc(add<Spinner>("loader_mc", message_box(*this).center(), 16)),
      cancelpassword_btn(add_button(*this, "cancelpassword_btn", -1, "CLOSE", frames::plain())),
      changepassword_btn(add_button(*this, "changepassword_btn", 1, "CHANGE", frames::primary()))
{
    set_clip_box(table_area);
}

void PasswordWindow::clear_fields()
{
    crntpassword.clear();
    newpassword.clear();
    confirmpassword.clear();
}

void PasswordWindow::set_busy(bool busy)
{
    loader_mc.set_visible(busy);
    if (busy)
        loader_mc.goto_and_play(2);
    else
        loader_mc.goto_and_stop(1);
}

void PasswordWindow::show_error(const QString& text)
{
    passwordmessage.set_colour(palette::warning);
    passwordmessage.set_text(text);
}

void PasswordWindow::show_success(const QString& text)
{
    passwordmessage.set_colour(palette::win);
    passwordmessage.set_text(text);
}

} // namespace quelmarin::session
