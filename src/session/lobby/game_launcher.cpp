/*
 * Turns a chosen lobby game into one load request and follows the reply to a new screen, an error
 * line or the login. The reply is judged as a whole, then matched to a table entry by the code it
 * echoes, and read in full before the session record changes. A failure that lets the player
 * choose again also marks the load as ended.
 */
#include "session/lobby/game_launcher.h"

#include "session/lobby/load_reply.h"

namespace quelmarin::session {
namespace {

constexpr auto general_error = "Something went wrong..!";

const QString& url_of(LoadRequest request, const ServiceDirectory& directory)
{
    if (request == LoadRequest::game_start)
        return directory.sfs_game_start;
    return request == LoadRequest::take_start ? directory.sfs_take_start : directory.sfs_smart_init;
}

} // namespace

GameLauncher::GameLauncher(Visit& visit, Shell& shell, std::span<const GameEntry> games,
                           stage::TextField& message_line, stage::Action on_failed)
    : visit_(visit), shell_(shell), games_(games), message_line_(message_line),
      on_failed_(std::move(on_failed))
{
}

void GameLauncher::sfs_load_game(const GameEntry& game)
{
    loading_ = true;
    message_line_.set_text(game.loading_text);
    visit_.post(
        url_of(game.request, visit_.sfs_global), {{"game_code", game.code}, {"action", "gameload"}},
        [this, &game](const net::Reply& reply) { sfs_complete_game_load(game, reply); },
        [this](net::NetError) { fail(general_error); });
}

void GameLauncher::sfs_complete_game_load(const GameEntry& asked, const net::Reply& reply)
{
    message_line_.clear();
    const bool refused = reply.verdict() == net::Verdict::refused;
    // An expired session comes as a refusal too, so it is sorted out before the refusals that only
    // show a message.
    if (reply.unreadable() || (refused && reply.expired()))
        visit_.go_to_login();
    else if (refused)
        fail(reply.message().value_or(general_error));
    else if (const GameEntry* game = echoed_game(asked, reply); game && reply.granted())
        open(*game, reply.json());
}

/// The server's word decides among the lobby's games of the same request.
const GameEntry* GameLauncher::echoed_game(const GameEntry& asked, const net::Reply& reply) const
{
    const auto code = reply["game_code"].text();
    // The asked game needs no button here, so one loaded by its code alone can open. The search
    // below takes only games that have one.
    if (code == asked.code)
        return &asked;
    const auto other = std::ranges::find_if(games_, [&](const GameEntry& game) {
        return game.code == code && game.request == asked.request && game.button;
    });
    return other == games_.end() ? nullptr : &*other;
}

void GameLauncher::open(const GameEntry& game, const net::Json& reply)
{
    const auto load = LoadReply::read(game, reply);
    ScreenMaker maker = load ? game.module.read_load(reply) : nullptr;
    if (!maker) {
        visit_.go_to_login();
        return;
    }
    // A maker exists only if both readers accepted the reply, so load holds a value here. A reply
    // that either turns down leaves the record as it was.
    load->prime(visit_.sfs_global);
    shell_.go_to_game(game.screen, std::move(maker));
}

void GameLauncher::fail(const QString& message)
{
    loading_ = false;
    message_line_.set_text(message);
    on_failed_();
}

} // namespace quelmarin::session
