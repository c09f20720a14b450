// Timers: one-shot delays and interval timers on the virtual clock. A timer owned by a display
// object fires only while its owner exists and stands on the stage; otherwise it is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>

#include "engine/core/handle.h"
#include "engine/display/display_object.h"

namespace engine {

using TimerId = std::uint64_t;

class Timers {
public:
    using Callback = std::function<void()>;

    // Fires once, delayMs after now (at the first tick at or after that time).
    TimerId after(std::int64_t now, std::int64_t delayMs, Callback fn);
    TimerId after(std::int64_t now, std::int64_t delayMs, const DisplayObjectPtr& owner,
                  Callback fn);
    // Fires every periodMs until cancelled (or until its owner leaves the stage).
    TimerId every(std::int64_t now, std::int64_t periodMs, Callback fn);
    TimerId every(std::int64_t now, std::int64_t periodMs, const DisplayObjectPtr& owner,
                  Callback fn);

    bool cancel(TimerId id);
    bool active(TimerId id) const { return byId_.count(id) != 0; }
    std::size_t count() const { return byId_.size(); }

    // Fires every timer due at now, in due order; timers started meanwhile wait for the next call.
    void runDue(std::int64_t now);

private:
    struct Timer {
        TimerId id;
        std::int64_t period;  // 0 for a one-shot
        bool owned;
        Handle<DisplayObject> owner;
        Callback fn;
    };
    using Key = std::pair<std::int64_t, TimerId>;  // due time, then start order

    TimerId add(std::int64_t due, std::int64_t period, bool owned, Handle<DisplayObject> owner,
                Callback fn);

    std::map<Key, Timer> queue_;
    std::unordered_map<TimerId, Key> byId_;
    TimerId nextId_ = 1;
};

}  // namespace engine
