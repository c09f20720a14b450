// GatedAnimation and its kinds on the wing's gate, switch, room door, exit door and display.
#include "level_runtime/gated_animation.h"

#include "tests/level_widgets/widget_level.h"

namespace level_runtime::testing {
namespace {

class Gated : public WidgetTest {};

TEST_F(Gated, TheGateRestsAtItsStartWithItsMarkersOrAtItsEnd) {
    struct Case {
        bool hit, marker;
        int frame;
        double markerAlpha;
    };
    // The first two rows rest at the start, where marker i1 has alpha 1 only if its flag holds. In
    // the third row gatehit puts the gate on frame 5, and the marker is not checked there.
    const Case cases[] = {{false, false, 1, 0}, {false, true, 1, 1}, {true, false, 5, 1}};
    for (const Case& c : cases) {
        startOn("main");
        data().gatehit = c.hit;
        data().marker1 = c.marker;
        // Input is locked before the screen appears, so the unlocked state read below can only
        // come from showing it. Without this line that check would pass whatever the gate did.
        state().enablefalse();
        show("zoom3");
        SCOPED_TRACE(c.frame);
        auto& gate = clipAt("gate");
        EXPECT_EQ(gate.currentFrame(), c.frame);
        EXPECT_FALSE(gate.isPlaying());
        EXPECT_FALSE(locked());
        if (c.frame == 1) {
            EXPECT_EQ(gate.child("i1")->alpha(), c.markerAlpha);
        }
        // Shown at its end, it records the follow-on flag again.
        EXPECT_EQ(save().boolAt("gatedone"), c.hit);
    }
}

TEST_F(Gated, PlayedItLocksOnFrame2AndRecordsTheFollowOnFlagOnlyAtItsEnd) {
    startOn("zoom3");
    board().setFlag("gatehit");
    // Plays from frame 2, the frame that locks. The gate then needs three more frames to reach its
    // end on 5, so the 60 ms below leave it on the way and the further 100 ms bring it home.
    clipAt("gate").gotoAndPlay(2);
    EXPECT_TRUE(locked());
    EXPECT_FALSE(data().gatedone);
    EXPECT_TRUE(robot.get(path("hint4")).visible()) << "refreshed, but its flag is not yet set";
    robot.advance(60);
    EXPECT_TRUE(locked());
    EXPECT_FALSE(save().boolAt("gatedone"));
    robot.advance(100);
    EXPECT_EQ(clipAt("gate").currentFrame(), 5);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(data().gatedone);
    EXPECT_TRUE(save().boolAt("gatedone"));
}

TEST_F(Gated, ASwitchThrownByItsClickSetsAndSavesItsFlagFirstAndThenIgnoresClicks) {
    startOn("zoom5");
    auto& sw = clipAt("switch");
    EXPECT_TRUE(sw.buttonMode());
    tap("switch");
    EXPECT_TRUE(data().switchthrown);
    EXPECT_TRUE(save().boolAt("switchthrown"));
    EXPECT_EQ(sw.currentFrame(), 2);
    EXPECT_EQ(sound.count("click_t"), 1);
    EXPECT_FALSE(locked()) << "a switch plays without the lock";
    robot.advance(200);
    // Switch_w has five frames and its setup ends on 4, so resting there shows that the end step
    // stopped the clip, not that its timeline ran out.
    EXPECT_EQ(sw.currentFrame(), 4);
    EXPECT_FALSE(sw.isPlaying());
    tap("switch");
    EXPECT_EQ(sound.count("click_t"), 1);
    show("main");
    show("zoom5");
    EXPECT_EQ(clipAt("switch").currentFrame(), 4);
    // Shown again with its flag set, the switch goes straight to its end frame and takes no click
    // listener, so it cannot be thrown twice.
    EXPECT_FALSE(clipAt("switch").hasEventListener(engine::events::kClick, "ll"));
}

TEST_F(Gated, TheRoomsScriptOpensItsDoorOrLeavesItShutOrOpen) {
    struct Case {
        bool key, open;
        int frameAfterEntry;
        int frameLater;
        int doorSounds;
    };
    // Without the key the door rests on frame 1. With the key it starts at frame 2, plays to 6 and
    // sounds once. Already open, it is put on 6 in silence.
    const Case cases[] = {
        {false, false, 1, 1, 0},
        {true, false, 2, 6, 1},
        {true, true, 6, 6, 0},
    };
    for (const Case& c : cases) {
        startOn("main");
        data().keyused = c.key;
        data().dooropen = c.open;
        show("main2");
        SCOPED_TRACE(c.frameAfterEntry);
        EXPECT_EQ(clipAt("door").currentFrame(), c.frameAfterEntry);
        // The !c.open part exempts the third row, where the flag was set before entry; for the
        // other two, the save must not yet hold it.
        EXPECT_FALSE(save().boolAt("dooropen") && !c.open) << "recorded only at its end";
        robot.advance(300);
        EXPECT_EQ(clipAt("door").currentFrame(), c.frameLater);
        // The third row expects no sound although the second played one, so the count has to begin
        // afresh with each startOn.
        EXPECT_EQ(sound.count("door_t"), c.doorSounds);
        EXPECT_EQ(save().boolAt("dooropen"), c.key);
        EXPECT_FALSE(locked());
    }
}

TEST_F(Gated, ARoomLeftWhileItsDoorOpensOpensItAgainNextTime) {
    startOn("main");
    data().keyused = true;
    show("main2");
    robot.advance(40);
    show("main");
    // The flag is written at the end frame, which the door did not reach in 40 ms. With keyused
    // set and dooropen still false, the next entry takes the opening case again from frame 2.
    EXPECT_FALSE(data().dooropen);
    show("main2");
    EXPECT_EQ(clipAt("door").currentFrame(), 2);
    robot.advance(300);
    EXPECT_TRUE(save().boolAt("dooropen"));
}

TEST_F(Gated, TheExitDoorKeepsInputLockedAndItsEndFrameEndsTheLevel) {
    startOn("main");
    robot.advance(2000);
    data().exitopen = true;
    show("zoom7");
    EXPECT_EQ(clipAt("exit").currentFrame(), 2);
    EXPECT_TRUE(locked());
    // The exit starts on frame 2, which locks. One tick takes it to 3, where the test unlocks; two
    // more reach 5, which locks again; two more reach 7, which unlocks; the last reaches 8, which
    // ends the level.
    robot.ticks(1);
    state().enabletrue();  // another widget's unlock is overridden at the next locking frame
    robot.ticks(2);
    EXPECT_EQ(clipAt("exit").currentFrame(), 5);
    EXPECT_TRUE(locked());
    robot.ticks(2);
    EXPECT_EQ(clipAt("exit").currentFrame(), 7);
    EXPECT_FALSE(locked());
    robot.ticks(1);
    EXPECT_EQ(screen(), "cong");
    EXPECT_EQ(robot.find(path("exit")), nullptr);
    EXPECT_FALSE(locked());
    EXPECT_EQ(board().id, 0u) << "removel stopped the clock";
    EXPECT_FALSE(board().hasEventListener(engine::events::kClick, "zoomFun"));
    EXPECT_GE(sound.stops, 1);
    EXPECT_EQ(shell.count("shared_object 7"), 1);
}

TEST_F(Gated, AnExitShownWithoutItsFlagStaysShut) {
    startOn("zoom7");
    robot.advance(500);
    EXPECT_EQ(clipAt("exit").currentFrame(), 1);
    EXPECT_EQ(screen(), "zoom7");
}

TEST_F(Gated, AStateDisplayFollowsItsFlagsOnShowingAndOnFun) {
    startOn("zoom5");
    auto& display = robot.get(path("display"));
    EXPECT_FALSE(display.visible());
    // This writes the field directly and refreshes nothing, so the display stays hidden until
    // fun() evaluates its condition again.
    data().gatehit = true;
    EXPECT_FALSE(display.visible());
    board().childAs<StateDisplay>("display")->fun();
    EXPECT_TRUE(display.visible());
    show("main");
    // Cleared while another screen is shown; the display reads the flag on its next showing and
    // hides.
    data().gatehit = false;
    show("zoom5");
    EXPECT_FALSE(robot.get(path("display")).visible());
}

TEST_F(Gated, AnEndFrameThatMovesTheBoardAwayEndsItsScriptThere) {
    startOn("zoom3");
    auto& gate = *board().childAs<GatedAnimation>("gate");
    bool laterStepRan = false;
    // As a lock animation's end frame sends the board back to its room.
    gate.addStep(5, [this] { board().gotoAndStop("main"); });
    // Both added steps belong to frame 5 and this one comes second, so it would run in the same
    // pass if the script went on after the board had moved.
    gate.addStep(5, [&laterStepRan] { laterStepRan = true; });
    board().setFlag("gatehit");
    gate.gotoAndPlay(2);
    robot.advance(300);
    EXPECT_EQ(screen(), "main");
    EXPECT_FALSE(laterStepRan);
    EXPECT_TRUE(save().boolAt("gatedone")) << "the family's own end step ran first";
    // Frame 2 took the lock, so it has to be released even though the end frame's script was cut
    // short.
    EXPECT_FALSE(locked());
}

}  // namespace
}  // namespace level_runtime::testing
