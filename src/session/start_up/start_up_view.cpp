#include "session/start_up/start_up_view.h"

#include "session/brand.h"
#include "stage/stage.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/windows.h"

namespace quelmarin::session {
namespace {

constexpr double middle = stage::width / 2;

stage::Clip& add_connecting_sign(stage::Node& root)
{
    auto& sign = root.add<ui::Spinner>("connecting_mc", {middle, 628}, 20);
    sign.decorate(ui::label_art(stage::centred(240, 24), "CONNECTING", ui::caption_style(13)), {0, 42});
    return sign;
}

ui::Notice no_service()
{
    return {ui::icon::network, "No Connection", "The game service could not be reached.", "TAP TO EXIT"};
}

} // namespace

StartUpView::StartUpView(stage::Node& root)
    : brand(add_brand(root, {middle, 236})), connecting_mc(add_connecting_sign(root)),
      alert_msg(root.add<ui::Overlay>("alert_msg", {}, no_service())),
      closeLoader(add_exit_button(root, "closeLoader"))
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
