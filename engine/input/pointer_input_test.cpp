// Pointer input: target search, press/release/click, over/out, bubbling, leave and drag.
#include "engine/input/pointer_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/picture.h"
#include "engine/input/scroll_bar.h"
#include "engine/robot/robot.h"
#include "engine/testing/fixture.h"

namespace engine {
namespace {

// The name matters because the expectations compare name paths such as "board.room.lamp". The
// order of calls sets the stacking: a group added later lies above its earlier siblings.
std::shared_ptr<Container> group(Container& parent, std::string name, double x, double y) {
    auto c = std::make_shared<Container>();
    c->setName(std::move(name));
    c->setPosition(x, y);
    parent.addChild(c);
    return c;
}

// A container has no hit area of its own, since the search tests the bounds of plain content only.
// Without a box inside it, a group in these tests could not be hit.
void box(Container& parent, double w, double h, double x = 0, double y = 0) {
    auto r = std::make_shared<RectShape>(RectDef{w, h, 0, 1});
    r->setPosition(x, y);
    parent.addChild(r);
}

// board (0,0) > room (0,0) > door (100,100 50x50), lamp (120,120 50x50, above door);
// board > inventory strip (600,0) clipped to 100x200, with a slot at y 300 (outside the clip).
struct Scene {
    // Declared first, so it is destroyed last, after the scene has released its own pointers to
    // the containers.
    Robot robot;
    std::shared_ptr<Container> board, room, door, lamp, strip, slot;

    Scene() {
        board = group(robot.stage(), "board", 0, 0);
        room = group(*board, "room", 0, 0);
        // This backdrop is plain content of the room and lies beneath door and lamp, so a point
        // that misses both still reaches the room.
        box(*room, 800, 480);
        door = group(*room, "door", 100, 100);
        box(*door, 50, 50);
        lamp = group(*room, "lamp", 120, 120);
        box(*lamp, 50, 50);
        strip = group(*board, "strip", 600, 0);
        // The clip is in the strip's own coordinates; with the strip at (600,0) it covers x 600 to
        // 700 and y 0 to 200 on the stage.
        strip->setClipRect(Rect{0, 0, 100, 200});
        // The slot's box covers y 300 to 350 on the stage, so the point (650,320) lies on its
        // content but outside the clip and must fall through to the room.
        slot = group(*strip, "slot", 0, 300);
        box(*slot, 100, 50);
    }

    std::string targetAt(Point p) { return Robot::pathOf(*robot.input().targetAt(p)); }
};

TEST(PointerInput, TargetSearch) {
    // The setup changes a new scene before the search and may be left empty, which the loop checks
    // before calling it.
    struct Row {
        const char* name;
        std::function<void(Scene&)> setup;
        Point at;
        const char* expected;
    };
    // The points follow from the boxes: the door covers 100 to 150 on both axes and the lamp 120
    // to 170. So (130,130) lies on both, (105,105) on the door only, (160,160) on the lamp only,
    // and (400,400) on the room's backdrop only.
    const Row rows[] = {
        {"the topmost of overlapping siblings", {}, {130, 130}, "board.room.lamp"},
        {"below the top one where only it lies", {}, {105, 105}, "board.room.door"},
        {"a hidden object is passed over",
         [](Scene& s) { s.lamp->setVisible(false); },
         {130, 130},
         "board.room.door"},
        {"alpha 0 still takes the press",
         [](Scene& s) { s.lamp->setAlpha(0); },
         {130, 130},
         "board.room.lamp"},
        {"an object whose own switch is off lets the press through to the one below",
         [](Scene& s) { s.lamp->setMouseEnabled(false); },
         {130, 130},
         "board.room.door"},
        {"with nothing below it but its parent's own content, the parent takes it",
         [](Scene& s) { s.lamp->setMouseEnabled(false); },
         {160, 160},
         "board.room"},
        {"a transparent parent passes its children's presses on, not its own",
         [](Scene& s) {
             // The room's own switch does not stop the search from going down, because its
             // children still take input. The lamp is passed over and the door beneath it answers.
             s.room->setMouseEnabled(false);
             s.lamp->setMouseEnabled(false);
         },
         {130, 130},
         "board.room.door"},
        {"a transparent object's own content is no target either",
         [](Scene& s) { s.room->setMouseEnabled(false); },
         {400, 400},
         "stage"},
        {"children that take no input make the parent the target",
         [](Scene& s) { s.room->setMouseChildren(false); },
         {130, 130},
         "board.room"},
        {"the input lock: the board and its children take nothing",
         [](Scene& s) {
             // Both switches are needed: with the second left on, the search would go down into
             // the room and find the lamp.
             s.board->setMouseEnabled(false);
             s.board->setMouseChildren(false);
         },
         {130, 130},
         "stage"},
        {"a locked board over the loading page lets through only the page's own backdrop",
         [](Scene& s) {
             // The page is added after the board and so starts above it; the index change below
             // moves it underneath, where a press reaches it only if the board lets it through.
             auto page = group(s.robot.stage(), "page", 0, 0);
             box(*page, 800, 480);
             auto retry = group(*page, "retry", 100, 100);  // shown only after a failed load
             // This box covers 100 to 180 and so includes (130,130). Only its being hidden makes
             // the page, not the retry group, the expected target.
             box(*retry, 80, 80);
             retry->setVisible(false);
             s.robot.stage().setChildIndex(page.get(), 0);
             s.board->setMouseEnabled(false);
             s.board->setMouseChildren(false);
         },
         {130, 130},
         "page"},
        {"content outside a clip rectangle is not hit", {}, {650, 320}, "board.room"},
        {"nothing under the pointer: the stage",
         [](Scene& s) { s.room->setVisible(false); },
         {400, 400},
         "stage"},
    };
    for (const Row& row : rows) {
        // A new scene for each row keeps one row's switches from affecting the next.
        Scene s;
        if (row.setup) row.setup(s);
        EXPECT_EQ(s.targetAt(row.at), row.expected) << row.name;
    }
}

TEST(PointerInput, ClickNeedsPressAndReleaseOnOneTargetAndBubblesToTheStage) {
    Scene s;
    std::vector<std::string> calls;
    for (DisplayObject* o :
         {static_cast<DisplayObject*>(s.lamp.get()), static_cast<DisplayObject*>(s.board.get()),
          static_cast<DisplayObject*>(&s.robot.stage())}) {
        // The object and the type are captured by value because the handlers run after both loops
        // have ended; the list of calls outlives them and is captured by reference.
        for (auto type : {events::kMouseDown, events::kMouseUp, events::kClick})
            o->addEventListener(type, "t", [&calls, o, type](Event& e) {
                calls.push_back(std::string(type) + "@" + o->name() + " from " + e.target->name());
            });
    }
    s.robot.tapAt({130, 130});
    // The order shows two rules: each event finishes its way from lamp to stage before the next
    // begins, and the click comes after the mouse-up. The target stays the lamp at every level.
    EXPECT_EQ(
        calls,
        (std::vector<std::string>{
            "mouseDown@lamp from lamp", "mouseDown@board from lamp", "mouseDown@stage from lamp",
            "mouseUp@lamp from lamp", "mouseUp@board from lamp", "mouseUp@stage from lamp",
            "click@lamp from lamp", "click@board from lamp", "click@stage from lamp"}));
    calls.clear();
    s.robot.pressAt({130, 130});
    s.robot.releaseAt({105, 105});  // released on the door: no click anywhere
    // The door has no listener of its own, yet its mouse-up still bubbles to board and stage, so
    // the last entry names the door as the target.
    EXPECT_EQ(calls.back(), "mouseUp@stage from door");
    // Searching backwards from position 0 can match only at the start, so this counts the entries
    // that begin with "click".
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.rfind("click", 0) == 0; }),
        0);
}

TEST(PointerInput, OnClickListensUnderItsNameOnceAndANullTargetIsRefused) {
    Scene s;
    int first = 0, second = 0;
    EXPECT_TRUE(s.lamp->onClick("light", [&] { ++first; }));
    // A refused registration must also leave the first handler in place, which the counts after
    // the tap confirm: 1 and 0.
    EXPECT_FALSE(s.lamp->onClick("light", [&] { ++second; }));  // the name is taken
    EXPECT_FALSE(onClick(nullptr, "light", [&] { ++second; }));
    s.robot.tapAt({130, 130});
    s.robot.pressAt({130, 130});
    s.robot.releaseAt({105, 105});  // released elsewhere: no click
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The handler sits in the ordinary listener list under the click type and its own name, so the
    // general removal call finds it.
    EXPECT_TRUE(s.lamp->removeEventListener(events::kClick, "light"));
    s.robot.tapAt({130, 130});
    EXPECT_EQ(first, 1);
}

TEST(PointerInput, StopPropagationEndsBubbling) {
    Scene s;
    bool boardSaw = false;
    // The lamp's handler runs before the board's because bubbling starts at the target, so
    // stopping there keeps the click from the board.
    s.lamp->addEventListener(events::kClick, "stop", [](Event& e) { e.stopPropagation(); });
    s.board->addEventListener(events::kClick, "t", [&](Event&) { boardSaw = true; });
    s.robot.tapAt({130, 130});
    EXPECT_FALSE(boardSaw);
}

TEST(PointerInput, OverAndOutFollowThePointerAndTheStageReportsLeaving) {
    Scene s;
    std::vector<std::string> calls;
    s.lamp->addEventListener(events::kMouseOver, "t", [&](Event& e) {
        // Over and out bubble as well, so this check limits the record to events aimed at the lamp
        // itself.
        if (e.currentTarget == e.target) calls.push_back("over lamp");
    });
    s.lamp->addEventListener(events::kMouseOut, "t", [&](Event& e) {
        if (e.currentTarget == e.target) calls.push_back("out lamp");
    });
    s.robot.stage().addEventListener(events::kMouseLeave, "t",
                                     [&](Event&) { calls.push_back("left"); });
    s.robot.moveTo({130, 130});
    s.robot.moveTo({131, 131});  // same target: nothing new
    // At (10,10) the target is the room, which is not the lamp, so the lamp gets its out event
    // although the pointer is still over an ancestor of it.
    s.robot.moveTo({10, 10});
    s.robot.moveTo({130, 130});
    // Leaving first sends out to the hovered lamp and then the notice to the stage, so "left" must
    // come last.
    s.robot.leave();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"over lamp", "out lamp", "over lamp", "out lamp", "left"}));
}

TEST(PointerInput, AHandlerRemovingItsTargetDoesNotBreakTheClick) {
    Scene s;
    int clicks = 0;
    // The handler captures a plain pointer because a shared one, stored in the lamp's own
    // listener, would keep the lamp alive and the expiry check would fail.
    Container* raw = s.lamp.get();
    s.lamp->addEventListener(events::kMouseDown, "t",
                             [&s, raw](Event&) { s.room->removeChild(raw); });
    s.lamp->addEventListener(events::kClick, "t", [&](Event&) { ++clicks; });
    std::weak_ptr<Container> lamp = s.lamp;
    // After this the test holds only the weak pointer, so removing the lamp from the room can
    // really destroy it.
    s.lamp.reset();
    // The press removes the lamp; the release at the same point then finds the door. The pressed
    // object is gone, so the two differ and no click is sent.
    s.robot.tapAt({130, 130});
    EXPECT_TRUE(lamp.expired());
    EXPECT_EQ(clicks, 0);
}

TEST(PointerInput, HandCursorOverButtonMode) {
    Scene s;
    s.door->setButtonMode(true);
    EXPECT_TRUE(s.robot.input().handCursorAt({105, 105}));
    // At (300,300) the target is the room, and neither it nor an ancestor is in button mode.
    EXPECT_FALSE(s.robot.input().handCursorAt({300, 300}));
    // Button mode alone is not enough: the hand shows only while both flags are on.
    s.door->setUseHandCursor(false);
    EXPECT_FALSE(s.robot.input().handCursorAt({105, 105}));
}

TEST(PointerInput, DragFollowsThePointerInsideItsBounds) {
    Scene s;
    // The door stands at (100,100), so the grab offset is (5,5) and moving to (205,125) must put
    // it at (200,120).
    s.robot.pressAt({105, 105});
    s.door->startDrag();  // keeps the grab offset
    s.robot.moveTo({205, 125});
    EXPECT_DOUBLE_EQ(s.door->x(), 200);
    EXPECT_DOUBLE_EQ(s.door->y(), 120);
    s.door->stopDrag();
    s.robot.moveTo({400, 400});
    EXPECT_DOUBLE_EQ(s.door->x(), 200);

    // A vertical slider: width 0, height 220 from where the handle stood.
    s.lamp->startDrag(false, Rect{120, 120, 0, 220});
    // Width 0 pins x at 120 however far the pointer moves sideways, and y may run from 120 to 120
    // + 220 = 340.
    s.robot.moveTo({500, 300});
    EXPECT_DOUBLE_EQ(s.lamp->x(), 120);
    EXPECT_LE(s.lamp->y(), 340);
    // So far past the end that y must stop at exactly 340, whatever the grab offset.
    s.robot.moveTo({500, 10000});
    EXPECT_DOUBLE_EQ(s.lamp->y(), 340);
    s.lamp->stopDrag();
}

TEST(ScrollBar, DraggingTheThumbReportsARatio) {
    // The track is 400 high and the thumb 100, which leaves a range of 300 for the thumb's top
    // edge.
    auto library =
        testing::FixtureLibrary()
            .add(testing::SymbolBuilder("Bar").rect("track", 20, 400).child("thumb", "Thumb", 1, 1))
            .add(testing::SymbolBuilder("Thumb").rect("r", 20, 100))
            .behaviour<ScrollBar>("Bar")
            .build();
    Robot robot;
    // The cast succeeds only if the library built the object through the registered behaviour; a
    // plain clip would give null and end the test at the assertion.
    auto bar = std::dynamic_pointer_cast<ScrollBar>(robot.show(*library, "Bar", "bar"));
    ASSERT_TRUE(bar);
    std::vector<double> ratios;
    bar->setOnScroll([&](double r) { ratios.push_back(r); });
    // Grabs the thumb 50 below its top. At y 200 the top is at 150, and 150 / 300 = 0.5; at y 900
    // it would be at 850 but stops at 300, which gives 1.0.
    robot.pressAt({10, 50});
    robot.moveTo({10, 200});      // thumb top from 0 to 150 of a range of 300
    robot.moveTo({10, 900});      // past the end
    robot.releaseAt({300, 900});  // released anywhere
    // The release reads the thumb once more, but the ratio is still 1.0, so no third call is made.
    ASSERT_EQ(ratios.size(), 2u);
    EXPECT_DOUBLE_EQ(ratios[0], 0.5);
    EXPECT_DOUBLE_EQ(ratios[1], 1.0);
    robot.moveTo({10, 100});
    EXPECT_EQ(ratios.size(), 2u);  // the drag has ended
    // Sets the thumb directly: 0.25 of the range of 300 is 75.
    bar->setRatio(0.25);
    EXPECT_DOUBLE_EQ(robot.get("bar.thumb").y(), 75);
}

}  // namespace
}  // namespace engine
