// Slot rows: any of three items fills the next empty slot of a widget, the slot's own flag is
// set, and once all slots are full the widget plays a little later, only if its screen shows.
#include "tests/level_runtime/level_fixture.h"

namespace level_runtime::testing {
namespace {

using engine::testing::FixtureLibrary;
using engine::testing::SymbolBuilder;

// The names declared here must match the flag names in kRow, since the rules made from that row
// name their flags by text.
struct SlotData : TestData {
    bool slot1 = false, slot2 = false, slot3 = false;
    SlotData() {
        declare("slot1", slot1);
        declare("slot2", slot2);
        declare("slot3", slot3);
    }
};

// Any of i1, i3 and i5 may fill any slot. The n-th drop on A sets the n-th flag and moves the n-th
// clip; after the last one A waits 300 ms before it plays.
const SlotRow kRow{{"i1", "i3", "i5"}, "zoom5", {"slot1", "slot2", "slot3"}, "A",
                   {"a1", "a2", "a3"}, 300};

class SlotRules : public LevelTest {
protected:
    void SetUp() override {
        // Extras and content have to be complete before load, which builds the library from them.
        extras.screens = {{zoom("zoom5", "main"), {{"A", "SlotBox_t", 100, 100}}}};
        extras.addSymbols = [](FixtureLibrary& lib, std::shared_ptr<const LevelServices>) {
            lib.add(SymbolBuilder("SlotBox_t", 3)
                        .stopOn(1)
                        .stopOn(3)
                        .rect("r", 300, 120)
                        .child("a1", "SlotClip_t", 1, 3, 0, 0)
                        .child("a2", "SlotClip_t", 1, 3, 100, 0)
                        .child("a3", "SlotClip_t", 1, 3, 200, 0));
            lib.add(SymbolBuilder("SlotClip_t", 3).stopOn(1).stopOn(3).rect("r", 80, 80));
        };
        extras.makeState = [] { return std::make_unique<SlotData>(); };
        LevelContent content = testLevelContent();
        for (DropRule& r : slotRules(kRow)) content.dropRules.push_back(std::move(r));
        // Kept because load without arguments goes back to the plain test content, which lacks
        // these rules.
        content_ = content;
        load(testBoardSettings(), content_);
        newGame();
    }
    SlotData& data() const { return static_cast<SlotData&>(root->state()); }
    // Items of kinds 1, 3 and 5 straight into the strip, as a saved game would hold them.
    void give(std::initializer_list<int> kinds) {
        for (const int kind : kinds) board().clickFunction(kind, "");
        // Long enough for the flight and the pop-in; all kinds given in one call share this one
        // wait.
        robot.advance(800);
    }
    int frameOf(const std::string& child) { return robot.frame("root.gameMc.A" + child); }
    // Slot 1 suffices: the strip closes up after a drop, so the next item moves there.
    void dropFirstSlot() { robot.drag(slotPath(1), "root.gameMc.A"); }

    LevelContent content_;
};

TEST_F(SlotRules, SlotsFillInOrderWhicheverItemComes) {
    struct Case {
        std::vector<int> kinds;  // given in this order, dropped from slot 1 each time
    };
    const Case cases[] = {{{5, 1, 3}}, {{3, 5, 1}}, {{1, 3, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds.front());
        freshSlot();
        load(testBoardSettings(), content_);
        newGame();
        for (const int k : c.kinds) give({k});
        board().gotoAndStop("zoom5");
        const char* flags[] = {"slot1", "slot2", "slot3"};
        const char* clips[] = {".a1", ".a2", ".a3"};
        for (int n = 0; n < 3; ++n) {
            dropFirstSlot();
            // After drop n + 1 the first n + 1 slots are full and the others empty. With items 5,
            // 1, 3 the first drop uses item 5 yet sets slot1, while slot2 and slot3 stay false.
            for (int m = 0; m < 3; ++m) {
                EXPECT_EQ(data().flag(flags[m]), m <= n) << "after drop " << n + 1;
                EXPECT_EQ(save().boolAt(flags[m]), m <= n);
                EXPECT_EQ(frameOf(clips[m]) != 1, m <= n);
            }
        }
        EXPECT_FALSE(board().placed[1]);
        EXPECT_EQ(frameOf(""), 1);  // the widget waits
        robot.advance(250);
        EXPECT_EQ(frameOf(""), 1);
        robot.advance(100);
        EXPECT_NE(frameOf(""), 1);
    }
}

TEST_F(SlotRules, RefusedOffTheWidgetOnAnotherScreenOrOnceItHasPlayed) {
    give({1});
    board().gotoAndStop("zoom2");
    robot.drag(slotPath(1), "root.gameMc.lock");
    EXPECT_FALSE(data().slot1);
    EXPECT_TRUE(board().placed[1]);
    board().gotoAndStop("zoom5");
    // No slot is filled at this point, so the refusal comes from the widget's frame and not from
    // full slots.
    robot.clip("root.gameMc.A").gotoAndStop(3);
    dropFirstSlot();
    EXPECT_FALSE(data().slot1);
    EXPECT_TRUE(board().placed[1]);
}

TEST_F(SlotRules, TheWidgetDoesNotPlayOnceItsScreenHasGone) {
    give({1, 3, 5});
    board().gotoAndStop("zoom5");
    dropFirstSlot();
    dropFirstSlot();
    dropFirstSlot();
    board().gotoAndStop("zoom1");
    robot.advance(100);
    board().gotoAndStop("zoom5");  // back within the delay: a fresh widget, at rest
    // By the end of this wait 500 ms have passed since the screen was left, more than the delay,
    // so a pending play would have shown. The filled slots stay recorded.
    robot.advance(400);
    EXPECT_EQ(frameOf(""), 1);
    EXPECT_TRUE(data().slot3);
}

// i1 fits all three slots, so without a stop after the first match a single release could fill
// more than one.
TEST_F(SlotRules, OneReleaseFillsOneSlot) {
    give({1});
    board().gotoAndStop("zoom5");
    dropFirstSlot();
    EXPECT_TRUE(data().slot1);
    EXPECT_FALSE(data().slot2);
    EXPECT_EQ(frameOf(".a2"), 1);
}

}  // namespace
}  // namespace level_runtime::testing
