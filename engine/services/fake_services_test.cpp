/*
 * Exercises the fakes, the unsupported services and the choice between service sets. Most event
 * tests follow one path: listen with handlers that write to heard, fire events into the queue,
 * then drain it and compare. Because nothing is delivered before the drain, a test can also
 * destroy the listener's owner or the service in between and see that the event is dropped.
 */
#include "engine/services/fake_services.h"

#include <gtest/gtest.h>

#include "engine/core/trace.h"
#include "engine/services/device_services.h"

namespace engine {
namespace {

class FakeServicesTest : public ::testing::Test {
protected:
    EventQueue queue;
    LifeToken owner;
    std::vector<std::string> heard;
    // Makes a handler that appends its own copy of the text to heard. It captures the fixture, so
    // it must not run after the test has ended.
    std::function<void()> hear(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
};

TEST_F(FakeServicesTest, AdvertCallsAreRecordedAndEventsArriveAtTheDrainInOrder) {
    FakeAdverts adverts(queue);
    // Handlers go in by position, in the order presented, dismissed, reward.
    adverts.listen(owner, {hear("presented"), hear("dismissed"), hear("reward")});
    adverts.initialise("ca-app-pub-0000000000000000/0000000001");
    adverts.showTopBanner("ca-app-pub-0000000000000000/0000000001");
    adverts.showInterstitial("ca-app-pub-0000000000000000/0000000002");
    adverts.showRewardedVideo("ca-app-pub-0000000000000000/0000000003");
    EXPECT_EQ(adverts.log.calls(),
              (std::vector<ServiceCall>{
                  {"initialise", {"ca-app-pub-0000000000000000/0000000001"}},
                  {"showTopBanner", {"ca-app-pub-0000000000000000/0000000001"}},
                  {"showInterstitial", {"ca-app-pub-0000000000000000/0000000002"}},
                  {"showRewardedVideo", {"ca-app-pub-0000000000000000/0000000003"}}}));
    adverts.firePresented();
    adverts.fireRewardDue();
    adverts.fireDismissed();
    EXPECT_TRUE(heard.empty()) << "events wait for the tick";
    queue.drain();
    // The order is that of firing, not of the handler list: the reward was fired before the
    // dismissal.
    EXPECT_EQ(heard, (std::vector<std::string>{"presented", "reward", "dismissed"}));
}

TEST_F(FakeServicesTest, EventsForAnOwnerThatHasGoneAreDropped) {
    FakeAdverts adverts(queue);
    auto shortLived = std::make_unique<LifeToken>();
    // The empty braces leave the other two handlers unset; an event with no handler is skipped at
    // the drain.
    adverts.listen(*shortLived, {hear("presented"), {}, {}});
    adverts.firePresented();
    // The event is already queued here. Whether the owner is alive is checked when the event runs,
    // not when it is posted.
    shortLived.reset();
    queue.drain();
    EXPECT_TRUE(heard.empty());
}

TEST_F(FakeServicesTest, EventsOfAServiceThatHasGoneAreDropped) {
    auto adverts = std::make_unique<FakeAdverts>(queue);
    adverts->listen(owner, {hear("presented"), {}, {}});
    adverts->firePresented();
    // The owner stays alive in this test, so only the loss of the service can stop the event. The
    // queued call holds the outlet's state weakly and finds it gone.
    adverts.reset();
    queue.drain();
    EXPECT_TRUE(heard.empty());
}

TEST_F(FakeServicesTest, SocialCallsAreRecordedAndEachEventDelivered) {
    FakeSocialService social(queue);
    // The handlers must follow the member order of SocialEvents, since they are matched by
    // position.
    social.listen(
        owner, {hear("signedIn"), hear("signedOut"), hear("signInCancelled"), hear("signInFailed"),
                hear("shareFinished"), hear("shareCancelled"), hear("shareFailed")});
    social.initialise("0000000000000000", "");
    social.signIn({"public_profile"});
    social.share({"Quorvel Escape", "I Like this Game", "https://store.example/x",
                  "https://cloud.example/p.png"});
    // Index 0 is the initialise call, so signIn is at 1 and share at 2.
    EXPECT_EQ(social.log.calls()[1], (ServiceCall{"signIn", {"public_profile"}}));
    EXPECT_EQ(social.log.calls()[2],
              (ServiceCall{"share",
                           {"Quorvel Escape", "I Like this Game", "https://store.example/x",
                            "https://cloud.example/p.png"}}));
    // The earlier signIn call was only recorded, so the player is still signed out.
    EXPECT_FALSE(social.isSignedIn());
    social.fireSignedIn();
    // True before the drain, because the fake changes its state when the event is fired.
    EXPECT_TRUE(social.isSignedIn());
    social.fireSignedOut();
    social.fireSignInCancelled();
    social.fireSignInFailed();
    social.fireShareFinished();
    social.fireShareCancelled();
    social.fireShareFailed();
    queue.drain();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"signedIn", "signedOut", "signInCancelled", "signInFailed",
                                        "shareFinished", "shareCancelled", "shareFailed"}));
    // The sign-out cleared the state, and none of the events fired after it touch it.
    EXPECT_FALSE(social.isSignedIn());
}

TEST_F(FakeServicesTest, RatingAndPushRecordAndReportTheirStateAndSupport) {
    FakeRatingPrompt rating;
    rating.create("", "Rate This App", "If you like this app, Please rate it 5 stars!");
    rating.setAutomaticPrompting(false);
    rating.prompt("Rate This App", "Please rate this if you like it!");
    rating.openRatingPage();
    // Index 0 is the create call; the flag was logged as text.
    EXPECT_EQ(rating.log.calls()[1], (ServiceCall{"setAutomaticPrompting", {"false"}}));
    EXPECT_EQ(rating.log.count("prompt"), 1u);
    // The prompt and the rating page have been asked for by now, yet only the field below changes
    // this answer.
    EXPECT_FALSE(rating.isThisVersionRated());
    rating.versionRated = true;
    EXPECT_TRUE(rating.isThisVersionRated());
    rating.supported = false;
    EXPECT_FALSE(rating.isSupported());

    FakePushNotifications push;
    push.setup("00000000-0000-4000-8000-000000000000", "000000000000", true);
    EXPECT_EQ(
        push.log.calls()[0],
        (ServiceCall{"setup", {"00000000-0000-4000-8000-000000000000", "000000000000", "true"}}));
    push.available = false;
    EXPECT_FALSE(push.notificationsAvailable());
}

TEST_F(FakeServicesTest, UnsupportedServicesSayNoAndDoNothing) {
    UnsupportedAdverts adverts;
    adverts.listen(owner, {hear("presented"), {}, {}});
    adverts.showInterstitial("x");
    UnsupportedSocialService social;
    social.signIn({"public_profile"});
    UnsupportedRatingPrompt rating;
    EXPECT_FALSE(adverts.isSupported());
    EXPECT_FALSE(social.isSupported());
    EXPECT_FALSE(social.isSignedIn());
    EXPECT_FALSE(rating.isSupported());
    EXPECT_FALSE(UnsupportedPushNotifications().isSupported());
    // Neither service was given the fixture's queue, so listening and calling leave it empty.
    EXPECT_TRUE(queue.empty());
}

TEST_F(FakeServicesTest, DesktopPushSaysOnceThatItIsUnsupported) {
    DesktopPushNotifications push;
    // The capture must start before the first question, because the object traces its line only
    // then.
    ScopedTraceCapture trace;
    EXPECT_FALSE(push.isSupported());
    EXPECT_FALSE(push.isSupported());
    // Two questions give one line: the object remembers that it has spoken.
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find("not supported on the desktop"), std::string::npos);
}

TEST_F(FakeServicesTest, TheSettingChoosesStandInsOrNothing) {
    auto stage = Stage::create();
    FakeBrowser browser;
    // The stage and browser are declared before both sets of services, and so are destroyed after
    // them.
    DeviceServices standIn = makeDeviceServices(DeviceServicesChoice::StandIn, stage, queue,
                                                browser, "https://store.example/");
    DeviceServices none = makeDeviceServices(DeviceServicesChoice::Unsupported, stage, queue,
                                             browser, "https://store.example/");
    EXPECT_TRUE(standIn.adverts->isSupported());
    EXPECT_TRUE(standIn.rating->isSupported());
    EXPECT_TRUE(standIn.social->isSupported());
    EXPECT_FALSE(none.adverts->isSupported());
    EXPECT_FALSE(none.rating->isSupported());
    EXPECT_FALSE(none.social->isSupported());
    // Both sets hold a desktop push service, and each object traces a line when first asked, so
    // the capture is in place before the two questions.
    ScopedTraceCapture trace;
    EXPECT_FALSE(standIn.push->isSupported());
    EXPECT_FALSE(none.push->isSupported());
}

}  // namespace
}  // namespace engine
