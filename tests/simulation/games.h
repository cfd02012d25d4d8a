#pragma once

#include "net/json.h"
#include "stage/node.h"
#include "standin/settings.h"
#include "support/events.h"

#include <span>

/// All that the simulation is told about the games. The rest it finds on the stage.
namespace quelmarin::simulation {

struct GameFacts {
    const char* code;
    const char* way_out;
    const char* balance = "player_credit_txt";
    /// Where one press may start a series of spins: the text with its length, and the button that ends it.
    const char* series_length = nullptr;
    const char* series_stop = nullptr;
    /// The names of the board's spots in the order of its stakes on the wire; none where the simulation
    /// is not told them.
    std::vector<QString> (*spots)() = nullptr;
    /// Plays coupon rounds, whose balance is the service's whenever nothing is on its way.
    bool coupon = false;
    /// The text that shows the stake on the board, where the referee follows the rounds.
    const char* stake_text = nullptr;
    /// A coupon table's results are 0 to this: a reply that names another number is one that it refuses.
    int last_result = 0;
    /// Socket games: where the service runs their rounds.
    std::optional<standin::SocketRole> socket = std::nullopt;
    /// The length of a round's countdown, and the fewest seconds left at which betting still opens.
    int countdown = 0;
    int least_left = 0;
    /// Its join tells the seconds gone, not those left.
    bool join_tells_time_gone = false;
    /// The cue with which betting opens, where nothing can silence it.
    const char* opening_cue = nullptr;
    /// A round's start is dropped from the opening until the result is shown, which these cues tell:
    /// the one without a win, and the one with. None where a start is never dropped so.
    const char* result_shown_cue = nullptr;
    const char* win_shown_cue = nullptr;
};

std::span<const GameFacts> all_games();

/// The overlays and notices, shown or not, by which a game gives up its round.
std::vector<stage::NodeRef> failure_notices(stage::Node& root);

/// A coupon, ticket, spin or bet record, as it stands on the wire.
struct Stake {
    double total = 0;    ///< Of its lists.
    double declared = 0; ///< What it names as its total.
    bool well_formed = true;
    std::vector<double> amounts = {}; ///< Of all its lists, one after the other.
};

/// Nothing for an event that is no bet, or a bet of nothing.
std::optional<Stake> stake_in(const support::Event& event);
/// Whether the service's text turns down a wish that the player could make but had no right to.
bool is_fair_refusal(const QByteArray& text);
/// The player's win, if the service's text is the result of a round.
std::optional<double> win_in(const QByteArray& text);
/// Whether a coupon table takes `number` as one of its results.
bool names_a_result(const GameFacts& game, const net::Json& number);

/// What a socket message does to a round.
enum class RoundMessage { other, join, start };
RoundMessage round_message_in(const QByteArray& text);

} // namespace quelmarin::simulation
