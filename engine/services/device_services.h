// The set of device services the game runs with, chosen by the "deviceServices" setting:
// desktop stand-ins that a player answers in the window, or none at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/services/adverts.h"
#include "engine/services/browser.h"
#include "engine/services/push_notifications.h"
#include "engine/services/rating_prompt.h"
#include "engine/services/social_service.h"
#include "engine/services/stand_in_services.h"

namespace engine {

enum class DeviceServicesChoice { StandIn, Unsupported };

struct DeviceServices {
    std::unique_ptr<Adverts> adverts;
    std::unique_ptr<RatingPrompt> rating;
    std::unique_ptr<PushNotifications> push;
    std::unique_ptr<SocialService> social;

    // Lets the stand-in advert screens count down; called once per tick.
    void tick(std::int64_t nowMs) {
        if (standInAdverts_) standInAdverts_->tick(nowMs);
    }

    StandInAdverts* standInAdverts_ = nullptr;
};

DeviceServices makeDeviceServices(DeviceServicesChoice choice, const StagePtr& stage,
                                  EventQueue& queue, Browser& browser,
                                  const std::string& ratingPage);

}  // namespace engine
