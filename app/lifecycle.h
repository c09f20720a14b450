// The application's lifecycle as the game sees it: a notice when the player has been idle for
// a while, a notice when the window goes to the background, a way to quit, and the version.
// Notices are queued and handled at the start of the next tick, on the one game thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/event_queue.h"

namespace app {

class Lifecycle {
public:
    using Notice = std::function<void()>;

    explicit Lifecycle(engine::EventQueue& queue) : queue_(queue) {}

    static std::string version();

    void setIdleThreshold(double seconds) {
        idleThresholdMs_ = static_cast<std::int64_t>(seconds * 1000);
    }
    double idleThreshold() const { return static_cast<double>(idleThresholdMs_) / 1000; }
    void onIdle(Notice n) { onIdle_ = std::move(n); }
    void onBackground(Notice n) { onBackground_ = std::move(n); }
    void exit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    // Fed by the loop: the player did something; the window went to the background (one notice
    // per change of state: focus loss and minimising come together) or came back; the time.
    void playerActive(std::int64_t nowMs);
    void wentToBackground();
    void cameToForeground() { inBackground_ = false; }
    // The window closes or a quit signal came: leaving the app gives the background notice,
    // whatever the window's state.
    void leaving();
    // Posts the idle notice once per idle spell when the threshold has passed.
    void checkIdle(std::int64_t nowMs);

private:
    engine::EventQueue& queue_;
    std::int64_t idleThresholdMs_ = 0;  // 0: never idle
    std::int64_t lastActiveMs_ = 0;
    bool idleNoticed_ = false;
    bool inBackground_ = false;
    bool exitRequested_ = false;
    Notice onIdle_, onBackground_;
    engine::LifeToken token_;  // queued notices are dropped once this is gone
};

}  // namespace app
