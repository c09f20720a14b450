// The in-level language panel: opened by a level, a choice, continue running getAccess and call
// again without a second clock, closing with mcClose, and the highlight on the next visit.
#include "shell/level_host_harness.h"

namespace shell::testing {
namespace {

class InLevelLanguage : public LevelHostHarness {
protected:
    // ASSERT_ macros need a void function, and a failure ends only this helper, not the test that
    // called it.
    void hostAndPlay() {
        startHosting();
        openLevel(1);
        ASSERT_TRUE(untilHosted());
        newGame();
        ASSERT_EQ(board().currentLabel(), "main");
    }
    // Frame 2 is the highlighted button, frame 1 a plain one.
    int button(int n) { return robot.frame(path("languagePanel.l" + std::to_string(n))); }
};

TEST_F(InLevelLanguage, OpeningHidesTheBoardAndShowsThePanelWhileTheClockGoesOn) {
    hostAndPlay();
    EXPECT_FALSE(shown("languagePanel"));
    EXPECT_EQ(button(1), 2) << "english, as nothing was chosen";
    const int stops = stopsOfSound();
    // Compared again at the end, to show that opening the panel and waiting in it saves nothing.
    const int writesBefore = writes();
    side().main_langfun();
    EXPECT_GT(stopsOfSound(), stops);
    EXPECT_FALSE(board().visible());
    EXPECT_TRUE(shown("languagePanel"));
    EXPECT_TRUE(shown("Titlecontinue5"));
    const int counted = state().timeCount;
    robot.advance(2000);
    // The count goes up by one for each 1000 advanced, so 2000 adds 2 even with the board hidden.
    EXPECT_EQ(state().timeCount, counted + 2) << "time in the panel counts as play";
    EXPECT_EQ(writes(), writesBefore);
}

// Follows one choice all the way: panel highlight, captions, level language, the record read
// again, and the clock.
TEST_F(InLevelLanguage, AChoiceAndContinueHandTheLanguageToTheLevelWithoutASecondClock) {
    hostAndPlay();
    robot.advance(3000);
    side().main_langfun();
    tap("languagePanel.l5");
    EXPECT_EQ(mc().str3, "5");
    EXPECT_EQ(mc().languge, "german");
    // Exactly one button may be highlighted, so the former choice, l1, must have gone back to
    // frame 1.
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(button(n), n == 5 ? 2 : 1) << n;
    EXPECT_EQ(robot.label(path("languagePanel.lang_btn")), "german");
    EXPECT_EQ(robot.frame(path("Titlecontinue5")), 5);
    // Kept to compare with the record after continue, when getAccess has run a second time.
    const engine::Value record = board().sharedobj.data;
    const int counted = state().timeCount;
    state().boxseen = true;  // not in the record: call reads the record again
    tap("Titlecontinue5");
    EXPECT_FALSE(shown("languagePanel"));
    EXPECT_FALSE(shown("Titlecontinue5"));
    EXPECT_TRUE(board().visible());
    EXPECT_EQ(root()->languge, "german");
    EXPECT_FALSE(state().boxseen);
    EXPECT_TRUE(board().sharedobj.data.sameAs(record)) << "the same slot again";
    EXPECT_EQ(robot.frame(path("mcSkipPuzzleContainer")), 2);
    robot.advance(3000);
    // A second clock started by the repeated getAccess would add 6 here instead of 3.
    EXPECT_EQ(state().timeCount, counted + 3) << "one clock only";
}

TEST_F(InLevelLanguage, ContinueWithoutAChoiceRunsGetAccessAgainWithTheSameLanguage) {
    hostAndPlay();
    side().main_langfun();
    // A trace that only a fresh read of the record clears, which proves that getAccess ran
    // although the language stayed the same.
    state().boxseen = true;
    tap("Titlecontinue5");
    EXPECT_EQ(root()->languge, "english");
    EXPECT_FALSE(state().boxseen);
    EXPECT_TRUE(board().visible());
}

// Closing the panel is not the same as continuing: the continue button stays, and it alone brings
// the board back.
TEST_F(InLevelLanguage, ClosingWithMcCloseLeavesTheBoardHiddenUntilContinue) {
    hostAndPlay();
    side().main_langfun();
    tap("languagePanel.mcClose");
    EXPECT_FALSE(shown("languagePanel"));
    EXPECT_TRUE(shown("Titlecontinue5"));
    EXPECT_FALSE(board().visible());
    // Time passes to make sure that no later step shows the board by itself.
    robot.advance(1000);
    EXPECT_FALSE(board().visible());
    tap("Titlecontinue5");
    EXPECT_TRUE(board().visible());
    EXPECT_FALSE(shown("Titlecontinue5"));
}

TEST_F(InLevelLanguage, TheNextVisitHighlightsTheLanguageChosenHere) {
    hostAndPlay();
    side().main_langfun();
    tap("languagePanel.l12");
    tap("Titlecontinue5");
    side().MainMenu();
    // Opening the level again sets the panel up anew, so the highlight must come from the language
    // number kept in the shell, not from the old buttons.
    openLevel(1);
    EXPECT_EQ(button(12), 2);
    EXPECT_EQ(button(1), 1);
    EXPECT_FALSE(shown("languagePanel"));
}

TEST_F(InLevelLanguage, TheFollowUsPopupOfACompletionClosesOnContinue) {
    hostAndPlay();
    // Entering "cong" is what brings the popup up, so it is open before the language panel is.
    board().gotoAndStop("cong");
    ASSERT_TRUE(shown("socialPopUps"));
    side().main_langfun();
    tap("Titlecontinue5");
    EXPECT_FALSE(shown("socialPopUps"));
    EXPECT_EQ(robot.frame(path("socialPopUps")), 1);
}

TEST_F(InLevelLanguage, TheFollowUsPopupClosesWithItsButtonAndOnTheNextLoadingPage) {
    hostAndPlay();
    board().gotoAndStop("cong");
    tap("socialPopUps.mcClose");
    EXPECT_FALSE(shown("socialPopUps"));
    // Brings the popup up a second time, so that this time the new loading page has to close it
    // and not its own button.
    side().shared_object(1);
    ASSERT_TRUE(shown("socialPopUps"));
    side().MainMenu();
    openLevel(1);
    EXPECT_FALSE(shown("socialPopUps"));
}

}  // namespace
}  // namespace shell::testing
