// The shell's outside services with the fakes: walkthrough pages, the rating prompt, the share
// offer's sign-in and dialog, the link buttons, and services that are missing or that throw.
#include <stdexcept>

#include "engine/core/trace.h"
#include "engine/display/text_field.h"
#include "engine/services/stand_in_services.h"
#include "shell/coin_harness.h"
#include "shell/link_buttons.h"
#include "shell/shell_side.h"

namespace shell::testing {
namespace {

using engine::ServiceCall;
using engine::Value;

// Each test sets the fakes up, calls start(), drives the shell by taps or direct calls, then reads
// what the fakes logged. Switches such as social.signedIn or adverts.supported, and a replacement
// of deviceServices, are set before start() so that they hold from start-up on.
class OutsideServices : public CoinHarness {
protected:
    // The level side of a visit by level n, as the level host hands it to a package.
    ShellSide sideOf(int n) { return ShellSide(shellMc, n); }
    // The save file's key for a level's flag: flagName(7) gives "isWalkthroughEnabled_level_id_7".
    // It is spelled out here, so a changed key in the shell, which would lose players' stored
    // flags, fails these tests.
    static std::string flagName(int n) {
        return "isWalkthroughEnabled_level_id_" + std::to_string(n);
    }
};

// ---- walkthrough pages

TEST_F(OutsideServices, AWalkthroughPressMarksTheLevelWritesTheFileAndOpensItsRow) {
    start();
    toSeriesScreen();
    // Entry 0 is an empty filler, so a level number is used as the index without subtracting one:
    // 89 pages plus the filler make 90.
    ASSERT_EQ(mc().arrWalkthroughUrl.size(), 90u);
    EXPECT_EQ(mc().arrWalkthroughUrl[0], "");
    // 1 and 89 are the two ends of the levels that have a page; the others are samples between
    // them.
    for (const int n : {1, 7, 29, 50, 89}) {
        SCOPED_TRACE(n);
        browser.opened.clear();
        // Writes are compared as a difference, so whatever start-up and the earlier rounds stored
        // does not count.
        const int writesBefore = writes();
        sideOf(n).walkthroughFun(n);
        EXPECT_EQ(mc().walkthorughNum, n);
        EXPECT_TRUE(mc().progress().isWalkthroughEnabled_level_id(n));
        EXPECT_EQ(file().get(flagName(n)), Value(true));
        EXPECT_EQ(writes(), writesBefore + 1);
        EXPECT_EQ(browser.opened, std::vector<std::string>{settings.walkthroughPages[n]});
        // browser.opened is not cleared between the two presses, so 2 entries and 2 writes cover
        // both presses of this level.
        sideOf(n).walkthroughFun(n);
        EXPECT_EQ(browser.opened.size(), 2u) << "a second press opens the page again";
        EXPECT_EQ(writes(), writesBefore + 2) << "and writes again";
    }
    // After the restart the flags can only be true if they were read back from the stored file.
    restart();
    for (const int n : {1, 7, 29, 50, 89})
        EXPECT_TRUE(mc().progress().isWalkthroughEnabled_level_id(n)) << n;
    // Level 2 was never pressed, which shows that the flags are kept per level and not set
    // together.
    EXPECT_FALSE(mc().progress().isWalkthroughEnabled_level_id(2));
}

TEST_F(OutsideServices, LevelsWithoutAPageAreMarkedAndStoredButOpenNothing) {
    start();
    toSeriesScreen();
    // 0 meets the empty filler, 90 is the first index past the 90-entry list, and 108 is the
    // highest number accepted; the next test shows 109 refused.
    for (const int n : {0, 90, 108}) {
        SCOPED_TRACE(n);
        const int writesBefore = writes();
        sideOf(n).walkthroughFun(n);
        EXPECT_EQ(file().get(flagName(n)), Value(true));
        EXPECT_EQ(writes(), writesBefore + 1);
        if (n > 0) {
            EXPECT_TRUE(mc().progress().isWalkthroughEnabled_level_id(n));
        }
    }
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_TRUE(browser.refused.empty()) << "no empty address is handed to the browser";
}

TEST_F(OutsideServices, NumbersWithoutARecordAreRefusedByTheSideAndByTheShell) {
    start();
    toSeriesScreen();
    const int writesBefore = writes();
    // -1 and 109 lie just outside the accepted range 0 to 108, and 1000 lies far outside it.
    for (const int n : {-1, 109, 1000}) {
        // The side belongs to level 1, which is valid, so a refusal here comes from the argument
        // n. The direct call below shows that mc() checks the number too and does not rely on the
        // side.
        sideOf(1).walkthroughFun(n);
        mc().walkthroughFun(n);
        EXPECT_FALSE(file().has(flagName(n))) << n;
    }
    EXPECT_EQ(writes(), writesBefore);
    EXPECT_TRUE(browser.opened.empty());
}

// ---- rating prompt

TEST_F(OutsideServices, TheRatingPromptAsksWhileUnratedAndTheRateButtonOpensThePageOnce) {
    start();
    // Drops anything logged during start-up, so the exact comparison below sees just the calls of
    // this check.
    rating.log.clear();
    sideOf(1).checkRFun();
    EXPECT_EQ(rating.log.calls(),
              (std::vector<ServiceCall>{
                  {"prompt", {"Rate This App", "Please rate this if you like it!"}}}));
    rating.versionRated = true;
    sideOf(1).checkRFun();
    // The log was not cleared, so the count of 1 is the prompt from the first check; the second
    // check added none.
    EXPECT_EQ(rating.log.count("prompt"), 1u) << "nothing once this version is rated";
    // The version already counts as rated here, and the page still opens: the button does not
    // depend on that state, unlike the prompt.
    sideOf(1).rFun();
    EXPECT_EQ(rating.log.count("openRatingPage"), 1u);
}

// ---- share offer

TEST_F(OutsideServices, TheFirstPressSignsInOnlyAndTheNextOpensTheDialogWithItsFourFields) {
    start();
    toSeriesScreen();
    openPanel();
    // The sign-in list below is compared whole, so entries from start-up have to go first.
    social.log.clear();
    tap("mcEarnCoins.mcFBShare.btnFBShare");
    EXPECT_EQ(social.log.calls(), (std::vector<ServiceCall>{{"signIn", {"public_profile"}}}));
    EXPECT_EQ(mc().coins().totalCoins, 0);
    social.fireSignedIn();
    // The tick gives the shell its turn to hear the sign-in event before the next press.
    robot.ticks(1);
    tap("mcEarnCoins.mcFBShare.btnFBShare");
    EXPECT_EQ(social.log.calls().back(),
              (ServiceCall{"share",
                           {"Quorvel Escape", "I Like this Game", mc()._urlStr, mc()._image_url}}));
    // The dialog was compared with the shell's own fields; these two checks tie those fields to
    // the settings, so a wrong address cannot match itself unnoticed.
    EXPECT_EQ(mc()._urlStr, settings.ownStorePage());
    EXPECT_EQ(mc()._image_url, settings.sharePictureAddress());
    // Still one sign-in after two presses: the second went straight to the dialog.
    EXPECT_EQ(social.log.count("signIn"), 1u);
}

TEST_F(OutsideServices, ACancelledOrFailedDialogPaysNothingAndAFinishedOnePaysOnce) {
    // Already signed in, so the first press opens the dialog and no sign-in step comes between.
    social.signedIn = true;
    start();
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.mcFBShare.btnFBShare");
    social.fireShareCancelled();
    robot.ticks(1);
    EXPECT_EQ(mc().coins().totalCoins, 0);
    EXPECT_TRUE(mc().coins().isFacebookAvaiable);
    tap("mcEarnCoins.mcFBShare.btnFBShare");
    social.fireShareFailed();
    robot.ticks(1);
    EXPECT_EQ(mc().coins().totalCoins, 0);
    EXPECT_EQ(frameOf("mcEarnCoins.mcFBShare"), 1) << "the offer stays for another try";
    tap("mcEarnCoins.mcFBShare.btnFBShare");
    // Three presses, three dialogs: neither the cancelled nor the failed one used up the offer.
    EXPECT_EQ(social.log.count("share"), 3u);
    social.fireShareFinished();
    // The second finished event arrives before any tick, as a library reporting twice would do.
    // The total must be 50 and not 100.
    social.fireShareFinished();
    robot.ticks(1);
    EXPECT_EQ(mc().coins().totalCoins, 50);
    EXPECT_EQ(file().get("tcoin"), Value(50));
    EXPECT_EQ(file().get("isFacebookAvaiable"), Value(false));
    // Frame 1 shows the open offer and frame 2 the state after payment, matching the stored
    // isFacebookAvaiable flag of false.
    EXPECT_EQ(frameOf("mcEarnCoins.mcFBShare"), 2);
}

TEST_F(OutsideServices, SignInEventsAfterTheDialogOpenedChangeNothing) {
    social.signedIn = true;
    start();
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.mcFBShare.btnFBShare");
    // Taken after the dialog opened, so that a write caused by either late sign-in event would
    // show.
    const int writesBefore = writes();
    social.fireSignedOut();
    social.fireSignInFailed();
    robot.ticks(1);
    EXPECT_EQ(writes(), writesBefore);
    EXPECT_EQ(mc().coins().totalCoins, 0);
}

// ---- link buttons

TEST_F(OutsideServices, TheOwnStoreButtonOpensWhatUrlStrHoldsAtTheClick) {
    start();
    toSeriesScreen();
    EXPECT_EQ(clip("ownStoreBtn").className(), "Symbol287copy3_12");
    tap("ownStoreBtn");
    // The address is changed between two clicks. The first click must open the settings' page and
    // the second this one, which fails if the button keeps a copy made when it was set up.
    mc()._urlStr = "https://store.quorvel.example/apps/details?id=another";
    tap("ownStoreBtn");
    EXPECT_EQ(browser.opened, (std::vector<std::string>{settings.ownStorePage(), mc()._urlStr}));
    EXPECT_FALSE(clip("ownStoreBtn").buttonMode());
}

TEST_F(OutsideServices, EachCrossPromotionButtonOpensItsOwnGamesPage) {
    start();
    toSeriesScreen();
    for (std::size_t i = 0; i < kCrossPromotionClasses.size(); ++i) {
        // Buttons count from 1 and the lists from 0: i = 0 is "moreGame1" with
        // crossPromotionPages[0].
        const std::string button = "moreGame" + std::to_string(i + 1);
        SCOPED_TRACE(button);
        EXPECT_EQ(clip(button).className(), kCrossPromotionClasses[i]);
        EXPECT_FALSE(clip(button).buttonMode());
        browser.opened.clear();
        tap(button);
        EXPECT_EQ(browser.opened, std::vector<std::string>{settings.crossPromotionPages[i]});
    }
}

TEST_F(OutsideServices, TheFollowUsButtonsOpenTheirPagesWithTheHandCursorAndCloseHides) {
    start();
    const engine::ClipPtr popup = robot.show(*library, "Symbol1copy17_315", "followUs");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->visible()) << "its first frame hides it";
    // Frame 1 hid the popup, so the test shows it by hand before tapping its buttons.
    popup->setVisible(true);
    const std::pair<const char*, std::string> buttons[] = {
        {"facebook_btn", settings.followUsFacebook},
        {"google_btn", settings.followUsGoogle},
        {"twitter_btn", settings.followUsTwitter}};
    for (const auto& [name, page] : buttons) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(robot.clip(std::string("followUs.") + name).buttonMode());
        browser.opened.clear();
        robot.tap(std::string("followUs.") + name);
        EXPECT_EQ(browser.opened, std::vector<std::string>{page});
    }
    robot.tap("followUs.mcClose");
    EXPECT_FALSE(popup->visible());
    // Shown again first, so that being hidden after the jump to frame 2 proves that frame 1 ran
    // once more.
    popup->setVisible(true);
    popup->gotoAndStop(2);
    EXPECT_EQ(popup->currentFrame(), 1) << "frame 2 sends it back";
    EXPECT_FALSE(popup->visible());
}

TEST_F(OutsideServices, WithoutABrowserNoLinkOpensAndNothingBreaks) {
    start();
    // Taken away after start-up: a browser pointer kept from start() would still reach the fake
    // and leave an entry in browser.opened.
    context->browser = nullptr;
    toSeriesScreen();
    engine::ScopedTraceCapture trace;
    tap("ownStoreBtn");
    sideOf(7).walkthroughFun(7);
    // Marking the level does not depend on its page being opened.
    EXPECT_TRUE(mc().progress().isWalkthroughEnabled_level_id(7));
    EXPECT_TRUE(browser.opened.empty());
}

// ---- the desktop stand-in

TEST_F(OutsideServices, AVideoWatchedOnTheDesktopStandInPaysTenAndPausesAroundIt) {
    // shared_from_this gives a pointer to the base type, hence the cast back to Stage.
    const auto stage = std::static_pointer_cast<engine::Stage>(robot.stage().shared_from_this());
    engine::StandInAdverts standIn(stage, robot.scheduler().queue(), 3000);
    // Replaces the advert service alone; the other three stay the fakes. It must happen before
    // start(), while the shell has not yet taken up its services.
    deviceServices.emplace(ShellServices{standIn, rating, push, social});
    start();
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.mcWatchVideo");
    robot.ticks(1);
    ASSERT_TRUE(standIn.screenOpen());
    EXPECT_TRUE(shown("popupMc")) << "the advert screen pauses the game";
    // Ends as soon as the coins arrive; the bound of 120 ticks turns a reward that never comes
    // into a failed check instead of an endless loop.
    for (int tick = 0; tick < 120 && mc().coins().totalCoins == 0; ++tick) {
        standIn.tick(robot.scheduler().now());
        robot.ticks(1);
    }
    EXPECT_EQ(mc().coins().totalCoins, 10);
    EXPECT_EQ(file().get("tcoin"), Value(10));
    robot.tap("standInAdvert.box.closeBtn");
    robot.ticks(1);
    EXPECT_FALSE(standIn.screenOpen());
    EXPECT_FALSE(shown("popupMc"));
    EXPECT_EQ(mc().coins().totalCoins, 10) << "closing pays nothing more";
}

// ---- missing and faulty services

TEST_F(OutsideServices, UnsupportedServicesMakeEveryCallDoNothing) {
    adverts.supported = false;
    rating.supported = false;
    push.supported = false;
    social.supported = false;
    start();
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.mcWatchVideo");
    tap("mcEarnCoins.mcFBShare.btnFBShare");
    mc().funCalGoogleVideo();
    sideOf(1).checkRFun();
    sideOf(1).rFun();
    // The fakes can send events although they are unsupported. Had the shell listened, the coins
    // would no longer be 0.
    adverts.fireRewardDue();
    social.fireShareFinished();
    robot.ticks(1);
    EXPECT_TRUE(adverts.log.calls().empty());
    EXPECT_TRUE(rating.log.calls().empty());
    EXPECT_TRUE(push.log.calls().empty());
    EXPECT_TRUE(social.log.calls().empty());
    EXPECT_EQ(mc().coins().totalCoins, 0) << "no listener was set up, so no event pays";
    EXPECT_TRUE(mc().coins().isFacebookAvaiable);
}

// Services whose every call throws, as a broken device library might.
struct ThrowingAdverts : engine::Adverts {
    // Needs the robot's queue, because the base class posts its events there and the test sends
    // one later.
    explicit ThrowingAdverts(engine::EventQueue& queue) : Adverts(&queue) {}
    // Events still work while the calls throw, so the test can tell a lost listener from a failed
    // call.
    void fireRewardDue() { events_.post(&engine::AdvertEvents::rewardDue); }
    // Must be true: an unsupported service is not called at all, and then nothing would throw.
    bool isSupported() const override { return true; }
    void initialise(const std::string&) override { throw std::runtime_error("initialise"); }
    void showTopBanner(const std::string&) override { throw std::runtime_error("banner"); }
    void showInterstitial(const std::string&) override { throw std::runtime_error("load"); }
    // Throws the same text as the interstitial; the trace tells them apart by the shell's own
    // prefix, as in "rewarded video: load".
    void showRewardedVideo(const std::string&) override { throw std::runtime_error("load"); }
};
struct ThrowingRating : engine::RatingPrompt {
    bool isSupported() const override { return true; }
    void create(const std::string&, const std::string&, const std::string&) override {
        throw std::runtime_error("create");
    }
    void setAutomaticPrompting(bool) override { throw std::runtime_error("auto"); }
    bool isThisVersionRated() const override { throw std::runtime_error("rated?"); }
    // Throws an int, which a handler for std::exception does not catch, so the shell has to catch
    // everything.
    void prompt(const std::string&, const std::string&) override { throw 7; }
    void openRatingPage() override { throw std::runtime_error("page"); }
};
struct ThrowingPush : engine::PushNotifications {
    bool isSupported() const override { return true; }
    // Reports notifications as available, so that setup, the call that throws, is not skipped for
    // lack of them.
    bool notificationsAvailable() const override { return true; }
    void setup(const std::string&, const std::string&, bool) override {
        throw std::runtime_error("setup");
    }
};
struct ThrowingSocial : engine::SocialService {
    // No queue is needed, since this service sends no events.
    ThrowingSocial() : SocialService(nullptr) {}
    bool isSupported() const override { return true; }
    void initialise(const std::string&, const std::string&) override {
        throw std::runtime_error("initialise");
    }
    // Does not throw: the test switches the answer to get past signing in and reach share.
    bool isSignedIn() const override { return signedIn; }
    void signIn(const std::vector<std::string>&) override { throw std::runtime_error("sign in"); }
    void share(const engine::ShareContent&) override { throw std::runtime_error("share"); }
    bool signedIn = false;
};

TEST_F(OutsideServices, ThrowingServicesCrashNothingAndTheGameGoesOn) {
    ThrowingAdverts badAdverts(robot.scheduler().queue());
    ThrowingRating badRating;
    ThrowingPush badPush;
    ThrowingSocial badSocial;
    deviceServices.emplace(ShellServices{badAdverts, badRating, badPush, badSocial});
    engine::ScopedTraceCapture trace;
    start();
    EXPECT_EQ(mc()._image_url, settings.sharePictureAddress()) << "the start-up went on";
    toSeriesScreen();
    openPanel();
    tap("mcEarnCoins.mcWatchVideo");
    tap("mcEarnCoins.mcFBShare.btnFBShare");
    // The press before this reached signIn, which threw; from here on a press goes to share
    // instead.
    badSocial.signedIn = true;
    tap("mcEarnCoins.mcFBShare.btnFBShare");
    mc().funCalGoogleVideo();
    sideOf(1).checkRFun();
    sideOf(1).rFun();
    // The part before the colon names the shell's step, the part after it is the text of the
    // exception.
    EXPECT_TRUE(trace.contains("rewarded video: load"));
    EXPECT_TRUE(trace.contains("share: share"));
    // Checked before the event below, so the 10 coins that follow can only come from that event.
    EXPECT_EQ(mc().coins().totalCoins, 0);
    badAdverts.fireRewardDue();
    robot.ticks(1);
    EXPECT_EQ(mc().coins().totalCoins, 10) << "a failed banner still leaves the rewards heard";
    EXPECT_TRUE(panelShown());
    // The game must still take input after all the failures: the panel closes and b1 leads to
    // label "g2".
    tap("mcEarnCoins.btnClose");
    tap("b1");
    EXPECT_EQ(mc().currentLabel(), "g2");
}

}  // namespace
}  // namespace shell::testing
