// Drop rules over a numbered family of flags: the member picked by the target's frame or as the
// lowest one ready, the check that completes the family, a held item freed by the last use;
// and an item given back to the strip whether or not its slot still holds it.
#include "tests/level_runtime/level_fixture.h"

namespace level_runtime::testing {
namespace {

using engine::testing::SymbolBuilder;

// A screen "zoom3" with a counter (frames 1 to 3) and a panel of three holders c1..c3, each
// ready on its frame 2 and holding a flame f1..f3.
TestLevelExtras familyScreen() {
    TestLevelExtras x;
    x.screens.push_back({zoom("zoom3", "main"),
                         {{"counter", "Counter_t", 100, 100}, {"panel", "Panel_t", 400, 100}}});
    // The symbols the new screen names are added to the library here; the counter needs three
    // frames, one for no use and one after each of two uses.
    x.addSymbols = [](engine::testing::FixtureLibrary& lib, auto) {
        lib.add(SymbolBuilder("Counter_t", 3).rect("r", 120, 120));
        lib.add(SymbolBuilder("Flame_t", 3).rect("r", 10, 10));
        SymbolBuilder holder("Holder_t", 2);
        holder.rect("r", 30, 30).child("f", "Flame_t", 1, 2);
        lib.add(holder);
        SymbolBuilder panel("Panel_t");
        panel.rect("r", 200, 100);
        // The holders stand 60 apart, at 0, 60 and 120, and are 30 wide, so a drop at the centre
        // of one does not touch its neighbour.
        for (int n = 1; n <= 3; ++n)
            panel.child("c" + std::to_string(n), "Holder_t", 1, 1, (n - 1) * 60, 0);
        lib.add(panel);
    };
    return x;
}

class FamilyRules : public LevelTest {
protected:
    // Builds a level whose only drop rules are the given ones and leaves the game on zoom3 with
    // the key in slot 1 and the coin in slot 2. The extra screen has to be in place before load,
    // which builds the level.
    void start(std::vector<DropRule> rules) {
        extras = familyScreen();
        LevelContent c = testLevelContent();
        c.dropRules = std::move(rules);
        load(testBoardSettings(), c);
        newGame();
        pickUp("key");  // slot 1
        tap("main1");
        pickUp("coin");  // slot 2
        board().gotoAndStop("zoom3");
    }
    engine::Clip& holder(int n) { return robot.clip("root.gameMc.panel.c" + std::to_string(n)); }
    // Hidden items are marked, because a held item and a freed one look the same on screen: a held
    // key gives i1(hidden) and i5, a freed one only i5.
    std::vector<std::string> strip() const {
        std::vector<std::string> out;
        for (int k = 1; board().placed[static_cast<std::size_t>(k)]; ++k)
            out.push_back(slot(k).strName + (slot(k).visible() ? "" : "(hidden)"));
        return out;
    }
};

// The frame the counter shows picks the flag: on frame 1 a drop sets count1 and moves it to frame
// 2, where the next sets count2 and moves it to 3. Both rules name the same family, so the coin's
// use counts for the key's. Any target state is accepted because the second use finds the counter
// off its first frame.
TEST_F(FamilyRules, TheTargetsFrameCountsTheUsesWhicheverItemMakesThem) {
    start({DropRule("i1", "zoom3", always, "counter", "", {})
               .picking(byTargetFrame("count", 2))
               .whenTarget(anyState()),
           DropRule("i5", "zoom3", always, "counter", "", {})
               .picking(byTargetFrame("count", 2))
               .whenTarget(anyState())});
    robot.drag(slotPath(2), "root.gameMc.counter");  // the coin first
    EXPECT_TRUE(state().flag("count1"));
    EXPECT_TRUE(save().boolAt("count1"));
    EXPECT_EQ(robot.frame("root.gameMc.counter"), 2);
    robot.drag(slotPath(1), "root.gameMc.counter");
    EXPECT_TRUE(state().flag("count2"));
    EXPECT_EQ(robot.frame("root.gameMc.counter"), 3);
    EXPECT_TRUE(strip().empty());
}

TEST_F(FamilyRules, ATargetPastTheFamilyOrOnAUsedFrameRefusesTheItem) {
    struct Case {
        const char* name;
        int frame;
        const char* usedFlag;
    };
    // On frame 3 there is no third member to use. On frame 1 with count1 already set, the drop is
    // refused and does not go on to count2.
    const Case cases[] = {{"past the last member", 3, nullptr}, {"member used", 1, "count1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSlot();
        start({DropRule("i1", "zoom3", always, "counter", "", {})
                   .picking(byTargetFrame("count", 2))
                   .whenTarget(anyState())});
        robot.clip("root.gameMc.counter").gotoAndStop(c.frame);
        if (c.usedFlag) board().setFlag(c.usedFlag);
        robot.drag(slotPath(1), "root.gameMc.counter");
        EXPECT_EQ(robot.frame("root.gameMc.counter"), c.frame);
        EXPECT_EQ(strip(), (std::vector<std::string>{"i1", "i5"}));
    }
}

TEST_F(FamilyRules, TheLowestReadyMemberIsUsedWhereverThePanelIsHit) {
    // A missing holder counts as not ready, so the null check has to come before the frame is
    // read.
    const auto ready = [](const engine::Clip& panel, int n) {
        const auto* c = panel.findAs<engine::Clip>("c" + std::to_string(n));
        return c && c->currentFrame() == 2;
    };
    const auto light = [](LevelBoard&, engine::Clip& panel, int n) {
        if (auto* f = panel.findAs<engine::Clip>("c" + std::to_string(n) + ".f")) f->gotoAndPlay(2);
    };
    start({DropRule("i1", "zoom3", always, "panel", "", {})
               .picking(lowestUnset("lit", 3, ready, light))
               .whenTarget(anyState())
               .consuming(Consume::KeepHidden)});
    // The refused key stays shown in slot 1, so the same slot can be dragged again once holders
    // are ready.
    robot.drag(slotPath(1), "root.gameMc.panel");  // nothing ready
    EXPECT_FALSE(state().flag("lit1"));
    EXPECT_TRUE(slot(1).visible());
    holder(2).gotoAndStop(2);
    holder(3).gotoAndStop(2);
    // Holder 1 is still on frame 1 and is passed over. Of the two ready ones, 2 is the lowest, so
    // its flag and flame are used although the drop hit 3.
    robot.drag(slotPath(1), "root.gameMc.panel.c3");  // hits the third, lights the second
    EXPECT_FALSE(state().flag("lit1"));
    EXPECT_TRUE(state().flag("lit2"));
    EXPECT_FALSE(state().flag("lit3"));
    EXPECT_EQ(robot.frame("root.gameMc.panel.c2.f"), 2);
    EXPECT_EQ(strip(), (std::vector<std::string>{"i1(hidden)", "i5"}));
}

// The first use leaves use2 unset, so the key is only held hidden. The second completes the
// family: puzzlesolved2 is set and saved, the key is freed in spite of KeepHidden, and the coin
// moves up to slot 1.
TEST_F(FamilyRules, TheUseThatCompletesTheFamilyFreesTheHeldItemAndRunsTheCheck) {
    const auto rule = [](int n, std::string target) {
        return DropRule("i1", "zoom3", always, target, "use" + std::to_string(n), {})
            .whenTarget(anyState())
            .consuming(Consume::KeepHidden)
            .completing({"use", 2, "puzzlesolved2", true, [](LevelBoard&, engine::Clip& p) {
                             // The clip passed in is the target of the completing drop. Here that
                             // is the panel, which has a c1 whose frame shows that the callback
                             // ran.
                             if (auto* c = p.findAs<engine::Clip>("c1")) c->gotoAndStop(2);
                         }});
    };
    start({rule(1, "counter"), rule(2, "panel")});
    robot.drag(slotPath(1), "root.gameMc.counter");
    EXPECT_EQ(strip(), (std::vector<std::string>{"i1(hidden)", "i5"}));
    EXPECT_FALSE(state().puzzlesolved(2));
    slot(1).setVisible(true);  // given back, as the opening target does
    robot.drag(slotPath(1), "root.gameMc.panel");
    EXPECT_EQ(strip(), (std::vector<std::string>{"i5"}));
    EXPECT_TRUE(state().puzzlesolved(2));
    EXPECT_TRUE(save().boolAt("puzzlesolved2"));
    EXPECT_EQ(holder(1).currentFrame(), 2);
}

TEST_F(FamilyRules, AnItemGivenBackFindsItsWayIntoTheStrip) {
    struct Case {
        const char* name;
        std::function<void(LevelTest&)> before;
        std::vector<std::string> after;
    };
    // A key still held in slot 1 is shown again in place. Once freed, its slot has gone to the
    // coin, so it comes back behind it in slot 2. A key already shown must not be added twice.
    const Case cases[] = {
        {"held in its slot", [](LevelTest& t) { t.slot(1).setVisible(false); }, {"i1", "i5"}},
        {"freed, the strip closed up behind it",
         [](LevelTest& t) { t.board().visiblefalse(1); },
         {"i5", "i1"}},
        {"already shown", nullptr, {"i1", "i5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSlot();
        // With no rules at all, only the case's own step and giveBack can change the strip.
        start({});
        if (c.before) c.before(*this);
        board().giveBack(1);
        EXPECT_EQ(strip(), c.after);
        EXPECT_TRUE(save().get("inven" + std::to_string(c.after.size())).isList());
    }
}

}  // namespace
}  // namespace level_runtime::testing
