// Level 1's puzzles on their own screens: the right and a wrong combination, a gate that does not
// hold yet, and leaving in the middle of an opening; the two pickups of one screen in flight.
#include "levels/level01/level01_puzzles.h"

#include "levels/level01/level01_fixture.h"

namespace levels::level01::testing {
namespace {

// kTarget's fourth character is 2, so after n1 a press of n3 ends in the wrong character and the
// record restarts as n3 alone, while n5 followed by n2 ends in the right one and is kept as n5n2.
// A restart does not check the part it keeps.
TEST_F(Level01, ClickOrderChecksOnlyTheLastCharacter) {
    newGame();
    show("zoom28");
    auto& order = get<ClickOrder>("clickorder");
    tap("clickorder.n1");
    tap("clickorder.n3");
    EXPECT_EQ(order.record(), "n3") << "reset to the part pressed last";
    EXPECT_EQ(get("clickorder.n3").currentFrame(), 2);
    EXPECT_EQ(get("clickorder.n1").currentFrame(), 1);
    show("zoom27");
    show("zoom28");
    tap("clickorder.n5");  // a wrong first click is caught only at the second
    EXPECT_EQ(get<ClickOrder>("clickorder").record(), "n5");
    tap("clickorder.n1");
    EXPECT_EQ(get<ClickOrder>("clickorder").record(), "n1");
    show("zoom27");
    show("zoom28");
    // A second click that ends in the expected character is let through.
    tap("clickorder.n5");
    tap("clickorder.n2");
    EXPECT_EQ(get<ClickOrder>("clickorder").record(), "n5n2");
    show("zoom27");
    show("zoom28");
    // Stops one short on purpose: eleven right clicks must leave flag 3 clear, and the twelfth
    // sets it in the same tap.
    for (int k = 1; k <= 11; ++k) tap("clickorder.n" + std::to_string(k));
    EXPECT_FALSE(data().puzzlesolved(3));
    tap("clickorder.n12");
    EXPECT_TRUE(data().puzzlesolved(3));
    EXPECT_TRUE(data().inputLocked()) << "the opening holds the input";
    // Flag 3 comes with the last click but flag 5 only with the end of the opening, so a player
    // who leaves in between holds 3 without 5. The return below must make that good.
    EXPECT_FALSE(data().puzzlesolved(5));
    // Leaving in the middle of the opening: the flag stays saved, the input is let go.
    show("zoom27");
    EXPECT_FALSE(data().inputLocked());
    EXPECT_TRUE(save().boolAt("puzzlesolved3"));
    show("zoom28");
    // With flag 3 set, the widget goes straight to its last frame instead of waiting for the
    // twelve clicks again.
    EXPECT_EQ(get("clickorder").currentFrame(), 32);
    EXPECT_TRUE(data().puzzlesolved(5)) << "its end frame sets the follow-on flag";
}

TEST_F(Level01, CountersWrapAndCounterOneClearsTheOthers) {
    newGame();
    show("zoom14");
    const auto press = [this](int j, int times) {
        for (int c = 0; c < times; ++c) {
            tap("counters.n" + std::to_string(j));
            robot.advance(300);
        }
    };
    // Looks the widget up at each call, so that no reference is carried across a screen change.
    auto counters = [this] { return &get<Counters>("counters"); };
    // A counter runs through six values, 0 to 5, so six presses bring it back to where it began.
    press(1, 6);
    EXPECT_EQ(counters()->count(1), 0) << "5 wraps to 0";
    press(2, 2);
    press(1, 1);
    EXPECT_EQ(counters()->count(2), 0) << "counter 1 after another clears the counts";
    EXPECT_EQ(counters()->count(1), 1);
    // Counter 1 already reads 1 and was the last one pressed, so four more presses take it to 5
    // without clearing anything. The counters then read 5, 2, 3, 4, and flag 5 is all that is
    // lacking.
    press(1, 4);
    press(2, 2);
    press(3, 3);
    press(4, 4);
    EXPECT_FALSE(data().puzzlesolved(16)) << "before the click order is done";
    set("puzzlesolved5");
    show("zoom13");
    show("zoom14");
    // Counter 1 has to go first, because pressing it after another would clear that one. The other
    // three may follow in any order, here 4, 3, 2.
    press(1, 5);
    press(4, 4);
    press(3, 3);
    press(2, 2);
    EXPECT_TRUE(data().puzzlesolved(16));
    robot.advance(100);
    show("zoom13");  // left while the opening holds the input
    EXPECT_FALSE(data().inputLocked());
    show("zoom14");
    EXPECT_EQ(get("counters").currentFrame(), 19) << "the magnifier is offered";
    take("counters.mc");
    EXPECT_EQ(slotOf(27), 1);
}

TEST_F(Level01, ToggleGridWaitsForTheLightPanel) {
    // The pattern, with cell k at index k - 1; a 1 means the cell must be on. Nine cells are on:
    // 1, 4, 5, 8, 10, 12, 13, 14 and 15.
    const int cells[] = {1, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0};
    newGame();
    show("zoom15");
    for (int k = 1; k <= 16; ++k)
        if (cells[k - 1]) tap("grid.n" + std::to_string(k));
    EXPECT_FALSE(data().puzzlesolved(15));
    set("puzzlesolved10");
    show("zoom16");
    show("zoom15");
    // Alpha 0 is a cell that is off. The taps made before flag 10 was set must not show on the
    // next visit, or the pattern entered below would switch those cells off again.
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(get<engine::DisplayObject>("grid.n" + std::to_string(k)).alpha(), 0) << k;
    tap("grid.n2");  // a wrong cell, then the pattern
    for (int k = 1; k <= 16; ++k)
        if (cells[k - 1]) tap("grid.n" + std::to_string(k));
    EXPECT_FALSE(data().puzzlesolved(15));
    // A second tap takes the wrong cell back and solves the grid at once, so what counts is which
    // cells are on, not the order or number of taps.
    tap("grid.n2");
    EXPECT_TRUE(data().puzzlesolved(15));
    EXPECT_EQ(get("grid").currentFrame(), 2);
    EXPECT_FALSE(get("hint6").visible());
}

TEST_F(Level01, SixDialsWantTheWaterAndDialTwoUntouched) {
    // Clicks for each dial from its first frame, with dial k at index k - 1. The 0 is a condition
    // too: dial 2 has to stay where it starts.
    const int clicks[] = {4, 0, 4, 1, 3, 2};
    const auto enter = [this, &clicks] {
        for (int k = 1; k <= 6; ++k)
            for (int c = 0; c < clicks[k - 1]; ++c) tap("dials.n" + std::to_string(k));
    };
    newGame();
    show("zoom12");
    enter();
    EXPECT_FALSE(data().puzzlesolved(17)) << "before the tap has run";
    set("puzzlesolved7");
    show("main");
    show("zoom12");
    tap("dials.n2");
    enter();
    EXPECT_FALSE(data().puzzlesolved(17)) << "dial 2 moved off its first frame";
    // Coming back puts the dials on their first frames. Were the stray click on dial 2 kept, the
    // third entry would fail like the second.
    show("main");
    show("zoom12");
    enter();
    EXPECT_TRUE(data().puzzlesolved(17));
    take("dials.mc");
    EXPECT_EQ(slotOf(28), 1);
}

TEST_F(Level01, NineTogglesWantTheSolvedPictureBox) {
    newGame();
    show("zoom30");
    for (int k : {2, 4, 5, 6, 8}) tap("toggles.n" + std::to_string(k));
    EXPECT_FALSE(data().puzzlesolved(1));
    set("puzzlesolved2");
    show("zoom29");
    show("zoom30");
    // The same five taps solve it on this visit, so none of the earlier ones may have left a
    // toggle on; a kept toggle would be switched off here.
    for (int k : {2, 4, 5, 6, 8}) tap("toggles.n" + std::to_string(k));
    EXPECT_TRUE(data().puzzlesolved(1));
    show("zoom29");  // left in the middle of the opening
    EXPECT_FALSE(data().inputLocked());
    show("zoom30");
    EXPECT_EQ(get("toggles").currentFrame(), 27);
}

TEST_F(Level01, KnocksAreCheckedSevenAtATime) {
    newGame();
    give(28, "finalmaptaken");
    show("zoom10");
    const auto knock = [this](const char* panel) {
        tap(std::string("knock.") + panel);
        robot.advance(300);
    };
    auto& message = get<engine::TextField>("txtObject");
    // Empties the message line first, so that any text found later was put there by the knocks.
    message.setText("");
    for (const char* k : {"n2", "n1", "n3", "n1", "n3", "n2"}) knock(k);
    EXPECT_EQ(message.text(), "") << "six knocks say nothing";
    // The seventh knock should be n2. With n1 the whole record is compared, refused and emptied,
    // and the next knock counts as the first of a new seven.
    knock("n1");
    EXPECT_EQ(message.text(), "your knock wrong sequence");
    EXPECT_TRUE(get<KnockPuzzle>("knock").record().empty());
    for (const char* k : {"n2", "n1", "n3", "n1", "n3", "n2", "n2"}) knock(k);
    EXPECT_FALSE(data().puzzlesolved(19)) << "the clue paper has not been read";
    // A right sequence with its gate unmet is not thrown away like a wrong one: the seven knocks
    // stay in the record. The test therefore leaves the screen and returns before it knocks again.
    EXPECT_EQ(get<KnockPuzzle>("knock").record().size(), 7u);
    set("finalmapseen");
    show("zoom11");
    show("zoom10");
    for (const char* k : {"n2", "n1", "n3", "n1", "n3", "n2", "n2"}) knock(k);
    EXPECT_TRUE(data().puzzlesolved(19));
    EXPECT_EQ(slotOf(28), 0) << "the clue paper leaves the strip";
    EXPECT_EQ(screen(), "main");
    EXPECT_TRUE(data().inputLocked()) << "the door opens with the input held";
    // Solving switches to the main screen at once; the closing screen follows only after the door
    // has had time to open.
    robot.advance(2500);
    EXPECT_EQ(screen(), "cong");
}

TEST_F(Level01, TheSliderBoxOpensOnlyOnceTheBonesWereSeen) {
    newGame();
    show("zoom19");
    robot.advance(100);
    // The zone for each knob in turn. The zone's name and the knob's number make the drop target,
    // so knob 3 is dragged to slider.low3.
    const char* zones[] = {"mid", "low", "low", "mid", "low", "mid"};
    const auto setKnobs = [this, &zones] {
        for (int k = 1; k <= 6; ++k) {
            const std::string knob = path("slider.n" + std::to_string(k));
            robot.drag(knob + ".mc",
                       path("slider." + std::string(zones[k - 1]) + std::to_string(k)));
            robot.advance(100);
            robot.release(knob + ".mc");
            robot.advance(100);
        }
    };
    setKnobs();
    EXPECT_FALSE(data().puzzlesolved(14));
    // Bone kinds 7 to 12 go with flags bonetaken1 to bonetaken6, hence kind - 6.
    for (int kind = 7; kind <= 12; ++kind) give(kind, "bonetaken" + std::to_string(kind - 6));
    set("sliderclueseen");
    show("zoom18");
    show("zoom19");
    robot.advance(100);
    setKnobs();
    EXPECT_TRUE(data().puzzlesolved(14));
    EXPECT_TRUE(strip().empty()) << "the six bones are taken";
    show("zoom18");  // left in the middle of the opening
    EXPECT_FALSE(data().inputLocked());
    show("zoom19");
    EXPECT_EQ(get("slider").currentFrame(), 14);
    show("zoom27");
    EXPECT_EQ(get("slider2").currentFrame(), 14) << "its copy opens too";
}

TEST_F(Level01, TwoPickupsOfOneScreenNeverShareASlot) {
    for (const char* screenName : {"zoom10", "zoom11", "zoom18", "zoom23", "zoom27", "zoom29"}) {
        newGame();
        show(screenName);
        std::vector<std::string> pickups;
        for (const char* name : {"pice1", "pice2", "pice3", "pice4", "pice5", "pice6", "bone1",
                                 "bone2", "bone3", "bone4", "bone5", "bone6"})
            if (has(name)) pickups.emplace_back(name);
        // The test needs a second pickup to tap during the first one's flight, so a screen without
        // exactly two would prove nothing.
        ASSERT_EQ(pickups.size(), 2u) << screenName;
        tap(pickups[0]);
        robot.advance(100);
        tap(pickups[1]);  // during the first one's flight
        robot.advance(1600);
        const std::vector<int> kinds = strip();
        ASSERT_FALSE(kinds.empty());
        // The strip may end with one item or two, as the second tap may be refused during the
        // flight; what must not happen is the same kind appearing twice.
        for (std::size_t i = 1; i < kinds.size(); ++i) EXPECT_NE(kinds[i], kinds[0]) << screenName;
        EXPECT_FALSE(data().inputLocked());
    }
}

TEST_F(Level01, TheFlowerPotDigsInSixClicksAndRestartsWhenLeftMidway) {
    newGame();
    set("shoehit1");
    set("shoehit2");
    set("puzzlesolved12");
    show("zoom20");
    EXPECT_EQ(get("flowerpot").currentFrame(), 2);
    for (int c = 0; c < 3; ++c) {
        tap("flowerpot");
        robot.advance(400);
    }
    // Three of the six clicks are done. They are not kept over a change of screen, so the full six
    // are needed again below.
    show("zoom19");
    show("zoom20");
    EXPECT_EQ(get("flowerpot").currentFrame(), 2) << "digging starts over";
    for (int c = 0; c < 6; ++c) {
        tap("flowerpot");
        robot.advance(400);
    }
    EXPECT_TRUE(data().puzzlesolved(13));
    // The boot with sand can be taken only after the digging has played out; it enters the strip
    // as kind 33.
    robot.advance(4500);
    take("flowerpot.mc");
    EXPECT_EQ(slotOf(33), 1);
}

TEST_F(Level01, TheCabinetButtonWaitsForTheSixthLamp) {
    newGame();
    show("zoom25");
    tap("lampanim.butn");
    EXPECT_FALSE(data().puzzlesolved(8));
    set("puzzlesolved9");
    // Flag 9 was set without leaving the screen, so this tap works only if the refused one did not
    // switch the button off.
    tap("lampanim.butn");
    EXPECT_TRUE(data().puzzlesolved(8)) << "the button stayed live";
    robot.advance(400);
    take("lampanim.drawer.mc");
    EXPECT_EQ(slotOf(17), 1);
}

TEST_F(Level01, TheBonesDisplayCountsItsBones) {
    newGame();
    // Gives kinds 7 to 11, the first five bones, so that i6 is the one part left faint and the
    // slider clue does not yet count as seen.
    for (int kind = 7; kind <= 11; ++kind) give(kind, "bonetaken" + std::to_string(kind - 6));
    robot.tap(slotPath(1));
    ASSERT_EQ(screen(), "iner1");
    EXPECT_EQ(get("bones").currentFrame(), 1);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(get<engine::DisplayObject>("bones.i" + std::to_string(k)).alpha(), 1);
    EXPECT_NEAR(get<engine::DisplayObject>("bones.i6").alpha(), 0.1, 1e-9);
    EXPECT_FALSE(data().sliderclueseen);
}

}  // namespace
}  // namespace levels::level01::testing
