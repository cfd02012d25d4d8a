#pragma once

#include "standin/random.h"

#include <QByteArray>

#include <array>

namespace quelmarin::simulation {

using standin::Random;

enum class Fault {
    // On the way
    delayed,
    held, ///< Past the end of a round, and often past its spin.
    reordered,
    dropped,
    doubled,
    replayed, ///< A copy of an earlier message of the socket comes again.
    split,
    socket_closed,
    session_expired,
    // In the text
    key_missing,
    wrong_type,
    huge,
    negative,
    fractional,
    deep_nesting,
    broken_utf8,
    not_json,
};

inline constexpr std::array fault_names{"delayed",    "held",    "reordered", "dropped",    "doubled",
                                        "replayed",   "split",   "closed",    "expired",    "missing",
                                        "wrong type", "huge",    "negative",  "fractional", "nested",
                                        "bad UTF8",   "not JSON"};

inline constexpr std::array text_faults{Fault::key_missing, Fault::wrong_type, Fault::huge,
                                        Fault::negative,    Fault::fractional, Fault::deep_nesting,
                                        Fault::broken_utf8, Fault::not_json};

template <class Range>
auto any_of(const Range& items, Random& random)
{
    return std::data(items)[random.below(static_cast<int>(std::size(items)))];
}

/// The text of a JSON object with one of the `text_faults`, at a random place however deep.
QByteArray mangled(const QByteArray& text, Fault fault, Random& random);

} // namespace quelmarin::simulation
