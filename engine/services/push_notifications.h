// PushNotifications: registration with a push service at start-up; nothing else.
#pragma once

#include <string>

namespace engine {

class PushNotifications {
public:
    virtual ~PushNotifications() = default;

    virtual bool isSupported() const = 0;
    virtual bool notificationsAvailable() const = 0;
    virtual void setup(const std::string& applicationId, const std::string& senderNumber,
                       bool flag) = 0;
};

class UnsupportedPushNotifications : public PushNotifications {
public:
    bool isSupported() const override { return false; }
    bool notificationsAvailable() const override { return false; }
    void setup(const std::string&, const std::string&, bool) override {}
};

// The desktop has no push service; it says so once in the debug output when asked.
class DesktopPushNotifications : public UnsupportedPushNotifications {
public:
    bool isSupported() const override;

private:
    mutable bool said_ = false;
};

}  // namespace engine
