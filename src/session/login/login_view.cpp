#include "session/login/login_view.h"

#include "session/brand.h"
#include "ui/paint.h"
#include "ui/windows.h"

namespace quelmarin::session {
namespace {

using namespace ui;

constexpr auto version_symbol = "version_mc";
constexpr QRectF card = beside_brand;

/// A row of the form, `top` points below the card's upper edge.
constexpr QRectF row(double top, double height)
{
    constexpr double padding = 40;
    return {card.left() + padding, card.top() + top, card.width() - 2 * padding, height};
}

constexpr QRectF name_row = row(136, 56);
constexpr QRectF password_row = row(234, 56);
constexpr QRectF toggle_row = row(302, 44);
constexpr QRectF message_row = row(346, 62);
constexpr QRectF button_row = row(412, 60);

stage::Art card_art()
{
    stage::Art art = panel_art(card, 20);
    art.draw = [draw_plate = art.draw](QPainter& painter) {
        const auto caption = [&](const QRectF& field, const QString& text) {
            stage::draw_text(painter, {field.left() + 2, field.top() - 26, field.width(), 20}, text,
                             caption_style(12, align_left));
        };
        draw_plate(painter);
        stage::draw_text(painter, row(24, 56), "Welcome", title_style(40));
        draw_gold_rule(painter, row(88, 1));
        caption(name_row, "USER NAME");
        caption(password_row, "PASSWORD");
    };
    return art;
}

stage::Node& add_form(stage::Node& root)
{
    add_brand(root);
    return root.add({}, {}, card_art());
}

/// The words beside the box belong to the control.
Button& add_toggle(stage::Node& form)
{
    constexpr QRectF label{26, -22, 170, 44};
    auto& toggle =
        form.add<Button>("toggle_save_btn", {toggle_row.left() + 15, toggle_row.center().y()}, check_box());
    toggle.decorate(label_art(label, "Remember me", message_style(17, align_left)));
    toggle.set_hit_area(label.united(stage::centred(touch_size, touch_size)));
    return toggle;
}

stage::TextStyle message_line_style()
{
    stage::TextStyle style = message_style(15);
    style.wrap = true;
    return style;
}

std::unique_ptr<stage::Node> make_version_notice()
{
    auto notice = std::make_unique<stage::Clip>();
    notice->add(version_symbol, {},
                notice_art({icon::refresh, "New Version", "This version is no longer in service.",
                            "TAP TO DOWNLOAD THE NEW ONE"}));
    return notice;
}

} // namespace

void define_login_symbols(stage::Library& library)
{
    library.define(version_symbol, make_version_notice);
}

LoginView::LoginView(stage::Node& root)
    : root_(root), form_(add_form(root)),
      playername_txt(add_input(form_, "playername_txt", name_row, icon::user)),
      password_txt(add_input(form_, "password_txt", password_row, icon::lock)),
      toggle_save_btn(add_toggle(form_)),
      login_btn(form_.add<Button>(
          "login_btn", button_row.center(),
          ButtonDesign{
              .caption = "LOG IN", .size = button_row.size(), .frames = frames::primary(), .text_size = 20})),
      error_txt(add_text(form_, "error_txt", message_row, message_line_style())),
      closeLogin(add_exit_button(root, "closeLogin"))
{
}

void LoginView::show_progress(const QString& text)
{
    error_txt.set_colour(palette::ivory);
    error_txt.set_text(text);
}

void LoginView::show_error(const QString& text)
{
    error_txt.set_colour(palette::warning);
    error_txt.set_text(text);
}

stage::Node& LoginView::add_version_notice(const stage::Library& library)
{
    root_.decorate(scrim_art());
    closeLogin.bring_to_front();
    return root_.adopt("version_available", {683.05, 384}, library.make(version_symbol));
}

} // namespace quelmarin::session
