/*
 * Gives the start-up screen its two states and references to nodes that `root` holds.
 */
#pragma once

#include "ui/button.h"

namespace quelmarin::session {

struct StartUpView {
    explicit StartUpView(stage::Node& root);

    void show_connecting();
    void show_alert();

    stage::Node& brand;
    stage::Clip& connecting_mc;
    stage::Clip& alert_msg;
    ui::Button& closeLoader;
};

} // namespace quelmarin::session
