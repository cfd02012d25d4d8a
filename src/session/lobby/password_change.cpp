/*
 * Runs the password window from opening it to the outcome of the request. The change button works
 * until a request goes out; a failure brings it back, a success does not.
 */
#include "session/lobby/password_change.h"

namespace quelmarin::session {
namespace {

constexpr auto general_error = "Error!!!!";

} // namespace

PasswordChange::PasswordChange(Visit& visit, PasswordWindow& window) : visit_(visit), window_(window)
{
    hide_password_change_window();
    allow_change(true);
    window_.cancelpassword_btn.on_click = [this] { hide_password_change_window(); };
}

void PasswordChange::show_password_change_window()
{
    // The change button is left as it was, so opening the window again neither allows a second
    // request while one is running nor another change after a success.
    window_.set_busy(false);
    window_.show();
    window_.clear_fields();
    window_.passwordmessage.clear();
    window_.crntpassword.take_focus();
}

void PasswordChange::hide_password_change_window()
{
    window_.hide();
    window_.set_busy(false);
    // Typed passwords are dropped whenever the window closes, not only after a success.
    window_.clear_fields();
}

void PasswordChange::allow_change(bool allowed)
{
    // The dimming and the handler change together, so a button that looks dimmed also does nothing
    // when pressed.
    window_.changepassword_btn.set_dimmed(!allowed);
    if (allowed)
        window_.changepassword_btn.on_press = [this] { change_login_password_fn(); };
    else
        window_.changepassword_btn.on_press = nullptr;
}

void PasswordChange::change_login_password_fn()
{
    const QString& current = window_.crntpassword.text();
    const QString& wanted = window_.newpassword.text();
    const QString& repeated = window_.confirmpassword.text();
    // Only empty fields are caught here. Whether the new password and its repetition agree is not
    // compared; both are sent.
    if (current.isEmpty() || wanted.isEmpty() || repeated.isEmpty()) {
        window_.show_error("All fields are required!");
        return;
    }

    window_.passwordmessage.clear();
    window_.set_busy(true);
    allow_change(false);
    visit_.post(
        visit_.sfs_global.sfs_passcode_change,
        {{"new_password", wanted},
         {"cur_password", current},
         {"con_password", repeated},
         {"action", "passcordchange"}},
        [this](const net::Reply& reply) { completed_change(reply); },
        [this](net::NetError) { fail(general_error); });
}

void PasswordChange::completed_change(const net::Reply& reply)
{
    // Anything but a grant ends here, an expired session included: the window shows the message
    // and the player stays in the lobby.
    if (!reply.granted()) {
        fail(reply.message().value_or(general_error));
        return;
    }
    // The button stays off: one change per visit of the lobby.
    window_.set_busy(false);
    window_.show_success("Password Changed Successfully");
    window_.clear_fields();
}

void PasswordChange::fail(const QString& message)
{
    window_.set_busy(false);
    window_.show_error(message);
    allow_change(true);
}

} // namespace quelmarin::session
