// The test level played from "start" to "cong" through the robot, as a player would.
#include "tests/level_runtime/level_fixture.h"

namespace level_runtime::testing {
namespace {

class Playthrough : public LevelTest {};

TEST_F(Playthrough, FromStartToTheEndScreen) {
    struct Step {
        const char* action;  // "tap X", "drag i<k> X", "wait ms"
        const char* screenAfter;
    };
    // The slot numbers follow the strip as it closes up: key and gem fill slots 1 and 2, the key
    // is used and the gem moves to 1, then the paper takes 2 and the seed 3. Closing the paper
    // drops it, so the seed is in slot 2 for the last drag.
    const Step steps[] = {
        {"tap playbtn", "inst"}, {"tap backbtn", "game"},
        {"wait 40", "main"},     {"tap key", "main"},
        {"wait 800", "main"},    {"tap zoom1", "zoom1"},
        {"tap gem", "zoom1"},    {"wait 800", "zoom1"},
        {"tap hint1", "zoom1"},  {"drag 1 box", "zoom1"},
        {"tap downbtn", "main"}, {"tap main1", "main1"},
        {"tap paper", "main1"},  {"wait 800", "main1"},
        {"press 2", "iner1"},    {"tap seed", "iner1"},
        {"wait 800", "iner1"},   {"tap closeBtn", "main1"},
        {"tap zoom2", "zoom2"},  {"drag 2 lock.keyhole", "zoom2"},
        {"wait 60000", "zoom2"}, {"tap exitdoor", "cong"},
    };
    load();
    int played = 0;
    for (const Step& s : steps) {
        // Read before the step, because the end screen resets the count; after the loop it holds
        // the time just before the last tap.
        played = state().timeCount;
        SCOPED_TRACE(s.action);
        const std::string a = s.action;
        const std::string arg = a.substr(a.find(' ') + 1);
        if (a.rfind("tap ", 0) == 0) {
            tap(arg);
        } else if (a.rfind("wait ", 0) == 0) {
            robot.advance(std::stoi(arg));
        } else if (a.rfind("press ", 0) == 0) {
            robot.tap(slotPath(std::stoi(arg)));
        } else {
            // stoi stops at the space: "2 lock.keyhole" gives slot 2, and the rest names the
            // target.
            const int k = std::stoi(arg);
            robot.drag(slotPath(k), "root.gameMc." + arg.substr(arg.find(' ') + 1));
        }
        ASSERT_EQ(screen(), s.screenAfter);
    }
    EXPECT_GE(played, 60);
    EXPECT_EQ(state().timeCount, 0);  // reset by the end screen
    // The division rounds to the nearest whole number: 60 seconds give 1000030 / 60 = 16667, so a
    // score of 17667.
    EXPECT_EQ(text("score"), std::to_string(1000 + (1000000 + played / 2) / played));
    EXPECT_EQ(shell.slot(7).size(), 0u);
    EXPECT_EQ(shell.count("shared_object 7"), 1);
    EXPECT_EQ(shell.count("checkRFun"), 1);
    // One for each of key, gem, paper and seed.
    EXPECT_EQ(sound.count("itemcollect_t"), 4);
}

}  // namespace
}  // namespace level_runtime::testing
