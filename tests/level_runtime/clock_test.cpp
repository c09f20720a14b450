// The clock of play, pause and resume with the shell, the effects switch, sounds and removel.
#include "tests/level_runtime/level_fixture.h"

namespace level_runtime::testing {
namespace {

class Clock : public LevelTest {
protected:
    void SetUp() override {
        load();
        newGame();
    }
    // Returns how many seconds the clock counted during the given time, as a difference, so it
    // works from whatever the clock reads and gives 0 while it is stopped.
    int countedIn(std::int64_t ms) {
        const int before = state().timeCount;
        robot.advance(ms);
        return state().timeCount - before;
    }
};

TEST_F(Clock, ANewGameReadsZeroUntilTheFirstCountedSecond) {
    EXPECT_EQ(text("timeText"), "0:0");
    robot.advance(990);
    EXPECT_EQ(text("timeText"), "0:0");
    // 990 and 100 make 1090 ms, just past the first full second. That second also changes the form
    // of the text, from "0:0" to two digits each.
    robot.advance(100);
    EXPECT_EQ(text("timeText"), "00:01");
    EXPECT_EQ(save().intAt("timeCount"), 1);
    EXPECT_EQ(save().stringAt("saved"), "saved");
}

TEST_F(Clock, MinutesAndSecondsShowAtLeastTwoDigitsAndMinutesAreNotCapped) {
    struct Case {
        int seconds;
        const char* shown;
    };
    const Case cases[] = {
        {59, "00:59"}, {61, "01:01"}, {3599, "59:59"}, {3600, "60:00"}, {6000, "100:00"}};
    for (const Case& c : cases) {
        // Set one second short, so the shown text comes from a real count: 3599 becomes 3600 and
        // reads "60:00", and 6000 gives "100:00" because minutes don't roll over into hours.
        state().timeCount = c.seconds - 1;
        robot.advance(1000);
        EXPECT_EQ(text("timeText"), c.shown) << c.seconds;
        EXPECT_EQ(board().min + ":" + board().sec, c.shown);
    }
}

TEST_F(Clock, TheLevelsOverlayKeepsTheClockStoppedThroughTheShellsPauseAndContinue) {
    tap("pausebut");
    EXPECT_TRUE(board().pausevar);
    EXPECT_EQ(robot.frame("root.gameMc.pauseMc"), 2);
    EXPECT_EQ(sound.stops, 1);
    EXPECT_EQ(countedIn(3000), 0);
    // The shell's idle popup over it, then its continue button.
    board().pausevar = true;
    // soundreset() is the shell's way of resuming. With the level's overlay still open it must not
    // start the clock; in the next test, without the overlay, the same call does.
    board().soundreset();
    EXPECT_TRUE(board().pausevar);
    EXPECT_EQ(countedIn(3000), 0);
    // The overlay's own button ends the pause, after which the clock counts again.
    tap("pauseMc.MC");
    EXPECT_EQ(robot.frame("root.gameMc.pauseMc"), 1);
    EXPECT_FALSE(board().pausevar);
    EXPECT_EQ(countedIn(3000), 3);
}

TEST_F(Clock, TheShellsPauseAloneStopsAndResumesTheClock) {
    board().pausevar = true;
    EXPECT_EQ(countedIn(2000), 0);
    board().soundreset();
    EXPECT_EQ(countedIn(2000), 2);
}

TEST_F(Clock, ThereIsOneClockWhateverTheOrderOfEntriesAccessesAndPauses) {
    // Taken with the clock already running. Entering "game" again, a second getAccess and a pause
    // must each leave the number of timers as it was.
    const std::size_t timers = robot.scheduler().timers().count();
    board().gotoAndStop("game");
    robot.advance(40);
    root->getAccess(shell, engine::Value::object(), "english");
    tap("pausebut");
    tap("pauseMc.MC");
    board().gotoAndStop("game");
    robot.advance(40);
    EXPECT_EQ(robot.scheduler().timers().count(), timers);
    // A doubled clock would count 10 here instead of 5.
    EXPECT_EQ(countedIn(5000), 5);
}

TEST_F(Clock, TheMuteButtonFollowsAndFlipsTheShellsEffectsSwitch) {
    EXPECT_EQ(robot.frame("root.gameMc.btnMute"), 1);
    tap("btnMute");
    EXPECT_EQ(robot.frame("root.gameMc.btnMute"), 2);
    EXPECT_EQ(shell.count("mutefun"), 1);
    EXPECT_FALSE(shell.effects);
    // Emptied so that the list can hold nothing but what the next tap plays; with effects on, the
    // same tap plays a sound.
    sound.played.clear();
    tap("zoom1");
    EXPECT_TRUE(sound.played.empty());
    // The next level started shows the switch as it stands.
    freshSlot();
    load();
    newGame();
    EXPECT_EQ(robot.frame("root.gameMc.btnMute"), 2);
}

TEST_F(Clock, SoundsPlayOnceAtFourFifths) {
    tap("zoom1");
    ASSERT_EQ(sound.played, (std::vector<std::string>{"arrowsnd_t"}));
    EXPECT_EQ(sound.volumes, (std::vector<double>{0.8}));
}

TEST_F(Clock, TheCoinTextShowsTheShellsTotal) {
    EXPECT_EQ(text("txtCoins"), "120");
}

TEST_F(Clock, AfterRemovelNothingOnTheBoardAnswers) {
    // An item is in hand when the board is torn down, so removel is tried in the middle of play
    // and not just on an idle board.
    pickUp("key");
    board().removel();
    EXPECT_EQ(sound.stops, 1);
    EXPECT_EQ(countedIn(3000), 0);
    // In a running game these same taps play a sound, call mutefun and set pausevar, so the lack
    // of any effect shows that the handlers are gone.
    tap("zoom1");
    EXPECT_EQ(screen(), "main");
    robot.press(slotPath(1));
    EXPECT_FALSE(board().clicked);
    tap("btnMute");
    EXPECT_EQ(shell.count("mutefun"), 0);
    tap("pausebut");
    EXPECT_FALSE(board().pausevar);
}

}  // namespace
}  // namespace level_runtime::testing
