// The level-series screen and the top bar: series buttons, the sound-effects switch and its
// file writes, the help animation, the coin text.
#include "engine/core/trace.h"
#include "engine/display/text_field.h"
#include "shell/shell_harness.h"

namespace shell::testing {
namespace {

using engine::Value;

class SeriesScreen : public ShellHarness {};

TEST_F(SeriesScreen, EachSeriesButtonOpensItsGridAndBecomesTheReturnScreen) {
    const struct {
        const char* button;
        const char* grid;
    } kCases[] = {{"b1", "g2"}, {"b2", "g4"}, {"b3", "g3"}};
    start();
    toSeriesScreen();
    // Each round ends on the series screen through the main menu, which is where the next round's
    // tap has to start.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.button);
        tap(c.button);
        EXPECT_EQ(mc().currentLabel(), c.grid);
        EXPECT_EQ(mc().currentLevel, c.grid);
        tap("mainMenu.MainMeneumc");
        EXPECT_EQ(mc().currentLabel(), "levelselect");
        EXPECT_EQ(mc().currentLevel, c.grid) << "the main menu does not change the return screen";
    }
}

TEST_F(SeriesScreen, TheEffectsSwitchWritesTheFileOnEachPressAndLastsAfterARestart) {
    start();
    toSeriesScreen();
    EXPECT_EQ(robot.frame("shell.btnMute"), 1);
    // Counted after the arrival, so writes made during start-up do not enter the comparison.
    const int writesBefore = writes();
    engine::ScopedTraceCapture trace;

    tap("btnMute");
    EXPECT_EQ(robot.frame("shell.btnMute"), 2);
    EXPECT_FALSE(mc().effectsoundoff);
    EXPECT_EQ(writes(), writesBefore + 1);
    EXPECT_EQ(file().get("effectsoundoff"), Value(false));
    EXPECT_TRUE(trace.contains("effectoff false"));

    tap("btnMute");
    EXPECT_EQ(robot.frame("shell.btnMute"), 1);
    EXPECT_TRUE(mc().effectsoundoff);
    EXPECT_EQ(writes(), writesBefore + 2);
    EXPECT_EQ(file().get("effectsoundoff"), Value(true));

    // The third press leaves the flag false, the opposite of the state the test began with, so the
    // check after the restart can tell a value read from the file from a default.
    tap("btnMute");
    restart();
    EXPECT_FALSE(mc().effectsoundoff);
    toSeriesScreen();
    EXPECT_EQ(robot.frame("shell.btnMute"), 2);
    tap("b2");
    EXPECT_EQ(robot.frame("shell.btnMute"), 2) << "the grids share the top bar";
}

TEST_F(SeriesScreen, ALevelsMuteSwitchShowsOnTheTopBarOnReturn) {
    start();
    toGrid("b1");
    const int writesBefore = writes();
    // mutefun does not touch the button. Frame 2 appears later, when the series screen's arrival
    // runs update_ui and sonundfun picks the frame from the flag.
    mc().mutefun();
    EXPECT_FALSE(mc().effectsoundoff);
    EXPECT_EQ(writes(), writesBefore + 1);
    EXPECT_EQ(file().get("effectsoundoff"), Value(false));
    tap("mainMenu.MainMeneumc");
    EXPECT_EQ(robot.frame("shell.btnMute"), 2);
}

TEST_F(SeriesScreen, TheHelpAnimationPlaysUntilSkippedAndIsClosedOnEveryArrival) {
    start();
    toSeriesScreen();
    EXPECT_FALSE(robot.get("shell.playpanel").visible());
    EXPECT_FALSE(robot.get("shell.skipbtn").visible());
    tap("playbtn");
    EXPECT_TRUE(robot.get("shell.playpanel").visible());
    EXPECT_TRUE(robot.get("shell.skipbtn").visible());
    EXPECT_EQ(robot.frame("shell.playpanel"), 2);
    robot.ticks(3);
    // The panel starts at frame 2 and moves one frame a tick, so three ticks bring it to 5.
    EXPECT_EQ(robot.frame("shell.playpanel"), 5);
    press("skipbtn");
    EXPECT_FALSE(robot.get("shell.playpanel").visible());
    EXPECT_FALSE(robot.get("shell.skipbtn").visible());
    // Being hidden and being stopped are separate states, and skipfun1 has to set both.
    EXPECT_FALSE(clip("playpanel").isPlaying());

    tap("playbtn");
    // Only the grid's own arrival can close the panel here, since nothing presses the skip button
    // this time.
    mc().selectGameFun("b3");  // the panel covers the buttons, so the arrival comes by code
    ASSERT_EQ(mc().currentLabel(), "g3");
    EXPECT_FALSE(robot.get("shell.playpanel").visible()) << "a grid's arrival closes it";
    EXPECT_FALSE(clip("playpanel").isPlaying());
}

TEST_F(SeriesScreen, TheCoinTextShowsTheTotalAndFollowsUpdateCoins) {
    // With `tcoin` present the record is read in full, and with `giftBox` true the first-start
    // gift returns early without a write of its own.
    putFile(R"({"tcoin":140,"giftBox":true})");
    start();
    mc().coins().totalCoins = 141;
    mc().updateCoins();  // before the series screen: no text to touch, the file still written
    EXPECT_EQ(file().get("tcoin"), Value(141));
    toSeriesScreen();
    auto* text = dynamic_cast<engine::TextField*>(robot.find("shell.coinTxt"));
    ASSERT_TRUE(text);
    // The text was not there when the total became 141; update_ui fills it through CoinFun on
    // arrival. Later changes reach it through updateCoins.
    EXPECT_EQ(text->text(), "141");
    mc().coins().totalCoins = 151;
    const int writesBefore = writes();
    mc().updateCoins();
    EXPECT_EQ(text->text(), "151");
    EXPECT_EQ(writes(), writesBefore + 1);
    EXPECT_EQ(file().get("tcoin"), Value(151));
}

TEST_F(SeriesScreen, TheEarnButtonOpensTheEarnCoinsPanelInItsPlainState) {
    start();
    toSeriesScreen();
    // Starting from the other state shows that the press itself sets the plain one; otherwise a
    // value left from before could pass the check.
    mc().coins().selectedState = ShellMc::SKIP_PUZZLE_EARN_COINS;
    press("earnbtn");
    EXPECT_EQ(mc().coins().selectedState, ShellMc::JUST_EARN_COINS);
}

}  // namespace
}  // namespace shell::testing
