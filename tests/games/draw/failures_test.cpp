/*
 * Sends each request of the draw games into each way of failing and records where the player ends
 * up. A fresh rig is built for every pairing, so no failure inherits state from another. The
 * letters collected for a request are compared as one string with the expected one, so a mismatch
 * shows at a glance which failures behaved differently. The order of `failures` and of the letters
 * has to stay in step: adding a failure means adding a letter to every exchange.
 */
#include "draw_rig.h"

namespace quelmarin::games::draw {
namespace {

/// The ways in which a request can go wrong, in the order of the letters of `Exchange::outcomes`.
const std::vector<std::variant<QByteArray, NetError>> failures{
    QByteArray(R"({"success": false, "message": "expired"})"),
    QByteArray(R"({"success": false, "message": "No"})"),
    QByteArray(R"({"success": "true", "message": "expired"})"), QByteArray(R"({"success": "true"})"),
    QByteArray("<html>"),
    // Granted, but off the board or without its figures.
    QByteArray(R"({"success": true, "win_number": 12, "total_coupon_amount": 0,
                   "data": [{"number": 1.5, "win_number": -1}]})"),
    NetError::io, NetError::security};

struct Exchange {
    const char* endpoint;
    Twin twin;
    // Brings a rig that has 31 seconds left to the point where the request is pending, ready to be
    // failed.
    std::function<void(DrawRig&)> send;
    /// e: expires, c: closes, b: stays with the busy sign, -: stays without it.
    std::string outcomes;
};

auto waiting(stage::Duration span)
{
    return [span](DrawRig& rig) { rig.wait(span); };
}

auto on_a_ticket(const char* control)
{
    // Keeps the bare pointer, so `control` has to outlive the returned function; string literals
    // do.
    return [control](DrawRig& rig) {
        rig.select_a_ticket();
        rig.click(control);
    };
}

char outcome_of(DrawRig& rig)
{
    // A closed game shows in the screen alone, so this comes before the busy sign is looked at.
    if (!rig.in_game())
        return rig.screen() == login_screen ? 'e' : 'c';
    return rig.visible("loader_mc") ? 'b' : '-';
}

TEST(DrawTicketApi, EveryFailureHasItsOutcome)
{
    const auto buy = [](DrawRig& rig) {
        rig.click("rizuvizu_bet1");
        rig.click("rizuvizu_bet_btn");
    };
    const std::vector<Exchange> exchanges{
        {"time_adj", rizuvizu_twin, waiting(1s), "ecece-c-"},
        {"room_lot", rizuvizu_twin, buy, "eccce-cc"},
        {"room_win", rizuvizu_twin, waiting(26s), "ececee--"},
        {"coupon_rem", rizuvizu_twin, on_a_ticket("btn_cancel"), "e-e-ee--"},
        {"prize_pay", rizuvizu_twin, on_a_ticket("btn_claim"), "ec--eecc"},
        {"prize_pay", duzud_twin, on_a_ticket("btn_claim"), "e---eecc"},
        {"allprize_pay", rizuvizu_twin, on_a_ticket("btn_allClaim"), "e---eecc"},
        {"winning_pos", rizuvizu_twin, on_a_ticket("result_btn"), "----b-bb"},
        {"coupon_details", rizuvizu_twin, on_a_ticket("btn_details"), "--------"},
        {"player_datas", rizuvizu_twin, on_a_ticket("btn_refresh"), "e---b-bb"},
        {"accounts_datas", rizuvizu_twin, on_a_ticket("report_btn"), "e-------"}};

    for (const Exchange& exchange : exchanges) {
        std::string outcomes;
        for (const auto& failure : failures) {
            DrawRig rig(exchange.twin, 31);
            exchange.send(rig);
            if (const auto* body = std::get_if<QByteArray>(&failure))
                rig.reply_raw(exchange.endpoint, *body);
            else
                rig.fail(exchange.endpoint, std::get<NetError>(failure));
            outcomes += outcome_of(rig);
            if (rig.in_game()) {
                // A failed answer must not open the window of stakes or the report, even where the
                // player stays in the game.
                EXPECT_FALSE(rig.visible("betdetails_window") || rig.visible("datas")) << exchange.endpoint;
            }
        }
        EXPECT_EQ(outcomes, exchange.outcomes) << exchange.endpoint;
    }
}

} // namespace
} // namespace quelmarin::games::draw
