// The inventory strip: pickup flight, removal and closing up, examined items, scrolling, hover.
#include "tests/level_runtime/level_fixture.h"

namespace level_runtime::testing {
namespace {

using engine::Value;

// The strip is checked in two places throughout, the slots on the board and the inven entries of
// the record, because each pickup or removal has to change both alike.
class Inventory : public LevelTest {
protected:
    void SetUp() override {
        load();
        newGame();
    }
    // Takes items as widgets do, one flight after the other.
    void take(std::initializer_list<int> kinds) {
        // The 800 ms let the flight and the pop-in end before the next item starts, so the items
        // fill the slots in the order given.
        for (int kind : kinds) {
            board().clickFunction(kind, "");
            robot.advance(800);
        }
    }
    // Reading stops at the first empty slot, so a gap left in the strip shows up as missing tags.
    std::vector<std::string> tags() const {
        std::vector<std::string> out;
        for (int k = 1; board().placed[static_cast<std::size_t>(k)]; ++k)
            out.push_back(slot(k).strName);
        return out;
    }
};

TEST_F(Inventory, TheFirstPickupLandsInSlotOneAndIsSavedWhenItLands) {
    tap("key");
    EXPECT_TRUE(state().inputLocked());
    // The flight takes 500 ms. At 400 the item is still in the air, at 550 it has landed and is
    // saved, and at 750 the pop-in is over and input is free again.
    robot.advance(400);
    EXPECT_FALSE(state().keytaken);  // the flag comes with the landing
    EXPECT_FALSE(save().has("keytaken"));
    robot.advance(150);
    EXPECT_TRUE(state().keytaken);
    EXPECT_TRUE(save().boolAt("keytaken"));
    // The third entry is the item's kind, which is also its frame, and the fourth is its tag.
    EXPECT_EQ(save().get("inven1"), Value::list({true, true, 1, "i1"}));
    EXPECT_EQ(save().stringAt("saved"), "saved");
    EXPECT_TRUE(state().inputLocked());  // until the pop-in has ended
    robot.advance(200);
    EXPECT_FALSE(state().inputLocked());
    EXPECT_TRUE(slot(1).visible());
    EXPECT_EQ(slot(1).scaleX(), 1);
    EXPECT_EQ(slot(1).currentFrame(), kKey);
    EXPECT_EQ(sound.count("itemcollect_t"), 1);
}

TEST_F(Inventory, TheFlyingItemGoesFromTheTapToItsSlotAtHalfSize) {
    const engine::Point at = robot.centerOf("root.gameMc.key");
    tap("key");
    auto& b = board();
    // Held by a shared pointer, because the board lets go of the clip on landing and its parent is
    // read after that.
    const auto held = b.childAt(b.numChildren() - 1)->shared_from_this();
    auto* flying = held->asClip();
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->currentFrame(), kKey);
    EXPECT_DOUBLE_EQ(flying->x(), at.x);
    EXPECT_DOUBLE_EQ(flying->y(), at.y);
    const auto start = static_cast<double>(robot.scheduler().now());
    robot.advance(300);
    // The clip moves only on the 30 ticks of a second, so its progress is measured at the last
    // tick and not at the present time. A last tick 300 ms after the start gives 0.6 and a scale
    // of 0.7.
    const auto lastTick = static_cast<double>(robot.scheduler().ticks() * 1000 / 30);
    const double done = (lastTick - start) / 500;  // linear: the tween facility's default
    // The goal is x 790 and y 70, which is the slot's place plus 70 each way.
    EXPECT_NEAR(flying->x(), at.x + (720 + 70 - at.x) * done, 0.01);
    EXPECT_NEAR(flying->y(), at.y + (0 + 0 + 70 - at.y) * done, 0.01);
    EXPECT_NEAR(flying->scaleX(), 1 - 0.5 * done, 0.001);
    robot.advance(250);
    EXPECT_EQ(flying->parent(), nullptr);
}

// The coin and the hotspot are tapped 100 ms into the paper's flight. Neither tap may be kept for
// later, so the screen and the strip are still unchanged after the landing.
TEST_F(Inventory, ATapDuringAFlightReachesNothing) {
    tap("main1");
    tap("paper");
    robot.advance(100);
    tap("coin");
    tap("zoom2");
    robot.advance(800);
    EXPECT_EQ(screen(), "main1");
    EXPECT_TRUE(state().papertaken);
    EXPECT_FALSE(state().cointaken);
    EXPECT_TRUE(robot.get("root.gameMc.coin").visible());
    EXPECT_EQ(tags(), (std::vector<std::string>{"i2"}));
}

TEST_F(Inventory, APickupAfterTheLockWasSwitchedOffEarlyKeepsBothItems) {
    tap("main1");
    tap("paper");
    robot.advance(100);
    state().enabletrue();  // some widget ended its own animation meanwhile
    // With the lock off, the reservation of slot 1 is what sends the coin to slot 2. The paper has
    // not landed, so its slot would otherwise look free to both.
    EXPECT_EQ(board().reservedSlots(), (std::set<int>{1}));
    tap("coin");
    robot.advance(800);
    EXPECT_TRUE(state().papertaken);
    EXPECT_TRUE(state().cointaken);
    EXPECT_EQ(tags(), (std::vector<std::string>{"i2", "i5"}));
    EXPECT_EQ(save().get("inven1"), Value::list({true, true, 2, "i2"}));
    EXPECT_EQ(save().get("inven2"), Value::list({true, true, 5, "i5"}));
    EXPECT_TRUE(board().reservedSlots().empty());
}

// Slot 1 holds the key and slot 2 only awaits the gem, so slot 2 is neither placed nor saved, yet
// it is not offered as free either. The goal is settled at the landing: with the key gone by then,
// the gem ends in slot 1.
TEST_F(Inventory, ASlotBeingFlownToIsNoItemForTheStripOrTheSave) {
    take({kKey});
    tap("zoom1");
    tap("gem");
    robot.advance(100);
    board().restore();
    EXPECT_FALSE(board().placed[2]);
    EXPECT_EQ(save().get("inven2"), Value::list());
    EXPECT_EQ(board().checkEmpyplace(), 3);  // slot 2 is spoken for
    board().visiblefalse(kKey);              // a removal during the flight
    robot.advance(800);
    // The gem lands in the gap the removal opened, not behind it.
    EXPECT_EQ(tags(), (std::vector<std::string>{"i3"}));
    EXPECT_FALSE(board().placed[2]);
}

TEST_F(Inventory, RemovalClosesTheGap) {
    struct Case {
        const char* name;
        int removed;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"front", kKey, {"i3", "i5"}},
        {"middle", kGem, {"i1", "i5"}},
        {"end", kCoin, {"i1", "i3"}},
        {"not in the strip", kSeed, {"i1", "i3", "i5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSlot();
        load();
        newGame();
        take({kKey, kGem, kCoin});
        board().visiblefalse(c.removed);
        EXPECT_EQ(tags(), c.left);
        const int n = static_cast<int>(c.left.size());
        for (int k = 1; k <= n; ++k) {
            EXPECT_TRUE(slot(k).visible());
            // The slots count from 1 and the expected list from 0, hence k - 1; entry 3 of the
            // record is the tag.
            EXPECT_EQ(save().get("inven" + std::to_string(k)).at(3).asString(), c.left[k - 1]);
        }
        // Two items left means that one was removed, so slot 3 must be empty on the board and in
        // the record. Removing an item that is not there leaves three and skips this.
        if (n == 2) {
            EXPECT_FALSE(slot(3).visible());
            EXPECT_FALSE(board().placed[3]);
            EXPECT_EQ(save().get("inven3"), Value::list());
        }
    }
}

// lastobj names the examined slot, and the paper's tag happens to be i2 as well. When the key
// goes, the paper moves to slot 1 and lastobj has to become i1, or closing the view would show
// slot 2 and leave the paper hidden.
TEST_F(Inventory, AnExaminedItemMovedUpStaysHiddenAndTheCloseButtonFollowsIt) {
    take({kKey, kPaper});
    robot.tap(slotPath(2));
    ASSERT_EQ(screen(), "iner1");
    EXPECT_EQ(board().lastobj, "i2");
    board().visiblefalse(kKey);
    EXPECT_EQ(slot(1).strName, "i2");
    EXPECT_FALSE(slot(1).visible());
    EXPECT_EQ(board().lastobj, "i1");
    // Saved as shown even while it is examined.
    EXPECT_EQ(save().get("inven1"), Value::list({true, true, 2, "i2"}));
    tap("closeBtn");
    EXPECT_EQ(screen(), "main");
    EXPECT_TRUE(slot(1).visible());
    EXPECT_FALSE(slot(2).visible());
}

TEST_F(Inventory, VisibletrueGivesAHiddenItemBack) {
    take({kKey, kGem});
    slot(2).setVisible(false);  // kept hidden by a drop rule that does not free it
    board().visibletrue(kGem);
    EXPECT_TRUE(slot(2).visible());
    EXPECT_TRUE(board().placed[2]);
}

TEST_F(Inventory, TheScrollOffsetFollowsTheContainersHeightAbove410AndBelow) {
    struct Case {
        double height, ratio, offset;
    };
    // The offsets fit (410 - height) * ratio, rounded: 600 at 0.25 gives -47.5 and so -48, and 300
    // at 0.5 gives 55. A container taller than 410 moves up, a shorter one moves down.
    const Case cases[] = {
        {600, 0, 0},    {600, 0.25, -48}, {600, 0.5, -95}, {600, 1, -190},
        {300, 0.5, 55}, {300, 1, 110},    {410, 1, 0},
    };
    auto* strip = board().inventoryContainer();
    auto* bg = strip->child("bg");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.height << " at " << c.ratio);
        bg->setScaleY(c.height / 600);
        board().update(c.ratio);
        // The goal is set at once, but the strip glides to it: it is still on its way after 250 ms
        // and has arrived by 550.
        EXPECT_EQ(board().nums, c.offset);
        robot.advance(250);
        // Zero is left out because in the first case the strip already stands at its goal.
        if (c.offset != 0) {
            EXPECT_NE(strip->y(), c.offset);  // on its way
        }
        robot.advance(300);
        EXPECT_DOUBLE_EQ(strip->y(), c.offset);
    }
}

// Pulling the thumb down by 400 has to reach the end of the bar, since -190 is the offset for the
// full ratio of 1.
TEST_F(Inventory, TheScrollBarDrivesTheStrip) {
    const engine::Point thumb = robot.centerOf("root.gameMc.mcScrollbar.thumb");
    robot.pressAt(thumb);
    robot.moveTo({thumb.x, thumb.y + 400});
    robot.releaseAt({thumb.x, thumb.y + 400});
    EXPECT_EQ(board().nums, -190);
    robot.advance(600);
    EXPECT_DOUBLE_EQ(board().inventoryContainer()->y(), -190);
}

TEST_F(Inventory, HoveringASlotNamesItsItem) {
    EXPECT_EQ(text("txtObject"), "Hall");
    take({kKey, kGem});
    robot.moveTo(robot.centerOf(slotPath(2)));
    EXPECT_EQ(text("txtObject"), "Gem");
    robot.moveTo({10, 470});
    // Leaving a slot empties the text; the room's name, shown before the first hover, does not
    // come back.
    EXPECT_EQ(text("txtObject"), "");
}

}  // namespace
}  // namespace level_runtime::testing
