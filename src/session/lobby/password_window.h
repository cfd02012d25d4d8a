#pragma once

#include "ui/windows.h"

namespace quelmarin::session {

/// Covers the games but not the bars, so the exit stays within reach.
class PasswordWindow final : public ui::Window {
public:
    PasswordWindow();

    void clear_fields();
    void set_busy(bool busy);
    void show_error(const QString& text);
    void show_success(const QString& text);

    stage::InputField& crntpassword;
    stage::InputField& newpassword;
    stage::InputField& confirmpassword;
    stage::TextField& passwordmessage;
    stage::Clip& loader_mc;
    ui::Button& cancelpassword_btn;
    ui::Button& changepassword_btn;
};

} // namespace quelmarin::session
