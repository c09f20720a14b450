/*
 * Turns activity, time and window changes into notices on the event queue; the handler is looked
 * up when the notice runs, so one set after the posting is still called.
 */
#include "app/lifecycle.h"

#include "app/version.h"

namespace app {

std::string Lifecycle::version() {
    return QE_APP_VERSION;
}

void Lifecycle::playerActive(std::int64_t nowMs) {
    lastActiveMs_ = nowMs;
    idleNoticed_ = false;
}

void Lifecycle::wentToBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    leaving();
}

void Lifecycle::leaving() {
    queue_.post(token_.guard([this] {
        if (onBackground_) onBackground_();
    }));
}

void Lifecycle::checkIdle(std::int64_t nowMs) {
    if (idleThresholdMs_ <= 0 || idleNoticed_ || nowMs - lastActiveMs_ < idleThresholdMs_) return;
    // Set at posting, so later checks in the same spell queue nothing more.
    idleNoticed_ = true;
    queue_.post(token_.guard([this] {
        if (onIdle_) onIdle_();
    }));
}

}  // namespace app
