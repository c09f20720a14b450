// The level contract with a hosted package: getAccess then call, the narrow shell side, idle,
// background and advert screens, leaving by MainMenu, completion and the more-games overlay,
// fresh visits, and a package whose number differs from its grid number.
#include "shell/level_host.h"

#include "engine/display/events.h"
#include "levels/testlevel/test_level_package.h"
#include "shell/level_host_harness.h"

namespace shell::testing {
namespace {

using engine::Value;

// Inside shell::testing this fixture's name hides shell::LevelHost, so a plain LevelHost below
// means the fixture. The host itself is reached only through the shell.
class LevelHost : public LevelHostHarness {
protected:
    // Level 1 from its grid, hosted.
    void hostLevel1() {
        startHosting();
        openLevel(1);
        ASSERT_TRUE(untilHosted());
    }
    // Some play, so the record holds a saved game.
    void playAWhile() {
        // The continue button shows only when the level found a saved game, so this works on a
        // first visit and on a later one.
        if (shown(level("continuebtn"))) {
            tap(level("continuebtn"));
            robot.advance(40);
        } else {
            newGame();
        }
        robot.advance(2000);
        ASSERT_EQ(board().currentLabel(), "main");
    }
    // Reads the slot from the stored file, not from the progress in memory, so it shows what was
    // really written.
    Value fileSlot(int n) { return file().get("Game" + std::to_string(n)); }
};

TEST_F(LevelHost, LoadCompleteHostsTheRootAndRunsGetAccessWithTheVisitsOptionsAndLanguage) {
    startHosting();
    toLanguageScreen();
    chooseLanguage(5);  // german
    tap("Titlecontinue");
    openLevel(1);
    ASSERT_TRUE(untilHosted());
    engine::Container& host = *mc().containerAt("MC");
    // The root has to be the only child, because MainMenu removes child 0.
    ASSERT_EQ(host.numChildren(), 1);
    EXPECT_EQ(host.childAt(0), root());
    EXPECT_FALSE(mc().loader->onComplete) << "the completion handler is removed";
    EXPECT_TRUE(mc().obj.boolAt("ycon"));
    // Level and shell share one options object; an equal copy would not pass.
    EXPECT_TRUE(root()->obj.sameAs(mc().obj));
    EXPECT_EQ(root()->languge, "german");
    EXPECT_EQ(root()->WalkThrough_url_no, 1);
    ASSERT_TRUE(dynamic_cast<ShellSide*>(root()->parentContainer))
        << "the level gets the narrow shell side, not ShellMc";
    EXPECT_EQ(side().ownNumber(), 1);
    EXPECT_EQ(board().currentLabel(), "start");
    for (const char* part : {"lang1", "btnContinue", "btnPlay"})
        EXPECT_EQ(robot.label(path(level("sharedPopup.") + part)), "german") << part;
    EXPECT_FALSE(shown(level("continuebtn"))) << "call found no saved game";
}

TEST_F(LevelHost, ASavedGameInTheSlotIsRestoredByCall) {
    // The record is put in the file before the shell starts, with values a new game would not
    // have: a clock at 42 and the key taken.
    Value save = Value::object();
    save.set("saved", "saved");
    save.set("labelname", "main1");
    save.set("timeCount", 42);
    save.set("keytaken", true);
    Value record = Value::object();
    record.set("tcoin", 0);
    record.set("Game1", save);
    putFile(engine::toJson(record));
    hostLevel1();
    EXPECT_TRUE(shown(level("continuebtn")));
    EXPECT_EQ(state().timeCount, 42);
    EXPECT_TRUE(state().keytaken);
    // The board works on the progress slot itself, so what the level changes there is what the
    // shell stores.
    EXPECT_TRUE(board().sharedobj.data.sameAs(mc().progress().game(1)));
}

TEST_F(LevelHost, TheNarrowSideGivesOnlyTheLevelsOwnSlotAndNumbersFromZeroTo108) {
    hostLevel1();
    playAWhile();
    EXPECT_TRUE(side().levelSlot("Game1").sameAs(mc().progress().game(1)));
    // Marks a foreign slot, so handing it out would show as a non-empty object.
    mc().progress().game(2).set("secret", true);
    // Besides real foreign slots these are near misses: numbers just outside 1 to 108, another
    // case, a leading zero and an empty name. Each must give a detached empty object instead of
    // null.
    for (const char* other : {"Game2", "Game0", "Game109", "game1", "Game01", ""}) {
        SCOPED_TRACE(other);
        const Value slot = side().levelSlot(other);
        EXPECT_TRUE(slot.isObject());
        EXPECT_EQ(slot.size(), 0u);
        EXPECT_FALSE(slot.sameAs(mc().progress().game(2)));
    }
    const int writesBefore = writes();
    // The last value is the smallest int, written as a subtraction because 2147483648 does not fit
    // an int literal. Numbers outside 0 to 108 must cause no write, no mark and no popup.
    for (int n : {-1, 109, 1000, -2147483647 - 1}) {
        SCOPED_TRACE(n);
        side().shared_object(n);
        side().walkthroughFun(n);
    }
    EXPECT_EQ(writes(), writesBefore);
    EXPECT_EQ(mc().progress().sharedobj.data.size(), 0u);
    EXPECT_FALSE(shown("socialPopUps"));
    // Both ends of the range are accepted, 0 included, although slot Game0 is refused above.
    side().shared_object(108);
    EXPECT_TRUE(mc().progress().sharedobj.data.boolAt("Game108"));
    side().shared_object(0);
    EXPECT_TRUE(mc().progress().sharedobj.data.boolAt("Game0"));
}

TEST_F(LevelHost, IdleBackgroundAndAnAdvertScreenPauseTheLevelAndStoreItsRecord) {
    struct Case {
        const char* what;
        std::function<void(LevelHost&)> fire;
    };
    const Case cases[] = {
        {"idle", [](LevelHost& t) { t.fireIdle(); }},
        {"background", [](LevelHost& t) { t.fireBackground(); }},
        {"advert",
         [](LevelHost& t) {
             t.adverts.firePresented();
             // The advert signal needs a tick before its effect can be checked; the other two
             // cases are checked directly.
             t.robot.ticks(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a fresh shell, which must be given the hosting again before a level is
        // opened.
        restart();
        mc().setLevelHosting(hosting);
        openLevel(1);
        ASSERT_TRUE(untilHosted());
        playAWhile();
        const int writesBefore = writes();
        const int stopsBefore = stopsOfSound();
        c.fire(*this);
        EXPECT_TRUE(board().pausevar);
        EXPECT_TRUE(shown("popupMc"));
        // Exactly one write per interruption: pausing must store the record, but not twice.
        EXPECT_EQ(writes(), writesBefore + 1);
        EXPECT_GT(stopsOfSound(), stopsBefore);
        EXPECT_EQ(fileSlot(1).stringAt("saved"), "saved");
        EXPECT_EQ(fileSlot(1).intAt("timeCount"), state().timeCount);
        // The count is noted while paused. Three more seconds must not move it, and the two
        // seconds after resuming must bring it to exactly this value plus 2.
        const int counted = state().timeCount;
        robot.advance(3000);
        EXPECT_EQ(state().timeCount, counted) << "the clock stops while paused";
        // Dismissing the advert closes the popup by itself, while idle and background wait for the
        // player to press continue.
        if (std::string(c.what) == "advert") {
            adverts.fireDismissed();
            robot.ticks(1);
        } else {
            press("popupMc.continu");
        }
        EXPECT_FALSE(shown("popupMc"));
        EXPECT_FALSE(board().pausevar);
        robot.advance(2000);
        EXPECT_EQ(state().timeCount, counted + 2);
    }
}

TEST_F(LevelHost, AnAdvertOrIdleBeforeThePackageArrivedShowsThePopupOnlyAndTheLoadStillHosts) {
    startHosting();
    openLevel(1);
    const int writesBefore = writes();
    // Both interruptions come while the package is still loading, so there is no level to pause
    // and no record to store.
    adverts.firePresented();
    robot.ticks(1);
    EXPECT_TRUE(shown("popupMc"));
    fireIdle();
    EXPECT_TRUE(shown("popupMc"));
    EXPECT_EQ(writes(), writesBefore) << "nothing is stored before a level is hosted";
    ASSERT_TRUE(untilHosted());
    // The popup raised earlier must not carry over: the level that arrives later starts unpaused.
    EXPECT_FALSE(board().pausevar);
    EXPECT_EQ(writes(), writesBefore);
}

TEST_F(LevelHost, MainMenuStopsSoundsStoresTheRecordRemovesTheRootAndReturnsToTheGrid) {
    hostLevel1();
    playAWhile();
    // Keeps a handle on the record, since the board can no longer be asked for it once the level
    // is left.
    const Value record = board().sharedobj.data;
    const int stopsBefore = stopsOfSound();
    // A weak pointer watches the root's lifetime without prolonging it.
    std::weak_ptr<engine::DisplayObject> left = root()->shared_from_this();
    // The level's own handler calls MainMenu and goes on using itself afterwards.
    level_runtime::LevelBoard* b = &board();
    bool ranOn = false;
    b->addEventListener(engine::events::kClick, "menu", [b, &ranOn](engine::Event&) {
        b->shell()->MainMenu();
        b->setVisible(true);
        // Reads the root and the state after MainMenu has returned, which works only because leave
        // puts off the release.
        ranOn = b->root()->WalkThrough_url_no == 1 && b->state().timeCount > 0;
    });
    engine::Event click{engine::events::kClick, b};
    b->dispatchEvent(click);
    EXPECT_TRUE(ranOn);
    EXPECT_GT(stopsOfSound(), stopsBefore);
    EXPECT_FALSE(mc().levelHosted());
    EXPECT_EQ(mc().currentLabel(), "g2");
    // The file is read back as a new value, so it is compared by content; the progress slot below
    // must still be the very same object.
    EXPECT_EQ(fileSlot(1), record);
    EXPECT_TRUE(mc().progress().game(1).sameAs(record));
    EXPECT_FALSE(left.expired()) << "kept until the call that removed it has returned";
    // One tick runs the release that leave posted.
    robot.ticks(1);
    EXPECT_TRUE(left.expired()) << "the package that was left is released";
    EXPECT_TRUE(mc().MainRefMc.expired());
}

TEST_F(LevelHost, EveryVisitLoadsAFreshPackage) {
    hostLevel1();
    playAWhile();
    state().boxseen = true;  // set in play, never written to the record
    // Holding the old loader keeps it alive, so the new one cannot appear at the same address and
    // the comparison below means something.
    const auto firstLoader = mc().loader;
    const level_runtime::LevelRoot* firstRoot = root();
    side().MainMenu();
    openLevel(1);
    EXPECT_NE(mc().loader, firstLoader);
    ASSERT_TRUE(untilHosted());
    EXPECT_NE(root(), firstRoot);
    // Were the old package hosted again, the flag set in play would still be true.
    EXPECT_FALSE(state().boxseen);
    EXPECT_TRUE(shown(level("continuebtn"))) << "the saved game is offered again";
}

TEST_F(LevelHost, CompletionMarksTheLevelWritesTheFileAndLaysTheOverlayUntilStart) {
    hostLevel1();
    playAWhile();
    // Prompts from starting and playing are dropped, so the count below covers the completion
    // alone.
    rating.log.clear();
    // Going to the end screen's label is what makes the level report its completion.
    board().gotoAndStop("cong");
    EXPECT_TRUE(shown("socialPopUps"));
    EXPECT_EQ(rating.log.count("prompt"), 2u) << "the end screen's and the shell's";
    EXPECT_TRUE(mc().progress().sharedobj.data.boolAt("Game1"));
    EXPECT_TRUE(file().get("completed").boolAt("Game1"));
    EXPECT_EQ(fileSlot(1).size(), 0u) << "the finished level's record is empty";
    ASSERT_TRUE(mc().More);
    EXPECT_EQ(mc().More->parent(), &board());
    // The last child index is the top of the board, so the overlay lies above the end screen.
    EXPECT_EQ(board().childIndex(mc().More.get()), board().numChildren() - 1);
    EXPECT_EQ(mc().More->x(), 45);
    EXPECT_EQ(mc().More->y(), 350);
    robot.ticks(3);
    EXPECT_EQ(mc().More->parent(), &board()) << "stays while the end screen shows";
    tap(level("playagnbtn"));
    EXPECT_EQ(board().currentLabel(), "cong") << "the follow-us popup's veil takes the tap";
    tap("socialPopUps.mcClose");
    EXPECT_FALSE(shown("socialPopUps"));
    tap(level("playagnbtn"));
    EXPECT_EQ(board().currentLabel(), "start");
    // The overlay goes a frame after the board has left the end screen, and takes its frame
    // listener with it.
    robot.ticks(1);
    EXPECT_EQ(mc().More->parent(), nullptr);
    EXPECT_FALSE(board().hasEventListener(engine::events::kEnterFrame, "EnterFun"));
    side().MainMenu();
    EXPECT_EQ(robot.frame("shell.TotalLevel.L1.Mc"), 2) << "the grid shows the completed mark";
}

TEST_F(LevelHost, TheOverlayLeavesWithTheBoardWhenTheLevelIsLeftFromTheEndScreen) {
    hostLevel1();
    playAWhile();
    board().gotoAndStop("cong");
    ASSERT_TRUE(mc().More);
    level_runtime::LevelBoard* b = &board();
    clip("socialPopUps").setVisible(false);  // the player closes the follow-us popup first
    tap(level("MainMeneumc"));
    EXPECT_EQ(mc().currentLabel(), "g2");
    // Leaving takes the overlay off the board and also its removal listener, so neither stays
    // behind on a level that is gone.
    EXPECT_EQ(mc().More->parent(), nullptr);
    EXPECT_FALSE(b->hasEventListener(engine::events::kRemovedFromStage, "func"));
}

TEST_F(LevelHost, APackageWhoseNumberDiffersFromItsGridNumberReadsAndReportsUnderItsOwn) {
    // The builder stands under grid number 1 but makes a package that carries 5, so each check
    // shows which of the two numbers was used.
    hosting.packaged[1] = [](std::shared_ptr<level_runtime::LevelServices> services) {
        return levels::makeTestLevelPackage(5, services);
    };
    Value save = Value::object();
    save.set("saved", "saved");
    save.set("labelname", "main");
    save.set("timeCount", 7);
    Value record = Value::object();
    record.set("tcoin", 0);
    record.set("Game5", save);
    putFile(engine::toJson(record));
    hostLevel1();
    EXPECT_EQ(root()->WalkThrough_url_no, 5);
    EXPECT_EQ(state().timeCount, 7) << "the level reads the slot of its own number";
    board().gotoAndStop("cong");
    // Completion follows the package's number, so Game5 is marked and the grid's Game1 is not.
    EXPECT_TRUE(mc().progress().sharedobj.data.boolAt("Game5"));
    EXPECT_FALSE(mc().progress().sharedobj.data.has("Game1"));
    EXPECT_EQ(fileSlot(1).size(), 0u) << "the shell stores under the grid number";
}

}  // namespace
}  // namespace shell::testing
