// The end screen: score, the emptied record, the reports to the shell, play again and the menu.
#include "tests/level_runtime/level_fixture.h"

namespace level_runtime::testing {
namespace {

class EndScreen : public LevelTest {
protected:
    // Ends the level after the given seconds of play, as the exit door does.
    void finishAfter(int seconds) {
        load();
        newGame();
        state().timeCount = seconds;
        board().removel();
        board().gotoAndStop("cong");
    }
};

TEST_F(EndScreen, TheScoreFollowsTheTimePlayed) {
    struct Case {
        int seconds;
        const char* score;
    };
    const Case cases[] = {
        {600, "2667"}, {3600, "1278"}, {1, "1001000"}, {0, "1001000"},  // 0 s scores as 1 s
    };
    for (const Case& c : cases) {
        finishAfter(c.seconds);
        EXPECT_EQ(text("score"), c.score) << c.seconds;
    }
}

TEST_F(EndScreen, TheRecordIsEmptiedAndCompletionIsReportedUnderTheLevelsOwnNumber) {
    shell.ssst = 12;  // opened from another grid number: stored there, reported as its own
    finishAfter(600);
    EXPECT_EQ(shell.slot(12).size(), 0u);
    EXPECT_TRUE(shell.slot(12).sameAs(save()));
    EXPECT_EQ(state().timeCount, 0);
    EXPECT_FALSE(board().sount);
    const std::vector<std::string> tail(shell.calls.end() - 3, shell.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"storeData1", "checkRFun", "shared_object 7"}));
    EXPECT_GE(sound.stops, 1);
    robot.advance(3000);  // no clock revives the emptied record
    EXPECT_FALSE(shell.slot(12).has("saved"));
}

TEST_F(EndScreen, AnEndReachedWithoutRemovelStillLeavesAnEmptyRecord) {
    load();
    newGame();
    robot.advance(2500);
    board().gotoAndStop("cong");  // a door that forgot to stop the clock
    robot.advance(3000);
    EXPECT_FALSE(shell.slot(7).has("saved"));
    EXPECT_EQ(shell.slot(7).size(), 0u);
}

TEST_F(EndScreen, PlayAgainLeadsToStartWithoutContinue) {
    finishAfter(600);
    tap("playagnbtn");
    EXPECT_EQ(screen(), "start");
    EXPECT_FALSE(robot.get("root.gameMc.continuebtn").visible());
    EXPECT_FALSE(isSavedGame(shell.slot(7)));
    tap("playbtn");
    EXPECT_EQ(screen(), "inst");  // no popup: there is no saved game
    revisit();
    EXPECT_FALSE(robot.get("root.gameMc.continuebtn").visible());
}

TEST_F(EndScreen, TheMenuButtonLeavesThroughTheShell) {
    finishAfter(600);
    tap("MainMeneumc");
    EXPECT_EQ(shell.count("MainMenu"), 1);
}

TEST_F(EndScreen, TheBoardForwardsRatingAndTheShellsOtherOperations) {
    load();
    board().rFun();
    board().checkRFun();
    EXPECT_EQ(shell.count("rFun"), 1);
    EXPECT_EQ(shell.count("checkRFun"), 1);
}

}  // namespace
}  // namespace level_runtime::testing
