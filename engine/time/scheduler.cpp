/*
 * Moves the virtual clock and runs each tick's work with the clock already at that tick's time.
 */
#include "engine/time/scheduler.h"

namespace engine {

void Scheduler::tick(Stage& stage) {
    ++ticks_;
    // Computed from the count and not by adding 33 each time, so rounding does not build up: ticks
    // 1, 2 and 3 fall at 33, 66 and 100 ms.
    now_ = tickTime(ticks_);
    stage.beginTick();
    queue_.drain();
    timers_.runDue(now_);
    tweens_.update(now_);
    stage.runFrame();
}

void Scheduler::advance(std::int64_t ms, Stage& stage) {
    const std::int64_t end = now_ + ms;
    while (nextTickTime() <= end) tick(stage);
    if (end > now_) now_ = end;
}

}  // namespace engine
