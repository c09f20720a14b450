#include "app/game_loop.h"

#include <chrono>
#include <utility>

#include "app/tick_pacer.h"
#include "engine/render/pointer_forwarder.h"

namespace app {

namespace {

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The window's notices: the pointer goes to the stage, the rest to the lifecycle.
class LoopEvents : public engine::PointerForwarder {
public:
    LoopEvents(LoopParts& parts) : PointerForwarder(parts.window, parts.input), parts_(parts) {}
    void playerActive() override { parts_.lifecycle.playerActive(nowMs()); }
    void wentToBackground() override { parts_.lifecycle.wentToBackground(); }
    void cameToForeground() override { parts_.lifecycle.cameToForeground(); }

private:
    LoopParts& parts_;
};

}  // namespace

void runGameLoop(LoopParts parts) {
    LoopEvents events(parts);
    TickPacer pacer(nowMs(), engine::Scheduler::kFramesPerSecond);
    LoopCounts uncounted;
    LoopCounts& counts = parts.counts ? *parts.counts : uncounted;
    parts.lifecycle.playerActive(nowMs());
    while (!events.closed() && !parts.lifecycle.exitRequested()) {
        ++counts.passes;
        parts.window.pollEvents(events);
        for (int n = pacer.due(nowMs()); n > 0; --n, ++counts.ticks)
            parts.scheduler.tick(parts.stage);
        parts.lifecycle.checkIdle(nowMs());
        if (parts.window.drawIfChanged(parts.stage)) {
            ++counts.draws;
            if (auto first = std::exchange(parts.afterFirstFrame, nullptr)) first();
            continue;
        }
        // Nothing new to show: sleep until the next tick unless the player does something.
        const auto wait = static_cast<int>(pacer.untilNext(nowMs()));
        if (wait > 0) {
            ++counts.waits;
            parts.window.pollEvents(events, wait);
        }
    }
    // The window closed, or a quit signal came (SDL turns it into the same notice): what a
    // hosted level has reached is written, as when a phone sends the app to the background.
    if (!parts.lifecycle.exitRequested()) {
        parts.lifecycle.leaving();
        parts.scheduler.queue().drain();
    }
}

}  // namespace app
