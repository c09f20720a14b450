// Level 29 from "start" to "cong" as a player goes, every step of the chain, in virtual time;
// and the same way again with the game left and continued at four checkpoints.
#include "levels/level29/level29_fixture.h"

namespace levels::level29::testing {
namespace {

// The kinds the board numbers its items by. Only kKey1 is set and the rest count up from it, so
// kBall is 12 and kBox 19; an entry inserted in the middle would shift every later kind.
enum Kind {
    kKey1 = 1,
    kKey2,
    kKey3,
    kKey4,
    kKey5,
    kToy1,
    kToy2,
    kToy3,
    kCat,
    kBook,
    kCircle,
    kBall,
    kStatue1,
    kStatue2,
    kStatue3,
    kSymbol,
    kMug,
    kFood,
    kBox
};

// The stages must run in order, since each uses items and flags won earlier: statue3 from
// secondDoor is placed only in mug. A failed ASSERT leaves just the stage it stands in, so the
// test goes on with the next one and the first failure reported is the one to read.
class Way : public Level29 {
public:
    // The chain in stages; after each the game may be left and continued.
    void firstDoor() {
        ASSERT_EQ(screen(), "main1");
        tap("zoom1");  // the painting's note: 4 5 6 2
        // Looking at the note is a step of the chain: it sets Bhit1, and without that flag lock1
        // ignores the right code.
        ASSERT_TRUE(data().Bhit1);
        tap("downbtn");
        tap("zoom2");
        // Dials start at 1, so 4 5 6 2 takes 3 + 4 + 5 + 1 = 13 clicks.
        enter("lock1", {4, 5, 6, 2});
        robot.advance(1000);
        take("lock1.mc");
        tap("downbtn");
        tap("door.zoom4");
        drop(kKey1, "A.A1");
        robot.advance(1000);  // the lock turns and the board goes back to the room
        ASSERT_EQ(screen(), "main1");
        robot.advance(1000);  // the door opens
        ASSERT_TRUE(data().Ahit1);
    }
    void secondDoor() {
        tap("door.main2");
        ASSERT_EQ(screen(), "main2");
        take("key2");
        tap("zoom6");
        drop(kKey2, "A");
        robot.advance(1500);
        take("A.mc");
        tap("downbtn");
        drop(kFood, "slap");
        robot.advance(2500);
        take("slap.mc");
        tap("zoom5");
        tap("switch1");
        take("statue3");
        tap("downbtn");
        robot.tap(slotPath(slotOf(kBox)));  // the box's lid shows 5 4 3 2 1
        ASSERT_EQ(screen(), "iner1");
        tap("closeBtn");
        tap("zoom8");
        enter("lock2", {5, 4, 3, 2, 1});
        // Solving lock2 uses up the box, so its slot is already empty before the lock has opened.
        EXPECT_EQ(slotOf(kBox), 0);
        robot.advance(1000);
        take("lock2.mc");
        tap("downbtn");
        tap("door.zoom9");
        drop(kKey3, "A.A1");
        robot.advance(2000);
        ASSERT_EQ(screen(), "main2");
        ASSERT_TRUE(data().Ahit2);
    }
    void toys() {
        tap("door.main3");
        ASSERT_EQ(screen(), "main3");
        tap("zoom11");  // the poster: 4 1 2 1
        tap("downbtn");
        tap("zoom12");
        enter("lock3", {4, 1, 2, 1});
        robot.advance(1000);
        take("lock3.mc");
        tap("downbtn");
        tap("main2B");
        tap("zoom14");
        drop(kCat, "A");
        robot.advance(1500);
        take("A.mc");
        tap("downbtn");
        tap("zoom3");
        take("toy3");
        tap("downbtn");
        tap("main1A");
        tap("zoom17");
        tap("switch2");
        take("symbol");
        tap("downbtn");
        tap("zoom15");
        take("book");
        // Tapping an item in the strip examines it, and closeBtn leads back to the view it was
        // opened from.
        robot.tap(slotPath(slotOf(kBook)));  // the book's page: 6 3 9 5
        ASSERT_EQ(screen(), "iner2");
        tap("closeBtn");
        tap("downbtn");
        tap("zoom16");
        enter("lock4", {6, 3, 9, 5});
        robot.advance(1000);
        take("lock4.mc");
        tap("downbtn");
        tap("door.main2");
        tap("zoom18");
        // All three go to the same target in any order; the widget opens by itself some time after
        // the third.
        drop(kToy3, "A");
        drop(kToy1, "A");
        drop(kToy2, "A");
        robot.advance(1500);
        take("A.mc");
        ASSERT_TRUE(data().circle_taken);
        tap("downbtn");
    }
    void mug() {
        tap("door.main3");
        tap("zoom19");
        drop(kCircle, "A.A1");
        robot.advance(2500);  // the circle settles and shows 6 5 4 3
        tap("downbtn");
        tap("zoom20");
        enter("lock5", {6, 5, 4, 3});
        robot.advance(1500);
        take("lock5.mc");
        tap("downbtn");
        tap("main1B");
        tap("zoom21");
        drop(kBall, "A");
        // The hatch can be tapped only when the ball's animation has uncovered it, hence the wait.
        robot.advance(1600);
        tap("A.zoom22");  // the hatch under the ball: 4 3 2 1
        ASSERT_EQ(screen(), "zoom22");
        tap("downbtn");
        ASSERT_EQ(screen(), "zoom21");
        tap("downbtn");
        tap("zoom23");
        enter("lock6", {4, 3, 2, 1});
        robot.advance(1200);
        take("lock6.mc");
        tap("downbtn");
        tap("main3A");
        tap("zoom27");
        drop(kSymbol, "A");
        robot.advance(1000);
        take("A.mc");
        tap("downbtn");
        tap("zoom28");
        drop(kStatue3, "A");
        drop(kStatue1, "A");
        drop(kStatue2, "A");
        robot.advance(1000);
        take("A.mc");
        tap("downbtn");
        tap("zoom32");
        // Key 4 brings out the mug, the last item needed before the exit; mug_taken below confirms
        // it.
        drop(kKey4, "A");
        robot.advance(2500);
        take("A.mc");
        tap("main3A");
        ASSERT_EQ(screen(), "main3");
        ASSERT_TRUE(data().mug_taken);
    }
    void exit() {
        robot.tap(slotPath(slotOf(kMug)));
        ASSERT_EQ(screen(), "iner3");
        // Key 5 lies inside the examined mug. Closing the view once the key is out also removes
        // the mug from the strip.
        take("key5.mc");
        tap("closeBtn");
        EXPECT_EQ(slotOf(kMug), 0);
        tap("zoom33");
        drop(kKey5, "A.A1");
        robot.advance(1000);
        ASSERT_EQ(screen(), "main3");
        // The key's own animation has returned to the room by now; this longer wait covers the
        // door's run to the end screen.
        robot.advance(3000);
        ASSERT_EQ(screen(), "cong");
    }
};

TEST_F(Way, FromStartToTheEndScreen) {
    newGame();
    firstDoor();
    secondDoor();
    toys();
    mug();
    exit();
    EXPECT_FALSE(data().inputLocked());
    EXPECT_EQ(shell.count("shared_object 29"), 1);
}

// resume builds the package anew, so the items and flags the next stage needs can come only from
// the saved record. An item lost in saving would show as a failed drop or take in the stage that
// uses it.
TEST_F(Way, LeftAndContinuedAtEachCheckpoint) {
    newGame();
    firstDoor();
    resume();
    EXPECT_EQ(screen(), "main1");
    secondDoor();
    resume();
    EXPECT_EQ(screen(), "main2");
    toys();
    resume();
    mug();
    resume();
    EXPECT_EQ(screen(), "main3");
    exit();
}

}  // namespace
}  // namespace levels::level29::testing
