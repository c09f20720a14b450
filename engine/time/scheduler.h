// Scheduler: virtual time and the order of one tick. Tick k happens at k * 1000 / 30 ms:
// queued answers -> due timers -> tweens -> every-frame notices -> playheads and scripts.
// The window's loop calls tick() at 30 per second; tests call advance() and never sleep.
#pragma once

#include <cstdint>

#include "engine/core/event_queue.h"
#include "engine/display/stage.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"

namespace engine {

class Scheduler {
public:
    static constexpr int kFramesPerSecond = 30;

    std::int64_t now() const { return now_; }
    std::uint64_t ticks() const { return ticks_; }
    std::int64_t nextTickTime() const { return tickTime(ticks_ + 1); }

    EventQueue& queue() { return queue_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }

    // Conveniences that read the clock.
    TimerId after(std::int64_t ms, Timers::Callback fn) {
        return timers_.after(now_, ms, std::move(fn));
    }
    TimerId after(std::int64_t ms, const DisplayObjectPtr& owner, Timers::Callback fn) {
        return timers_.after(now_, ms, owner, std::move(fn));
    }
    TimerId every(std::int64_t ms, Timers::Callback fn) {
        return timers_.every(now_, ms, std::move(fn));
    }
    TimerId every(std::int64_t ms, const DisplayObjectPtr& owner, Timers::Callback fn) {
        return timers_.every(now_, ms, owner, std::move(fn));
    }
    bool cancel(TimerId id) { return timers_.cancel(id); }
    TweenId tween(const DisplayObjectPtr& target, std::int64_t ms, const TweenTo& end,
                  Ease ease = Ease::Linear, Tweens::Callback done = {}) {
        return tweens_.to(now_, target, ms, end, ease, std::move(done));
    }

    // Runs the next tick on the stage.
    void tick(Stage& stage);
    // Runs every tick that falls due within the next ms; the clock then reads now + ms.
    void advance(std::int64_t ms, Stage& stage);

private:
    static std::int64_t tickTime(std::uint64_t k) {
        return static_cast<std::int64_t>(k * 1000 / kFramesPerSecond);
    }

    std::int64_t now_ = 0;
    std::uint64_t ticks_ = 0;
    EventQueue queue_;
    Timers timers_;
    Tweens tweens_;
};

}  // namespace engine
