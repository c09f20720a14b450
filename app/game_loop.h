// The game loop: fixed ticks at 30 per second from the real clock, as many as fell due before
// each draw (bounded), drawing only when something changed, until the window closes or the
// game asks to exit. Closing the window (or a quit signal) is leaving the app: the background
// notice runs before the loop returns; an exit the game asked for gives none.
#pragma once

#include <cstdint>
#include <functional>

#include "app/lifecycle.h"
#include "engine/input/pointer_input.h"
#include "engine/render/window.h"
#include "engine/time/scheduler.h"

namespace app {

// What the loop did, for benchmarks.
struct LoopCounts {
    std::uint64_t passes = 0;  // times round the loop
    std::uint64_t ticks = 0;
    std::uint64_t draws = 0;
    std::uint64_t waits = 0;  // times it waited for an event or the next tick
};

struct LoopParts {
    engine::Window& window;
    engine::Stage& stage;
    engine::Scheduler& scheduler;
    engine::PointerInput& input;
    Lifecycle& lifecycle;
    // Runs once, right after the first frame is on the screen: what may keep it waiting (the
    // sound device) starts here.
    std::function<void()> afterFirstFrame = {};
    LoopCounts* counts = nullptr;
};

void runGameLoop(LoopParts parts);

}  // namespace app
