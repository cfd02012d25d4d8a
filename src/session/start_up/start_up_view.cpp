/*
 * Builds the start-up nodes under one root and switches from the connecting sign to the alert. The
 * nodes are added in the order in which the header declares the members.
 */
#include "session/start_up/start_up_view.h"

#include "session/brand.h"
#include "stage/stage.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace quelmarin::session {
namespace {

stage::Clip& add_connecting_sign(stage::Node& root)
{
    stage::TextStyle caption = ui::caption_style(16);
    caption.ink = ui::palette::ivory;
    auto& sign = root.add<ui::Spinner>("connecting_mc", beside_brand.center() - QPointF(0, 20), 36);
    sign.decorate(ui::label_art(stage::centred(240, 24), "CONNECTING", caption), {0, 72});
    return sign;
}

/// Takes the place of the connecting sign.
stage::Clip& add_alert(stage::Node& root)
{
    stage::Art art = ui::panel_art(stage::centred(beside_brand.width(), 290), 20);
    // The panel's own drawing is captured before `art.draw` is replaced, so the new recipe can
    // paint the card first and the icon and text over it.
    art.draw = [draw_card = art.draw](QPainter& painter) {
        // `middle` is the row's centre line, so row(-16) spans -40 to 8 and row(32) spans 8 to 56:
        // they meet without overlapping, and the rule at 72 lies clear of the last row, which
        // starts at 82.
        const auto row = [](double middle) { return stage::centred(380, 48).translated(0, middle); };
        stage::TextStyle action = ui::caption_style(14);
        action.ink = ui::palette::gold;
        draw_card(painter);
        ui::draw_icon(painter, ui::icon::network, ui::disc(30).translated(0, -84), ui::palette::warning);
        stage::draw_text(painter, row(-16), "No Connection", ui::title_style(36));
        stage::draw_text(painter, row(32), "The game service could not be reached.", ui::message_style(18));
        ui::draw_gold_rule(painter, {-180, 72, 360, 1});
        stage::draw_text(painter, row(106), "TAP TO EXIT", action);
    };

    auto& alert = root.add<stage::Clip>("alert_msg", beside_brand.center());
    alert.set_art(std::move(art));
    alert.hide();
    return alert;
}

} // namespace

StartUpView::StartUpView(stage::Node& root)
    : brand(add_brand(root)), connecting_mc(add_connecting_sign(root)), alert_msg(add_alert(root)),
      closeLoader(add_exit_button(root, "closeLoader"))
{
}

// Leaves the alert as it is, so this belongs before show_alert().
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
