// The loading page with a packaged level: the arrival steps, the timed bar that starts the load
// on its frame 110 and is gone after 130, the percentage bar's frames, and load errors with
// their unlimited retry.
#include "shell/level_host_harness.h"
#include "shell/loader_bars.h"

namespace shell::testing {
namespace {

class LoadingPage : public LevelHostHarness {
protected:
    int timedFrame() { return robot.frame("shell.LoaderBar1"); }
    // Ticks until the bar reaches the frame, then checks that it did not run past it. The guard of
    // 200 leaves room for the bar's 130 frames and ends the loop if the bar stands still. A failed
    // ASSERT here leaves just this helper, not the test that called it.
    void untilTimedFrame(int frame) {
        for (int guard = 0; guard < 200 && timedFrame() < frame; ++guard) robot.ticks(1);
        ASSERT_EQ(timedFrame(), frame);
    }
};

TEST_F(LoadingPage, ArrivalHidesThePopupsShowsTheCaptionAndAsksForAnInterstitial) {
    startHosting();
    toGrid("b1");
    // Emptied so that the count below covers the opening of the level alone.
    adverts.log.clear();
    openLevel(1);
    EXPECT_FALSE(shown("socialPopUps"));
    EXPECT_FALSE(shown("Titlecontinue5"));
    EXPECT_TRUE(clip("Titlecontinue5").buttonMode());
    EXPECT_FALSE(mc().isPlaying());
    EXPECT_EQ(mc().strUrl, "Game1.qpk");
    EXPECT_TRUE(mc().loader);
    EXPECT_EQ(adverts.log.count("showInterstitial"), 1u);
    EXPECT_EQ(adverts.log.calls().back().arguments.at(0), settings.interstitialUnit);
    EXPECT_FALSE(shown("refresBtn"));
    EXPECT_FALSE(shown("txtInfo1"));
    EXPECT_TRUE(shown("loadTxt"));
    EXPECT_TRUE(shown("LoaderBar1"));
    EXPECT_FALSE(shown("LoaderBar"));
    EXPECT_TRUE(mc().obj.isObject());
    EXPECT_EQ(mc().obj.size(), 0u);
    EXPECT_FALSE(mc().levelHosted());
}

TEST_F(LoadingPage, TheTimedBarStartsTheLoadOnFrame110AndIsGoneAfter130) {
    startHosting();
    openLevel(1);
    EXPECT_EQ(timedFrame(), 2);
    EXPECT_TRUE(clip("LoaderBar1").isPlaying());
    // Stops one frame short, so that the single tick after it lands on the load frame itself.
    untilTimedFrame(vnbvcopy2_309::kLoadFrame - 1);
    robot.ticks(1);
    ASSERT_EQ(timedFrame(), vnbvcopy2_309::kLoadFrame);
    // A load started any earlier would have answered by now: it answers on the next tick.
    EXPECT_FALSE(mc().levelHosted());
    // The packaged load posted its work to the event queue on frame 110; this tick runs it.
    robot.ticks(1);
    EXPECT_TRUE(mc().levelHosted());
    untilTimedFrame(vnbvcopy2_309::kLastFrame);
    EXPECT_FALSE(shown("LoaderBar1"));
    EXPECT_FALSE(clip("LoaderBar1").isPlaying());
    // Further ticks show that the bar rests on its last frame instead of starting over.
    robot.ticks(5);
    EXPECT_EQ(timedFrame(), vnbvcopy2_309::kLastFrame);
    EXPECT_FALSE(shown("LoaderBar1"));
}

TEST_F(LoadingPage, ThePercentageBarShowsTheShareLoadedKeptWithinOneTo100) {
    struct Case {
        std::uint64_t loaded, total;
        int frame;
    };
    // The edges of the calculation: 1 of 200 is 0.5 per cent, rounded down to 0 and raised to
    // frame 1; 150 of 100 is cut to 100; a total of 0 is taken as 1, so 0 loaded gives frame 1 and
    // 5 loaded gives frame 100.
    const Case cases[] = {
        {0, 100, 1},     {1, 200, 1}, {50, 100, 50}, {999, 1000, 99},
        {150, 100, 100}, {0, 0, 1},   {5, 0, 100},   {100, 100, 100},
    };
    // Level 2 is not among the numbers that use the timed bar, so opening it starts a load at
    // once. With its host refusing connections no bytes arrive, and the bar moves through the
    // direct calls below.
    engine::testing::RefusingPort offline;
    settings.cloudHost = "http://127.0.0.1:" + std::to_string(offline.port()) + "/";
    startHosting();
    openLevel(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loaded) + " of " + std::to_string(c.total));
        // A case that ends on frame 100 hides the bar, so each case starts again from a visible
        // bar on frame 1.
        clip("LoaderBar").gotoAndStop(1);
        clip("LoaderBar").setVisible(true);
        mc().progressListener(c.loaded, c.total);
        EXPECT_EQ(robot.frame("shell.LoaderBar"), c.frame);
        EXPECT_FALSE(clip("LoaderBar").isPlaying());
        EXPECT_EQ(shown("LoaderBar"), c.frame != 100) << "the bar hides itself at 100";
    }
}

TEST_F(LoadingPage, APackagedLevelMissingFromTheApplicationShowsTheErrorAndRetriesWithoutEnd) {
    startHosting();
    // Level 29 gets the timed bar, but no package stands behind its number here, so the loader
    // reports an error instead of completing.
    openLevel(29);
    untilTimedFrame(vnbvcopy2_309::kLoadFrame);
    // The loader posts its error to the event queue, so the error shows after frame 110, not on
    // it.
    robot.ticks(2);
    EXPECT_TRUE(shown("txtInfo1"));
    EXPECT_TRUE(shown("refresBtn"));
    EXPECT_FALSE(shown("loadTxt"));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE("retry " + std::to_string(attempt));
        tap("refresBtn");
        EXPECT_FALSE(shown("txtInfo1"));
        EXPECT_FALSE(shown("refresBtn"));
        EXPECT_TRUE(shown("loadTxt"));
        // The listener must be gone after each retry, since the next failure adds it again.
        EXPECT_FALSE(clip("refresBtn").hasEventListener(engine::events::kClick, "refFun"));
        robot.ticks(2);
        EXPECT_TRUE(shown("txtInfo1"));
        EXPECT_TRUE(shown("refresBtn"));
        EXPECT_EQ(mc().currentLabel(), "gamepage");
    }
    EXPECT_FALSE(mc().levelHosted());
}

}  // namespace
}  // namespace shell::testing
