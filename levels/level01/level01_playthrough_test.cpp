// Level 1 from "start" to "cong" as a player goes, every step of the chain, in virtual time; and
// the same way again with the game left and continued at checkpoints along it.
#include <functional>

#include "levels/level01/level01_fixture.h"

namespace levels::level01::testing {
namespace {

// The position is the floor number, with main as 0. The walk below steps through neighbouring
// entries, so the order must stay that of the stairs.
const char* const kFloors[] = {"main",  "zoom1", "zoom2", "zoom3", "zoom4",
                               "zoom5", "zoom6", "zoom7", "zoom8"};

// Plays the level in stages that depend on each other: a later stage uses items and flags that
// earlier ones left behind. Each stage but the last ends back on a floor, because floor() can only
// start walking from one.
class Way : public Level01 {
public:
    // Up or down the stairs, floor by floor: each floor's stairs are named after the floor
    // they lead to.
    void floor(int to) {
        int at = currentFloor();
        ASSERT_GE(at, 0) << "not on a floor: " << screen();
        while (at != to) {
            // One step towards the goal per tap: from floor 4 to floor 7 this taps zoom5, zoom6
            // and zoom7, and nothing when already there.
            at += to > at ? 1 : -1;
            tap(kFloors[at]);
        }
        ASSERT_EQ(screen(), kFloors[to]);
    }
    int currentFloor() const {
        for (int i = 0; i < 9; ++i)
            if (screen() == kFloors[i]) return i;
        return -1;
    }
    void view(int floorNumber, const std::string& zoomLabel) {
        floor(floorNumber);
        tap(zoomLabel);
        ASSERT_EQ(screen(), zoomLabel);
    }
    void back() { tap("downbtn"); }
    // The slot is looked up by kind at the moment of the tap, since an item's place in the strip
    // depends on what was taken and used before.
    void examine(int kind) { robot.tap(slotPath(slotOf(kind))); }

    // The chain in stages; after each the game may be left and continued.
    void cluesAndCounters() {
        view(4, "zoom21");
        EXPECT_TRUE(data().lampingorder);
        back();
        view(7, "zoom28");
        for (int k = 1; k <= 12; ++k) tap("clickorder.n" + std::to_string(k));
        // The animation has to reach frame 32, whose step saves puzzlesolved5. The counters accept
        // their numbers only once that flag holds.
        robot.advance(1300);
        EXPECT_TRUE(data().puzzlesolved(5));
        back();
        view(2, "zoom14");
        // The counts that Counters::press compares with. Each counter starts at zero and goes up
        // by one per tap, so the number of taps is the number shown.
        const int counts[] = {5, 2, 3, 4};
        for (int j = 1; j <= 4; ++j)
            for (int c = 0; c < counts[j - 1]; ++c) {
                tap("counters.n" + std::to_string(j));
                robot.advance(300);
            }
        robot.advance(900);
        take("counters.mc");
        EXPECT_EQ(strip(), (std::vector<int>{27}));
        back();
    }
    void pictureBox() {
        view(0, "zoom10");
        take("pice1");
        take("pice2");
        back();
        view(3, "zoom18");
        take("pice3");
        back();
        view(5, "zoom23");
        take("pice4");
        back();
        view(7, "zoom27");
        take("pice5");
        back();
        view(8, "zoom29");
        take("pice6");
        back();
        view(4, "zoom22");
        for (int k = 1; k <= 6; ++k) drop(k, "box.hits");
        drop(27, "box");
        // The switch comes last on purpose: six pieces and the magnifier are in, but without the
        // light the drops leave the box incomplete. This covers the completion in
        // PictureBox::switchOn, not the one in the drop effects.
        tap("box.switchMc");
        EXPECT_TRUE(data().puzzlesolved(4));
        EXPECT_TRUE(data().puzzlesolved(2));
        back();
    }
    void togglesAndBones() {
        view(8, "zoom30");
        for (int k : {2, 4, 5, 6, 8}) tap("toggles.n" + std::to_string(k));
        robot.advance(1100);
        take("toggles.mc");
        back();
        view(8, "zoom29");
        take("bone6");
        back();
        view(7, "zoom27");
        take("bone5");
        back();
        view(5, "zoom23");
        take("bone4");
        back();
        view(3, "zoom18");
        take("bone3");
        back();
        view(0, "zoom11");
        take("bone1");
        take("bone2");
        // Examining a bone opens the bones display, and sliderclueseen must hold before the slider
        // box will check its knobs. The bones stay in the strip until that box is solved.
        examine(7);
        ASSERT_EQ(screen(), "iner1");
        EXPECT_TRUE(data().sliderclueseen);
        tap("closeBtn");
        back();
    }
    void sliders() {
        view(3, "zoom19");
        robot.advance(100);
        // These zones match the positions SliderBox::check wants: knobs 1, 4 and 6 in the middle,
        // knobs 2, 3 and 5 low.
        const char* zones[] = {"mid", "low", "low", "mid", "low", "mid"};
        for (int k = 1; k <= 6; ++k) {
            const std::string knob = "slider.n" + std::to_string(k);
            robot.drag(path(knob + ".mc"),
                       path("slider." + std::string(zones[k - 1]) + std::to_string(k)));
            robot.advance(100);
            robot.release(path(knob + ".mc"));
            robot.advance(100);
        }
        // The check runs on frame events and then plays the box on to frame 14, where the six
        // items are offered, so time must pass before they can be taken.
        robot.advance(700);
        EXPECT_TRUE(data().puzzlesolved(14));
        for (const char* m :
             {"slider.mc", "slider.mc1", "slider.mc2", "slider.mc3", "slider.mc4", "slider.mc5"})
            take(m);
        // Solving the box removed bones 7 to 12. What is left is the skull (25) from the toggles,
        // then the six items in the order they were taken.
        EXPECT_EQ(strip(), (std::vector<int>{25, 20, 21, 13, 14, 15, 16}));
        back();
    }
    void flowerPot() {
        view(3, "zoom20");
        drop(21, "flowerpot");
        drop(20, "flowerpot");
        // Each tap plays from one stop to the next: from frame 2 to 5, 10, 16, 20 and 24. The
        // sixth tap below starts the long run to frame 151, where the boot is offered.
        for (int c = 0; c < 5; ++c) {
            tap("flowerpot");
            robot.advance(400);
        }
        tap("flowerpot");
        robot.advance(4600);
        take("flowerpot.mc");
        back();
    }
    void skullAndHook() {
        view(0, "zoom11");
        tap("cupboard");
        take("cupboard.mc");
        examine(25);
        drop(24, "skluanimhook");
        robot.advance(1000);
        take("skluanimhook.mc");
        tap("closeBtn");
        back();
    }
    // Rope, pot, ball, key and match box are used in this order. Pot and match box are opened from
    // the strip, in their own close-ups. The rope's drop also sets ropehit, which the skull needs
    // in a later stage.
    void potRopeBallKey() {
        view(3, "zoom18");
        tap("potrope");
        take("potrope.mc");
        take("potrope.mc1");
        back();
        view(2, "zoom17");
        drop(30, "ropeanim");
        robot.advance(800);
        examine(29);
        tap("potopener");
        robot.advance(700);
        take("potopener.mc");
        tap("closeBtn");
        back();
        view(1, "zoom13");
        drop(18, "treeanim.ball");
        robot.advance(1200);
        take("treeanim.mc1");
        back();
        view(0, "zoom9");
        drop(22, "drawer");
        robot.advance(700);
        take("drawer.mc");
        examine(23);
        tap("matchopener");
        robot.advance(900);
        take("matchopener.mc");
        tap("closeBtn");
        back();
    }
    void lampsAndLight() {
        view(6, "zoom25");
        for (int k = 1; k <= 6; ++k) {
            // The lamps must go in number order, as each drop rule asks for the lamp before it to
            // be lit. The fire stick survives five drops and leaves the strip with the sixth,
            // hence slot 0 below.
            drop(26, "lampanim.n" + std::to_string(k));
            robot.advance(500);
        }
        EXPECT_TRUE(data().puzzlesolved(9));
        EXPECT_EQ(slotOf(26), 0);
        tap("lampanim.butn");
        robot.advance(400);
        take("lampanim.drawer.mc");
        back();
        view(5, "zoom24");
        // Four shields (13 to 16) from the slider box and the torch (17). The fifth drop completes
        // the panel, whichever kind it is.
        for (int kind = 13; kind <= 17; ++kind) drop(kind, "lightanimation");
        robot.advance(1000);
        EXPECT_TRUE(data().puzzlesolved(10));
        back();
    }
    void gridTreeTap() {
        view(2, "zoom15");
        // A 1 marks a cell that is tapped once: cells 1, 4, 5, 8, 10, 12, 13, 14 and 15, nine taps
        // in all.
        const int cells[] = {1, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0};
        for (int k = 1; k <= 16; ++k)
            if (cells[k - 1]) tap("grid.n" + std::to_string(k));
        take("grid.mc");
        take("grid.mc1");
        back();
        view(1, "zoom13");
        // The hook must hang before the skull is dropped on zoom16: that rule wants both hookhit,
        // set here, and ropehit from the rope.
        drop(31, "treeanim.anim");
        back();
        view(2, "zoom16");
        drop(35, "hookanimation");
        robot.advance(600);
        back();
        view(1, "zoom13");
        take("treeanim.anim.mc");
        back();
        examine(33);
        drop(32, "shoeMc");
        robot.advance(700);
        take("shoeMc.mc");
        tap("closeBtn");
        view(6, "zoom26");
        // Boot and valve may go in either order; the second of them saves puzzlesolved6 and starts
        // the water.
        drop(34, "tapanim");
        drop(19, "tapanim.i2");
        robot.advance(7700);
        EXPECT_TRUE(data().puzzlesolved(7));
        back();
    }
    void dialsAndKnock() {
        view(0, "zoom12");
        const int clicks[] = {4, 0, 4, 1, 3, 2};
        for (int k = 1; k <= 6; ++k)
            for (int c = 0; c < clicks[k - 1]; ++c) tap("dials.n" + std::to_string(k));
        take("dials.mc");
        // Opening the clue paper sets finalmapseen. Without it the right knocks below would be
        // counted but would not solve the puzzle.
        examine(28);
        tap("closeBtn");
        back();
        tap("zoom10");
        for (const char* k : {"n2", "n1", "n3", "n1", "n3", "n2", "n2"}) {
            tap(std::string("knock.") + k);
            robot.advance(300);
        }
        // The solved puzzle moves the board to the Ground Floor itself, so this stage has no
        // back().
        EXPECT_EQ(screen(), "main");
        robot.advance(2500);
    }

    // Entry i of leaveAfter tells whether to leave and continue after stage i. A vector shorter
    // than the stages, or an empty one, means no leaving for the rest.
    void playAll(const std::vector<bool>& leaveAfter) {
        const std::vector<std::function<void()>> stages = {
            [this] { cluesAndCounters(); }, [this] { pictureBox(); },
            [this] { togglesAndBones(); },  [this] { sliders(); },
            [this] { flowerPot(); },        [this] { skullAndHook(); },
            [this] { potRopeBallKey(); },   [this] { lampsAndLight(); },
            [this] { gridTreeTap(); },      [this] { dialsAndKnock(); }};
        newGame();
        for (std::size_t i = 0; i < stages.size(); ++i) {
            stages[i]();
            // A failed ASSERT returns only from the helper it stands in, so the run is ended here;
            // otherwise the later stages would go on from a wrong state.
            if (HasFatalFailure()) return;
            if (i < leaveAfter.size() && leaveAfter[i]) leaveAndContinue();
        }
    }
    // The menu takes the player to the grid; the next visit continues where play was.
    void leaveAndContinue() {
        const std::vector<int> before = strip();
        const std::string at = screen();
        board().ff();
        // The fixture counts the menu calls expected so far, as shell.count is compared with a
        // running total over several leaves.
        ASSERT_EQ(shell.count("MainMenu"), ++menus);
        resume();
        EXPECT_EQ(screen(), at);
        EXPECT_EQ(strip(), before) << "the strip comes back in the same order";
    }
    void expectEnd() {
        EXPECT_EQ(screen(), "cong");
        EXPECT_EQ(shell.slot(kLevelNumber).size(), 0u) << "the record is emptied";
    }
    int menus = 0;
};

TEST_F(Way, TheWholeChainEndsOnTheEndScreen) {
    playAll({});
    expectEnd();
}

TEST_F(Way, LeftAndContinuedAtCheckpointsItStillEnds) {
    // After the picture box, the sliders, the lamps and light, and the tap.
    playAll({false, true, false, true, false, false, false, true, true});
    expectEnd();
}

}  // namespace
}  // namespace levels::level01::testing
