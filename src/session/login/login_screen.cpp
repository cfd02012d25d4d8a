#include "session/login/login_screen.h"

#include "session/login/device_id.h"

namespace quelmarin::session {
namespace {

constexpr auto general_error = "Something Went Wrong.Please Try Again Later!";
/// Time for the browser to come up before the client leaves.
constexpr auto exit_delay = 2s;

} // namespace

LoginScreen::LoginScreen(Visit& visit, Shell& shell)
    : visit_(visit), shell_(shell), sfs_global_(visit.sfs_global), view_(visit.root),
      player_(view_.playername_txt, "Enter User Name", HintedField::Content::plain),
      password_(view_.password_txt, "Enter Password", HintedField::Content::secret),
      saved_login_(visit.ports.stores, visit.ports.secrets)
{
    sfs_load_player_data();
    sfs_global_.system_token = sfs_load_room_data(visit.ports.stores, visit.ports.device);

    view_.toggle_save_btn.on_click = [this] { toggle_save_player_data(); };
    view_.closeLogin.on_press = [this] { shell_.close_application(); };
    view_.playername_txt.on_enter = view_.password_txt.on_enter = [this] { enter_pressed(); };
    allow_login(true);
}

void LoginScreen::sfs_load_player_data()
{
    const auto player = saved_login_.player();
    view_.set_remembering(player.has_value());
    if (!player)
        return;
    player_.fill(*player);
    saved_login_.read_password(
        lifetime_.guard([this](const std::optional<QString>& password) { fill_in_password(password); }));
}

void LoginScreen::fill_in_password(const std::optional<QString>& password)
{
    // A keyring that had to be unlocked answers late, when the player may be at work on the form.
    const bool form_in_use = player_.edited() || password_.edited() || view_.password_txt.focused();
    if (password && !form_in_use)
        password_.fill(*password);
}

void LoginScreen::save_or_clear_player_data()
{
    if (view_.remembering())
        saved_login_.sfs_save_player_data(player_.text(), password_.text());
    else
        saved_login_.sfs_clear_player_data();
}

void LoginScreen::allow_login(bool allowed)
{
    view_.login_btn.set_dimmed(!allowed);
    if (allowed)
        view_.login_btn.on_click = [this] { sfs_room_enter(); };
    else
        view_.login_btn.on_click = nullptr;
}

void LoginScreen::enter_pressed()
{
    if (view_.login_btn.on_click)
        sfs_room_enter();
}

void LoginScreen::sfs_room_enter()
{
    view_.show_progress("Loading....");
    const net::Form form{{"player", player_.text()},
                         {"password", password_.text()},
                         {"system_token", sfs_global_.system_token},
                         {"game_type", sfs_global_.game_type},
                         {"action", "userping"}};
    // Without the header, which may still be that of an ended session.
    visit_.requests.post(
        sfs_global_.sfs_room_login, {}, form,
        [this](const net::Reply& reply) { completed_sfs_room_enter(reply); },
        [this](net::NetError) { ioErrorEvent_sfs_room_enter(); });
    sfs_global_.player_name = player_.text();
    allow_login(false);
}

void LoginScreen::completed_sfs_room_enter(const net::Reply& reply)
{
    view_.error_txt.clear();
    if (reply.unreadable()) {
        ioErrorEvent_sfs_room_enter();
    } else if (!reply.granted()) {
        handle_refusal(reply.message().value_or(general_error));
    } else {
        save_or_clear_player_data();
        if (sfs_global_.sfs_game_version == game_version)
            start_session(reply["data"]);
        else
            offer_new_build();
    }
}

void LoginScreen::ioErrorEvent_sfs_room_enter()
{
    view_.show_error(general_error);
    allow_login(true);
}

void LoginScreen::handle_refusal(const QString& message)
{
    view_.show_error(message);
    allow_login(true);

    // These two refusals do not mean that the password was wrong.
    if (message == "Please Contact Office!")
        save_or_clear_player_data();
    else if (message != "Already Logged In")
        saved_login_.sfs_clear_player_data();
}

void LoginScreen::start_session(const net::Json& data)
{
    const auto balance = data["balance"].number();
    const auto entry_key = data["entry_key"].text();
    const net::Header auth{sfs_global_.sfs_room_auth, "Bearer " + entry_key.value_or(QString())};
    if (!balance || !entry_key || !net::is_valid_header(auth)) {
        ioErrorEvent_sfs_room_enter();
        return;
    }

    sfs_global_.player_credit = *balance;
    sfs_global_.game_key = *entry_key;
    sfs_global_.headers = {auth};
    shell_.sfs_player_alive_signal();
    visit_.go_to_lobby();
}

void LoginScreen::offer_new_build()
{
    view_.add_version_notice(visit_.stage.library()).on_click = [this] { download_new_build(); };
}

void LoginScreen::download_new_build()
{
    visit_.delayed.after(exit_delay, [this] { shell_.close_application(); });
    // Any other scheme could make the system open a file or start a program.
    if (net::is_web_url(sfs_global_.sfs_asset_path))
        visit_.ports.device.open_in_browser(sfs_global_.sfs_asset_path);
}

} // namespace quelmarin::session
