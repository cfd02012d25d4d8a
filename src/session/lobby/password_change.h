#pragma once

#include "session/lobby/password_window.h"
#include "session/visit.h"

namespace quelmarin::session {

/// Works the lobby's password window. What makes a good password is for the server to say.
class PasswordChange {
public:
    PasswordChange(Visit& visit, PasswordWindow& window);
    PasswordChange(const PasswordChange&) = delete;
    PasswordChange& operator=(const PasswordChange&) = delete;

    void show_password_change_window();

private:
    void hide_password_change_window();
    void allow_change(bool allowed);
    void change_login_password_fn();
    void completed_change(const net::Reply& reply);
    void fail(const QString& message);

    Visit& visit_;
    PasswordWindow& window_;
};

} // namespace quelmarin::session
