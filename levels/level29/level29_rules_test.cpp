// Level 29's own rules, table by table: the delayed entry into play, the six locks, the slot
// widgets, navigation with its sounds, the hints, the exit, the hover label and damaged saves.
#include "engine/core/json.h"
#include "engine/display/events.h"
#include "levels/level29/level29_fixture.h"

namespace levels::level29::testing {
namespace {

// Items straight into the strip, as a flight would bring them.
void giveAll(Level29& t, std::initializer_list<int> kinds) {
    // Kinds land in free slots from slot 1 in the order given: on an empty strip {17, 2} puts the
    // mug in slot 1, which later tests rely on when they tap slotPath(1). The wait lets the
    // flights end before a test looks for the items.
    for (const int kind : kinds) t.board().clickFunction(kind, "");
    t.robot.advance(800);
}

// ---- Entering play through the delays.

TEST_F(Level29, PlayIsEnteredOnceWhateverIsPressedDuringTheDelay) {
    // press makes its presses and returns with the entry still pending; delayMs is the delay of
    // the button that starts play, 500 for back and 200 for continue.
    struct Case {
        const char* name;
        std::function<void(Level29&)> press;
        int delayMs;
    };
    const Case cases[] = {
        {"back twice",
         [](Level29& t) {
             t.tap("playbtn");
             t.tap("sharedPopup.btnPlay");
             t.tap("backbtn");
             t.robot.advance(100);
             t.tap("backbtn");
         },
         500},
        {"continue twice",
         [](Level29& t) {
             t.tap("continuebtn");
             t.robot.advance(100);
             t.tap("continuebtn");
         },
         200},
        {"continue, then the popup's continue",
         [](Level29& t) {
             t.tap("playbtn");
             t.tap("continuebtn");
             t.robot.advance(50);
             t.tap("sharedPopup.btnContinue");
         },
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A saved game in "main1", so that Continue shows.
        newGame();
        visit();
        c.press(*this);
        EXPECT_NE(screen(), "main1");  // "start" or "inst" stays during the delay
        // Counted from the last press, so the delay is over even if that press had started it
        // again.
        robot.advance(c.delayMs + 100);
        EXPECT_EQ(screen(), "main1");
        tap("zoom1");
        const int counted = data().timeCount;
        robot.advance(3000);
        EXPECT_EQ(screen(), "zoom1");              // no late second entry takes the player back
        // The clock adds one a second, so 3000 ms give 3. A second entry that started another
        // clock would give 6, even if the screen looked right.
        EXPECT_EQ(data().timeCount, counted + 3);  // one clock
    }
}

TEST_F(Level29, TheStartScreensShowDuringTheirDelays) {
    newGame();
    visit();
    tap("playbtn");
    tap("sharedPopup.btnPlay");
    ASSERT_EQ(screen(), "inst");
    tap("backbtn");
    // Each delay is checked from both sides: at 450 ms the 500 ms one is still running and at 550
    // it is over; for continue the two looks are at 150 and 250 around 200.
    robot.advance(450);
    EXPECT_EQ(screen(), "inst");
    robot.advance(100);
    EXPECT_EQ(screen(), "main1");
    visit();
    tap("continuebtn");
    robot.advance(150);
    EXPECT_EQ(screen(), "start");
    robot.advance(100);
    EXPECT_EQ(screen(), "main1");
}

// ---- The six locks.

struct LockCase {
    // The N of "puzzlesolvedN", both the solved state and its key in the save.
    int lock;
    const char* view;
    const char* instance;
    std::vector<int> code;
    // The flag that must hold for the right code to count.
    const char* gate;
    int removes;  // kind taken out at success (0: none)
    // An empty name means that the lock opens without a sound of its own.
    const char* sound;
    int endFrame;
    // The kind that taking "mc" out of the open lock puts in the strip.
    int reward;
    const char* rewardFlag;
    // Other screens that show the same lock. They have to follow its state although the player
    // solved it elsewhere.
    std::vector<std::pair<const char*, const char*>> twins;  // view, instance
};

// The two kinds taken out are the items that show the codes: 19, the box, for lock 2 and 10, the
// book, for lock 4. Once its lock is solved such an item has no further use.
const LockCase kLocks[] = {
    {1, "zoom2", "lock1", {4, 5, 6, 2}, "Bhit1", 0, "cboard_29", 12, 1, "key1_taken", {}},
    {2,
     "zoom8",
     "lock2",
     {5, 4, 3, 2, 1},
     "Ahit5",
     19,
     "slide_29",
     14,
     3,
     "key3_taken",
     {{"zoom29", "lock2b"}}},
    {3,
     "zoom12",
     "lock3",
     {4, 1, 2, 1},
     "Bhit2",
     0,
     "cboard_29",
     13,
     9,
     "cat_taken",
     {{"zoom13", "lock3b"}}},
    {4,
     "zoom16",
     "lock4",
     {6, 3, 9, 5},
     "Ahit6",
     10,
     "cboard_29",
     12,
     6,
     "toy1_taken",
     {{"zoom24", "lock4b"}}},
    {5,
     "zoom20",
     "lock5",
     {6, 5, 4, 3},
     "i11_Hit",
     0,
     "",
     25,
     12,
     "ball_taken",
     {{"zoom10", "lock5b"}, {"zoom30", "lock5c"}}},
    {6,
     "zoom23",
     "lock6",
     {4, 3, 2, 1},
     "Bhit3",
     0,
     "cboard_29",
     22,
     13,
     "statue1_taken",
     {{"zoom25", "lock6b"}}},
};

// Every lock gets its right code twice, first with the gate closed and then with it open, so the
// gate is the only difference between nothing and success. The rest follows the opening in time:
// solved and saved at once, still closed during a 300 ms delay, then animated to its end frame
// with the reward on offer.
TEST_F(Level29, TheRightCodeOpensALockOnlyWhileItsGateHolds) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(c.view);
        newGame();
        // The item has to be in the strip first, or the later check that it has gone would pass
        // without a removal.
        if (c.removes) giveAll(*this, {c.removes});
        // Going straight to the view skips the clue that would set the gate on the normal way.
        board().gotoAndStop(c.view);
        enter(c.instance, c.code);
        EXPECT_FALSE(data().puzzlesolved(c.lock));
        robot.advance(1000);
        EXPECT_EQ(robot.frame(path(c.instance)), 1);
        board().setFlag(c.gate);
        // The dials start again on every showing.
        board().gotoAndStop("main1");
        // enter counts its clicks from 1, so it needs fresh dials: a dial still at 4 would be
        // turned three steps past its number.
        board().gotoAndStop(c.view);
        sound.played.clear();
        enter(c.instance, c.code);
        EXPECT_TRUE(data().puzzlesolved(c.lock));
        // The solved state is in the save before the lock moves, so leaving during the animation
        // loses nothing.
        EXPECT_TRUE(save().boolAt("puzzlesolved" + std::to_string(c.lock)));
        if (c.removes) {
            EXPECT_EQ(slotOf(c.removes), 0);  // at once, before the opening
        }
        EXPECT_EQ(robot.frame(path(c.instance)), 1);
        EXPECT_FALSE(data().inputLocked());
        // Just past the 300 ms delay: the lock must have started to move, but need not have
        // finished.
        robot.advance(340);
        EXPECT_NE(robot.frame(path(c.instance)), 1);
        EXPECT_EQ(sound.count(c.sound), *c.sound ? 1 : 0);
        // The sum over both opening sounds also catches the wrong one: a lock with "cboard_29"
        // must not play "slide_29" as well, and lock 5 must play neither.
        EXPECT_EQ(sound.count("cboard_29") + sound.count("slide_29"), *c.sound ? 1 : 0);
        robot.advance(1500);
        EXPECT_EQ(robot.frame(path(c.instance)), c.endFrame);
        take(std::string(c.instance) + ".mc");
        EXPECT_TRUE(data().flag(c.rewardFlag));
        EXPECT_NE(slotOf(c.reward), 0);
        // Every copy is open and offers nothing more.
        for (const auto& [view, twin] : c.twins) {
            board().gotoAndStop(view);
            // A twin shows its end frame at once, without playing the opening, and its "mc" is
            // hidden because the reward was taken from the first copy.
            EXPECT_EQ(robot.frame(path(twin)), c.endFrame);
            EXPECT_FALSE(robot.get(path(std::string(twin) + ".mc")).visible());
        }
    }
}

// Leaving a view while a delayed step is pending is the risky case: the step could act on the lock
// shown afterwards, replay the opening or offer the reward twice. Here the lock is solved, left,
// and shown again 100 ms later, so the old step falls due on the new showing.
TEST_F(Level29, ALockLeftDuringItsDelayOpensOnceOnItsNextShowing) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE(c.view);
        newGame();
        board().setFlag(c.gate);
        board().gotoAndStop(c.view);
        enter(c.instance, c.code);
        board().gotoAndStop("main1");
        robot.advance(100);
        board().gotoAndStop(c.view);  // within the 300 ms
        // The new showing goes by the solved flag alone and starts open.
        EXPECT_EQ(robot.frame(path(c.instance)), c.endFrame);
        sound.played.clear();
        robot.advance(600);
        EXPECT_EQ(robot.frame(path(c.instance)), c.endFrame);  // the old step did nothing
        EXPECT_EQ(sound.count("cboard_29") + sound.count("slide_29"), 0);
        take(std::string(c.instance) + ".mc");
        // The strip was empty, so the reward takes slot 1; a second copy would have filled slot 2.
        EXPECT_EQ(slotOf(c.reward), 1);
        EXPECT_FALSE(board().placed[2]);  // offered exactly once
        board().gotoAndStop("main1");
        board().gotoAndStop(c.view);
        EXPECT_FALSE(robot.get(path(std::string(c.instance) + ".mc")).visible());
    }
}

TEST_F(Level29, AWrongCodeGivesOnlyTheClicks) {
    newGame();
    // With the gate open, only the wrong third dial, 5 instead of 6, can keep the lock shut.
    board().setFlag("Bhit1");
    board().gotoAndStop("zoom2");
    sound.played.clear();
    enter("lock1", {4, 5, 5, 2});
    robot.advance(1000);
    EXPECT_FALSE(data().puzzlesolved(1));
    // One click less than the number for each dial: 4 5 5 2 gives 12. The next check then proves
    // that no other sound was played.
    EXPECT_EQ(sound.count("click"), 3 + 4 + 4 + 1);
    EXPECT_EQ(static_cast<int>(sound.played.size()), sound.count("click"));
}

// ---- The slot widgets.

struct SlotCase {
    const char* view;
    // Dropped one after the other on the same target "A".
    std::vector<int> kinds;  // placed in this order
    // In the order they are set, one for each drop, whatever kind was dropped.
    std::vector<const char*> flags;
    int endFrame;
    int reward;
    const char* sound;
};
// The drop order differs from the flags' order. In "zoom28" kind 15 goes first and is expected to
// set i13_Hit, so these flags count the filled slots and do not tell which item lies in them.
const SlotCase kSlots[] = {
    {"zoom28", {15, 13, 14}, {"i13_Hit", "i14_Hit", "i15_Hit"}, 18, 4, "slide_29"},
    {"zoom18", {8, 6, 7}, {"i6_Hit", "i7_Hit", "i8_Hit"}, 21, 11, "cboard_29"},
};

TEST_F(Level29, SlotsFillInOrderAndTheWidgetOpensAfterTheThird) {
    for (const SlotCase& c : kSlots) {
        SCOPED_TRACE(c.view);
        newGame();
        giveAll(*this, {c.kinds[0], c.kinds[1], c.kinds[2]});
        board().gotoAndStop(c.view);
        for (std::size_t n = 0; n < 3; ++n) {
            drop(c.kinds[n], "A");
            // After drop n the first n + 1 flags and slot clips are on and the others still off.
            // After the second drop, a1 and a2 have left frame 1 while a3 stands on it.
            for (std::size_t m = 0; m < 3; ++m) {
                EXPECT_EQ(data().flag(c.flags[m]), m <= n);
                EXPECT_EQ(robot.frame(path("A.a" + std::to_string(m + 1))) != 1, m <= n);
            }
            EXPECT_EQ(slotOf(c.kinds[n]), 0);
        }
        // The third drop only starts the delay; the widget itself is still closed.
        EXPECT_EQ(robot.frame(path("A")), 1);
        sound.played.clear();
        robot.advance(340);
        EXPECT_NE(robot.frame(path("A")), 1);
        EXPECT_EQ(sound.count(c.sound), 1);
        robot.advance(1000);
        EXPECT_EQ(robot.frame(path("A")), c.endFrame);
        take("A.mc");
        // All three items have left the strip, so the reward lands in slot 1.
        EXPECT_EQ(slotOf(c.reward), 1);
    }
}

TEST_F(Level29, ASlotWidgetLeftBeforeItsDelayShowsItsRewardOnce) {
    for (const SlotCase& c : kSlots) {
        SCOPED_TRACE(c.view);
        newGame();
        giveAll(*this, {c.kinds[0], c.kinds[1]});
        board().gotoAndStop(c.view);
        drop(c.kinds[0], "A");
        // Two of three: giveAll below lets 800 ms pass, and the widget must not open in that time.
        drop(c.kinds[1], "A");
        // Two placed, left and shown again: two full slots, the third empty, nothing offered.
        board().gotoAndStop("main1");
        board().gotoAndStop(c.view);
        EXPECT_NE(robot.frame(path("A.a1")), 1);
        EXPECT_NE(robot.frame(path("A.a2")), 1);
        EXPECT_EQ(robot.frame(path("A.a3")), 1);
        EXPECT_EQ(robot.frame(path("A")), 1);
        giveAll(*this, {c.kinds[2]});
        drop(c.kinds[2], "A");
        // Left right after the third drop and shown again 100 ms later, so the pending opening
        // step falls due on a widget that already shows open. It must neither play the sound nor
        // offer the reward again.
        board().gotoAndStop("main1");
        robot.advance(100);
        board().gotoAndStop(c.view);
        EXPECT_EQ(robot.frame(path("A")), c.endFrame);
        sound.played.clear();
        robot.advance(600);
        EXPECT_EQ(robot.frame(path("A")), c.endFrame);
        EXPECT_EQ(sound.count(c.sound), 0);
        take("A.mc");
        EXPECT_EQ(slotOf(c.reward), 1);
        EXPECT_FALSE(board().placed[2]);
    }
}

// ---- Single drop rules.

TEST_F(Level29, ADropIsRefusedAwayFromItsHitClipOrScreen) {
    newGame();
    giveAll(*this, {1, 18});
    board().gotoAndStop("zoom4");
    robot.drag(slotPath(slotOf(1)), path("doorface"));  // the door, not the lock's keyhole
    EXPECT_FALSE(data().i1_Hit);
    board().gotoAndStop("zoom7");
    drop(18, "foodscene");  // the fish goes in room 2's bowl only
    EXPECT_FALSE(data().i18_Hit);
    // A refused item stays in the strip and can be dropped again, as key 1 is below.
    EXPECT_NE(slotOf(1), 0);
    EXPECT_NE(slotOf(18), 0);
    board().gotoAndStop("zoom4");
    drop(1, "A.A1");
    EXPECT_TRUE(data().i1_Hit);
    EXPECT_TRUE(save().boolAt("i1_Hit"));  // before the animation ends
    // The board goes back to the room only when the lock has turned, so right after the drop the
    // view is unchanged.
    EXPECT_EQ(screen(), "zoom4");
}

// ---- Navigation.

TEST_F(Level29, EveryNavigationPlaysTheButtonSound) {
    struct Case {
        const char* from;
        const char* control;  // an instance on that screen, or a bare name
        const char* to;
    };
    // Rows with the same screen on both sides are controls that lead nowhere: the board stays
    // where it is, yet the button sound still plays once.
    const Case cases[] = {
        {"main1", "zoom1", "zoom1"},     {"zoom1", "downbtn", "main1"},
        {"zoom22", "downbtn", "zoom21"}, {"main2", "main1A", "main1"},
        {"main3", "main2B", "main2"},    {"main3", "main1B", "main1"},
        {"zoom32", "main3A", "main3"},   {"main1", "main2A", "main2"},
        {"main1", "main4", "main1"},     {"main1", "main5C", "main1"},
        {"main2", "main6", "main2"},     {"main2", "main", "main2"},
        {"zoom5", "closeBtn1", "zoom5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.control);
        newGame();
        board().setFlag("Ahit1");
        board().gotoAndStop("zoom21");  // "zoom22" lies inside it
        board().gotoAndStop(c.from);
        sound.played.clear();
        // has tells whether the screen carries the control. If it does, a real tap goes through
        // the display; if not, the click is handed straight to zoomFun with a clip that has only
        // the name set.
        if (has(c.control)) {
            tap(c.control);
        } else {
            // A control the level's screens do not carry: its row still plays the sound.
            engine::Clip named;
            named.setName(c.control);
            engine::Event e(engine::events::kClick, &named);
            board().zoomFun(e);
        }
        EXPECT_EQ(screen(), c.to);
        EXPECT_EQ(sound.count("button"), 1);
    }
}

// Slot 1 holds the mug and slot 2 an unrelated key. The key must survive both runs, which shows
// that closing the view takes out the mug and not simply some item.
TEST_F(Level29, ClosingTheMugTakesItOutOnceKeyFiveIsTaken) {
    for (const bool key5 : {false, true}) {
        SCOPED_TRACE(key5);
        newGame();
        giveAll(*this, {17, 2});
        robot.tap(slotPath(1));
        ASSERT_EQ(screen(), "iner3");
        // The slot of an examined item is hidden while its view is open.
        EXPECT_FALSE(board().slot(1)->visible());
        if (key5) take("key5.mc");
        sound.played.clear();
        tap("closeBtn");
        EXPECT_EQ(screen(), "main1");
        EXPECT_EQ(sound.count("button"), 1);
        EXPECT_EQ(slotOf(17) != 0, !key5);
        EXPECT_NE(slotOf(2), 0);
    }
    // A saved game with key 5 taken resumes without the mug.
    newGame();
    giveAll(*this, {17});
    // Setting the flag directly, without closing the mug's view, leaves a save in which key 5 is
    // taken and the mug is still in the strip. Resuming has to settle that.
    board().setFlag("key5_taken");
    resume();
    EXPECT_EQ(slotOf(17), 0);
}

// ---- Hints.

TEST_F(Level29, HintsShowByTheirGatesAndHideOnceTheirStepIsDone) {
    struct Case {
        int hint;
        const char* view;
        const char* gate;  // "" for a hint that is always set up
        // Setting all of these hides the hint again; hints for the three-slot widgets need three
        // flags.
        std::vector<const char*> done;
    };
    const Case cases[] = {
        {1, "zoom19", "", {"i11_Hit"}},
        {2, "zoom2", "Bhit1", {"puzzlesolved1"}},
        {3, "zoom7", "", {"i18_Hit"}},
        {4, "zoom8", "Ahit5", {"puzzlesolved2"}},
        {5, "zoom12", "Bhit2", {"puzzlesolved3"}},
        {6, "zoom14", "", {"i9_Hit"}},
        {8, "zoom16", "Ahit6", {"puzzlesolved4"}},
        {9, "zoom18", "", {"i6_Hit", "i7_Hit", "i8_Hit"}},
        {10, "zoom20", "i11_Hit", {"puzzlesolved5"}},
        {11, "zoom21", "", {"i12_Hit"}},
        {12, "zoom23", "Bhit3", {"puzzlesolved6"}},
        {13, "zoom28", "", {"i13_Hit", "i14_Hit", "i15_Hit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        const std::string hint = "hint" + std::to_string(c.hint);
        newGame();
        board().gotoAndStop(c.view);
        // Before any flag is set, only hints without a gate are visible: an empty gate string
        // makes !*c.gate true.
        EXPECT_EQ(robot.get(path(hint)).visible(), !*c.gate);
        if (*c.gate) board().setFlag(c.gate);
        // Hints are set up when a screen is shown, so the board leaves and comes back for the new
        // flag to take effect. The same is done below for the flags that end the hint.
        board().gotoAndStop("main1");
        board().gotoAndStop(c.view);
        EXPECT_TRUE(robot.get(path(hint)).visible());
        tap(hint);
        EXPECT_EQ(robot.frame(path(hint)), 2);  // the card opens at once
        EXPECT_EQ(data().hintnum, c.hint);
        for (const char* f : c.done) board().setFlag(f);
        board().gotoAndStop("main1");
        board().gotoAndStop(c.view);
        EXPECT_FALSE(robot.get(path(hint)).visible());
    }
}

// ---- The exit, the doors and the dog.

TEST_F(Level29, TheExitKeepsInputOffUntilTheEndScreen) {
    newGame();
    // With i5_Hit set, showing "main3" starts the exit by itself; no key has to be dropped.
    board().setFlag("i5_Hit");
    board().gotoAndStop("main3");
    EXPECT_EQ(robot.frame(path("door")), 2);
    EXPECT_TRUE(data().inputLocked());
    // Each frame of the list turns input off again, whatever turned it on before.
    for (const int frame : {4, 7, 11, 14, 19, 24, 30, 35, 40, 45, 52, 58, 63, 69, 73}) {
        // Input is turned on by hand before each listed frame, so the check passes only if that
        // frame locks it again. Single ticks stop the loop on the frame itself, not somewhere
        // behind it.
        data().enabletrue();
        while (robot.frame(path("door")) < frame) robot.ticks(1);
        EXPECT_TRUE(data().inputLocked()) << "frame " << frame;
    }
    robot.advance(500);
    EXPECT_EQ(screen(), "cong");
    EXPECT_FALSE(data().inputLocked());
    // Nothing of play writes into the emptied record afterwards.
    robot.advance(5000);
    EXPECT_FALSE(save().has("timeCount"));
    EXPECT_FALSE(save().has("saved"));
}

TEST_F(Level29, TheDogShowsBetweenKeyFourAndKeyFive) {
    struct Case {
        bool key4, key5, shown;
    };
    for (const Case c :
         {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        newGame();
        if (c.key4) board().setFlag("i4_Hit");
        if (c.key5) board().setFlag("i5_Hit");
        // The dog's visibility is decided as the room is shown, so the flags have to be set
        // before.
        board().gotoAndStop("main3");
        EXPECT_EQ(robot.get(path("dog")).visible(), c.shown);
    }
}

// i1_Hit says that the key was used and Ahit1 that the door has finished opening. Between the two,
// each showing of the room starts the opening from the beginning.
TEST_F(Level29, ADoorLeftWhileOpeningOpensAgainAndThenShowsOpenSilently) {
    newGame();
    board().setFlag("i1_Hit");
    board().gotoAndStop("zoom1");
    sound.played.clear();
    board().gotoAndStop("main1");
    robot.advance(400);
    board().gotoAndStop("zoom1");  // left while it opens
    // Ahit1 is set only at the end of the animation, so 400 ms are not enough.
    EXPECT_FALSE(data().Ahit1);
    board().gotoAndStop("main1");
    robot.advance(1000);
    EXPECT_TRUE(data().Ahit1);
    EXPECT_TRUE(save().boolAt("Ahit1"));
    // One sound for the broken-off opening and one for the full one. The last showing below goes
    // straight to frame 22 and adds none.
    EXPECT_EQ(sound.count("door"), 2);
    board().gotoAndStop("zoom1");
    board().gotoAndStop("main1");
    EXPECT_EQ(robot.frame(path("door")), 22);
    EXPECT_EQ(sound.count("door"), 2);
}

// ---- The hover label.

TEST_F(Level29, HoverShowsTheItemsNameAlsoAfterRemovel) {
    newGame();
    giveAll(*this, {12});
    EXPECT_FALSE(robot.get(path("text_mc")).visible());
    robot.moveTo(robot.centerOf(slotPath(1)));
    EXPECT_TRUE(robot.get(path("text_mc")).visible());
    EXPECT_EQ(robot.frame(path("text_mc")), 1);
    // The label's inner clip uses the item's kind as its frame number: kind 12 shows frame 12.
    EXPECT_EQ(robot.frame(path("text_mc.e")), 12);
    robot.moveTo({300, 300});
    EXPECT_FALSE(robot.get(path("text_mc")).visible());
    // removel ends dragging but must leave hovering alone; the checks below cover both.
    board().removel();
    robot.moveTo(robot.centerOf(slotPath(1)));
    EXPECT_TRUE(robot.get(path("text_mc")).visible());
    robot.press(slotPath(1));
    EXPECT_FALSE(board().clicked);  // presses no longer start a drag
    robot.release(slotPath(1));
    // On the end screen the label and the strip have gone: a late hover touches nothing.
    const auto held =
        std::static_pointer_cast<level_runtime::InventorySlot>(board().slot(1)->shared_from_this());
    board().gotoAndStop("cong");
    board().mouseOver(*held);
    board().mouseOut(*held);
    EXPECT_EQ(screen(), "cong");
}

// ---- Damaged saves.

TEST_F(Level29, ADamagedOrHostileRecordStartsCleanly) {
    // Each text is well-formed JSON, since its parsed value is used directly; the damage is in the
    // types and values, such as a number for a screen name, a kind of 99 or a screen that does not
    // exist.
    const char* records[] = {
        R"({"saved": "saved", "labelname": "iner3"})",
        R"({"saved": "saved", "labelname": "zoom33", "timeCount": "x"})",
        R"({"saved": "saved", "labelname": "cong", "key1_taken": "yes", "inven1": 5})",
        R"({"saved": "saved", "labelname": "main9", "inven1": [99, "i99", true, true]})",
        R"({"saved": "saved", "labelname": 7, "timeCount": -5, "inven2": [1]})",
        R"({"saved": true})",
    };
    for (const char* text : records) {
        SCOPED_TRACE(text);
        shell.slots.set("Game29", *engine::parseJson(text).value);
        visit();
        tap("playbtn");
        // The popup shows only when the record counts as a saved game; otherwise play leads to
        // "inst" and the back button has to be pressed. Both ways must end in "main1".
        if (robot.get(path("sharedPopup")).visible()) tap("sharedPopup.btnContinue");
        robot.advance(700);
        if (screen() == "inst") {
            tap("backbtn");
            robot.advance(600);
        }
        EXPECT_EQ(screen(), "main1");
        // Holds for "yes" too: a value that is not a boolean does not set a flag.
        EXPECT_FALSE(data().key1_taken);
        tap("zoom1");
        EXPECT_EQ(screen(), "zoom1");
    }
}

}  // namespace
}  // namespace levels::level29::testing

namespace levels::level29::testing {
namespace {

TEST_F(Level29, ANewGameStartsInTheFirstRoomWithNothingDone) {
    newGame();
    EXPECT_EQ(screen(), "main1");
    for (const std::string& f : data().flagNames()) EXPECT_FALSE(data().flag(f)) << f;
    // Slots count from 1, as in slotPath, so the loop starts there and includes kInventorySlots.
    for (int k = 1; k <= level_runtime::kInventorySlots; ++k)
        EXPECT_FALSE(board().placed[static_cast<std::size_t>(k)]);
}

TEST_F(Level29, AGameResumesAtItsScreenAndRunsItsScriptAgain) {
    struct Case {
        const char* savedIn;  // the screen shown when the game was left
        const char* resumesAt;
        const char* back;  // where the down button then leads ("" for a room)
    };
    // Some screens are not resumed. The examine view "iner1" and the views "zoom32" and "zoom33"
    // fall back to "main1", while "zoom22" and "zoom9" come back as they were.
    const Case cases[] = {
        {"zoom22", "zoom22", "zoom21"}, {"zoom9", "zoom9", "main2"}, {"main3", "main3", ""},
        {"iner1", "main1", ""},         {"zoom32", "main1", ""},     {"zoom33", "main1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedIn);
        newGame();
        giveAll(*this, {19});
        board().gotoAndStop(c.savedIn);
        resume();
        EXPECT_EQ(screen(), c.resumesAt);
        if (*c.back) {
            // The board was sent to "zoom22" without passing "zoom21", so the way back belongs to
            // the screen and does not depend on the path taken to it.
            tap("downbtn");
            EXPECT_EQ(screen(), c.back);
        }
    }
}

TEST_F(Level29, TheMuteButtonSilencesTheLevelAtOnce) {
    newGame();
    EXPECT_EQ(robot.frame(path("btnMute")), 1);  // the shell's effects are on
    tap("zoom1");
    EXPECT_EQ(sound.count("button"), 1);
    tap("btnMute");
    shell.effects = false;  // what the shell's mutefun does
    EXPECT_EQ(robot.frame(path("btnMute")), 2);
    // The tap still navigates, but the count stays at the one sound played before muting.
    tap("downbtn");
    EXPECT_EQ(sound.count("button"), 1);
    // With the effects off in the shell, play starts with the button showing it.
    visit();
    // The button's frame is taken from the shell's setting when play starts: the package is new
    // and has no memory of the earlier tap.
    tap("continuebtn");
    robot.advance(300);
    EXPECT_EQ(robot.frame(path("btnMute")), 2);
}

TEST_F(Level29, AnItemIsNotExaminedFromInsideAnInnerView) {
    newGame();
    giveAll(*this, {19, 10});
    robot.tap(slotPath(1));
    ASSERT_EQ(screen(), "iner1");
    robot.tap(slotPath(2));  // the book, pressed while the box is examined
    // The second examine is refused, so closing returns to the room and not to another inner view.
    // The book's slot stays visible because only the item really being examined is hidden.
    EXPECT_EQ(screen(), "iner1");
    EXPECT_TRUE(board().slot(2)->visible());
    tap("closeBtn");
    EXPECT_TRUE(board().slot(1)->visible());
}

}  // namespace
}  // namespace levels::level29::testing
