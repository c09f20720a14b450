// Drag and drop onto targets by the level's drop rules; examine and close; clean-up on resume.
#include "tests/level_runtime/level_fixture.h"

namespace level_runtime::testing {
namespace {

using engine::Point;

// Every test here starts in a new game and works through the robot's pointer, then compares up to
// three records of the result: the state's flags, the slots on the board and the saved record.
// Slots and the board's arrays are counted from 1.
class DropRules : public LevelTest {
protected:
    void SetUp() override {
        load();
        newGame();
    }
    // Press on a slot, move in steps to a point, release there.
    void dragTo(int k, Point to) {
        // The start is measured before the press, because the slot follows the pointer once it is
        // held. The four steps are fractions of the whole way, so from x 700 to x 100 the pointer
        // passes 550, 400, 250 and 100 and is already at the goal when it is released.
        const Point from = robot.centerOf(slotPath(k));
        robot.pressAt(from);
        for (int i = 1; i <= 4; ++i)
            robot.moveTo({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
        robot.releaseAt(to);
    }
    // The comparison is exact, so a slot counts as home only when its coordinates equal the stored
    // home position, not when it is merely close to it.
    bool atHome(int k) const {
        const auto i = static_cast<std::size_t>(k);
        return slot(k).x() == board().posXarray[i] && slot(k).y() == board().posYarray[i];
    }
};

// Each case breaks one condition of the key's rule and leaves the others as they are, so a refusal
// can be traced to that condition.
TEST_F(DropRules, EachRefusalLeavesTheFlagsAndSendsTheSlotHome) {
    struct Case {
        const char* name;
        const char* screen;
        std::function<void(LevelTest&)> before;
        const char* onto;
    };
    const Case cases[] = {
        {"wrong screen", "zoom2", nullptr, "root.gameMc.box"},
        {"used flag", "zoom1", [](LevelTest& t) { t.board().setFlag("keyhit"); },
         "root.gameMc.box"},
        {"target not on its first frame", "zoom1",
         [](LevelTest& t) { t.robot.clip("root.gameMc.box").gotoAndStop(2); }, "root.gameMc.box"},
        {"no hit", "zoom1", nullptr, "root.gameMc.hint1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own empty record and new game, or the key taken and the flag set by
        // the case before would carry over.
        freshSlot();
        load();
        newGame();
        pickUp("key");
        board().gotoAndStop(c.screen);
        if (c.before) c.before(*this);
        // Remembered rather than expected to be false, since the used-flag case has already set it
        // to true.
        const bool keyhitBefore = state().keyhit;
        dragTo(1, robot.centerOf(c.onto));
        EXPECT_EQ(state().keyhit, keyhitBefore);
        EXPECT_TRUE(board().placed[1]);
        EXPECT_TRUE(slot(1).visible());
        EXPECT_TRUE(atHome(1));
        // A refused drop must still end the drag, or the next pointer move would carry the slot
        // along.
        EXPECT_FALSE(board().clicked);
    }
}

// The key is in slot 1 and the gem in slot 2. Using the key frees its slot, the gem closes up into
// it, and slot 2 ends empty on the board and as an empty list in the record.
TEST_F(DropRules, AMatchingDropUsesTheItemAndPlaysTheTarget) {
    pickUp("key");
    tap("zoom1");
    pickUp("gem");
    // The hint has to show before the drop, otherwise finding it hidden afterwards would prove
    // nothing.
    ASSERT_TRUE(robot.get("root.gameMc.hint1").visible());
    robot.drag(slotPath(1), "root.gameMc.box");
    EXPECT_TRUE(state().keyhit);
    EXPECT_TRUE(save().boolAt("keyhit"));
    EXPECT_EQ(robot.frame("root.gameMc.box"), 2);
    EXPECT_FALSE(robot.get("root.gameMc.hint1").visible());  // its set-up ran again
    // The gem moved up into the key's slot, which is back home.
    EXPECT_EQ(slot(1).strName, "i3");
    EXPECT_TRUE(atHome(1));
    EXPECT_FALSE(board().placed[2]);
    EXPECT_EQ(save().get("inven2"), engine::Value::list());
}

TEST_F(DropRules, OneReleaseUsesOnlyTheItemThatWasDragged) {
    // A second rule on the same target for the gem, which moves into the key's slot as the
    // key is used: the release must not use the gem as well.
    LevelContent c = testLevelContent();
    c.dropRules.emplace_back("i3", "zoom1", always, "box", "gemhit", jumpTo(1));
    // A rule normally refuses a target that is off its first frame, and the key's use has just
    // moved the box to frame 2. Accepting any state leaves that check out, so only the limit of
    // one item per release can keep the gem from being used.
    c.dropRules.back().whenTarget(anyState());
    load(testBoardSettings(), c);
    newGame();
    pickUp("key");
    tap("zoom1");
    pickUp("gem");
    robot.drag(slotPath(1), "root.gameMc.box");
    EXPECT_TRUE(state().keyhit);
    EXPECT_FALSE(state().flag("gemhit"));
    EXPECT_EQ(slot(1).strName, "i3");
    EXPECT_TRUE(board().placed[1]);
    // Frame 2 comes from the key's rule; had the gem's rule run as well, its jump would have sent
    // the box back to frame 1.
    EXPECT_EQ(robot.frame("root.gameMc.box"), 2);
}

TEST_F(DropRules, AReleaseFiresTheFirstMatchingRuleOnly) {
    // Key in slot 1, gem in slot 2, the key dropped on the box on "zoom1" where each case's
    // rules all match it (or the first is shut by its condition).
    const auto keyOnBox = [](const char* flag, Consume mode, Condition when = always) {
        // Both rules of a case share item, screen, target and jump and differ in flag, consumption
        // and condition, so the flag alone tells which one fired.
        DropRule r("i1", "zoom1", std::move(when), "box", flag, jumpTo(2));
        r.whenTarget(anyState()).consuming(mode);
        return r;
    };
    struct Case {
        const char* name;
        std::vector<DropRule> rules;
        const char* fired;
        const char* slot1;  // the tag in slot 1 afterwards
        bool slot1Shown;
        bool slot2Placed;
    };
    // The strip shows what the fired rule did with the key. A freed slot is taken over by the gem,
    // so slot 1 reads i3 and slot 2 is empty; a held key stays as i1 but hidden, and one left in
    // place stays as i1 and shown, both with the gem still in slot 2.
    const Case cases[] = {
        {"freed, then another freeing rule",
         {keyOnBox("first", Consume::FreeSlot), keyOnBox("second", Consume::FreeSlot)},
         "first",
         "i3",
         true,
         false},
        {"held hidden, then a freeing rule",
         {keyOnBox("first", Consume::KeepHidden), keyOnBox("second", Consume::FreeSlot)},
         "first",
         "i1",
         false,
         true},
        {"left in place, then a freeing rule",
         {keyOnBox("first", Consume::None), keyOnBox("second", Consume::FreeSlot)},
         "first",
         "i1",
         true,
         true},
        {"the first shut by its condition",
         {keyOnBox("first", Consume::FreeSlot, flagIs("boxseen", false)),
          keyOnBox("second", Consume::None)},
         "second",
         "i1",
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelContent content = testLevelContent();
        // The whole table is replaced, so the level's usual rule for the key cannot compete with
        // those of the case.
        content.dropRules = c.rules;
        freshSlot();
        load(testBoardSettings(), content);
        newGame();
        pickUp("key");
        tap("zoom1");
        pickUp("gem");
        robot.drag(slotPath(1), "root.gameMc.box");
        // Exactly one of the two flags may be set. The string_view makes this a comparison of
        // text; two plain char pointers would be compared by address.
        for (const char* flag : {"first", "second"})
            EXPECT_EQ(state().flag(flag), std::string_view(flag) == c.fired) << flag;
        EXPECT_EQ(slot(1).strName, c.slot1);
        EXPECT_TRUE(board().placed[1]);
        EXPECT_EQ(slot(1).visible(), c.slot1Shown);
        EXPECT_EQ(board().placed[2], c.slot2Placed);
        EXPECT_TRUE(atHome(1));
    }
}

// The same seed is dropped twice on the same lock: beside the keyhole it is refused and goes home,
// on the keyhole it is used, solves puzzle 1 and brings up the exit door.
TEST_F(DropRules, TheHitTestCanAskForANamedChildOfTheTarget) {
    tap("main1");
    tap("paper");
    robot.advance(800);
    robot.tap(slotPath(1));
    pickUp("seed");
    tap("closeBtn");  // the paper leaves, the seed moves up to slot 1
    ASSERT_EQ(slot(1).strName, "i4");
    tap("zoom2");
    const Point lockCorner = {105, 105};  // on the lock, off its keyhole
    dragTo(1, lockCorner);
    EXPECT_FALSE(state().seedhit);
    EXPECT_TRUE(atHome(1));
    dragTo(1, robot.centerOf("root.gameMc.lock.keyhole"));
    EXPECT_TRUE(state().seedhit);
    EXPECT_TRUE(state().puzzlesolved(1));
    EXPECT_TRUE(save().boolAt("puzzlesolved1"));
    EXPECT_TRUE(robot.get("root.gameMc.exitdoor").visible());
}

TEST_F(DropRules, ADragThatLeavesTheStageStaysUntilPressedAndReleasedAgain) {
    pickUp("key");
    tap("zoom1");
    const Point from = robot.centerOf(slotPath(1));
    robot.pressAt(from);
    robot.moveTo({400, 200});
    // Leaving the stage ends the drag without a release, so no rule is tried and the slot is not
    // sent home.
    robot.leave();
    EXPECT_FALSE(board().clicked);
    EXPECT_FALSE(atHome(1));
    const Point dropped = robot.centerOf(slotPath(1));
    robot.moveTo(dropped);  // the pointer comes back; the slot no longer follows it
    robot.moveTo({600, 300});
    EXPECT_EQ(robot.centerOf(slotPath(1)).x, dropped.x);
    EXPECT_FALSE(state().keyhit);
    // A new press on the slot where it lies starts a second drag, and the release of that one is
    // what uses the key.
    robot.pressAt(dropped);
    const Point box = robot.centerOf("root.gameMc.box");
    robot.moveTo(box);
    robot.releaseAt(box);
    EXPECT_TRUE(state().keyhit);
    EXPECT_TRUE(atHome(1));
}

// The paper, tag i2, sits in slot 1 and the screen is main1 when a test begins. Slot name and item
// tag therefore differ, which matters wherever lastobj is checked.
class Examine : public LevelTest {
protected:
    void SetUp() override {
        load();
        newGame();
        tap("main1");
        pickUp("paper");
    }
};

TEST_F(Examine, PressingAnExaminableItemOpensItsViewAndHidesItsSlot) {
    robot.tap(slotPath(1));
    EXPECT_EQ(screen(), "iner1");
    EXPECT_FALSE(slot(1).visible());
    // These two are what the close button needs: the screen to go back to and the slot to show
    // again. lastobj holds the slot's name, i1, not the paper's tag, i2.
    EXPECT_EQ(board().lastFrame, "main1");
    EXPECT_EQ(board().lastobj, "i1");
    // The inner view's entry set up its hint, gated by the paper.
    EXPECT_TRUE(robot.get("root.gameMc.hint2").visible());
    // The inner view is not recorded as the current screen, so a resumed game opens on main1 and
    // not inside the view.
    EXPECT_EQ(state().currentlabel, "main1");
}

TEST_F(Examine, PressingAnExaminableItemWhileAnInnerViewShowsDoesNothing) {
    robot.tap(slotPath(1));
    ASSERT_EQ(screen(), "iner1");
    slot(1).setVisible(true);  // as a level's item that keeps its slot shown
    const Point from = robot.centerOf(slotPath(1));
    robot.pressAt(from);
    robot.moveTo({from.x - 200, from.y});
    EXPECT_EQ(screen(), "iner1");
    EXPECT_EQ(robot.centerOf(slotPath(1)).x, from.x);  // no drag started
    robot.releaseAt({from.x - 200, from.y});
    EXPECT_EQ(slot(1).x(), board().posXarray[1]);
}

TEST_F(Examine, ClosingTheViewAppliesTheCleanUpTable) {
    struct Case {
        const char* name;
        bool takeSeed;
        std::vector<std::string> stripAfter;
    };
    const Case cases[] = {
        {"product not taken", false, {"i2"}},
        {"product taken", true, {"i4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case uses the game that the test framework has already set up; later ones need
        // an emptied record and a set-up of their own. Comparing addresses works because the loop
        // variable is a reference into the array.
        if (&c != &cases[0]) {
            freshSlot();
            SetUp();
        }
        robot.tap(slotPath(1));
        if (c.takeSeed) pickUp("seed");
        sound.played.clear();
        tap("closeBtn");
        EXPECT_EQ(screen(), "main1");
        EXPECT_EQ(sound.count("arrowsnd_t"), 1);
        std::vector<std::string> strip;
        // The strip is read from slot 1 up to the first empty slot. The paper comes back as i2
        // when the seed was left, and gives way to i4 when it was taken.
        for (int k = 1; board().placed[static_cast<std::size_t>(k)]; ++k) {
            EXPECT_TRUE(slot(k).visible());
            strip.push_back(slot(k).strName);
        }
        EXPECT_EQ(strip, c.stripAfter);
    }
}

// The visit ends while the view is still open, so the close button never gets to take the paper
// out. Continuing the game has to do that, which moves the seed from slot 2 to slot 1.
TEST_F(Examine, AResumedGameDropsAnItemWhoseProductWasTakenBeforeTheViewClosed) {
    robot.tap(slotPath(1));
    pickUp("seed");
    revisit();
    tap("continuebtn");
    robot.advance(40);
    EXPECT_EQ(screen(), "main1");
    EXPECT_EQ(slot(1).strName, "i4");
    EXPECT_FALSE(board().placed[2]);
}

TEST_F(Examine, CheckvariablesTestsANumberedFamily) {
    struct Case {
        int n;
        const char* prefix;
        bool expected;
    };
    // Only member 1 is set, so asking for 1 succeeds and asking for 2 fails. A count of 0 and an
    // unknown prefix must give false as well, not true and not an error.
    state().setPuzzlesolved(1, true);
    const Case cases[] = {
        {0, "puzzlesolved", false},
        {1, "puzzlesolved", true},
        {2, "puzzlesolved", false},
        {1, "nosuchfamily", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board().checkvariables(c.n, c.prefix), c.expected) << c.n << c.prefix;
}

}  // namespace
}  // namespace level_runtime::testing
