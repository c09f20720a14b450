// The desktop stand-ins, read through their display trees and driven by real pointer clicks.
#include "engine/services/stand_in_services.h"

#include <gtest/gtest.h>

#include "engine/core/trace.h"
#include "engine/display/picture.h"
#include "engine/display/text_field.h"
#include "engine/input/pointer_input.h"

namespace engine {
namespace {

// Services draw on stage, clicks go in through input, and posted events wait in queue until a test
// drains it; only then do the hear callbacks add their names to heard. A check of heard without a
// drain misses whatever was posted since the last one.
class StandInTest : public ::testing::Test {
protected:
    // A press and release at the centre of the object, as the player would do it.
    void click(const std::string& path) {
        // A path joins the names from the stage down with dots, as in standInAdvert.box.closeBtn.
        DisplayObject* target = stage->find(path);
        // A failed ASSERT leaves only this helper, not the calling test, and it compiles only
        // because the helper returns void.
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(target->visible()) << path;
        // Pointer input works in stage coordinates, hence the stage bounds: a box at x 100 with
        // width 40 is pressed at x 120.
        const Rect box = target->stageBounds();
        const Point centre{box.x + box.width / 2, box.y + box.height / 2};
        input.press(centre);
        input.release(centre);
    }
    // When no text field is found, the marker makes the failed comparison name the path instead of
    // reading through a null pointer.
    std::string text(const std::string& path) {
        auto* field = stage->findAs<TextField>(path);
        return field ? field->text() : "<missing " + path + ">";
    }
    // The name is captured by value because the callback runs later, at a drain, when the
    // parameter is gone.
    std::function<void()> hear(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    // Must be declared before input, which is built from it; members are initialised in the order
    // of declaration.
    StagePtr stage = Stage::create();
    PointerInput input{*stage};
    EventQueue queue;
    LifeToken owner;
    std::vector<std::string> heard;
    ScopedTraceCapture trace;
};

TEST_F(StandInTest, AnInterstitialLiesOverTheGameUntilItsCloseButtonIsPressed) {
    StandInAdverts adverts(stage, queue, 3000);
    // The callbacks are matched by position, so swapping two of them would record the wrong name
    // for an event.
    adverts.listen(owner, {hear("presented"), hear("dismissed"), hear("reward")});
    adverts.showInterstitial("ca-app-pub-0000000000000000/0000000002");
    ASSERT_EQ(stage->numChildren(), 1);
    EXPECT_EQ(stage->childAt(0)->name(), "standInAdvert");
    EXPECT_EQ(text("standInAdvert.box.kindTxt"), "Advert");
    EXPECT_EQ(text("standInAdvert.box.unitTxt"), "ca-app-pub-0000000000000000/0000000002");
    queue.drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"presented"}));

    // The first tick sets the start, whatever its value: from 10000, the 3000 ms run out at 13000.
    adverts.tick(10'000);
    EXPECT_EQ(text("standInAdvert.box.countdownTxt"), "Closes in 3 s");
    EXPECT_FALSE(stage->find("standInAdvert.box.closeBtn")->visible());
    // 2999 ms have passed and 1 ms is left, which still rounds up to a whole second.
    adverts.tick(12'999);
    EXPECT_EQ(text("standInAdvert.box.countdownTxt"), "Closes in 1 s");
    adverts.tick(13'000);
    EXPECT_TRUE(stage->find("standInAdvert.box.closeBtn")->visible());
    EXPECT_TRUE(static_cast<Container*>(stage->find("standInAdvert.box.closeBtn"))->buttonMode());

    click("standInAdvert.box.closeBtn");
    EXPECT_EQ(stage->numChildren(), 0);
    queue.drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"presented", "dismissed"}))
        << "no reward for an interstitial";
}

TEST_F(StandInTest, ARewardedVideoPaysWhenWatchedAndThenCloses) {
    StandInAdverts adverts(stage, queue, 5000);
    adverts.listen(owner, {hear("presented"), hear("dismissed"), hear("reward")});
    adverts.showRewardedVideo("ca-app-pub-0000000000000000/0000000003");
    EXPECT_EQ(text("standInAdvert.box.kindTxt"), "Rewarded video");
    // Starts the countdown at clock time 0. Were 0 taken for "not started", the tick at 5000 would
    // start it instead and no reward would come.
    adverts.tick(0);
    adverts.tick(5000);
    // A tick after the end must not pay a second time.
    adverts.tick(6000);
    EXPECT_EQ(text("standInAdvert.box.countdownTxt"), "Reward earned");
    click("standInAdvert.box.closeBtn");
    queue.drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"presented", "reward", "dismissed"}))
        << "one reward";
    EXPECT_FALSE(adverts.screenOpen());
}

TEST_F(StandInTest, OnlyOneAdvertScreenOpensAtATimeAndItBlocksTheGame) {
    auto game = std::make_shared<Container>();
    game->setName("game");
    game->addChild(std::make_shared<RectShape>(RectDef{800, 480, 0x00FF00, 1}));
    stage->addChild(game);
    StandInAdverts adverts(stage, queue);
    adverts.showInterstitial("a");
    adverts.showRewardedVideo("b");
    // The game and one advert: the video asked for second was dropped, as the unchanged kind text
    // below confirms.
    EXPECT_EQ(stage->numChildren(), 2);
    EXPECT_EQ(text("standInAdvert.box.kindTxt"), "Advert");
    // The game's rectangle is 800 by 480 and covers this point, so only something lying above it
    // can keep the pointer away.
    EXPECT_NE(input.targetAt({10, 10}), game.get()) << "the veil catches the pointer";
}

TEST_F(StandInTest, TheBannerSitsAtTheTopAndLetsThePointerThrough) {
    StandInAdverts adverts(stage, queue);
    adverts.showTopBanner("ca-app-pub-0000000000000000/0000000001");
    DisplayObject* banner = stage->child("standInBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->stageBounds().y, 0);
    EXPECT_EQ(text("standInBanner.txt"), "Advert banner ca-app-pub-0000000000000000/0000000001");
    // The point lies 10 down in the 50 high banner. With no game underneath, a pointer that passes
    // through ends at the stage.
    EXPECT_EQ(input.targetAt({400, 10}), stage.get());
}

TEST_F(StandInTest, TheRatingPromptShowsItsTitleAndMessageAndRatesOnRequest) {
    FakeBrowser browser;
    StandInRatingPrompt rating(stage, browser, "https://store.example/details?id=a.b");
    rating.create("", "Rate This App", "If you like this app, Please rate it 5 stars!");
    rating.setAutomaticPrompting(false);
    EXPECT_FALSE(rating.isThisVersionRated());
    rating.prompt("Rate This App", "Please rate this if you like it!");
    // The first dialog is still up, so this call returns before building anything.
    rating.prompt("Rate This App", "Please rate this if you like it!");
    EXPECT_EQ(stage->numChildren(), 1) << "a second prompt in a row does not stack";
    EXPECT_EQ(text("standInRating.box.titleTxt"), "Rate This App");
    EXPECT_EQ(text("standInRating.box.messageTxt"), "Please rate this if you like it!");

    click("standInRating.box.laterBtn");
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_FALSE(rating.isThisVersionRated());
    EXPECT_TRUE(browser.opened.empty());

    // Later has cleared the dialog, so asking again works; otherwise the click below would find no
    // button.
    rating.prompt("Rate This App", "Please rate this if you like it!");
    click("standInRating.box.rateBtn");
    EXPECT_TRUE(rating.isThisVersionRated());
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://store.example/details?id=a.b"}));
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(StandInTest, SignInAsksForThePermissionAndReportsTheOutcome) {
    StandInSocialService social(stage, queue);
    // All the social callbacks are given by position, though only the signedIn and signInCancelled
    // ones are driven here.
    social.listen(
        owner, {hear("signedIn"), hear("signedOut"), hear("signInCancelled"), hear("signInFailed"),
                hear("shareFinished"), hear("shareCancelled"), hear("shareFailed")});
    social.signIn({"public_profile"});
    EXPECT_EQ(text("standInSignIn.box.permissionsTxt"), "The game asks for: public_profile");
    // Events of both dialogs gather in the queue and are drained once at the end, which checks
    // their order too.
    click("standInSignIn.box.cancelBtn");
    EXPECT_FALSE(social.isSignedIn());
    social.signIn({"public_profile"});
    click("standInSignIn.box.signInBtn");
    // Checked before the drain on purpose: the flag changes at the click, the event is heard
    // later.
    EXPECT_TRUE(social.isSignedIn());
    queue.drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"signInCancelled", "signedIn"}));
}

TEST_F(StandInTest, TheShareDialogShowsTheFourFieldsAndReportsFinishedOrCancelled) {
    StandInSocialService social(stage, queue);
    // The first four places belong to the sign-in events, which sharing does not post, so they are
    // left empty.
    social.listen(
        owner,
        {{}, {}, {}, {}, hear("shareFinished"), hear("shareCancelled"), hear("shareFailed")});
    const ShareContent content{
        "Quorvel Escape", "I Like this Game",
        "https://store.quorvel.example/apps/details?id=example.quorvel.escape",
        "https://cloud.quorvel.example/rezezudararez/assets/RezezudArarez.png"};
    social.share(content);
    EXPECT_EQ(text("standInShare.box.nameTxt"), content.name);
    EXPECT_EQ(text("standInShare.box.captionTxt"), content.caption);
    EXPECT_EQ(text("standInShare.box.linkTxt"), content.link);
    EXPECT_EQ(text("standInShare.box.pictureTxt"), content.picture);
    // Cancel has to clear the dialog as well, or the second share would be ignored and the Post
    // button never found.
    click("standInShare.box.cancelBtn");
    social.share(content);
    click("standInShare.box.postBtn");
    EXPECT_EQ(stage->numChildren(), 0);
    queue.drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"shareCancelled", "shareFinished"}));
}

TEST_F(StandInTest, AStageThatHasGoneShowsNothing) {
    StandInAdverts adverts(stage, queue);
    StandInSocialService social(stage, queue);
    // The services hold a handle that they must lock before use, so they can go on being called
    // after the stage has ended.
    stage.reset();
    adverts.showInterstitial("a");
    social.share({});
    // With no screen open, tick returns at once however late the clock is. The empty queue shows
    // that neither the advert nor the share posted anything.
    adverts.tick(100000);
    EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace engine
