/*
 * Traces the lack of support the first time each object is asked, then stays silent.
 */
#include "engine/services/push_notifications.h"

#include "engine/core/trace.h"

namespace engine {

bool DesktopPushNotifications::isSupported() const {
    if (!said_) trace("push notifications: not supported on the desktop (no push service)");
    said_ = true;
    return false;
}

}  // namespace engine
