// The three level grids: pages, captions, paging buttons, page memory, completed marks, the
// package address of a chosen level, and presses that choose nothing.
#include "shell/grids.h"

#include "engine/display/text_field.h"
#include "shell/shell_harness.h"

namespace shell::testing {
namespace {

using engine::Value;

// Holds the expected ranges and page counts apart from kGrids, so that a wrong entry there cannot
// confirm itself.
struct GridCase {
    const char* button;
    const char* label;
    int firstLevel, lastLevel, pages;
};

// With eight levels to a page, 28 levels need 4 pages, 21 need 3, and 40 fill exactly 5.
const GridCase kGridCases[] = {
    {"b1", "g2", 1, 28, 4},
    {"b2", "g4", 29, 49, 3},
    {"b3", "g3", 50, 89, 5},
};

class Grids : public ShellHarness {
protected:
    int page() { return robot.frame("shell.TotalLevel"); }
    bool shown(std::string_view name) { return robot.get(path(name)).visible(); }
    // The level buttons standing on the grid now, in ascending order.
    std::vector<int> buttonsShown() {
        std::vector<int> out;
        // Children with other names give 0 and are left out.
        for (const auto& c : robot.get("shell.TotalLevel").asContainer()->children())
            if (const int n = levelButtonNumber(c->name())) out.push_back(n);
        // Sorted because the order of the children need not be the order of the levels, while the
        // tests compare whole lists.
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string caption(int n) {
        auto* text = dynamic_cast<engine::TextField*>(
            robot.find("shell.TotalLevel.L" + std::to_string(n) + ".Txt"));
        // A missing caption gives a text that matches no number, so the comparison fails with a
        // readable message instead of a null access.
        return text ? text->text() : "(no Txt)";
    }
    // Frame 1 is a level not completed, frame 2 a completed one.
    int mark(int n) { return robot.frame("shell.TotalLevel.L" + std::to_string(n) + ".Mc"); }
};

// Walks each grid forward to its last page and back to its first, so both paging buttons are seen
// at both ends and in between.
TEST_F(Grids, EveryPageShowsItsButtonsCaptionedFromOneWithThePagingButtonsItNeeds) {
    start();
    toSeriesScreen();
    for (const GridCase& grid : kGridCases) {
        SCOPED_TRACE(grid.label);
        tap(grid.button);
        ASSERT_EQ(mc().currentLabel(), grid.label);
        for (int p = 1; p <= grid.pages; ++p) {
            SCOPED_TRACE("page " + std::to_string(p));
            // Arrival alone shows page 1; later pages take one tap each.
            if (p > 1) tap("nextBtn");
            EXPECT_EQ(page(), p);
            std::vector<int> expected;
            // Page 3 of g4 is expected to hold 29 + 2 * 8 = 45 up to min(52, 49) = 49.
            for (int n = grid.firstLevel + (p - 1) * 8;
                 n <= std::min(grid.firstLevel + p * 8 - 1, grid.lastLevel); ++n)
                expected.push_back(n);
            EXPECT_EQ(buttonsShown(), expected);
            for (int n : expected) {
                engine::Clip& button = clip("TotalLevel.L" + std::to_string(n));
                EXPECT_EQ(button.currentFrame(), n) << "a button shows its level's picture";
                EXPECT_FALSE(button.isPlaying());
                EXPECT_FALSE(button.mouseChildren());
                EXPECT_EQ(caption(n), std::to_string(n - grid.firstLevel + 1));
                // No level has been completed in this run, so every mark stands on its first
                // frame.
                EXPECT_EQ(mark(n), 1);
            }
            EXPECT_EQ(shown("prevBtn"), p != 1);
            EXPECT_EQ(shown("nextBtn"), p != grid.pages);
        }
        for (int p = grid.pages - 1; p >= 1; --p) {
            tap("prevBtn");
            EXPECT_EQ(page(), p);
        }
        EXPECT_FALSE(shown("prevBtn"));
        EXPECT_TRUE(shown("nextBtn"));
        // Back to the screen with the series buttons, where the next case taps its own.
        tap("mainMenu.MainMeneumc");
    }
}

// Captions run on across pages instead of starting again on each: level 45 is the 17th of its
// series and level 82 the 33rd of its own.
TEST_F(Grids, TheLastPagesOfTheSeriesCountOnFromTheirFirstButton) {
    start();
    toGrid("b2");
    tap("nextBtn");
    tap("nextBtn");
    EXPECT_EQ(buttonsShown(), (std::vector<int>{45, 46, 47, 48, 49}));
    for (int n = 45; n <= 49; ++n) EXPECT_EQ(caption(n), std::to_string(n - 28));
    EXPECT_FALSE(shown("nextBtn"));
    tap("mainMenu.MainMeneumc");
    tap("b3");
    // Page 5 is four taps on from page 1, and it is full: 82 to 89.
    for (int i = 0; i < 4; ++i) tap("nextBtn");
    EXPECT_EQ(page(), 5);
    for (int n = 82; n <= 89; ++n) EXPECT_EQ(caption(n), std::to_string(n - 49));
}

// Moves between two grids and into a level, to show that each page memory changes only when its
// own grid is turned.
TEST_F(Grids, EachGridRemembersItsPageAcrossVisitsAndLevels) {
    start();
    toGrid("b3");
    tap("nextBtn");
    tap("nextBtn");
    // Button b3 opens levels 50-89, whose page is kept in Fframe3; two taps take it from 1 to 3.
    EXPECT_EQ(mc().grids().Fframe3, 3);
    tap("mainMenu.MainMeneumc");
    tap("b1");
    EXPECT_EQ(page(), 1) << "the other grids keep their own page";
    tap("nextBtn");
    tap("mainMenu.MainMeneumc");
    tap("b3");
    EXPECT_EQ(page(), 3);
    EXPECT_FALSE(shown("nextBtn") && !shown("prevBtn"));
    // Page 3 of 5 lies between the ends, so the way back has to be offered right on arrival.
    EXPECT_TRUE(shown("prevBtn"));

    tap("TotalLevel.L70");
    EXPECT_EQ(mc().currentLabel(), "gamepage");
    // currentLevel leads back to g3, and arriving there restores page 3 from the page memory.
    mc().gotoAndStop(mc().currentLevel);  // the way a level returns to its grid
    EXPECT_EQ(mc().currentLabel(), "g3");
    EXPECT_EQ(page(), 3);
    tap("mainMenu.MainMeneumc");
    tap("b1");
    // The single tap made on this grid earlier still counts after the visit to the other grid and
    // its level.
    EXPECT_EQ(page(), 2);
}

TEST_F(Grids, FinishedLevelsShowTheirMarkFromTheRecord) {
    // Game2 is present but false, which must count the same as a level with no entry.
    putFile(R"({"tcoin":0,"giftBox":true,
               "completed":{"Game1":true,"Game33":true,"Game89":true,"Game2":false}})");
    start();
    toGrid("b2");
    EXPECT_EQ(mark(33), 2);
    EXPECT_EQ(caption(33), "5");
    EXPECT_EQ(mark(34), 1);
    tap("mainMenu.MainMeneumc");
    tap("b1");
    EXPECT_EQ(mark(1), 2);
    EXPECT_EQ(mark(2), 1);
    // The passing of time must not put the button's clip or its mark back to the first frame.
    robot.advance(1000);
    EXPECT_EQ(mark(1), 2) << "the mark stays";
    EXPECT_EQ(mark(3), 1);
    tap("mainMenu.MainMeneumc");
    tap("b3");
    // Level 89 stands on the fifth page, so its mark is set up only after four taps.
    for (int i = 0; i < 4; ++i) tap("nextBtn");
    EXPECT_EQ(mark(89), 2);
    EXPECT_EQ(mark(88), 1);
}

TEST_F(Grids, AMarkSetDuringAVisitShowsTheNextTimeItsPageIsShown) {
    start();
    toGrid("b1");
    // Written straight into the record, past the grid, so the page on display has no cause to
    // change.
    mc().progress().sharedobj.data.set("Game3", true);
    EXPECT_EQ(mark(3), 1);
    // Leaving the page and coming back runs its script again, and that reads the record anew.
    tap("nextBtn");
    tap("prevBtn");
    EXPECT_EQ(mark(3), 2);
}

TEST_F(Grids, AChosenLevelGetsItsPackageAddressAndTheLoadingPage) {
    const struct {
        const char* button;
        // Taps on nextBtn needed from page 1: level 28 needs (28 - 1) / 8 = 3 and level 89 needs
        // (89 - 50) / 8 = 4.
        int pagesOn;
        int level;
        bool packaged;
    } kCases[] = {
        {"b1", 0, 1, true},   {"b1", 0, 2, false}, {"b1", 3, 28, false}, {"b2", 0, 29, true},
        {"b2", 0, 30, false}, {"b3", 0, 50, true}, {"b3", 4, 89, false},
    };
    start();
    toSeriesScreen();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.level);
        tap(c.button);
        for (int i = 0; i < c.pagesOn; ++i) tap("nextBtn");
        tap("TotalLevel.L" + std::to_string(c.level));
        EXPECT_EQ(mc().currentLabel(), "gamepage");
        EXPECT_EQ(mc().ssst, c.level);
        EXPECT_EQ(mc().str, c.level);
        const std::string package = "Game" + std::to_string(c.level) + settings.packageEnding;
        EXPECT_EQ(mc().urlstr,
                  c.packaged ? package : settings.cloudHost + "rezezudararez/assets/" + package);
        EXPECT_TRUE(robot.get("shell.loadTxt").visible());
        EXPECT_EQ(robot.label("shell.loadTxt"), "english");
        mc().gotoAndStop("levelselect");
        // pagesOn counts from page 1, so the remembered pages are reset to keep the cases
        // independent of their order.
        mc().grids().Fframe2 = mc().grids().Fframe3 = mc().grids().Fframe4 = 1;
    }
}

// Scans the grid in steps of 6 and taps only where the pointer reaches the grid itself or a child
// of it that is not a level button.
TEST_F(Grids, APressBetweenTheButtonsChoosesNothing) {
    start();
    toGrid("b1");
    const engine::DisplayObject& grid = robot.get("shell.TotalLevel");
    const engine::Rect box = grid.stageBounds();
    int tried = 0;
    for (double y = box.y + 2; y < box.y + box.height; y += 6) {
        for (double x = box.x + 2; x < box.x + box.width; x += 6) {
            const engine::DisplayObject* target = robot.input().targetAt({x, y});
            if (target == &grid || (target && !levelButtonNumber(target->name()) &&
                                    grid.asContainer()->contains(target))) {
                robot.tapAt({x, y});
                ++tried;
                EXPECT_EQ(mc().currentLabel(), "g2");
            }
            if (tried > 20) break;
        }
    }
    // Without a single tap the checks inside the loop would never have run, and the test would
    // pass while showing nothing.
    EXPECT_GT(tried, 0) << "the grid has room between its buttons";
    EXPECT_EQ(mc().urlstr, "");
    EXPECT_EQ(mc().ssst, 0);
}

// Calls the handler directly, as no button for level 90 stands on a grid. The number is still
// noted, but the handler returns before it builds an address.
TEST_F(Grids, ALevelNumberAboveTheGridsIsNotedButLoadsNothing) {
    start();
    toGrid("b3");
    engine::Clip stray;
    stray.setName("L90");
    mc().fun2(&stray);
    EXPECT_EQ(mc().ssst, 90);
    EXPECT_EQ(mc().str, 90);
    EXPECT_EQ(mc().urlstr, "");
    EXPECT_EQ(mc().currentLabel(), "g3");
    engine::Clip other;
    other.setName("prevBtn");
    mc().fun2(&other);
    // A foreign name and a null target both count as 0, so the 90 noted before stays.
    mc().fun2(nullptr);
    EXPECT_EQ(mc().ssst, 90);
}

TEST_F(Grids, TheMainMenuButtonAnswersItsFirstClickOnlyUntilShownAnew) {
    start();
    toGrid("b1");
    // The shared pointer keeps this button alive after its screen is left, so its listeners can
    // still be asked about.
    const auto button = robot.get("shell.mainMenu.MainMeneumc").shared_from_this();
    EXPECT_TRUE(button->hasEventListener(engine::events::kClick, "ff"));
    tap("mainMenu.MainMeneumc");
    EXPECT_EQ(mc().currentLabel(), "levelselect");
    EXPECT_FALSE(button->hasEventListener(engine::events::kClick, "ff"));
    tap("b1");
    // Looked up afresh, because the held pointer belongs to the button of the first visit.
    EXPECT_TRUE(
        robot.get("shell.mainMenu.MainMeneumc").hasEventListener(engine::events::kClick, "ff"));
}

// The refused names cover an empty number, a leading zero, a wrong letter, trailing text, a sign
// and a number too large for int.
TEST(LevelButtonNumber, ReadsOnlyTheLetterLAndAWholeNumber) {
    EXPECT_EQ(levelButtonNumber("L1"), 1);
    EXPECT_EQ(levelButtonNumber("L89"), 89);
    EXPECT_EQ(levelButtonNumber("L90"), 90);
    for (const char* name :
         {"", "L", "L0", "L07", "l5", "L5a", "Lx", "TotalLevel", "L-3", "L99999999999999999999"})
        EXPECT_EQ(levelButtonNumber(name), 0) << name;
}

TEST(GridTable, PagesAndCaptionsFollowTheSeries) {
    EXPECT_EQ(kGridSeries1.pages(), 4);
    EXPECT_EQ(kGridSeries29.pages(), 3);
    EXPECT_EQ(kGridSeries50.pages(), 5);
    EXPECT_EQ(kGridSeries29.firstOnPage(3), 45);
    // A full third page would end at 45 + 7 = 52; the series ends at 49.
    EXPECT_EQ(kGridSeries29.lastOnPage(3), 49);
    EXPECT_EQ(kGridSeries50.caption(82), 33);
}

}  // namespace
}  // namespace shell::testing
