// The robot: taps reach the real target, paths, reading state, dragging, clear errors.
#include "engine/robot/robot.h"

#include <gtest/gtest.h>

#include "engine/testing/fixture.h"

namespace engine {
namespace {

using testing::FixtureLibrary;
using testing::SymbolBuilder;

// A room with an 800 by 480 background and three 40 by 40 hotspots. The tests' coordinates follow
// from these numbers: the key at (300, 100) has its centre at (320, 120).
std::shared_ptr<Library> roomLibrary() {
    return FixtureLibrary()
        .add(SymbolBuilder("Room", 3)
                 .label("main", 1)
                 .label("zoom1", 2)
                 .rect("bg", 800, 480)
                 .child("zoom1", "Hotspot", 1, 1, 100, 100)
                 .child("key", "Hotspot", 1, 3, 300, 100)
                 .child("slot", "Hotspot", 1, 3, 600, 400))
        .add(SymbolBuilder("Hotspot").rect("r", 40, 40))
        .build();
}

TEST(Robot, TapsGoThroughTheRealInputAndReachTheTopmostObject) {
    auto library = roomLibrary();
    Robot robot;
    auto room = robot.show(*library, "Room", "board");
    room->stop();
    int clicks = 0;
    robot.get("board.zoom1").addEventListener(events::kClick, "t", [&](Event&) { ++clicks; });
    // The hotspot itself is the target, though its rectangle "r" lies on top at that point;
    // objectsAt below lists both.
    EXPECT_EQ(robot.tap("board.zoom1"), robot.find("board.zoom1"));
    EXPECT_EQ(clicks, 1);
    // A tap on a point reaches whatever stands there.
    EXPECT_EQ(Robot::pathOf(*robot.tapAt({10, 10})), "board");
    // (120, 120) is the centre of zoom1, 100 + 40 / 2 each way. Each child comes before its
    // parent, and the background after the hotspot above it.
    EXPECT_EQ(robot.objectsAt({120, 120}),
              (std::vector<std::string>{"board.zoom1.r", "board.zoom1", "board.bg", "board"}));
}

TEST(Robot, ReadsFramesAndLabelsAndAdvancesVirtualTime) {
    auto library = roomLibrary();
    Robot robot;
    // The room is left playing here, unlike in the other tests, so that the clock moves it on.
    robot.show(*library, "Room", "board");
    EXPECT_EQ(robot.label("board"), "main");
    robot.advance(34);  // one tick: the room plays on to frame 2
    EXPECT_EQ(robot.frame("board"), 2);
    EXPECT_EQ(robot.label("board"), "zoom1");
    EXPECT_EQ(robot.scheduler().now(), 34);
}

TEST(Robot, DragMovesAnObjectOntoAnother) {
    auto library = roomLibrary();
    Robot robot;
    robot.show(*library, "Room", "board")->stop();
    auto& key = robot.get("board.key");
    key.addEventListener(events::kMouseDown, "drag",
                         [&](Event&) { key.asContainer()->startDrag(); });
    bool hit = false;
    // The listener sits on the stage, so it hears the release whichever object lies under the
    // pointer.
    robot.stage().addEventListener(events::kMouseUp, "drop", [&](Event&) {
        // The drag ends before the hit test, which therefore sees the key where it was dropped.
        key.asContainer()->stopDrag();
        hit = key.hitTestObject(robot.get("board.slot"));
    });
    // The pointer goes from (320, 120) to (620, 420), the centres of the key and the slot, with a
    // first step to (357.5, 157.5).
    robot.drag("board.key", "board.slot");
    EXPECT_TRUE(hit);
}

TEST(Robot, MissingOrHiddenPathsAreClearErrors) {
    auto library = roomLibrary();
    Robot robot;
    robot.show(*library, "Room", "board")->stop();
    EXPECT_THROW(robot.tap("board.nothing"), RobotError);
    // The hidden key is still found by its path; the tap fails later, when its centre is asked
    // for.
    robot.get("board.key").setVisible(false);
    EXPECT_THROW(robot.tap("board.key"), RobotError);
    EXPECT_THROW(robot.label("board.bg"), RobotError);  // not a clip
    EXPECT_THROW(robot.show(*library, "Nope"), RobotError);
    EXPECT_THROW(robot.snapshot("x.png"), RobotError);  // no renderer installed
}

}  // namespace
}  // namespace engine
