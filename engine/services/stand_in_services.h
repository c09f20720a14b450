// Desktop stand-ins of the device services: a player runs every step in the game's window.
// An advert screen lies over the game for a few seconds with a close button, the rating prompt,
// sign-in and share dialogs ask the player; each result arrives as the real service's event.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/handle.h"
#include "engine/display/stage.h"
#include "engine/services/adverts.h"
#include "engine/services/browser.h"
#include "engine/services/rating_prompt.h"
#include "engine/services/social_service.h"

namespace engine {

class StandInAdverts : public Adverts {
public:
    static constexpr std::int64_t kScreenMs = 5000;

    StandInAdverts(const StagePtr& stage, EventQueue& queue, std::int64_t screenMs = kScreenMs);
    ~StandInAdverts() override;

    bool isSupported() const override { return true; }
    void initialise(const std::string& applicationUnit) override;
    void showTopBanner(const std::string& unit) override;
    void showInterstitial(const std::string& unit) override { open("Advert", unit, false); }
    void showRewardedVideo(const std::string& unit) override { open("Rewarded video", unit, true); }

    // Time moves on: the countdown, then the reward and the close button.
    void tick(std::int64_t nowMs);
    bool screenOpen() const { return screen_ != nullptr; }

private:
    void open(const std::string& kind, const std::string& unit, bool rewarded);
    void closeScreen();

    Handle<Stage> stage_;
    std::int64_t screenMs_;
    ContainerPtr banner_;
    ContainerPtr screen_;
    bool rewarded_ = false;
    std::optional<std::int64_t> openedAt_;
    bool watched_ = false;
};

class StandInRatingPrompt : public RatingPrompt {
public:
    StandInRatingPrompt(const StagePtr& stage, Browser& browser, std::string ratingPage);
    ~StandInRatingPrompt() override;

    bool isSupported() const override { return true; }
    void create(const std::string& applicationId, const std::string& title,
                const std::string& message) override;
    void setAutomaticPrompting(bool on) override { automatic_ = on; }
    bool isThisVersionRated() const override { return rated_; }
    // One prompt at a time: a second request while it shows is ignored.
    void prompt(const std::string& title, const std::string& message) override;
    void openRatingPage() override;

private:
    Handle<Stage> stage_;
    Browser& browser_;
    std::string ratingPage_;
    bool automatic_ = true;
    bool rated_ = false;
    ContainerPtr dialog_;
};

class StandInSocialService : public SocialService {
public:
    StandInSocialService(const StagePtr& stage, EventQueue& queue);
    ~StandInSocialService() override;

    bool isSupported() const override { return true; }
    void initialise(const std::string& applicationId, const std::string& secondText) override;
    bool isSignedIn() const override { return signedIn_; }
    void signIn(const std::vector<std::string>& readPermissions) override;
    void share(const ShareContent& content) override;

private:
    bool showDialog(ContainerPtr dialog);
    void closeDialog();

    Handle<Stage> stage_;
    bool signedIn_ = false;
    ContainerPtr dialog_;
};

}  // namespace engine
