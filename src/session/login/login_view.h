#pragma once

#include "stage/input_field.h"
#include "stage/library.h"
#include "ui/button.h"

namespace quelmarin::session {

/// Defines the new-build notice, `version_mc`.
void define_login_symbols(stage::Library& library);

class LoginView {
public:
    explicit LoginView(stage::Node& root);

    bool remembering() const { return toggle_save_btn.frame() == 2; }
    void set_remembering(bool remembering) { toggle_save_btn.goto_and_stop(remembering ? 2 : 1); }
    void show_progress(const QString& text);
    void show_error(const QString& text);
    /// Lays the new-build notice over the screen; the toggle and the exit stay within reach.
    stage::Node& add_version_notice(const stage::Library& library);

private:
    stage::Node& root_;
    stage::Node& form_;

public:
    stage::InputField& playername_txt;
    stage::InputField& password_txt;
    ui::Button& toggle_save_btn;
    ui::Button& login_btn;
    stage::TextField& error_txt;
    ui::Button& closeLogin;
};

} // namespace quelmarin::session
