#pragma once

#include "session/login/hinted_field.h"
#include "session/login/login_view.h"
#include "session/login/saved_login.h"
#include "session/shell.h"

namespace quelmarin::session {

/// The client's own version. A server that wants another text gets no session from it.
inline constexpr auto game_version = "3.0";

class LoginScreen final : public Screen {
public:
    LoginScreen(Visit& visit, Shell& shell);

private:
    void sfs_load_player_data();
    void fill_in_password(const std::optional<QString>& password);
    void toggle_save_player_data() { view_.set_remembering(!view_.remembering()); }
    void save_or_clear_player_data();

    void allow_login(bool allowed);
    void enter_pressed();
    void sfs_room_enter();
    void completed_sfs_room_enter(const net::Reply& reply);
    void ioErrorEvent_sfs_room_enter();
    void handle_refusal(const QString& message);
    void start_session(const net::Json& data);

    void offer_new_build();
    void download_new_build();

    Visit& visit_;
    Shell& shell_;
    global& sfs_global_;
    LoginView view_;
    HintedField player_;
    HintedField password_;
    SavedLogin saved_login_;
    stage::Lifetime lifetime_;
};

} // namespace quelmarin::session
