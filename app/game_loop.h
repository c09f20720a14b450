// The game loop: fixed ticks at 30 per second from the real clock, as many as fell due before
// each draw (bounded), drawing only when something changed, until the window closes or the
// game asks to exit.
#pragma once

#include "app/lifecycle.h"
#include "engine/input/pointer_input.h"
#include "engine/render/window.h"
#include "engine/time/scheduler.h"

namespace app {

struct LoopParts {
    engine::Window& window;
    engine::Stage& stage;
    engine::Scheduler& scheduler;
    engine::PointerInput& input;
    Lifecycle& lifecycle;
};

void runGameLoop(LoopParts parts);

}  // namespace app
