// Adverts: a banner at the top, interstitials and rewarded videos. The game hears when an advert
// screen opens and closes and when a reward is due, through its event queue.
#pragma once

#include <functional>
#include <string>

#include "engine/services/service_events.h"

namespace engine {

struct AdvertEvents {
    std::function<void()> screenPresented;
    std::function<void()> screenDismissed;
    std::function<void()> rewardDue;
};

class Adverts {
public:
    explicit Adverts(EventQueue* queue) : events_(queue) {}
    virtual ~Adverts() = default;

    virtual bool isSupported() const = 0;
    virtual void initialise(const std::string& applicationUnit) = 0;
    virtual void showTopBanner(const std::string& unit) = 0;
    // Each loads an advert of that unit and shows it as soon as it has loaded.
    virtual void showInterstitial(const std::string& unit) = 0;
    virtual void showRewardedVideo(const std::string& unit) = 0;

    void listen(const LifeToken& owner, AdvertEvents events) {
        events_.listen(owner, std::move(events));
    }

protected:
    EventOutlet<AdvertEvents> events_;
};

class UnsupportedAdverts : public Adverts {
public:
    UnsupportedAdverts() : Adverts(nullptr) {}
    bool isSupported() const override { return false; }
    void initialise(const std::string&) override {}
    void showTopBanner(const std::string&) override {}
    void showInterstitial(const std::string&) override {}
    void showRewardedVideo(const std::string&) override {}
};

}  // namespace engine
