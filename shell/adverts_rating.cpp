// The adverts (banner, interstitial on each loading page, rewarded video) and the store's rating
// prompt. On a device without either service every call here does nothing.
#include "shell/service_call.h"
#include "shell/shell_mc.h"

namespace shell {

namespace {

constexpr const char* kRatingTitle = "Rate This App";
constexpr const char* kRatingCreationMessage = "If you like this app, Please rate it 5 stars!";
constexpr const char* kRatingPromptMessage = "Please rate this if you like it!";

}  // namespace

// Each step on its own: a banner that fails to show still leaves the advert screens heard.
void ShellMc::a_startFun() {
    engine::Adverts& adverts = context_.services.adverts;
    bool supported = false;
    callService("adverts", [&] { supported = adverts.isSupported(); });
    if (!supported) return;
    callService("adverts", [&] { adverts.initialise(banerads); });
    callService("banner", [&] { adverts.showTopBanner(banerads); });
    adverts.listen(token_, {[this] { onScreenPresented(); }, [this] { onScreenDismissed(); },
                            [this] { onRewardedVideoRewarded(); }});
}

void ShellMc::funCalGoogleVideo() {
    callService("interstitial", [this] {
        engine::Adverts& adverts = context_.services.adverts;
        if (adverts.isSupported()) adverts.showInterstitial(videoads);
    });
}

void ShellMc::displayIncentivizedAd() {
    // No failure is listened for: an advert that never loads pays nothing, the player tries again.
    callService("rewarded video", [this] {
        engine::Adverts& adverts = context_.services.adverts;
        if (adverts.isSupported()) adverts.showRewardedVideo(Rewaredvideoads);
    });
}

void ShellMc::doWatchVideoAction() {
    coins_->WatchVideoSuccess();
}

void ShellMc::createRatingPrompt() {
    engine::RatingPrompt& rating = context_.services.rating;
    bool supported = false;
    callService("rating prompt", [&] { supported = rating.isSupported(); });
    if (!supported) return;
    callService("rating prompt", [&] { rating.create("", kRatingTitle, kRatingCreationMessage); });
    // Never asked for on its own, even when creating it went wrong.
    callService("rating prompt", [&] { rating.setAutomaticPrompting(false); });
}

void ShellMc::checkRFun() {
    callService("rating prompt", [this] {
        engine::RatingPrompt& rating = context_.services.rating;
        if (!rating.isSupported() || rating.isThisVersionRated()) return;
        rating.prompt(kRatingTitle, kRatingPromptMessage);
    });
}

void ShellMc::rFun() {
    Ratingfun1();
}

void ShellMc::Ratingfun1() {
    callService("rating page", [this] {
        engine::RatingPrompt& rating = context_.services.rating;
        if (rating.isSupported()) rating.openRatingPage();
    });
}

}  // namespace shell
