// The game's robot actions on the test level: items found by kind wherever the strip has moved
// them, and checks and waits that stop a run with their line errors.
#include "level_runtime/robot_actions.h"

#include <sstream>

#include "tests/level_runtime/level_fixture.h"

namespace level_runtime::testing {
namespace {

class RobotActions : public LevelTest {
protected:
    engine::RobotScript::Result run(const std::string& text) {
        // A new script object for each run means the level's actions have to be defined on it each
        // time. Its output goes to a local stream and is dropped; tests look at the result.
        engine::RobotScript script(robot);
        defineLevelActions(script, robot);
        std::ostringstream out;
        return script.run(text, out);
    }
};

// tap-item and drag-item take the item's kind, not its slot: here the key is 1, the paper 2, the
// gem 3 and the seed 4. In the long script the strip holds key, paper and gem; once the key is
// used the paper is in slot 1, and tap-item 2 opens it from there. After the paper leaves, gem and
// seed remain, and slot 2 shows frame 4, the seed's kind.
TEST_F(RobotActions, EachActionFindsItsItemOrStopsTheRunWithItsLine) {
    struct Case {
        const char* name;
        std::function<void(LevelTest&)> before;  // after a new game, before the script
        const char* script;
        const char* error;  // "" when the run passes
    };
    // Leaves the paper as the one item held but moved out of the window, so tap-item has to bring
    // slot 1 back before it can press it.
    const auto scrolledAway = [](LevelTest& t) {
        t.tap("main1");
        t.pickUp("paper");
        t.board().update(1);  // the strip's end in the window, slot 1 far above it
        t.robot.advance(600);
    };
    // A number at the end of wait-until is its limit in milliseconds; without one the wait gives
    // up after 10000, as the gem row shows. In the clock row the second wait has 2500 ms to cover
    // the two seconds from 00:03 to 00:05. The value of expect may hold spaces, so "Big Hall" is
    // compared as one text. Two tap-item 2 lines in a row fail on the second, because the first
    // has opened the paper and its slot is no longer shown.
    const Case cases[] = {
        {"a walkthrough by kinds while the strip closes up", nullptr,
         "tap root.gameMc.key\n"
         "wait-until root.gameMc.mcContent.mcContainer.i1 visible true 1000\n"
         "expect-flag keytaken true\n"
         "wait 200\n"  // the pop-in, under the input lock
         "tap root.gameMc.main1\n"
         "tap root.gameMc.paper\n"
         "wait 800\n"
         "tap root.gameMc.main\n"
         "tap root.gameMc.zoom1\n"
         "tap root.gameMc.gem\n"
         "wait 800\n"
         "drag-item 1 root.gameMc.box\n"  // key, paper, gem: the key leaves
         "expect-flag keyhit true\n"
         "expect root.gameMc.box frame 2\n"
         "expect root.gameMc.mcContent.mcContainer.i3 visible false\n"
         "tap-item 2\n"  // the paper, now in slot 1
         "expect root.gameMc label iner1\n"
         "tap root.gameMc.seed\n"
         "wait 800\n"
         "tap root.gameMc.closeBtn\n"  // the paper leaves: gem, seed
         "expect root.gameMc.mcContent.mcContainer.i2 frame 4\n"
         "expect root.gameMc label zoom1\n"
         "tap root.gameMc.downbtn\n"
         "tap root.gameMc.main1\n"
         "tap root.gameMc.zoom2\n"
         "drag-item 4 root.gameMc.lock.keyhole\n"
         "expect-flag seedhit true\n"
         "expect-flag puzzlesolved1 true\n",
         ""},
        {"a kind not held", nullptr, "tap-item 3\n",
         "line 1: tap-item: no shown slot holds item kind 3"},
        {"a kind that is not a number", nullptr, "# the key\ndrag-item key root.gameMc.box\n",
         "line 2: drag-item: the item kind is not a whole number: 'key'"},
        {"an item being examined is not shown", scrolledAway, "tap-item 2\ntap-item 2\n",
         "line 2: tap-item: no shown slot holds item kind 2"},
        {"a scrolled strip is scrolled back first", scrolledAway,
         "tap-item 2\nexpect root.gameMc label iner1\n", ""},
        {"a drag onto nothing", [](LevelTest& t) { t.pickUp("key"); },
         "drag-item 1 root.gameMc.nothing\n",
         "line 1: drag-item: no object at 'root.gameMc.nothing'"},
        {"expect on each field", nullptr,
         "expect root.gameMc label main\n"
         "expect root.gameMc.txtObject text Hall\n"
         "expect root.gameMc.timeText text 0:0\n"
         "expect root.gameMc.mcContent.mcContainer.i1 visible false\n"
         "expect root.gameMc.pauseMc frame 1\n",
         ""},
        {"expect a label that is not shown", nullptr, "expect root.gameMc label zoom1\n",
         "line 1: expect: root.gameMc label is \"main\", not \"zoom1\""},
        {"expect a text of two words", nullptr, "expect root.gameMc.txtObject text Big Hall\n",
         "line 1: expect: root.gameMc.txtObject text is \"Hall\", not \"Big Hall\""},
        {"expect an object that is not there", nullptr, "expect root.gameMc.box frame 1\n",
         "line 1: expect: no object at 'root.gameMc.box'"},
        {"expect an unknown field", nullptr, "expect root.gameMc alpha 1\n",
         "line 1: expect: the field is frame, label, visible or text, not 'alpha'"},
        {"expect a flag that holds not", nullptr, "expect-flag keyhit true\n",
         "line 1: expect-flag: keyhit is false, not true"},
        {"expect a flag the level lacks", nullptr, "expect-flag doorhit false\n",
         "line 1: expect-flag: the level has no flag 'doorhit'"},
        {"wait until the clock shows a time", nullptr,
         "wait-until root.gameMc.timeText text 00:03\n"
         "wait-until root.gameMc.timeText text 00:05 2500\n",
         ""},
        {"wait for what does not come", nullptr, "wait-until root.gameMc label zoom1 300\n",
         "line 1: wait-until: after 300 ms root.gameMc label is \"main\", not \"zoom1\""},
        {"wait for an object that never comes", nullptr,
         "wait-until root.gameMc.gem visible true\n",
         "line 1: wait-until: after 10000 ms no object at 'root.gameMc.gem'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows must not inherit items or flags, and load alone would keep the record.
        freshSlot();
        load();
        newGame();
        // A nullptr in the row makes an empty function, which must not be called.
        if (c.before) c.before(*this);
        const auto result = run(c.script);
        EXPECT_EQ(result.ok, *c.error == '\0');
        EXPECT_EQ(result.error, c.error);
    }
}

TEST_F(RobotActions, AWaitEndsOnTheTickTheConditionHoldsOrAtItsTime) {
    load();
    newGame();
    const std::int64_t start = robot.scheduler().now();
    ASSERT_TRUE(run("tap root.gameMc.key\n"
                    "wait-until root.gameMc.mcContent.mcContainer.i1 visible true\n")
                    .ok);
    // The item pops in when its 500 ms flight lands, not at the end of the ten seconds.
    EXPECT_GE(robot.scheduler().now() - start, 500);
    EXPECT_LT(robot.scheduler().now() - start, 600);
    const std::int64_t failedFrom = robot.scheduler().now();
    EXPECT_FALSE(run("wait-until root.gameMc label zoom1 300\n").ok);
    EXPECT_GE(robot.scheduler().now() - failedFrom, 300);
    // A failed wait uses up its 300 ms; the upper bound leaves under 40 ms for the last tick.
    EXPECT_LT(robot.scheduler().now() - failedFrom, 340);
}

TEST_F(RobotActions, ActionsNeedAShownLevel) {
    engine::RobotScript script(robot);
    // The actions are defined with no level on the stage; the lack is reported when a script line
    // needs the level, and not here.
    defineLevelActions(script, robot);
    std::ostringstream out;
    const auto result = script.run("expect-flag keyhit false\n", out);
    EXPECT_EQ(result.error, "line 1: expect-flag: no level is shown");
}

}  // namespace
}  // namespace level_runtime::testing
