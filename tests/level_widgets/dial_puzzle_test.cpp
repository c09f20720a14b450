// PuzzleWidget of the kind DialPuzzle on the wing's three-dial lock and its twin, with level 1's
// habits (opens at once, locked) and those of the later levels (300 ms later, unlocked, "end").
#include "level_runtime/puzzle_widget.h"
#include "tests/level_widgets/widget_level.h"

namespace level_runtime::testing {
namespace {

// Starts from the common widget settings, so the two sets of habits differ only in the five values
// set here.
BoardSettings laterLevelHabits() {
    BoardSettings s = widgetSettings();
    s.widgets.endLabel = "end";
    s.widgets.openingDelayMs = 300;
    s.widgets.puzzleLocksOnFrame2 = false;
    s.widgets.partsHandCursor = true;
    s.widgets.partClickSound = "click";
    return s;
}

class Dials : public WidgetTest {
protected:
    // Dials on 2, 4, 1: one click on n1, three on n2.
    void enterTheCombination() {
        tap("dial.n1");
        for (int i = 0; i < 3; ++i) tap("dial.n2");
    }
    int dialFrame(int n) { return clipAt("dial.n" + std::to_string(n)).currentFrame(); }
};

TEST_F(Dials, ShownUnsolvedItsPartsListenAndSolvedItRestsAtItsEnd) {
    struct Case {
        bool solved, prizeTaken, laterLevel;
        int frame;
        bool partsListen, handCursor, prizeOffered;
    };
    const Case cases[] = {
        {false, false, false, 1, true, false, false}, {false, false, true, 1, true, true, false},
        {true, false, false, 4, false, false, true},  {true, false, true, 4, false, false, true},
        {true, true, true, 4, false, false, false},
    };
    for (const Case& c : cases) {
        startOn("main", c.laterLevel ? laterLevelHabits() : widgetSettings());
        // The flags are set before the screen is shown, so the puzzle finds them when it appears
        // and comes up in its final state without an opening.
        data().dialsolved = c.solved;
        data().dialprizetaken = c.prizeTaken;
        show("zoom5");
        SCOPED_TRACE(::testing::Message() << c.solved << c.prizeTaken << c.laterLevel);
        auto& dial = clipAt("dial");
        EXPECT_EQ(dial.currentFrame(), c.frame);
        for (int n = 1; n <= 3; ++n) {
            auto& part = clipAt("dial.n" + std::to_string(n));
            EXPECT_EQ(part.hasEventListener(engine::events::kClick, "clickFun"), c.partsListen);
            EXPECT_EQ(part.buttonMode(), c.handCursor);
            EXPECT_FALSE(part.isPlaying());
        }
        auto* prize = robot.find(path("dial.mc"));
        // The prize may not exist at all on the unsolved frame, so a missing clip counts as not
        // offered.
        EXPECT_EQ(prize && prize->visible(), c.prizeOffered);
    }
}

TEST_F(Dials, APartMovesToItsNextFrameAndStaysOnItsLast) {
    startOn("zoom5");
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        tap("dial.n3");
        frames.push_back(dialFrame(3));
    }
    // Starting on frame 1, three clicks reach the last frame and the other two change nothing.
    // There is no wrap back to 1.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 4, 4}));
    // The sound belongs to the click and not to the move, so the two clicks without effect are
    // heard as well.
    EXPECT_EQ(sound.count("click_t"), 5);
    robot.advance(500);
    EXPECT_EQ(dialFrame(3), 4);
}

TEST_F(Dials, TheCombinationOpensTheLockOnlyWhileItsGateHolds) {
    struct Case {
        bool later;
        int frameAtOnce;
        bool lockedAtOnce;
    };
    const Case cases[] = {{false, 2, true}, {true, 1, false}};
    for (const Case& c : cases) {
        startOn("zoom5", c.later ? laterLevelHabits() : widgetSettings());
        SCOPED_TRACE(c.later);
        enterTheCombination();
        // The dials are right, but the closed gate keeps the puzzle unsolved.
        EXPECT_FALSE(data().dialsolved) << "the gate is shut";
        EXPECT_EQ(clipAt("dial").currentFrame(), 1);
        show("main");  // the check runs only on a click: set the dials again
        data().dialgate = true;
        show("zoom5");
        // Drops the sounds of the first attempt, so the win sound is counted for this one alone.
        sound.played.clear();
        enterTheCombination();
        EXPECT_TRUE(data().dialsolved);
        EXPECT_TRUE(save().boolAt("dialsolved"));
        EXPECT_EQ(sound.count("win_t"), 1);
        // Level 1 goes to frame 2 and locks input in the same step. The later habits stay on frame
        // 1, unlocked, until their delay has passed.
        EXPECT_EQ(clipAt("dial").currentFrame(), c.frameAtOnce);
        EXPECT_EQ(locked(), c.lockedAtOnce);
        // 290 ms is just short of the 300 ms delay. The 200 ms added below carry both variants to
        // the end of the opening.
        robot.advance(c.later ? 290 : 0);
        EXPECT_EQ(clipAt("dial").currentFrame(), c.frameAtOnce) << "not before its delay";
        robot.advance(200);
        EXPECT_EQ(clipAt("dial").currentFrame(), 4);
        EXPECT_FALSE(locked());
        EXPECT_FALSE(robot.get(path("hint5")).visible()) << "the hint copy refreshed its button";
        EXPECT_TRUE(robot.get(path("dial.mc")).visible());
    }
}

TEST_F(Dials, ASolvedPuzzlesPartsTakeNoClicks) {
    startOn("zoom5");
    data().dialgate = true;
    enterTheCombination();
    robot.advance(300);
    // The prize is taken first, so the rest of the test meets the puzzle with nothing left to
    // offer.
    tap("dial.mc");
    robot.advance(800);
    sound.played.clear();
    const int before = dialFrame(3);
    tap("dial.n3");
    EXPECT_EQ(dialFrame(3), before);
    show("main");
    show("zoom5");
    tap("dial.n1");
    // Covers the clicks before and after coming back: neither may make a sound.
    EXPECT_TRUE(sound.played.empty());
    EXPECT_FALSE(robot.get(path("dial.mc")).visible());
    EXPECT_EQ(clipAt("dial").currentFrame(), 4);
}

TEST_F(Dials, LeavingAndReenteringPutsEveryPartBackOnItsFirstFrame) {
    startOn("zoom5");
    tap("dial.n1");
    tap("dial.n2");
    tap("dial.n2");
    show("main");
    show("zoom5");
    // Dial positions are not kept; only the solved flag outlasts a change of screen.
    EXPECT_EQ(dialFrame(1), 1);
    EXPECT_EQ(dialFrame(2), 1);
    EXPECT_FALSE(data().dialsolved);
}

TEST_F(Dials, SolvingOneTwinSolvesBothAndItsRewardIsTakenOnce) {
    startOn("zoom4");
    // Set while the puzzle is already on show, so the gate has to be read at the click and not
    // once at the start.
    data().dialgate = true;
    enterTheCombination();
    robot.advance(300);
    EXPECT_TRUE(robot.get(path("hint5")).visible())
        << "only the copy on the hint's screen refreshes";
    show("zoom5");
    EXPECT_EQ(clipAt("dial").currentFrame(), 4);
    tap("dial.mc");
    robot.advance(800);
    show("zoom4");
    EXPECT_FALSE(robot.get(path("dial.mc")).visible());
    EXPECT_EQ(slot(1).currentFrame(), kDialPrizeKind);
    // A second prize from the other copy would have landed in slot 2.
    EXPECT_FALSE(board().placed[2]);
}

TEST_F(Dials, AnOpeningInterruptedByLeavingTheScreenLeavesTheFlagSavedAndInputOn) {
    startOn("zoom5", laterLevelHabits());
    data().dialgate = true;
    enterTheCombination();
    // 100 of the 300 ms have passed, so the puzzle is solved but its opening is still waiting.
    robot.advance(100);
    show("main");
    robot.advance(1000);  // the delay's widget has gone: nothing fires
    // The flag is saved on solving and not when the opening ends, so leaving early loses nothing.
    EXPECT_TRUE(save().boolAt("dialsolved"));
    EXPECT_FALSE(locked());
    EXPECT_EQ(screen(), "main");
    show("zoom5");
    // On return the puzzle goes straight to its end; the interrupted opening is not played again.
    EXPECT_EQ(clipAt("dial").currentFrame(), 4);
    EXPECT_TRUE(robot.get(path("dial.mc")).visible());
}

TEST_F(Dials, AnOpeningThatLocksAndIsCutShortByAScreenChangeLetsGoOfTheLock) {
    startOn("zoom5");
    data().dialgate = true;
    enterTheCombination();
    ASSERT_TRUE(locked());
    show("main");  // a script elsewhere moves the board on
    // The widget that took the lock is gone and can no longer release it at the end of its
    // opening. A lock that stayed would leave the player without input.
    EXPECT_FALSE(locked());
    EXPECT_TRUE(save().boolAt("dialsolved"));
}

TEST_F(Dials, ToggleCellsKeepTheirStateAsAlpha) {
    startOn("zoom5");
    // Alpha 0 means off and 1 means on. The solution is n1 on and n2 off, so the clicks below go
    // from both on, which is refused, to n2 off, which solves it.
    EXPECT_EQ(robot.get(path("toggles.n1")).alpha(), 0);
    tap("toggles.n2");
    EXPECT_EQ(robot.get(path("toggles.n2")).alpha(), 1);
    tap("toggles.n1");
    EXPECT_FALSE(data().togglesolved) << "n2 must be off";
    tap("toggles.n2");
    EXPECT_TRUE(save().boolAt("togglesolved"));
    EXPECT_EQ(clipAt("toggles").currentFrame(), 2) << "straight to its final state";
    EXPECT_FALSE(locked());
    show("main");
    show("zoom5");
    EXPECT_EQ(clipAt("toggles").currentFrame(), 2);
}

}  // namespace
}  // namespace level_runtime::testing
