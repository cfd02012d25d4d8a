#pragma once

#include "simulation/digest.h"
#include "simulation/faulty_link.h"
#include "simulation/report.h"
#include "simulation/round_rules.h"
#include "simulation/stake_audit.h"
#include "support/rig.h"

namespace quelmarin::simulation {

/// Watches the player's hand, the wire and the stage, keeps the figures, and notes each broken promise.
class Referee final : public Wiretap {
public:
    /// By then the service has paid whatever a stake has won.
    static constexpr stage::Duration longest_round = 100s;

    using Trace = std::function<void(const QString&)>;

    /// Without faults more is promised: no game gives up, and every balance is right.
    Referee(bool faults, Trace trace) : faults_(faults), trace_(std::move(trace)), coupon_rounds_(!faults) {}

    /// The rig launches its client, and so uses the wire, before it can be watched.
    void watch(support::Rig& rig) { rig_ = &rig; }

    /// The game's screen has just come up.
    void begin_visit(const GameFacts& game);
    /// Runs one input of the player. True if it placed or sent a stake.
    bool witness(const QString& what, const QString& target, const stage::Action& input, bool still_holding);
    /// To be called at least once a second.
    void look();
    /// The player has left for the lobby, and its question to the service was answered at once.
    void check_lobby(const GameFacts& left);
    void object(const QString& finding);

    /// Of the screen that is up.
    Figures& figures() { return report_.figures[game_ ? game_->code : Report::shell]; }
    bool win_may_be_due() const { return last_stake_ && now() - *last_stake_ < longest_round; }
    /// Null unless the game shows that it has given up.
    stage::Node* failure_shown() const;
    const Report& report() const { return report_; }

    void left_client(const support::Event& event) override;
    void left_service(const QByteArray& text) override;
    void met(Fault fault) override;
    void reached_client(const QByteArray& bytes, const stage::Action& hand_over) override;
    void answering(int request, const QByteArray* reply) override;
    void message_reached(int id, const QByteArray& text) override;
    void served(int request) override;

private:
    struct Request {
        QString endpoint;
        QString game;
        stage::Duration sent{};
        std::optional<stage::Duration> served = {};
        std::optional<int> round = {}; ///< Of a coupon table, if it can be told.
        double stake = 0;
        double placed_ever = 0;

        /// The service took it, and its answer came, as fast as an undisturbed trip.
        bool in_step(stage::Duration answered) const
        {
            return served && *served - sent <= 1s && answered - *served <= 1s;
        }
        bool taken_at_once() const { return served && *served - sent <= 1s; }
    };
    struct Answer {
        Request request;
        QByteArray reply;
    };
    struct Load {
        QString game;
        stage::Duration at{};
        QByteArray reply;
    };

    stage::Duration now() const { return rig_ ? rig_->clock().now() : stage::Duration{}; }
    void note(const QByteArray& happening);
    void count_time();
    void hand_credit_to(bool player);
    void end_visit_if_left(bool as_expected);
    void break_off(const QString& how);
    bool at_rest() const;
    void check_balance(const QString& shown, double placed);
    void check_coupon_balance();
    QString hand_on(const QString& what, const QString& target) const;

    /// The rules of rounds judge only a visit that nothing has broken off.
    bool judges_rounds() const
    {
        return game_ && !broken_off_ && !failure_shown() && rig_->screen() == screen_;
    }
    void object_to_round(const std::optional<QString>& objection);
    double stake_shown();
    /// Whether the board takes stakes; none where that cannot be seen.
    std::optional<bool> betting_open();
    void before_answer(const Answer& answer);
    void after_answer(const Answer& answer, bool cued);
    void watch_openings();
    bool buying() const;
    std::vector<CouponLedger::Coupon> coupons_on_the_way() const;

    bool faults_;
    Trace trace_;
    support::Rig* rig_ = nullptr;
    Report report_;
    Digest digest_;
    stage::Duration counted_until_{};
    CouponRounds coupon_rounds_;

    // The visit
    const GameFacts* game_ = nullptr;
    int screen_ = 0;
    std::vector<stage::NodeRef> failure_notices_;
    StakeAudit audit_;
    bool player_has_credit_ = false; ///< Whatever moves the credit now is the player's doing.
    QString hand_;                   ///< The spot of the board on which the player's hand is, if any.
    bool balance_objected_ = false;  ///< Once a visit is enough.
    bool broken_off_ = false;
    bool fairly_refused_ = false; ///< Since the last look.
    bool wins_from_elsewhere_ = false;

    stage::Duration last_traffic_{};
    std::optional<stage::Duration> last_stake_;

    // Rounds
    std::map<int, Request> requests_;
    std::optional<Answer> answer_; ///< Of the request whose outcome reaches the client now.
    std::optional<Load> last_load_;
    CouponLedger ledger_;
    std::optional<SocketRounds> socket_rounds_;
    /// The last socket that the client opened, and when; and the one of the visit.
    std::optional<std::pair<int, stage::Duration>> last_connecting_;
    std::optional<int> visit_socket_;
    /// What the services sent of late, and when.
    std::map<QByteArray, stage::Duration> service_texts_;
    int cues_ = 0; ///< Opening cues heard in this visit.
    bool last_hand_over_cued_ = false;
    std::optional<bool> betting_was_open_;
    double placed_at_opening_ = 0; ///< What the player had ever placed when betting last opened.
};

} // namespace quelmarin::simulation
