// The state record: flags by name and directly, the puzzle family, reset, and the lock switch.
#include "level_runtime/level_state.h"

#include <gtest/gtest.h>

#include "engine/core/trace.h"
#include "engine/display/clip.h"

namespace level_runtime {
namespace {

// A small level with three puzzles and two flags of its own, each bound to its name in the
// constructor body.
struct SmallState : LevelState {
    bool keytaken = false;
    bool doorhit = false;
    SmallState() : LevelState("main1", 3) {
        declare("keytaken", keytaken);
        declare("doorhit", doorhit);
    }
};

TEST(LevelState, FlagsAreTheSameByNameAndDirectly) {
    SmallState s;
    s.setFlag("keytaken", true);
    EXPECT_TRUE(s.keytaken);
    s.doorhit = true;
    EXPECT_TRUE(s.flag("doorhit"));
    s.setFlag("puzzlesolved2", true);
    EXPECT_TRUE(s.puzzlesolved(2));
    s.setPuzzlesolved(3, true);
    EXPECT_TRUE(s.flag("puzzlesolved3"));
    // Outside the level's count the family holds nothing.
    EXPECT_FALSE(s.puzzlesolved(4));
    // With a count of 3 the constructor stops at puzzlesolved3, so the name is unknown as well as
    // the number.
    EXPECT_FALSE(s.declares("puzzlesolved4"));
    // The base constructor runs before the subclass body, which puts the puzzle names ahead of the
    // level's own, each group in order of declaration.
    EXPECT_EQ(s.flagNames(), (std::vector<std::string>{"puzzlesolved1", "puzzlesolved2",
                                                       "puzzlesolved3", "keytaken", "doorhit"}));
}

TEST(LevelState, AnUndeclaredFlagReadsBackForTheVisitAndIsTraced) {
    SmallState s;
    // Has to exist before setFlag, because the trace is written during that call.
    engine::ScopedTraceCapture capture;
    s.setFlag("ghost", true);
    EXPECT_TRUE(s.flag("ghost"));
    EXPECT_TRUE(capture.contains("ghost"));
    s.resets();
    EXPECT_FALSE(s.flag("ghost"));
}

TEST(LevelState, ResetsGivesAFreshGame) {
    SmallState s;
    s.keytaken = true;
    s.setPuzzlesolved(1, true);
    s.timeCount = 90;
    s.hintnum = 4;
    s.langvar = 3;
    // Like the values above, this differs from its default, so a member that resets() skipped
    // would fail its check below.
    s.currentlabel = "zoom4";
    s.resets();
    EXPECT_FALSE(s.keytaken);
    EXPECT_FALSE(s.puzzlesolved(1));
    EXPECT_EQ(s.timeCount, 0);
    EXPECT_EQ(s.hintnum, 0);
    EXPECT_EQ(s.langvar, 1);
    EXPECT_EQ(s.currentlabel, "main1");
}

TEST(LevelState, TheInputLockIsOneSwitchNotACounter) {
    SmallState s;
    auto board = std::make_shared<engine::Clip>();
    // The test's own shared_ptr keeps the clip alive, so the state can still reach it through the
    // handle.
    s.stageIns = engine::Handle<engine::Container>(board);
    s.enablefalse();
    s.enablefalse();
    EXPECT_FALSE(board->mouseEnabled());
    EXPECT_FALSE(board->mouseChildren());
    // One call undoes both locks; a counter would still stand at 1 here and leave the board
    // disabled.
    s.enabletrue();
    EXPECT_TRUE(board->mouseEnabled());
    EXPECT_TRUE(board->mouseChildren());
    EXPECT_FALSE(s.inputLocked());
}

}  // namespace
}  // namespace level_runtime
