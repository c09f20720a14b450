// Internal to engine/render: runs a batch of independent jobs on a few threads at once, for
// the one-off heavy work of start-up and whole-screen drawing.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Calls job(0) ... job(count - 1), spread over up to `threads` threads (this one included),
// and returns when all have returned.
void runOnThreads(std::size_t count, std::size_t threads,
                  const std::function<void(std::size_t)>& job);

}  // namespace engine
