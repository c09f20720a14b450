// Boards that differ from the common one only through settings and tables, as levels do.
#include "tests/level_runtime/level_fixture.h"

namespace level_runtime::testing {
namespace {

// There is no common set-up, because each test has to change its settings or tables before the
// board is loaded with them.
class Extensions : public LevelTest {};

TEST_F(Extensions, ThePickupLandsAtTheLevelsOffset) {
    BoardSettings s = testBoardSettings();
    s.pickupLandingOffsetY = 55;
    load(s);
    newGame();
    tap("key");
    auto& b = board();
    // The flying clip is the child added last. The shared pointer keeps it alive after the board
    // removes it on landing, so that its final position can still be read.
    const auto flying = b.childAt(b.numChildren() - 1)->shared_from_this();
    robot.advance(550);
    EXPECT_EQ(flying->parent(), nullptr);
    // Slot 1 and the strip both lie at y 0, so the landing height is the offset itself, 55 here.
    EXPECT_NEAR(flying->y(), 55, 0.01);
}

TEST_F(Extensions, RoomButtonsWithAliasesAndTheirOwnSoundAndHotspotsThatStartWithZoom) {
    BoardSettings s = testBoardSettings();
    s.navigationSound = "button";
    s.navigation = {
        // A level's own step: this down button leads to a screen the level keeps itself.
        {{"downbtn"},
         NavRow::Action::Custom,
         "",
         NavSound::AfterJump,
         [](LevelBoard& b) { b.gotoAndStop("main1"); }},
        {{"closeBtn"}, NavRow::Action::CloseStep, "", NavSound::None},
        {{"main1", "main1A"}, NavRow::Action::ToLabel, "main1", NavSound::BeforeJump},
        {{"main", "bmain"}, NavRow::Action::ToLabel, "main", NavSound::BeforeJump},
    };
    // Under this match the name has to begin with the word: zoom1 is a hotspot, xzoom1 is not.
    s.hotspotMatch = HotspotMatch::StartsWith;
    s.hotspotSound = NavSound::BeforeJump;
    load(s);
    newGame();
    tap("main1");
    EXPECT_EQ(screen(), "main1");
    EXPECT_EQ(sound.played, (std::vector<std::string>{"button"}));
    auto alias = std::make_shared<engine::Clip>();
    alias->setName("bmain");
    // The clip is never put on the stage; it only lends its name to a click handed straight to the
    // handler. The event gets a bare pointer, so the clip has to outlive it.
    engine::Event e(engine::events::kClick, alias.get());
    board().zoomFun(e);
    EXPECT_EQ(screen(), "main");
    alias->setName("xzoom1");  // contains "zoom" but does not start with it
    board().zoomFun(e);
    EXPECT_EQ(screen(), "main");
    // Two sounds so far, for main1 and bmain. The name that matched nothing added none, and zoom1
    // and the down button bring the count to 4.
    EXPECT_EQ(sound.count("button"), 2);
    tap("zoom1");
    tap("downbtn");
    EXPECT_EQ(screen(), "main1");
    EXPECT_EQ(sound.count("button"), 4);
}

TEST_F(Extensions, DelayedScreenChangesOfStartAndInst) {
    BoardSettings s = testBoardSettings();
    s.continueDelayMs = 200;
    s.backDelayMs = 500;
    load(s);
    tap("playbtn");
    tap("backbtn");
    // 480 ms is just short of the 500 ms delay, and the next 40 ms carry the clock past it.
    robot.advance(480);
    EXPECT_EQ(screen(), "inst");
    robot.advance(40);
    EXPECT_EQ(screen(), "game");
    robot.advance(1500);  // past the first counted second: a saved game
    // The record is deliberately not emptied here, since the continue button needs the game that
    // was just saved.
    load(s);
    tap("continuebtn");
    tap("continuebtn");  // pressed twice while waiting: one entry, one clock
    robot.advance(190);
    EXPECT_EQ(screen(), "start");
    robot.advance(30);
    EXPECT_EQ(screen(), "game");
    robot.advance(40);
    EXPECT_EQ(screen(), "main");
    const int before = state().timeCount;
    robot.advance(3000);
    // Three seconds must count as exactly three. A second clock started by the second press would
    // have added six.
    EXPECT_EQ(state().timeCount, before + 3);
}

// After removel the slot still names its item under the pointer, but a press no longer starts a
// drag: only the hover part of its listeners is kept.
TEST_F(Extensions, RemovelCanKeepTheHoverListeners) {
    BoardSettings s = testBoardSettings();
    s.removelKeepsHover = true;
    load(s);
    newGame();
    pickUp("key");
    board().removel();
    robot.moveTo(robot.centerOf(slotPath(1)));
    EXPECT_EQ(text("txtObject"), "Key");
    robot.press(slotPath(1));
    EXPECT_FALSE(board().clicked);
}

// The coin is in slot 1, the paper in slot 2 and the seed in slot 3. With the coin in front, the
// clean-up has to find the examined slot rather than take the first, and the seed then moves to
// slot 2.
TEST_F(Extensions, TheCloseStepCanJumpFirstAndThenTakeOutTheExaminedSlot) {
    BoardSettings s = testBoardSettings();
    s.closeCleanupAfterJump = true;
    load(s);
    newGame();
    tap("main1");
    pickUp("coin");
    pickUp("paper");
    robot.tap(slotPath(2));
    pickUp("seed");
    tap("closeBtn");
    EXPECT_EQ(screen(), "main1");
    EXPECT_EQ(slot(1).strName, "i5");
    EXPECT_EQ(slot(2).strName, "i4");
    EXPECT_FALSE(board().placed[3]);
}

TEST_F(Extensions, ADropRuleCanHideAnItemAndKeepItsSlotForLater) {
    LevelContent c = testLevelContent();
    c.dropRules[0].consume = Consume::KeepHidden;
    load(testBoardSettings(), c);
    newGame();
    pickUp("key");
    tap("zoom1");
    robot.drag(slotPath(1), "root.gameMc.box");
    EXPECT_TRUE(state().keyhit);
    EXPECT_FALSE(slot(1).visible());
    EXPECT_TRUE(board().placed[1]);
    board().visibletrue(kKey);
    EXPECT_TRUE(slot(1).visible());
}

TEST_F(Extensions, AFlagCanBeSavedAsFalse) {
    load();
    newGame();
    // Setting the flag first makes the false a real change, and the record must then hold an entry
    // that is false, not lack the entry.
    board().setFlag("keyhit");
    board().setFlag("keyhit", false);
    EXPECT_FALSE(state().keyhit);
    EXPECT_TRUE(save().has("keyhit"));
    EXPECT_FALSE(save().boolAt("keyhit"));
}

TEST_F(Extensions, AScreensTimerDiesWithItsScreen) {
    load();
    newGame();
    int fired = 0;
    tap("zoom1");
    board().screenTimer(300, [&] { ++fired; });
    robot.advance(400);
    EXPECT_EQ(fired, 1);
    // This timer has 200 ms left when the screen is left. The 400 ms after the return would be
    // enough to fire it, so the count stays at 1 only if it was dropped with the old showing.
    board().screenTimer(300, [&] { ++fired; });
    robot.advance(100);
    tap("downbtn");
    tap("zoom1");  // the same screen again, but another showing of it
    robot.advance(400);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace level_runtime::testing

namespace level_runtime::testing {
namespace {

// A board that names items with a clip's frame, examines unless the view is "iner" + one
// character, and gives the clock hooks a body: what overriding levels do.
class HookedBoard : public LevelBoard {
public:
    using LevelBoard::LevelBoard;
    // The calls are kept in order as text, so one comparison checks which hooks ran, in what order
    // and with what arguments.
    std::vector<std::string> hooks;
    int shownKind = 0;

    void timerFun(int minutes, int seconds) override {
        hooks.push_back("timerFun " + std::to_string(minutes) + ":" + std::to_string(seconds));
    }
    void callApp() override { hooks.push_back("callApp"); }
    void mouseOver(InventorySlot& s) override { shownKind = s.currentFrame(); }
    void mouseOut(InventorySlot&) override { shownKind = 0; }

protected:
    // This level's play screens carry no item-name text.
    void gameFrame() override {
        // The common set-up runs first, so that hiding the text has the last word over whatever it
        // does to the field.
        LevelBoard::gameFrame();
        if (auto* t = child("txtObject")) t->setVisible(false);
    }

protected:
    // The last character is cut off before comparing: iner1 gives iner and is refused, main1 gives
    // main and is allowed, and iner12 gives iner1 and is allowed too. The length test comes first
    // because size() - 1 would wrap around for an empty label.
    bool examineAllowed(std::string_view label) const override {
        return label.size() < 1 || label.substr(0, label.size() - 1) != "iner";
    }
};

class VirtualOperations : public LevelTest {
protected:
    void SetUp() override {
        // The last argument builds the board, so the override is in place from the first screen
        // on.
        load(testBoardSettings(), testLevelContent(),
             [](const BoardSettings& s, const LevelContent& c) {
                 return std::make_shared<HookedBoard>(s, c);
             });
        newGame();
    }
    // The cast is unchecked and holds only because the set-up above always builds a HookedBoard.
    HookedBoard& hooked() { return static_cast<HookedBoard&>(board()); }
};

TEST_F(VirtualOperations, TheClockHooksAreCalledThroughTheBoard) {
    // One more second makes 60, which the hook receives split up as 1 minute and 0 seconds.
    state().timeCount = 59;
    robot.advance(1000);
    tap("pausebut");
    EXPECT_EQ(hooked().hooks, (std::vector<std::string>{"timerFun 1:0", "callApp"}));
}

TEST_F(VirtualOperations, TheItemNameDisplayCanBeTheLevelsOwn) {
    EXPECT_FALSE(robot.get("root.gameMc.txtObject").visible());
    pickUp("key");
    robot.moveTo(robot.centerOf(slotPath(1)));
    EXPECT_EQ(hooked().shownKind, kKey);
    EXPECT_EQ(text("txtObject"), "Hall");  // the runtime's text field is left alone
    robot.moveTo({10, 470});
    EXPECT_EQ(hooked().shownKind, 0);
}

TEST_F(VirtualOperations, TheExaminePredicateCanBeTheLevelsOwn) {
    tap("main1");
    pickUp("paper");
    robot.tap(slotPath(1));
    EXPECT_EQ(screen(), "iner1");
}

TEST_F(Extensions, AStartThatDoesNotResetKeepsTheStateRecord) {
    for (const bool resets : {true, false}) {
        SCOPED_TRACE(resets);
        BoardSettings s = testBoardSettings();
        s.startResets = resets;
        load(s);
        state().keytaken = true;
        tap("playbtn");
        // The flag is set again after the play button, so the final check depends only on the
        // return to start, whatever the earlier steps did to it.
        state().keytaken = true;
        board().gotoAndStop("start");
        EXPECT_EQ(state().keytaken, !resets);
    }
}

}  // namespace
}  // namespace level_runtime::testing
