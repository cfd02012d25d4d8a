#include "session/start_up/start_up_view.h"

#include "session/brand.h"
#include "stage/stage.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace quelmarin::session {
namespace {

constexpr double middle = stage::width / 2;

stage::Clip& add_connecting_sign(stage::Node& root)
{
    auto& sign = root.add<ui::Spinner>("connecting_mc", {middle, 628}, 20);
    sign.decorate(ui::label_art(stage::centred(240, 24), "CONNECTING", ui::caption_style(13)), {0, 42});
    return sign;
}

/// Takes the place of the connecting sign, under the name.
stage::Clip& add_alert(stage::Node& root)
{
    stage::Art art = ui::panel_art(stage::centred(560, 96));
    art.draw = [draw_card = art.draw](QPainter& painter) {
        stage::TextStyle action = ui::caption_style(13, ui::align_left);
        action.ink = ui::palette::gold;
        draw_card(painter);
        ui::draw_icon(painter, ui::icon::network, {-248, -24, 48, 48}, ui::palette::warning);
        stage::draw_text(painter, {-176, -32, 432, 36}, "The game service could not be reached.",
                         ui::message_style(21, ui::align_left));
        stage::draw_text(painter, {-176, 6, 432, 24}, "TAP TO EXIT", action);
    };

    auto& alert = root.add<stage::Clip>("alert_msg", {middle, 640});
    alert.set_art(std::move(art));
    alert.hide();
    return alert;
}

} // namespace

StartUpView::StartUpView(stage::Node& root)
    : brand(add_brand(root, {middle, 236})), connecting_mc(add_connecting_sign(root)),
      alert_msg(add_alert(root)), closeLoader(add_exit_button(root, "closeLoader"))
{
}

void StartUpView::show_connecting()
{
    connecting_mc.show();
    connecting_mc.play();
}

void StartUpView::show_alert()
{
    connecting_mc.stop();
    connecting_mc.hide();
    alert_msg.show();
}

} // namespace quelmarin::session
