/*
 * Builds the nodes of the lobby and switches its table between a notice and the offered tiles.
 * Heading, notice and tiles all start hidden: loading and refusal texts share one notice, and an
 * offer replaces it with tiles placed on the grid. The screen sets the handlers and decides when
 * each of these happens.
 */
#include "session/lobby/lobby_view.h"

#include "net/numbers.h"
#include "session/brand.h"
#include "session/lobby/lobby_grid.h"
#include "ui/paint.h"

namespace quelmarin::session {
namespace {

using namespace ui;

constexpr double middle = stage::width / 2;
constexpr QRectF notice_box = stage::centred(680, 132);
// The spinner and the warning icon share this place, so only one of them may be visible at a time.
constexpr QPointF sign_place{notice_box.left() + 64, 0};

stage::Art heading_art()
{
    return {stage::centred(900, 64), [](QPainter& painter) {
                stage::draw_text(painter, stage::centred(420, 64), "Choose Your Game", title_style(40));
                // The rules run from -450 to -210 and from 210 to 450, which leaves the middle 420
                // units to the heading's text.
                draw_gold_rule(painter, {-450, 1, 240, 1.5});
                draw_gold_rule(painter, {210, 1, 240, 1.5});
            }};
}

/// The cloth, and on it the heading, which waits for games to choose from.
stage::Node& add_backdrop(stage::Node& root)
{
    root.decorate(table_art(deep_sea, table_area));
    stage::Node& heading = root.decorate(heading_art(), {middle, 128});
    heading.hide();
    return heading;
}

/// Where the tiles will stand, the table tells what keeps them.
stage::Node& add_notice(stage::Node& root)
{
    stage::Node& notice = root.add("lobby_notice", table_area.center(), panel_art(notice_box, 20));
    notice.hide();
    return notice;
}

TopBar& add_top_bar(stage::Node& root)
{
    auto& bar = root.add<TopBar>({}, {}, QString());
    bar.decorate(emblem_art(60), {44, 34});
    bar.decorate(label_art({82, 9, 260, 48}, brand_name, title_style(31, align_left)));
    return bar;
}

stage::TextStyle game_name_style()
{
    stage::TextStyle style = value_style(26);
    style.spacing = 4;
    return style;
}

std::vector<GameTile*> add_tiles(stage::Node& root, std::span<const GameEntry> games)
{
    std::vector<GameTile*> tiles;
    for (const GameEntry& game : games) {
        if (game.button) {
            // Tiles follow the order of the games, and those without a button are passed over.
            // They all stand at the origin until an offer gives them their places.
            tiles.push_back(&root.add<GameTile>(game.button->name, {}, game));
            tiles.back()->hide();
        }
    }
    return tiles;
}

} // namespace

// Members are built in the order of their declaration. The notice comes before its spinner, icon
// and text, and the two bars before the buttons and readouts made from them, so moving a
// declaration in the class can leave a reference to a node that does not exist yet. The notice's
// text starts 52 units right of the sign's centre and ends 32 short of the box's right edge.
LobbyView::LobbyView(stage::Node& root, std::span<const GameEntry> games)
    : heading_(add_backdrop(root)), notice_(add_notice(root)),
      notice_spinner_(notice_.add<Spinner>({}, sign_place, 26)),
      notice_icon_(notice_.decorate(
          {disc(28),
           [](QPainter& painter) { draw_icon(painter, icon::warning, disc(28), palette::warning); }},
          sign_place)),
      notice_text_(add_text(notice_, "lobby_notice_txt",
                            {sign_place.x() + 52, -40, notice_box.right() - sign_place.x() - 84, 80},
                            message_style(24, align_left))),
      top_bar_(add_top_bar(root)), bottom_bar_(root.add<BottomBar>({})),
      closeFromLobby(top_bar_.add_button("closeFromLobby", icon_button(icon::power))),
      player_credit_txt(top_bar_.add_readout("player_credit_txt", "BALANCE", 200, palette::gold)),
      player_name_txt(top_bar_.add_readout("player_name_txt", "PLAYER", 240)),
      txt_game_name(add_text(root, "txt_game_name", {middle - 400, 580, 800, 48}, game_name_style())),
      msg_disp_txt(bottom_bar_.add_message("msg_disp_txt", 1040)),
      Btn_Password(bottom_bar_.add_button(
          "Btn_Password", {.caption = "CHANGE PASSWORD", .icon = icon::lock, .size = {256, 54}})),
      tiles(add_tiles(root, games)), changePwd_window(root.add<PasswordWindow>("changePwd_window"))
{
}

void LobbyView::show_credit(double credit)
{
    player_credit_txt.set_text(net::two_decimals(credit));
}

void LobbyView::show_loading(const QString& text)
{
    show_notice(text, true);
}

void LobbyView::show_refusal(const QString& text)
{
    show_notice(text, false);
}

void LobbyView::show_notice(const QString& text, bool busy)
{
    notice_text_.set_text(text);
    notice_spinner_.set_visible(busy);
    notice_icon_.set_visible(!busy);
    // The spinner is stopped as well as hidden when a refusal takes its place, so it does not go
    // on turning unseen.
    if (busy)
        notice_spinner_.play();
    else
        notice_spinner_.stop();
    notice_.show();
}

// Shows tiles but hides none, so it relies on their being hidden when they are made. A second call
// with fewer tiles would leave the earlier ones standing.
void LobbyView::offer(const std::vector<GameTile*>& offered)
{
    notice_spinner_.stop();
    notice_.hide();
    // With nothing to offer, the notice goes and the heading stays away, which leaves the table
    // bare.
    heading_.set_visible(!offered.empty());
    // There is one position for each offered tile, so the same index serves both lists. The grid's
    // capacity therefore limits an offer too.
    const auto positions = LobbyGrid::positions(offered.size());
    for (std::size_t i = 0; i < offered.size(); ++i) {
        offered[i]->set_position(positions[i]);
        offered[i]->show();
    }
}

void LobbyView::single_out(const GameEntry& game)
{
    // Games are compared by address, not by code, so the argument must be an entry of the same
    // table from which the tiles were made.
    for (GameTile* tile : tiles)
        tile->set_state(&tile->game() == &game ? GameTile::State::chosen : GameTile::State::waiting);
}

} // namespace quelmarin::session
