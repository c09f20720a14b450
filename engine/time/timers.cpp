/*
 * Keeps timers in a map ordered by due time and then id, with a second map from id to that key so
 * that cancel needs no scan. The two maps must change together, or a timer could fire without
 * being cancellable. runDue lists the due timers first and then runs their callbacks, which may
 * start or cancel timers themselves.
 */
#include "engine/time/timers.h"

#include <algorithm>
#include <vector>

namespace engine {

TimerId Timers::add(std::int64_t due, std::int64_t period, bool owned, Handle<DisplayObject> owner,
                    Callback fn) {
    const TimerId id = nextId_++;
    const Key key{due, id};
    queue_.emplace(key, Timer{id, period, owned, std::move(owner), std::move(fn)});
    byId_.emplace(id, key);
    return id;
}

TimerId Timers::after(std::int64_t now, std::int64_t delayMs, Callback fn) {
    return add(now + std::max<std::int64_t>(0, delayMs), 0, false, {}, std::move(fn));
}

TimerId Timers::after(std::int64_t now, std::int64_t delayMs, const DisplayObjectPtr& owner,
                      Callback fn) {
    return add(now + std::max<std::int64_t>(0, delayMs), 0, true, owner, std::move(fn));
}

TimerId Timers::every(std::int64_t now, std::int64_t periodMs, Callback fn) {
    // At least 1 ms, because a period of 0 marks a one-shot.
    const std::int64_t period = std::max<std::int64_t>(1, periodMs);
    return add(now + period, period, false, {}, std::move(fn));
}

TimerId Timers::every(std::int64_t now, std::int64_t periodMs, const DisplayObjectPtr& owner,
                      Callback fn) {
    const std::int64_t period = std::max<std::int64_t>(1, periodMs);
    return add(now + period, period, true, owner, std::move(fn));
}

bool Timers::cancel(TimerId id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return false;
    queue_.erase(it->second);
    byId_.erase(it);
    return true;
}

void Timers::runDue(std::int64_t now) {
    const TimerId firstLater = nextId_;
    std::vector<TimerId> due;
    for (const auto& [key, timer] : queue_) {
        // The map is in due order, so nothing further on can be due.
        if (key.first > now) break;
        if (timer.id < firstLater) due.push_back(timer.id);
    }
    for (const TimerId id : due) {
        auto at = byId_.find(id);
        if (at == byId_.end()) continue;  // cancelled by an earlier callback
        // Taken out of both maps before the callback runs, so a one-shot is no longer active
        // inside its own callback.
        auto node = queue_.extract(at->second);
        Timer& timer = node.mapped();
        byId_.erase(at);

        // Held until the callback returns, so the owner cannot be destroyed while its callback
        // runs.
        std::shared_ptr<DisplayObject> owner;
        if (timer.owned) {
            owner = timer.owner.lock();
            if (!owner || !owner->onStage()) continue;  // its object has gone: dropped for good
        }
        // The next due time counts from the last one and not from now, so late ticks do not shift
        // the rhythm: a 50 ms interval run at 66 is next due at 100.
        if (timer.period > 0) {
            // Rescheduled before the call so the callback can cancel its own interval.
            const Key next{node.key().first + timer.period, id};
            node.key() = next;
            byId_.emplace(id, next);
            // Copied because a callback that cancels its own interval destroys the stored function
            // while it is still running.
            Callback fn = timer.fn;
            queue_.insert(std::move(node));
            fn();
        } else {
            timer.fn();
        }
    }
}

}  // namespace engine
