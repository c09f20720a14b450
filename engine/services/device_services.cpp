#include "engine/services/device_services.h"

namespace engine {

DeviceServices makeDeviceServices(DeviceServicesChoice choice, const StagePtr& stage,
                                  EventQueue& queue, Browser& browser,
                                  const std::string& ratingPage) {
    DeviceServices services;
    // There is no push service on the desktop either way.
    services.push = std::make_unique<DesktopPushNotifications>();
    if (choice == DeviceServicesChoice::Unsupported) {
        services.adverts = std::make_unique<UnsupportedAdverts>();
        services.rating = std::make_unique<UnsupportedRatingPrompt>();
        services.social = std::make_unique<UnsupportedSocialService>();
        return services;
    }
    auto adverts = std::make_unique<StandInAdverts>(stage, queue);
    // Taken before the move, which leaves adverts null. It owns nothing, and moving the
    // DeviceServices keeps it valid because the advert object itself stays where it is.
    services.standInAdverts_ = adverts.get();
    services.adverts = std::move(adverts);
    services.rating = std::make_unique<StandInRatingPrompt>(stage, browser, ratingPage);
    services.social = std::make_unique<StandInSocialService>(stage, queue);
    return services;
}

}  // namespace engine
