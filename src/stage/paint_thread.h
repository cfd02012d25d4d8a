#pragma once

#include <functional>

namespace quelmarin::stage {

/// Runs `work` inside Qt's thread pool and waits for it, so nothing else of the client runs meanwhile.
/// Qt deals every gradient fill of a few dozen rows out to that pool, which costs several times the fill
/// itself, unless the painter is already in it. One hand-over then replaces thousands.
/// Whoever times painting must therefore count the CPU time of the process, not of the calling thread.
void run_on_paint_thread(const std::function<void()>& work);

} // namespace quelmarin::stage
