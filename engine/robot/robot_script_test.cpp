// Robot scripts: each action through the real robot, errors naming the line and the action.
#include "engine/robot/robot_script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/testing/fixture.h"

namespace engine {
namespace {

using testing::FixtureLibrary;
using testing::SymbolBuilder;

// Gives each test a fresh robot with one stopped room on its stage, named "board". Clicking the
// room's spot sends the room to the frame labelled "zoom1", so a script's tap has an effect that
// print can show.
class Scripts : public ::testing::Test {
protected:
    void SetUp() override {
        library = FixtureLibrary()
                      .add(SymbolBuilder("Room", 3)
                               .label("main", 1)
                               .label("zoom1", 2)
                               .child("zoom1", "Spot", 1, 3, 100, 100)
                               .text("txt", "Ground Floor", 200, 30))
                      .add(SymbolBuilder("Spot").rect("r", 40, 40))
                      .build();
        // Stopping the room keeps it on its frame while a script waits; left playing, it would
        // move on with the clock and the printed frame would depend on the wait.
        robot.show(*library, "Room", "board")->stop();
        robot.get("board.zoom1").addEventListener(events::kClick, "go", [this](Event&) {
            // "zoom1" is a frame label here, while in the path above it names the child object.
            robot.clip("board").gotoAndStop("zoom1");
        });
    }

    std::shared_ptr<Library> library;
    Robot robot;
};

TEST_F(Scripts, RunActionsInOrder) {
    RobotScript script(robot);
    std::ostringstream out;
    // The comment and the blank line must be skipped without an error. The tap then moves the room
    // to frame 2, and the printed frame shows that it stayed there through the 1000 ms.
    const auto r =
        script.run("# a walk\n\ntap board.zoom1\nwait 1000\nprint board\nprint board.txt\n", out);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(robot.scheduler().now(), 1000);
    EXPECT_EQ(out.str(),
              "board: frame 2 of 3, label \"zoom1\", stopped, shown at (0, 0)\n"
              "board.txt: text \"Ground Floor\", shown at (0, 0)\n");
}

TEST_F(Scripts, ErrorsNameTheLineAndTheAction) {
    struct Row {
        const char* script;
        const char* error;
    };
    const Row rows[] = {
        {"tap board.nothing", "line 1: tap: no object at 'board.nothing'"},
        {"\nwait soon", "line 2: wait: the time is not a number: 'soon'"},
        {"wait -5", "line 1: wait: from 0 to 86400000 ms"},
        {"wait nan", "line 1: wait: from 0 to 86400000 ms"},
        {"drag board.zoom1", "line 1: drag: expected: drag PATH PATH"},
        {"fly board", "line 1: unknown action 'fly'"},
        {"tap 10", "line 1: tap: no object at '10'"},  // one word is a path, not a point
        {"snapshot a.png", "line 1: snapshot: no renderer is installed"},
    };
    for (const Row& row : rows) {
        // The script is new for each row but the robot is shared, which works because the rows
        // fail before they change the stage or the clock.
        RobotScript script(robot);
        std::ostringstream out;
        const auto r = script.run(row.script, out);
        EXPECT_FALSE(r.ok) << row.script;
        EXPECT_EQ(r.error, row.error) << row.script;
    }
}

TEST_F(Scripts, HostsAddActions) {
    RobotScript script(robot);
    // Lines are split at whitespace only, so the hyphen stays part of the name.
    script.define("print-file", [](const auto&, std::ostream& out) { out << "{}\n"; });
    std::ostringstream out;
    EXPECT_TRUE(script.run("print-file", out).ok);
    EXPECT_EQ(out.str(), "{}\n");
}

}  // namespace
}  // namespace engine
