// The take step, PickupItem and RevealTakeWidget on the wing's loose item and chest (and its twin).
#include "level_runtime/reveal_take_widget.h"
#include "tests/level_widgets/widget_level.h"

namespace level_runtime::testing {
namespace {

class TakeAndReveal : public WidgetTest {};

TEST_F(TakeAndReveal, ALooseItemShowsUntilItsFlagHolds) {
    struct Case {
        bool taken;
        bool restsAndUnlocks;  // the level's habit
        bool visible;
    };
    const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, true}};
    for (const Case& c : cases) {
        BoardSettings s = widgetSettings();
        s.widgets.pickupRestsWhenShown = c.restsAndUnlocks;
        startOn("main", s);
        data().loosetaken = c.taken;
        // Locked beforehand, so that the last check of the loop can tell whether showing the item
        // released the lock.
        state().enablefalse();
        // zoom7 is used because its other widget, the exit door, does not unlock when shown. On
        // zoom3 the chest and the gate do, which would hide what the item itself does.
        show("zoom7");
        auto& loose = clipAt("loose");
        EXPECT_EQ(loose.visible(), c.visible) << c.taken;
        EXPECT_EQ(loose.buttonMode(), c.visible);
        EXPECT_EQ(loose.hasEventListener(engine::events::kClick, "takeFun"), c.visible);
        EXPECT_EQ(locked(), !c.restsAndUnlocks) << "only a level that says so unlocks here";
    }
}

TEST_F(TakeAndReveal, ALooseItemIsTakenOnceAndItsFlagLandsWithTheFlight) {
    startOn("zoom3");
    tap("loose");
    auto& loose = clipAt("loose");
    EXPECT_FALSE(loose.visible());
    EXPECT_FALSE(data().loosetaken);  // level 1's habit: set when the flight lands
    EXPECT_TRUE(locked());
    // Dispatched straight to the clip, since neither the lock nor its being hidden would let a
    // pointer click through. It must not start a second flight.
    engine::Event again(engine::events::kClick, &loose);
    loose.dispatchEvent(again);  // a second click, had it reached the hidden clip
    // Long enough for the flight to land. The flag, its save, the unlock and the filled slot all
    // wait for that.
    robot.advance(800);
    EXPECT_TRUE(data().loosetaken);
    EXPECT_TRUE(save().boolAt("loosetaken"));
    EXPECT_FALSE(locked());
    EXPECT_EQ(sound.count("itemcollect_t"), 1);
    EXPECT_EQ(slot(1).currentFrame(), kLooseKind);
    EXPECT_FALSE(board().placed[2]) << "taken twice";
    show("main");
    show("zoom3");
    EXPECT_FALSE(clipAt("loose").visible());
}

TEST_F(TakeAndReveal, TheLevelsHabitsDecideTheItemSoundAndWhenTheFlagIsFirstSet) {
    struct Case {
        const char* itemSound;
        bool flagAtClick;
    };
    const Case cases[] = {{"", false}, {"itemcollect_54", true}};
    for (const Case& c : cases) {
        BoardSettings s = widgetSettings();
        s.widgets.itemSound = c.itemSound;
        s.widgets.pickupFlagAtClick = c.flagAtClick;
        startOn("zoom3", s);
        // Drops what was heard while the level opened, so an empty list below means that the take
        // itself was silent.
        sound.played.clear();
        tap("loose");
        // With the habit off, the live flag is still false here and comes with the landing. With
        // it on, the click sets the live flag at once, but the save still waits.
        EXPECT_EQ(data().loosetaken, c.flagAtClick) << c.itemSound;
        EXPECT_FALSE(save().boolAt("loosetaken")) << "saved only when the flight lands";
        EXPECT_EQ(sound.played.empty(), std::string(c.itemSound).empty());
        robot.advance(800);
        EXPECT_TRUE(save().boolAt("loosetaken"));
    }
}

TEST_F(TakeAndReveal, TheChestRestsClosedOrOpenByItsFlags) {
    struct Case {
        bool open, prizeTaken;
        int frame;
        bool prizeOffered, prize2Offered;
    };
    // The two prizes have separate flags, so in the last row the first is gone and the second
    // still offered. While the chest is closed neither can be taken.
    const Case cases[] = {
        {false, false, 1, false, false},
        {true, false, 6, true, true},
        {true, true, 6, false, true},
    };
    for (const Case& c : cases) {
        startOn("main");
        data().chestopen = c.open;
        data().prizetaken = c.prizeTaken;
        state().enablefalse();
        show("zoom3");
        SCOPED_TRACE(c.frame);
        auto& chest = clipAt("chest");
        EXPECT_EQ(chest.currentFrame(), c.frame);
        EXPECT_FALSE(chest.isPlaying());
        EXPECT_FALSE(locked());
        EXPECT_EQ(chest.hasEventListener(engine::events::kClick, "movefun"), !c.open);
        // The prizes exist only on the chest's last frame, so on frame 1 the lookup gives null and
        // counts as not offered. A prize must be both visible and listening to count.
        const auto offered = [&](const char* child) {
            auto* mc = chest.childAs<engine::Container>(child);
            return mc && mc->visible() && mc->hasEventListener(engine::events::kClick, "takeFun");
        };
        EXPECT_EQ(offered("mc"), c.prizeOffered);
        EXPECT_EQ(offered("mc1"), c.prize2Offered);
    }
}

TEST_F(TakeAndReveal, ItsClickSetsAndSavesTheFlagBeforeTheAnimationWhichLocksUntilTheEnd) {
    startOn("zoom3");
    // This hint shows until chestopen holds, so its vanishing below tells that the refresh came
    // after the flag was set.
    EXPECT_TRUE(robot.get(path("hint3")).visible());
    tap("chest");
    auto& chest = clipAt("chest");
    EXPECT_TRUE(data().chestopen);
    EXPECT_TRUE(save().boolAt("chestopen"));
    EXPECT_EQ(chest.currentFrame(), 2);
    EXPECT_TRUE(locked());
    EXPECT_EQ(sound.count("buro_t"), 1);
    EXPECT_FALSE(robot.get(path("hint3")).visible()) << "frame 2 refreshes the hint";
    tap("chest");  // input is locked, and the chest no longer listens
    // From frame 2 the chest has four frames to go. After the first 100 ms it is still on its way
    // and locked; the second 100 ms bring it to 6.
    robot.advance(100);
    EXPECT_TRUE(locked());
    robot.advance(100);
    EXPECT_EQ(chest.currentFrame(), 6);
    EXPECT_FALSE(chest.isPlaying());
    EXPECT_FALSE(locked());
    EXPECT_EQ(sound.count("buro_t"), 1);
    // Takes the second prize while the first is still in the chest, so neither depends on the
    // other being taken first.
    tap("chest.mc1");
    robot.advance(800);
    EXPECT_TRUE(save().boolAt("prize2taken"));
    EXPECT_EQ(slot(1).currentFrame(), kPrize2Kind);
}

TEST_F(TakeAndReveal, AGameSavedDuringTheAnimationResumesWithTheChestOpen) {
    startOn("zoom3");
    tap("chest");
    // Stops partway, before frame 6. The flag was saved at the click, so the resumed level finds
    // the chest open and does not replay the animation or keep its lock.
    robot.advance(60);
    resume();
    ASSERT_EQ(screen(), "zoom3");
    EXPECT_EQ(clipAt("chest").currentFrame(), 6);
    EXPECT_FALSE(locked());
}

TEST_F(TakeAndReveal, ARewardIsTakenOnceAcrossTwins) {
    startOn("zoom3");
    tap("chest");
    robot.advance(200);
    tap("chest.mc");
    robot.advance(800);
    // Both chests use the same three flags, so what is opened or taken at one holds at the other.
    show("zoom4");  // the twin: open at once, the prize gone, the other one offered
    auto& twin = clipAt("chest");
    EXPECT_EQ(twin.currentFrame(), 6);
    EXPECT_FALSE(robot.get(path("chest.mc")).visible());
    EXPECT_TRUE(robot.get(path("chest.mc1")).visible());
    tap("chest.mc1");
    robot.advance(800);
    show("zoom3");
    EXPECT_FALSE(robot.get(path("chest.mc")).visible());
    EXPECT_FALSE(robot.get(path("chest.mc1")).visible());
    EXPECT_EQ(slot(1).currentFrame(), kPrizeKind);
    EXPECT_EQ(slot(2).currentFrame(), kPrize2Kind);
    // Two prizes were taken over both screens, so the third slot has to stay empty.
    EXPECT_FALSE(board().placed[3]);
}

TEST_F(TakeAndReveal, ATrunkOpenedByADropRuleOffersItsHiddenPrizeOnlyAtTheEnd) {
    startOn("main");
    pickUp("key");
    show("zoom4");
    // The trunk's prize is on stage in all five frames, so this reference stays good through the
    // animation, and it is the widget that has to hide it.
    auto& prize = robot.get(path("trunk.mc"));
    EXPECT_FALSE(prize.visible()) << "out of sight before the trigger";
    // The key lies in the first slot. Dropping it on the trunk sets and saves the flag and plays
    // from frame 2 through the level's drop rule, not by a click.
    robot.drag(slotPath(1), path("trunk"));
    EXPECT_TRUE(data().trunkhit);
    EXPECT_TRUE(save().boolAt("trunkhit"));
    EXPECT_EQ(clipAt("trunk").currentFrame(), 2);
    EXPECT_FALSE(locked()) << "this member plays without the lock";
    EXPECT_FALSE(prize.visible());
    robot.advance(200);
    EXPECT_EQ(clipAt("trunk").currentFrame(), 5);
    EXPECT_TRUE(prize.visible());
    // The offer is set up without a hand cursor, so the prize can be taken although the pointer
    // does not show it.
    EXPECT_FALSE(robot.input().handCursorAt(robot.centerOf(path("trunk.mc"))));
    sound.played.clear();
    tap("trunk.mc");
    robot.advance(800);
    EXPECT_TRUE(sound.played.empty()) << "a silent take";
    EXPECT_TRUE(save().boolAt("trunkprizetaken"));
    show("main");
    show("zoom4");
    // Shown again, the trunk goes straight to its end frame by its flag, and its prize stays
    // hidden by the flag of the take.
    EXPECT_EQ(clipAt("trunk").currentFrame(), 5);
    EXPECT_FALSE(robot.get(path("trunk.mc")).visible());
}

}  // namespace
}  // namespace level_runtime::testing
