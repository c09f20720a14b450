// Fakes of the device services for tests: each records every call with its arguments, lets the
// test fire each event (delivered through the event queue, as the real ones are) and switch
// support off.
#pragma once

#include <string>
#include <vector>

#include "engine/services/adverts.h"
#include "engine/services/push_notifications.h"
#include "engine/services/rating_prompt.h"
#include "engine/services/social_service.h"

namespace engine {

// One recorded call. Arguments are kept as text whatever their type was, and two calls are equal
// when the name and all arguments match in order.
struct ServiceCall {
    std::string name;
    std::vector<std::string> arguments;
    bool operator==(const ServiceCall&) const = default;
};

// Keeps calls in the order they were made, so a test can check them by index as well as by count.
class CallLog {
public:
    void record(std::string name, std::vector<std::string> arguments = {}) {
        calls_.push_back({std::move(name), std::move(arguments)});
    }
    // This is the log itself, not a copy: a later record or clear can invalidate references to its
    // elements.
    const std::vector<ServiceCall>& calls() const { return calls_; }
    std::size_t count(std::string_view name) const;
    void clear() { calls_.clear(); }

private:
    std::vector<ServiceCall> calls_;
};

// Showing an advert only records the call. No event follows until the test fires one, so it can
// choose the order of presented, reward and dismissed, or leave some out.
class FakeAdverts : public Adverts {
public:
    explicit FakeAdverts(EventQueue& queue) : Adverts(&queue) {}

    bool isSupported() const override { return supported; }
    void initialise(const std::string& unit) override { log.record("initialise", {unit}); }
    void showTopBanner(const std::string& unit) override { log.record("showTopBanner", {unit}); }
    void showInterstitial(const std::string& unit) override {
        log.record("showInterstitial", {unit});
    }
    void showRewardedVideo(const std::string& unit) override {
        log.record("showRewardedVideo", {unit});
    }

    void firePresented() { events_.post(&AdvertEvents::screenPresented); }
    void fireDismissed() { events_.post(&AdvertEvents::screenDismissed); }
    void fireRewardDue() { events_.post(&AdvertEvents::rewardDue); }

    // Changes only the answer of isSupported; calls are still recorded while it is false.
    bool supported = true;
    CallLog log;
};

// Prompting and opening the rating page do not mark the version as rated; a test sets versionRated
// itself.
class FakeRatingPrompt : public RatingPrompt {
public:
    bool isSupported() const override { return supported; }
    void create(const std::string& id, const std::string& title,
                const std::string& message) override {
        log.record("create", {id, title, message});
    }
    void setAutomaticPrompting(bool on) override {
        // Flags are logged as the words "true" and "false", so expected calls must spell them that
        // way.
        log.record("setAutomaticPrompting", {on ? "true" : "false"});
    }
    bool isThisVersionRated() const override { return versionRated; }
    void prompt(const std::string& title, const std::string& message) override {
        log.record("prompt", {title, message});
    }
    void openRatingPage() override { log.record("openRatingPage"); }

    bool supported = true;
    bool versionRated = false;  // the rating state a test sets
    CallLog log;
};

// Calling setup changes neither supported nor available; the two are set separately by the test.
class FakePushNotifications : public PushNotifications {
public:
    bool isSupported() const override { return supported; }
    bool notificationsAvailable() const override { return available; }
    void setup(const std::string& id, const std::string& sender, bool flag) override {
        log.record("setup", {id, sender, flag ? "true" : "false"});
    }

    bool supported = true;
    bool available = true;
    CallLog log;
};

// Asking to sign in only records the request. The signed-in state changes when the test fires
// signedIn or signedOut, or sets the field directly.
class FakeSocialService : public SocialService {
public:
    // The event outlet keeps the queue's address, so the queue must outlive any later fire call.
    explicit FakeSocialService(EventQueue& queue) : SocialService(&queue) {}

    bool isSupported() const override { return supported; }
    void initialise(const std::string& id, const std::string& second) override {
        log.record("initialise", {id, second});
    }
    bool isSignedIn() const override { return signedIn; }
    void signIn(const std::vector<std::string>& permissions) override {
        // The permissions become the argument list itself: one permission gives one argument, and
        // an empty list gives none.
        log.record("signIn", permissions);
    }
    void share(const ShareContent& c) override {
        log.record("share", {c.name, c.caption, c.link, c.picture});
    }

    // A sign-in that succeeds also leaves the player signed in; a sign-out leaves them out.
    void fireSignedIn() {
        // The state changes at once but the event waits for the drain. If signedIn and signedOut
        // are both fired before one drain, both handlers find isSignedIn false.
        signedIn = true;
        events_.post(&SocialEvents::signedIn);
    }
    void fireSignedOut() {
        signedIn = false;
        events_.post(&SocialEvents::signedOut);
    }
    // Cancelled and failed sign-ins leave signedIn as it was, so a player who was already signed
    // in stays so.
    void fireSignInCancelled() { events_.post(&SocialEvents::signInCancelled); }
    void fireSignInFailed() { events_.post(&SocialEvents::signInFailed); }
    void fireShareFinished() { events_.post(&SocialEvents::shareFinished); }
    void fireShareCancelled() { events_.post(&SocialEvents::shareCancelled); }
    void fireShareFailed() { events_.post(&SocialEvents::shareFailed); }

    bool supported = true;
    bool signedIn = false;
    CallLog log;
};

}  // namespace engine
