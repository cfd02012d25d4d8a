#pragma once

#include "simulation/faults.h"
#include "support/rig.h"

#include <set>

namespace quelmarin::simulation {

/// Plays whatever is on the stage, with pointer and keys alone. It knows no game: it tries the controls
/// that it can reach, and learns which of them stake points and which end the visit.
class Player {
public:
    /// Must call `input`, which is one move of the player's hand on `target`.
    using Witness =
        std::function<void(const QString& what, const QString& target, const stage::Action& input)>;

    Player(support::Rig& rig, Random random, Witness witness);

    /// Makes one random gesture, and returns the pause until the next.
    stage::Duration play();
    /// Clicks the node. False if it cannot be reached.
    bool tap(stage::Node& node);
    void fill(const QString& field, const QString& text);
    void let_go();

    bool holding() const { return holding_; }
    /// The last gesture has placed or sent stakes, so it is worth making more often.
    void remember_as_staking() { staking_.insert(last_kind_); }

private:
    /// Stands for the controls of one screen whose names differ only in their digits.
    using Kind = std::uint64_t;

    struct Aim {
        QString name;
        QPointF point;
    };

    std::map<Kind, std::vector<stage::Node*>> controls();
    std::optional<Aim> choose();
    std::optional<Aim> aim_at(stage::Node& node);
    QPointF point_in(const QRectF& area);

    stage::Duration touch(const Aim& aim);
    stage::Duration go_on_holding();
    void use_keys();
    void press(const Aim& aim);
    void act(const QString& what, const stage::Action& input);
    stage::Duration pause();

    support::Rig& rig_;
    Random random_;
    Witness witness_;
    bool holding_ = false;
    QString target_;
    Kind last_kind_ = 0;
    std::set<Kind> staking_;
    std::set<Kind> leaving_;
};

} // namespace quelmarin::simulation
