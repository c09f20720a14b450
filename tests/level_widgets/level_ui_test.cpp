// The level UI controls on the wing's "zoom6" and the board's pause overlay, through the robot.
#include "tests/level_widgets/widget_level.h"

namespace level_runtime::testing {
namespace {

class LevelUi : public WidgetTest {
protected:
    // Asks the input layer what the pointer would show at the centre of the control, so it covers
    // whatever object is really hit there, not just the clip's own buttonMode flag.
    bool handCursorOn(std::string_view name) {
        return robot.input().handCursorAt(robot.centerOf(path(name)));
    }
};

TEST_F(LevelUi, ResumePressedTwiceActsOnce) {
    startOn("zoom6");
    tap("pausebut");
    // Holds a strong reference, so the button of this first overlay stays alive for the late click
    // below even when the overlay has dropped it from its frame.
    auto resume = robot.get(path("pauseMc.MC")).shared_from_this();
    tap("pauseMc.MC");
    EXPECT_EQ(robot.frame(path("pauseMc")), 1);
    EXPECT_FALSE(board().pausevar);
    tap("pausebut");  // paused again; the first overlay's button is pressed once more
    engine::Event second(engine::events::kClick, resume.get());
    // Sent straight to the old button, past the pointer input. Were its listener still active, the
    // overlay would return to frame 1 and the game would run on during the second pause.
    resume->dispatchBubbling(second);
    EXPECT_EQ(robot.frame(path("pauseMc")), 2);
    EXPECT_TRUE(board().pausevar);
    // The clock must not gain anything in the next two seconds, which shows that the pause really
    // holds and not just that the overlay is on view.
    const int before = state().timeCount;
    robot.advance(2000);
    EXPECT_EQ(state().timeCount, before);
}

TEST_F(LevelUi, TheMenuPanelEndsPlayAndTheNextVisitOffersToContinueFromTheLastView) {
    // The shell stores the record, takes the level off its container and lets it go.
    shell.onMainMenu = [this] {
        // The record is read first because board() needs the level. The level then leaves the
        // stage, and last the test gives up its own reference.
        shell.storeData1(board().sharedobj.data);
        robot.stage().removeChild(root.get());
        root.reset();
    };
    startOn("zoom3");
    robot.advance(3200);
    show("zoom6");
    const int played = state().timeCount;
    // Clears the count so that only the stop made by leaving through the menu is seen, not those
    // of earlier screen changes.
    sound.stops = 0;
    tap("menu.MainMeneumc");
    EXPECT_EQ(shell.count("MainMenu"), 1);
    // The callback ran inside the tap, so the level was let go in the middle of its own click and
    // the click still had to finish without it.
    EXPECT_EQ(root, nullptr);
    EXPECT_GE(sound.stops, 1);
    robot.advance(3000);
    const engine::Value stored = shell.slot(7);
    EXPECT_EQ(stored.intAt("timeCount"), played) << "the clock stopped";
    EXPECT_EQ(stored.stringAt("labelname"), "zoom6");
    // Loads the level again over the record just stored. The label zoom6 in it is what the
    // continue button leads back to.
    load(widgetSettings(), widgetContent());
    EXPECT_TRUE(robot.get(path("continuebtn")).visible());
    tap("continuebtn");
    robot.advance(40);
    EXPECT_EQ(screen(), "zoom6");
}

TEST_F(LevelUi, TheWalkthroughButtonOpensTheLevelsOwnNumber) {
    shell.ssst = 12;  // opened from another grid number
    startOn("zoom6");
    EXPECT_TRUE(handCursorOn("walk.mcc"));
    tap("walk.mcc");
    EXPECT_EQ(shell.count("walkthroughFun 7"), 1);
    EXPECT_EQ(shell.count("walkthroughFun 12"), 0);
}

TEST_F(LevelUi, TheInfoPanelOpensAndCloses) {
    startOn("zoom6");
    EXPECT_EQ(robot.frame(path("info")), 1);
    EXPECT_TRUE(handCursorOn("info.infrm_btn"));
    tap("info.infrm_btn");
    EXPECT_EQ(robot.frame(path("info")), 2);
    // Info_w has just two frames, one for each button. Left playing, it would move between them
    // during these 200 ms, so an unchanged frame shows that it has stopped.
    robot.advance(200);
    EXPECT_EQ(robot.frame(path("info")), 2);
    tap("info.cl_btn");
    EXPECT_EQ(robot.frame(path("info")), 1);
    robot.advance(200);
    EXPECT_EQ(robot.frame(path("info")), 1);
}

TEST_F(LevelUi, TheLanguageAndRateButtonsReachTheShell) {
    startOn("zoom6");
    EXPECT_TRUE(handCursorOn("langbtn.lan_btn"));
    tap("langbtn.lan_btn");
    EXPECT_EQ(shell.count("main_langfun"), 1);
    EXPECT_TRUE(handCursorOn("rate"));
    tap("rate");
    EXPECT_EQ(shell.count("rFun"), 1);
}

TEST_F(LevelUi, CaptionsFollowTheRootsLanguageFromTheNextScreenThatCarriesThem) {
    struct Case {
        const char* language;
        int frame;
    };
    // The language names are matched as spelled here, capital letter included. Each picks a frame
    // of the caption clip, for example french frame 4 and dutch frame 20.
    const Case cases[] = {{"english", 1}, {"french", 4}, {"Chinesesimplified", 18}, {"dutch", 20}};
    for (const Case& c : cases) {
        startOn("zoom6");
        // Changes the language while the screen is on view. The captions choose their frame when
        // they are shown, so the test has to leave for main and return before they change.
        root->getAccess(shell, engine::Value::object(), c.language);  // after the language panel
        EXPECT_EQ(robot.frame(path("caption")), 1) << "kept until the screen is entered again";
        show("main");
        show("zoom6");
        EXPECT_EQ(robot.frame(path("caption")), c.frame) << c.language;
        // The rate button is built from the same kind of caption symbol and so lands on the same
        // frame.
        EXPECT_EQ(robot.frame(path("rate")), c.frame);
        robot.advance(100);
        EXPECT_EQ(robot.frame(path("caption")), c.frame) << "it stops there";
    }
}

TEST_F(LevelUi, TheFirstScreensCaptionsTakeTheLanguageOfTheVisit) {
    struct Case {
        const char* language;
        int frame;
    };
    const Case cases[] = {{"arabic", 2}, {"japanese", 8}, {"english", 1}};
    for (const Case& c : cases) {
        // The language is set before loading because the start screen is the first thing shown; a
        // later change would not reach its captions.
        language = c.language;
        // An empty slot makes the level open on its start screen, which the assertion below
        // depends on.
        freshSlot();
        load(widgetSettings(), widgetContent());
        ASSERT_EQ(screen(), "start");
        EXPECT_EQ(robot.frame(path("startCaption")), c.frame) << c.language;
        EXPECT_EQ(robot.frame(path("startRate")), c.frame) << c.language;
        // The in-level language panel's access leaves them until the screen is entered again.
        root->getAccess(shell, engine::Value::object(), "dutch");
        EXPECT_EQ(robot.frame(path("startCaption")), c.frame) << c.language;
    }
}

TEST_F(LevelUi, LinkButtonsOpenTheirOwnPagesOnlyAsPlainWebAddresses) {
    links.photoPage = "https://photos.example.org/designer";
    links.blogPage = "javascript:alert(1)";
    links.socialPage = "https://social.example.org/maker";
    struct Case {
        const char* button;
        bool cursor;
        const char* opened;  // "" when refused
    };
    // The second address has the javascript scheme, so nothing is opened and one refusal is
    // recorded. Only the third button is registered with a hand cursor, which has no bearing on
    // whether its page opens.
    const Case cases[] = {{"l1", false, "https://photos.example.org/designer"},
                          {"l2", false, ""},
                          {"l3", true, "https://social.example.org/maker"}};
    startOn("zoom6");
    for (const Case& c : cases) {
        // Both lists are emptied for each row, so the comparisons below see just this button's
        // tap.
        browser.opened.clear();
        browser.refused.clear();
        EXPECT_EQ(handCursorOn(c.button), c.cursor) << c.button;
        tap(c.button);
        const bool refused = std::string(c.opened).empty();
        EXPECT_EQ(browser.opened,
                  refused ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
        EXPECT_EQ(browser.refused.size(), refused ? 1u : 0u);
    }
}

TEST_F(LevelUi, SmallClipsSetOnlyPointerBehaviour) {
    struct Case {
        const char* clip;
        bool tapReachesTheClipItself, stopped, cursor;
    };
    // s1 and s2 take input as a whole, so a tap on their inner child reaches the clip itself. s3
    // and s4 leave the child reachable and show the hand cursor. s2 and s3 are also stopped.
    const Case cases[] = {{"s1", true, false, false},
                          {"s2", true, true, false},
                          {"s3", false, true, true},
                          {"s4", false, false, true}};
    startOn("zoom6");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Aims at the inner child and returns the object that was hit. This tells the two input
        // modes apart, since the pointer is in the same place for all four clips.
        const engine::DisplayObject* reached = robot.tap(path(c.clip) + ".inner");
        EXPECT_EQ(reached == robot.find(path(c.clip)), c.tapReachesTheClipItself);
        EXPECT_EQ(robot.clip(path(c.clip)).isPlaying(), !c.stopped);
        EXPECT_EQ(robot.clip(path(c.clip)).buttonMode(), c.cursor);
    }
}

}  // namespace
}  // namespace level_runtime::testing
