// The click dispatch, the screens' entry scripts and the hint buttons.
#include "engine/display/picture.h"
#include "tests/level_runtime/level_fixture.h"

namespace level_runtime::testing {
namespace {

class Navigation : public LevelTest {
protected:
    void SetUp() override {
        load();
        newGame();
    }
};

// Each row jumps to its own starting screen, so rows can be added or moved freely. The down button
// has no fixed target: "zoom1" leads to "main" and "zoom2" to "main1".
TEST_F(Navigation, EveryRowOfTheDispatchLeadsWhereItSaysWithItsSound) {
    struct Case {
        const char* name;
        const char* from;
        const char* tapped;
        const char* to;
        int sounds;
    };
    const Case cases[] = {
        {"hotspot", "main", "zoom1", "zoom1", 1},
        {"down button", "zoom1", "downbtn", "main", 1},
        {"room button", "main", "main1", "main1", 0},
        {"room button back", "main1", "main", "main", 0},
        {"hotspot from another room", "main1", "zoom2", "zoom2", 1},
        {"down button to its own room", "zoom2", "downbtn", "main1", 1},
        {"anything else", "zoom1", "hint1", "zoom1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board().gotoAndStop(c.from);
        // Cleared after the jump, so the counts below cover the tap alone.
        sound.played.clear();
        tap(c.tapped);
        EXPECT_EQ(screen(), c.to);
        EXPECT_EQ(sound.count("arrowsnd_t"), c.sounds);
        // The total must match too: a tap that also played some other sound would pass the count
        // above but fail here.
        EXPECT_EQ(static_cast<int>(sound.played.size()), c.sounds);
    }
}

// Calls the handler directly with a clip that is not on the board, so the result depends on the
// name of the event's target and not on a placed button.
TEST_F(Navigation, AnyNameThatContainsZoomIsAHotspotForTheScreenOfThatName) {
    auto spot = std::make_shared<engine::Clip>();
    spot->setName("zoom2");
    engine::Event e(engine::events::kClick, spot.get());
    board().zoomFun(e);
    EXPECT_EQ(screen(), "zoom2");
    spot->setName("thezoomroom");  // no such screen: the jump does nothing
    board().zoomFun(e);
    EXPECT_EQ(screen(), "zoom2");
}

// The rows build on one another and must keep this order. "main" comes first because it expects no
// "saved" key yet, and "iner1" expects "zoom2" because that was the last screen recorded.
TEST_F(Navigation, EntryScriptsRecordTheResumePoint) {
    struct Case {
        const char* screen;
        const char* labelname;  // in the record afterwards
        bool saved;
        const char* backFrame;
    };
    const Case cases[] = {
        {"main", "main", false, ""},       {"zoom1", "zoom1", true, "main"},
        {"main1", "main1", true, "main"},  {"zoom2", "zoom2", true, "main1"},
        {"iner1", "zoom2", true, "main1"},  // an inner view records nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        if (std::string(c.screen) == "main") {
            load();
            newGame();
        } else {
            board().gotoAndStop(c.screen);
        }
        EXPECT_EQ(save().stringAt("labelname"), c.labelname);
        EXPECT_EQ(state().currentlabel, c.labelname);
        EXPECT_EQ(save().has("saved"), c.saved);
        EXPECT_EQ(board().backFrame, c.backFrame);
    }
}

TEST_F(Navigation, RoomsShowTheirNameAndViewsSetTheirFlags) {
    EXPECT_EQ(text("txtObject"), "Hall");
    tap("main1");
    EXPECT_EQ(text("txtObject"), "Attic");
    EXPECT_EQ(board().mainstring, "Attic");
    tap("main");
    EXPECT_FALSE(state().boxseen);
    tap("zoom1");
    EXPECT_TRUE(state().boxseen);
    EXPECT_TRUE(save().boolAt("boxseen"));
}

TEST_F(Navigation, AResumeStartsOnTheViewAndItsDownButtonLeadsBack) {
    tap("zoom1");
    // The board is built anew here, so the way back to "main" has to be set again when "zoom1" is
    // entered from the record.
    revisit();
    tap("continuebtn");
    robot.advance(40);
    EXPECT_EQ(screen(), "zoom1");
    tap("downbtn");
    EXPECT_EQ(screen(), "main");
}

class Hints : public LevelTest {
protected:
    void SetUp() override {
        load();
        newGame();
        tap("zoom1");
    }
};

// Frame 1 is the closed button and frame 2 the open one. The two waits of 200 ms show that the
// clip does not run on by itself from either.
TEST_F(Hints, AHintOpensAndClosesAndStaysPut) {
    const std::string hint = "root.gameMc.hint1";
    EXPECT_EQ(robot.frame(hint), 1);
    robot.advance(200);
    EXPECT_EQ(robot.frame(hint), 1);  // set up stopped
    robot.tap(hint);
    EXPECT_EQ(robot.frame(hint), 2);
    EXPECT_EQ(state().hintnum, 1);
    robot.advance(200);
    EXPECT_EQ(robot.frame(hint), 2);
    robot.tap(hint);
    EXPECT_EQ(robot.frame(hint), 1);
    // The hint's number is kept in the level's state but is not written to the save record.
    EXPECT_FALSE(save().has("hintnum"));
}

TEST_F(Hints, ASecondSetUpAddsNoSecondListener) {
    board().hintfun(1);
    board().hintfun(1);
    robot.tap("root.gameMc.hint1");
    EXPECT_EQ(robot.frame("root.gameMc.hint1"), 2);
}

TEST_F(Hints, AHintIsHiddenOnceItsStepIsDone) {
    board().setFlag("keyhit");
    board().hintfun(1);
    EXPECT_FALSE(robot.get("root.gameMc.hint1").visible());
    // Going down and back enters the view again, so the hiding must also follow from the entry and
    // not just from the direct call.
    tap("downbtn");
    tap("zoom1");
    EXPECT_FALSE(robot.get("root.gameMc.hint1").visible());
}

TEST_F(Hints, AGatedHintIsHiddenWhileItsGateIsShut) {
    board().gotoAndStop("iner1");  // the paper was never taken
    EXPECT_FALSE(robot.get("root.gameMc.hint2").visible());
}

TEST_F(Hints, ASetUpThatNamesItsInstanceActsOnTheButtonOfThatNameShown) {
    // A second button named hint1 on "zoom3", set up by set-up 101 with a condition of its own.
    extras.screens = {{zoom("zoom3", "main").hint(101), {{"hint1", "Hint_t", 500, 100}}}};
    LevelContent c = testLevelContent();
    // The row's number, 101, differs from the number in the button's name; on() ties it to the
    // instance hint1, so two set-ups serve two buttons of one name on different screens.
    c.hints.push_back(HintRow(101, flagIs("seedhit", true)).on("hint1"));
    struct Case {
        const char* name;
        const char* screen;
        const char* flag;  // set before the screen is entered ("" for none)
        bool shown;
    };
    const Case cases[] = {
        {"its own button, nothing done", "zoom3", "", true},
        {"the other set-up's step done", "zoom3", "keyhit", true},
        {"its own step done", "zoom3", "seedhit", false},
        {"the first button keeps its set-up", "zoom1", "seedhit", true},
        {"the first button hides on its step", "zoom1", "keyhit", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The save slot outlives load, so it is emptied first; a flag saved by the row before
        // could otherwise still be in the record.
        freshSlot();
        load(testBoardSettings(), c);
        newGame();
        // Set before the jump, so that the screen's entry already finds the flag when it sets up
        // the button.
        if (*k.flag) board().setFlag(k.flag);
        board().gotoAndStop(k.screen);
        EXPECT_EQ(robot.get("root.gameMc.hint1").visible(), k.shown);
    }
    // A click records the number in the button's name and opens that button.
    freshSlot();
    load(testBoardSettings(), c);
    newGame();
    board().gotoAndStop("zoom3");
    robot.tap("root.gameMc.hint1");
    EXPECT_EQ(state().hintnum, 1);
    EXPECT_EQ(robot.frame("root.gameMc.hint1"), 2);
    board().setFlag("seedhit");
    board().hintfun(101);  // refreshed by its puzzle
    EXPECT_FALSE(robot.get("root.gameMc.hint1").visible());
}

}  // namespace
}  // namespace level_runtime::testing
