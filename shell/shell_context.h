// Everything outside the shell that the shell uses, handed to it once at construction: the
// progress file, settings, device services, sound, time and the application's lifecycle.
#pragma once

#include <functional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/net/web_requests.h"
#include "engine/services/adverts.h"
#include "engine/services/browser.h"
#include "engine/services/clock.h"
#include "engine/services/device_services.h"
#include "engine/services/push_notifications.h"
#include "engine/services/random_source.h"
#include "engine/services/rating_prompt.h"
#include "engine/services/social_service.h"
#include "engine/storage/object_file.h"
#include "engine/time/scheduler.h"
#include "shell/settings.h"

namespace shell {

inline constexpr const char* kProgressFileName = "rezezudararez.conf";

struct ShellServices {
    engine::Adverts& adverts;
    engine::RatingPrompt& rating;
    engine::PushNotifications& push;
    engine::SocialService& social;

    static ShellServices of(engine::DeviceServices& device) {
        return {*device.adverts, *device.rating, *device.push, *device.social};
    }
};

// The application's lifecycle as the shell needs it. The app fills these from its window's
// lifecycle (lifecycleHooksOf does it for anything with the same four operations).
struct LifecycleHooks {
    using Notice = std::function<void()>;
    std::function<void(double seconds)> setIdleThreshold;
    std::function<void(Notice)> onIdle;
    std::function<void(Notice)> onBackground;
    std::function<void()> quit;
};

template <typename Lifecycle>
LifecycleHooks lifecycleHooksOf(Lifecycle& lifecycle) {
    return {[&lifecycle](double s) { lifecycle.setIdleThreshold(s); },
            [&lifecycle](LifecycleHooks::Notice n) { lifecycle.onIdle(std::move(n)); },
            [&lifecycle](LifecycleHooks::Notice n) { lifecycle.onBackground(std::move(n)); },
            [&lifecycle] { lifecycle.exit(); }};
}

struct ShellContext {
    engine::ObjectFile& progressFile;  // kProgressFileName in the storage folder
    const Settings& settings;
    ShellServices services;
    engine::Audio& audio;
    engine::Scheduler& scheduler;
    const engine::Clock& clock;
    LifecycleHooks lifecycle;
    // The coin economy's outside world. Without web every time request fails; without browser
    // no page opens; without random every gift draw is the first row.
    engine::WebRequests* web = nullptr;
    engine::Browser* browser = nullptr;
    engine::RandomSource* random = nullptr;
    // The installed application's version number as the platform reports it, for the update
    // notice; empty when unknown, and then no update is ever announced.
    std::string appVersion = "";
};

}  // namespace shell
