// The outside services around a hosted level: advert screens over the level and over the
// loading page, the rating prompt and the follow-us popup at completion, the walkthrough page.
#include "shell/level_host_harness.h"

namespace shell::testing {
namespace {

using engine::ServiceCall;

// The hosted board as the pause popup reaches it, counting the resumes it is asked for.
class CountingBoard : public HostedLevel {
public:
    // Not owned: the finder sets it again at each lookup, and it is null when the root has no game
    // clip. The methods below use it unchecked, which holds because the finder returns this object
    // only when the pointer is set.
    level_runtime::LevelBoard* board = nullptr;
    int soundresets = 0;
    int number() const override { return 0; }
    void pause() override { board->pausevar = true; }
    // Hands out the board's own save object, so what is stored is the record the level goes on
    // writing into.
    engine::Value levelSave() override { return board->sharedobj.data; }
    void resume() override {
        // Counts first and then forwards to the real board, so the level truly resumes and its
        // clock can be checked afterwards.
        ++soundresets;
        board->soundreset();
    }
    void setPopupLanguage(std::string_view) override {}
    engine::Container* boardLayer() override { return board; }
    bool showsStart() const override { return false; }
};

class HostedServices : public LevelHostHarness {
protected:
    // Level 1 from its grid, in a new game; a second call starts the application again.
    void hostLevel1() {
        if (shellMc) {
            restart();
            // After a restart the new shell has to be given its hosting again, with the library
            // pointer refreshed, before a level can be opened.
            hosting.shellLibrary = library;
            mc().setLevelHosting(hosting);
        } else {
            startHosting();
        }
        openLevel(1);
        ASSERT_TRUE(untilHosted());
        newGame();
        ASSERT_EQ(board().currentLabel(), "main");
    }
    void countResumes() {
        // Replaces the finder so that the shell reaches the board through the counter. A root that
        // is not a LevelRoot gives null, the answer for no hosted level.
        mc().setHostedLevelFinder([this](engine::DisplayObject& root) -> HostedLevel* {
            auto* levelRoot = dynamic_cast<level_runtime::LevelRoot*>(&root);
            counting.board = levelRoot ? levelRoot->gameMc() : nullptr;
            return counting.board ? &counting : nullptr;
        });
    }
    void fire(void (engine::FakeAdverts::*event)()) {
        (adverts.*event)();
        // One tick runs after the event before the caller looks at the screen.
        robot.ticks(1);
    }
    CountingBoard counting;
};

TEST_F(HostedServices, AnAdvertScreenOverALevelPausesItStoresItsRecordOnceAndResumesOnce) {
    hostLevel1();
    countResumes();
    robot.advance(2000);
    const int writesBefore = writes();
    // Taken just before the advert, so it is both the value the store must write and the one that
    // must stand still underneath it.
    const int counted = state().timeCount;
    fire(&engine::FakeAdverts::firePresented);
    EXPECT_TRUE(board().pausevar);
    EXPECT_TRUE(shown("popupMc"));
    EXPECT_EQ(writes(), writesBefore + 1);
    EXPECT_EQ(file().get("Game1").intAt("timeCount"), counted);
    robot.advance(3000);
    EXPECT_EQ(state().timeCount, counted) << "no play time passes under the advert";
    fire(&engine::FakeAdverts::fireDismissed);
    EXPECT_FALSE(shown("popupMc"));
    EXPECT_EQ(counting.soundresets, 1);
    EXPECT_EQ(writes(), writesBefore + 1) << "closing stores nothing";
    robot.advance(2000);
    // timeCount goes up once a second: the 2000 ms after closing add 2, while the 3000 ms under
    // the advert added nothing.
    EXPECT_EQ(state().timeCount, counted + 2);
}

TEST_F(HostedServices, EveryLoadingPageAsksForAnInterstitialWhichBeforeTheLevelShowsThePopupOnly) {
    startHosting();
    // Start-up may have called the advert service already; clearing the log leaves just the
    // loading page's request, and makes the later count of 2 cover exactly the two openings.
    adverts.log.clear();
    openLevel(1);
    EXPECT_EQ(adverts.log.calls(),
              (std::vector<ServiceCall>{{"showInterstitial", {settings.interstitialUnit}}}));
    const int writesBefore = writes();
    fire(&engine::FakeAdverts::firePresented);
    EXPECT_TRUE(shown("popupMc"));
    fire(&engine::FakeAdverts::fireDismissed);
    EXPECT_FALSE(shown("popupMc"));
    EXPECT_EQ(writes(), writesBefore) << "no board to pause or store";
    ASSERT_TRUE(untilHosted());
    // The advert came and went before the level was hosted, so no pause may be left over on the
    // new board.
    EXPECT_FALSE(board().pausevar);
    side().MainMenu();
    openLevel(1);
    EXPECT_EQ(adverts.log.count("showInterstitial"), 2u);
}

TEST_F(HostedServices, ARewardOverALevelPaysTenAndWritesTheTotal) {
    hostLevel1();
    for (int reward = 1; reward <= 2; ++reward) {
        fire(&engine::FakeAdverts::fireRewardDue);
        // The total builds up from zero, 10 after the first reward and 20 after the second, and
        // the file must follow each time rather than at the end.
        EXPECT_EQ(mc().coins().totalCoins, 10 * reward);
        EXPECT_EQ(file().get("tcoin"), engine::Value(10 * reward));
    }
}

TEST_F(HostedServices, ACompletionPromptsTwiceWhileUnratedAndNotAtAllOnceRated) {
    for (const bool rated : {false, true}) {
        SCOPED_TRACE(rated ? "rated" : "unrated");
        // Set before hosting, so the answer is in place when the level completes. The second round
        // takes hostLevel1's restart path.
        rating.versionRated = rated;
        hostLevel1();
        rating.log.clear();
        board().gotoAndStop("cong");
        const ServiceCall prompt{"prompt", {"Rate This App", "Please rate this if you like it!"}};
        // A single arrival at `cong` asks twice while unrated, so the expected list holds the same
        // prompt two times.
        const std::vector<ServiceCall> expected =
            rated ? std::vector<ServiceCall>{} : std::vector<ServiceCall>{prompt, prompt};
        EXPECT_EQ(rating.log.calls(), expected);
        // The rate button opens the page whether or not the version is rated. The log is cleared
        // in each round, so the count is 1 both times.
        side().rFun();
        EXPECT_EQ(rating.log.count("openRatingPage"), 1u);
    }
}

TEST_F(HostedServices, TheFollowUsPopupShowsAtCompletionAndTheNextLoadingPageHidesIt) {
    hostLevel1();
    EXPECT_FALSE(shown("socialPopUps"));
    board().gotoAndStop("cong");
    EXPECT_TRUE(shown("socialPopUps"));
    tap("socialPopUps.facebook_btn");
    EXPECT_EQ(browser.opened, std::vector<std::string>{settings.followUsFacebook});
    EXPECT_TRUE(shown("socialPopUps")) << "a follow-us page leaves the popup open";
    // Leaving the level and opening it again brings up a new loading page, which has to hide a
    // popup the player never closed.
    side().MainMenu();
    openLevel(1);
    EXPECT_FALSE(shown("socialPopUps"));
}

TEST_F(HostedServices, TheLanguagePanelsContinueClosesAnOpenFollowUsPopup) {
    hostLevel1();
    board().gotoAndStop("cong");
    ASSERT_TRUE(shown("socialPopUps"));
    // The language panel is opened from inside the level while the popup is still up, so its
    // continue button has something to close.
    side().main_langfun();
    tap("languagePanel.l3");
    tap("Titlecontinue5");
    EXPECT_FALSE(shown("socialPopUps"));
    // Closing also puts the popup back on its first frame, besides hiding it.
    EXPECT_EQ(robot.frame(path("socialPopUps")), 1);
}

TEST_F(HostedServices, TheCloseButtonHidesTheFollowUsPopup) {
    hostLevel1();
    board().gotoAndStop("cong");
    tap("socialPopUps.mcClose");
    EXPECT_FALSE(shown("socialPopUps"));
}

TEST_F(HostedServices, AHostedLevelsWalkthroughOpensTheRowOfItsOwnNumber) {
    hostLevel1();
    const int writesBefore = writes();
    // The level root supplies its own number, 1 here, and that number indexes walkthroughPages
    // directly and forms the end of the key in the file.
    side().walkthroughFun(root()->WalkThrough_url_no);
    EXPECT_EQ(browser.opened, std::vector<std::string>{settings.walkthroughPages[1]});
    EXPECT_EQ(file().get("isWalkthroughEnabled_level_id_1"), engine::Value(true));
    EXPECT_EQ(writes(), writesBefore + 1);
}

}  // namespace
}  // namespace shell::testing
