#pragma once

#include "games/socket_round/round_phase.h"

#include <optional>

namespace quelmarin::games {

/// A socket game's result, from its arrival until the game has used it, with the number of the round
/// that was running when it came. It counts only in that round: nothing needs to clear it when betting
/// opens or a new round begins, and a result that came before its round's betting opened is still there
/// when the countdown ends.
template <class Result>
class RoundResult {
public:
    explicit RoundResult(const RoundPhase& phase) : phase_(phase) {}

    /// The result of `round`, if it has come.
    const Result* of(int round) const { return held_ && held_->round == round ? &held_->result : nullptr; }
    /// The running round's result, if it has come.
    const Result* get() const { return of(phase_.round()); }
    explicit operator bool() const { return get() != nullptr; }
    const Result& operator*() const { return *get(); }
    const Result* operator->() const { return get(); }

    /// Holds `result` as the running round's, in place of any result held before.
    void hold(Result result) { hold(std::move(result), phase_.round()); }
    /// Holds `result` as that of `round`, which may be one whose countdown has ended while another has
    /// begun, in place of any result held before.
    void hold(Result result, int round) { held_ = Held{round, std::move(result)}; }
    /// The running round's result, which is then held no longer.
    std::optional<Result> take()
    {
        std::optional<Result> taken;
        if (get())
            taken = std::move(held_->result);
        held_.reset();
        return taken;
    }
    void forget() { held_.reset(); }

private:
    struct Held {
        int round;
        Result result;
    };

    const RoundPhase& phase_;
    std::optional<Held> held_;
};

} // namespace quelmarin::games
