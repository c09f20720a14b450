// SliderKnob on the wing's knobs: the drag, the frame from the distance, the snap, the zones,
// the 30 ms set-up and died().
#include "level_runtime/slider_knob.h"

#include "tests/level_widgets/widget_level.h"

namespace level_runtime::testing {
namespace {

// The 30 ms set-up fires at the first tick at or after its time: within two ticks.
constexpr std::int64_t kSetUpWait = 70;

class Knobs : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        startOn("zoom19");
        // Until the set-up has run the knobs ignore the pointer, so without this wait a press at
        // the start of a test would be lost.
        robot.advance(kSetUpWait);
    }
    // The knob shown afresh, set up and ready.
    void reenter() {
        // Leaving the screen drops its knobs, so coming back gives new ones on frame 1 with no
        // drag and no zone.
        show("main");
        show("zoom19");
        robot.advance(kSetUpWait);
    }
    // Looks the knob up on the board at each call, so it stays right after reenter(). The name
    // must be a knob on the current screen, as the result is dereferenced unchecked.
    SliderKnob& knob(const char* name) { return *board().childAs<SliderKnob>(name); }
    engine::DisplayObject& handle(const char* name) { return robot.get(path(name) + ".mc"); }
    // Presses the handle and moves the pointer d below where it pressed.
    engine::Point grab(const char* name, double d) {
        // Measured before the press, because the handle moves with the pointer afterwards. The
        // returned point is where the pointer ends up, so a test can release there or move on from
        // it.
        const engine::Point at = robot.centerOf(path(name) + ".mc");
        robot.press(path(name) + ".mc");
        const engine::Point to{at.x, at.y + d};
        robot.moveTo(to);
        // The knob works out its frame from the handle once per tick, so the frame is not up to
        // date until this has passed.
        robot.ticks(1);
        return to;
    }
};

TEST_F(Knobs, WhileDraggedItsFrameFollowsTheHandlesDistance) {
    struct Case {
        double d;
        int frame;
    };
    // round(d / 11) + 1, and 20 once round(d / 11) passes 19; the handle stops at 220.
    const Case cases[] = {{5, 1},    {6, 2},    {16, 2},   {17, 3},   {110, 11},
                          {209, 20}, {214, 20}, {215, 20}, {220, 20}, {300, 20}};
    // For 16, 16 / 11 is 1.45, which rounds to 1 and gives frame 2; for 17, 1.55 rounds to 2 and
    // gives frame 3. For 215, 19.55 rounds to 20 and the frame is held at 20. A pull of 300 is
    // first cut to 220.
    for (const Case& c : cases) {
        reenter();
        grab("n1", c.d);
        EXPECT_EQ(knob("n1").currentFrame(), c.frame) << c.d;
        EXPECT_TRUE(knob("n1").dragging);
        // The handle starts at y 40 within the knob, so the lowest place it may reach is 40 plus
        // the travel.
        EXPECT_LE(handle("n1").y(), 40 + SliderKnob::kTravel);
        EXPECT_EQ(handle("n1").x(), 5) << "only up and down";
    }
}

TEST_F(Knobs, ReleasedOverTheKnobTheHandleSnapsToItsNotch) {
    const engine::Point at = grab("n1", 50);
    // 50 / 11 is 4.55, which rounds to 5 and gives frame 6, hence the sixth notch below.
    ASSERT_EQ(knob("n1").currentFrame(), 6);
    robot.releaseAt(at);
    EXPECT_FALSE(knob("n1").dragging);
    robot.ticks(1);
    EXPECT_EQ(handle("n1").y(), SliderKnob::kSnap[6]);
    EXPECT_EQ(knob("n1").currentFrame(), 6);
    robot.moveTo({at.x, at.y + 60});
    EXPECT_EQ(handle("n1").y(), SliderKnob::kSnap[6]) << "the drag has ended";
}

TEST_F(Knobs, ReleasedOffTheKnobItKeepsFollowingUntilAReleaseOverIt) {
    const engine::Point at = grab("n1", 50);
    // 300 to the right lies beyond both knobs, and a release there does not count for the drag.
    robot.releaseAt({at.x + 300, at.y});
    EXPECT_TRUE(knob("n1").dragging);
    robot.moveTo({at.x + 300, at.y + 100});
    robot.ticks(1);
    // The pointer is now 50 + 100 = 150 below the press, and the sideways shift changes nothing.
    // 150 / 11 is 13.6, which rounds to 14 and gives frame 15.
    EXPECT_NEAR(handle("n1").y(), 40 + 150, 0.5);
    EXPECT_EQ(knob("n1").currentFrame(), 15);
    robot.moveTo({at.x, at.y + 100});
    robot.releaseAt({at.x, at.y + 100});
    EXPECT_FALSE(knob("n1").dragging);
    robot.ticks(1);
    EXPECT_EQ(handle("n1").y(), SliderKnob::kSnap[15]);
}

TEST_F(Knobs, AReleaseOverAnotherKnobEndsNeitherDrag) {
    const engine::Point at = grab("n1", 50);
    const engine::Point overOther = robot.centerOf(path("n2") + ".mc");
    // Keeps the height and changes only x, so the pointer lies over the second knob while the
    // first handle stays 50 down.
    robot.moveTo({overOther.x, at.y});
    robot.releaseAt({overOther.x, at.y});
    EXPECT_TRUE(knob("n1").dragging);
    EXPECT_FALSE(knob("n2").dragging);
    // 50 + 55 is 105 below the press; 105 / 11 is 9.5, rounded up to 10, which gives frame 11.
    robot.moveTo({overOther.x, at.y + 55});
    robot.ticks(1);
    EXPECT_EQ(knob("n1").currentFrame(), 11) << "n1's handle still follows";
    EXPECT_EQ(knob("n2").currentFrame(), 1);
}

TEST_F(Knobs, EachKindReportsItsZone) {
    struct Case {
        const char* knobName;
        int frame;
        const char* zone;
    };
    // The rows try the edges. Middle begins at 10 and ends at 12, so 9 and 13 give nothing; Bottum
    // begins at 19, so 18 gives nothing. They run on the same knobs without re-entry, so an empty
    // zone after a named one also shows that it is cleared.
    const Case cases[] = {{"n1", 9, ""},  {"n1", 10, "middle"}, {"n1", 12, "middle"},
                          {"n1", 13, ""}, {"n1", 20, ""},       {"n2", 11, ""},
                          {"n2", 18, ""}, {"n2", 19, "bottum"}, {"n2", 20, "bottum"},
                          {"n2", 1, ""}};
    for (const Case& c : cases) {
        // Moves the knob by its timeline with no pointer. The next tick has to find the zone from
        // the frame and bring the handle to the matching notch.
        knob(c.knobName).gotoAndStop(c.frame);
        robot.ticks(1);
        EXPECT_EQ(knob(c.knobName).pointstr, c.zone) << c.knobName << " " << c.frame;
        EXPECT_EQ(handle(c.knobName).y(), SliderKnob::kSnap[static_cast<std::size_t>(c.frame)]);
    }
}

TEST_F(Knobs, TheyTakeInputOnlyOnTheirScreenAfter30msWhileThePuzzleIsUnsolved) {
    struct Case {
        const char* screen;
        const char* knobName;
        std::int64_t wait;
        bool solved;
        bool listens;
    };
    // Each of the last three rows breaks one condition: too short a wait, a screen other than the
    // one named in the knob's setup, and a solved puzzle.
    const Case cases[] = {{"zoom19", "n2", kSetUpWait, false, true},
                          {"zoom19", "n2", 20, false, false},
                          {"zoom6", "n3", kSetUpWait, false, false},
                          {"zoom19", "n2", kSetUpWait, true, false}};
    for (const Case& c : cases) {
        show("main");
        // Set between two screens, so the knob's set-up finds it in place.
        data().slidersolved = c.solved;
        show(c.screen);
        robot.advance(c.wait);
        SCOPED_TRACE(::testing::Message() << c.screen << " " << c.wait << " " << c.solved);
        EXPECT_EQ(knob(c.knobName).hasEventListener(engine::events::kEnterFrame, "checkSlider"),
                  c.listens);
        // The press comes before the tick inside grab(), so in the 20 ms row it is too early to be
        // taken, even if the set-up runs on that tick.
        grab(c.knobName, 50);
        EXPECT_EQ(knob(c.knobName).dragging, c.listens);
        EXPECT_EQ(knob(c.knobName).currentFrame(), c.listens ? 6 : 1);
        // Ends the drag over the knob, so a row that did start one leaves no pressed pointer to
        // the next.
        robot.releaseAt(robot.centerOf(path(c.knobName) + ".mc"));
    }
}

TEST_F(Knobs, AfterDiedTheKnobNeitherMovesNorReports) {
    const engine::Point at = grab("n1", 110);
    ASSERT_EQ(knob("n1").currentFrame(), 11);
    knob("n1").died();
    // A live knob would now be 160 below its start: 160 / 11 is 14.5, rounded to 15, so frame 16
    // and no zone. Staying on 11 shows that died() ended the drag and the checks alike.
    robot.moveTo({at.x, at.y + 50});
    robot.ticks(2);
    EXPECT_EQ(knob("n1").currentFrame(), 11);
    EXPECT_EQ(knob("n1").pointstr, "middle");
    knob("n1").gotoAndStop(13);
    robot.ticks(1);
    EXPECT_EQ(knob("n1").pointstr, "middle") << "no new zone";
}

TEST_F(Knobs, LeavingAndReenteringStartsAgainFromTheTop) {
    const engine::Point at = grab("n1", 50);
    robot.releaseAt(at);
    reenter();
    EXPECT_EQ(knob("n1").currentFrame(), 1);
    // The release had moved the handle to its notch; 40 is the place the symbol gives it, so this
    // is a new handle and not the old one put back.
    EXPECT_EQ(handle("n1").y(), 40);
    EXPECT_EQ(knob("n1").pointstr, "");
}

TEST_F(Knobs, ALeftScreenDropsTheSetUpAndAnyDrag) {
    show("main");
    show("zoom19");
    // 10 ms is less than the 30 ms delay, so the screen is left while the set-up is still waiting
    // to fire.
    robot.advance(10);
    show("main");
    robot.advance(100);  // the 30 ms set-up of knobs that have gone does nothing
    show("zoom19");
    robot.advance(kSetUpWait);
    grab("n1", 50);
    show("main");  // mid-drag: the knob dies with its screen
    robot.moveTo({10, 400});
    robot.ticks(2);
    // The knobs are gone and cannot be read, so the proof is that the moves and ticks run through
    // and the board stays where it was.
    EXPECT_EQ(screen(), "main");
}

}  // namespace
}  // namespace level_runtime::testing
