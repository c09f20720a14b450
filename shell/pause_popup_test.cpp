// Idle, background and advert screens on every screen, with and without a hosted level; the
// popup's continue and quit; the busy animation.
#include "engine/core/trace.h"
#include "shell/shell_harness.h"

namespace shell::testing {
namespace {

using engine::AudioCall;
using engine::Value;

// A level root standing in MC, as the level host will put one there.
class FakeLevel : public engine::Clip, public HostedLevel {
public:
    // Differs from the grid numbers the tests use, so a save filed under this number instead of
    // `ssst` would show.
    int number() const override { return 0; }
    void pause() override { ++pauses; }
    Value levelSave() override { return save; }
    void resume() override { ++resumes; }
    void setPopupLanguage(std::string_view) override {}
    engine::Container* boardLayer() override { return this; }
    bool showsStart() const override { return false; }

    // Public so that a test can change the save between two notices.
    Value save = Value::object();
    int pauses = 0;
    int resumes = 0;
};

class PausePopup : public ShellHarness {
protected:
    bool popupShown() { return robot.get("shell.popupMc").visible(); }
    std::string popupLanguage() { return robot.label("shell.popupMc.lanMc"); }

    // Puts a level straight into MC without loading one. As the first child of MC it makes
    // levelHosted() true, and being a HostedLevel it is found by the cast in hostedLevel(). `ssst`
    // decides the name the save is written under: 29 gives "Game29".
    std::shared_ptr<FakeLevel> hostLevel(int gridNumber) {
        mc().ssst = gridNumber;
        auto level = std::make_shared<FakeLevel>();
        level->save.set("saved", "saved");
        robot.get("shell.MC").asContainer()->addChild(level);
        return level;
    }
};

// Each screen, reached as a player reaches it, after choosing German where a choice can be made.
struct ScreenCase {
    const char* name;
    // A plain function pointer, so the static reach functions below fit and the case can stand in
    // a parameter list.
    void (*reach)(PausePopup&);
    const char* label;
    // The label expected on the popup's caption, not the language's number.
    const char* language;
};

class PausePopupOnScreens : public PausePopup, public ::testing::WithParamInterface<ScreenCase> {
public:
    // The title is where start() leaves the shell. No language is chosen on the way, so the popup
    // is expected in English.
    static void reachTitle(PausePopup&) {}
    static void reachLanguage(PausePopup& t) {
        t.toLanguageScreen();
        t.chooseLanguage(5);
    }
    // Each later screen is reached through the ones before it, so the German chosen on the
    // language screen carries over to all of them.
    static void reachSeries(PausePopup& t) {
        reachLanguage(t);
        t.tap("Titlecontinue");
    }
    // The numbers follow the frame labels, not the buttons: b1 leads to g2, b2 to g4 and b3 to g3.
    static void reachGrid2(PausePopup& t) {
        reachSeries(t);
        t.tap("b1");
    }
    static void reachGrid4(PausePopup& t) {
        reachSeries(t);
        t.tap("b2");
    }
    static void reachGrid3(PausePopup& t) {
        reachSeries(t);
        t.tap("b3");
    }
    static void reachLoadingPage(PausePopup& t) {
        reachGrid2(t);
        t.tap("TotalLevel.L2");
    }
};

TEST_P(PausePopupOnScreens, IdleAndBackgroundShowThePopupInTheLanguageAndWriteNothing) {
    const ScreenCase& screen = GetParam();
    start();
    screen.reach(*this);
    ASSERT_EQ(mc().currentLabel(), screen.label);
    // Taken after the screen is reached, so writes made on the way there do not count.
    const int writesBefore = writes();

    // Both notices end in deActivate; the idle one also leaves a trace, which is how the test
    // tells them apart. No level is hosted on these screens, the loading page included, so nothing
    // may be written.
    for (bool idle : {true, false}) {
        SCOPED_TRACE(idle ? "idle" : "background");
        // Cleared in each round so that the one expected stop belongs to this notice.
        audio.clear();
        engine::ScopedTraceCapture trace;
        if (idle)
            fireIdle();
        else
            fireBackground();
        EXPECT_EQ(audio.calls(), std::vector<AudioCall>{AudioCall::stoppedAll()});
        EXPECT_TRUE(popupShown());
        EXPECT_EQ(popupLanguage(), screen.language);
        EXPECT_EQ(trace.contains("user idle"), idle);
        EXPECT_EQ(writes(), writesBefore);
        EXPECT_EQ(mc().currentLabel(), screen.label) << "the screen below keeps its state";

        // Also prepares the second round, which has to find the popup hidden for its check to mean
        // anything.
        press("popupMc.continu");
        EXPECT_FALSE(popupShown());
        EXPECT_EQ(writes(), writesBefore);
    }
}

// The last argument turns each case's name into part of the test's name, where googletest accepts
// only letters, digits and underscores; hence "grid1to28" without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    EveryScreen, PausePopupOnScreens,
    ::testing::Values(
        ScreenCase{"title", &PausePopupOnScreens::reachTitle, "", "english"},
        ScreenCase{"language", &PausePopupOnScreens::reachLanguage, "lang", "german"},
        ScreenCase{"series", &PausePopupOnScreens::reachSeries, "levelselect", "german"},
        ScreenCase{"grid1to28", &PausePopupOnScreens::reachGrid2, "g2", "german"},
        ScreenCase{"grid29to49", &PausePopupOnScreens::reachGrid4, "g4", "german"},
        ScreenCase{"grid50to89", &PausePopupOnScreens::reachGrid3, "g3", "german"},
        ScreenCase{"loadingPage", &PausePopupOnScreens::reachLoadingPage, "gamepage", "german"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PausePopup, IdleWithAHostedLevelPausesItAndStoresItsSaveUnderTheGridNumber) {
    start();
    auto level = hostLevel(29);
    const int writesBefore = writes();
    fireIdle();
    EXPECT_EQ(level->pauses, 1);
    EXPECT_EQ(writes(), writesBefore + 1);
    EXPECT_EQ(file().get("Game29").stringAt("saved"), "saved");
    EXPECT_TRUE(mc().progress().game(29).sameAs(level->save));

    // The changed save shows that the second notice stores the level's state at that moment, not
    // what the first one stored.
    level->save.set("timeCount", 12);
    fireBackground();
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(level->pauses, 2);
    EXPECT_EQ(writes(), writesBefore + 2) << "a second notice while the popup shows writes again";
    EXPECT_EQ(file().get("Game29").intAt("timeCount"), 12);

    press("popupMc.continu");
    EXPECT_EQ(level->resumes, 1);
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(writes(), writesBefore + 2);
}

// Closing the advert does the work of the continue button: the popup goes and the level resumes
// without a press. The writes are counted after closing, so the single write covers both notices.
TEST_F(PausePopup, AnAdvertScreenOverAHostedLevelWritesOnceAndResumesOnClosing) {
    start();
    auto level = hostLevel(2);
    const int writesBefore = writes();
    adverts.firePresented();
    robot.ticks(1);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(level->pauses, 1);
    adverts.fireDismissed();
    robot.ticks(1);
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(level->resumes, 1);
    EXPECT_EQ(writes(), writesBefore + 1);
}

TEST_F(PausePopup, ContinueWithoutALevelOnlyHidesThePopup) {
    start();
    fireBackground();
    // The background notice itself stops all sounds, so the log is emptied to show that continue
    // makes no audio call of its own.
    audio.clear();
    press("popupMc.continu");
    EXPECT_FALSE(popupShown());
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_EQ(mc().currentFrame(), 1);
}

// A plain clip in MC is no HostedLevel, so the cast alone would find nothing. The finder answers
// only for that very clip, which proves it was given the first child of MC, and the level it
// returns need not be on the stage at all.
TEST_F(PausePopup, TheHostedLevelIsFoundThroughTheHostsFinder) {
    start();
    auto stand = std::make_shared<engine::Clip>();
    FakeLevel board;
    robot.get("shell.MC").asContainer()->addChild(stand);
    mc().setHostedLevelFinder(
        [&](engine::DisplayObject& root) { return &root == stand.get() ? &board : nullptr; });
    mc().ssst = 7;
    fireIdle();
    EXPECT_EQ(board.pauses, 1);
    EXPECT_TRUE(file().has("Game7"));
}

TEST_F(PausePopup, QuitEndsTheApplicationWithoutWriting) {
    start();
    hostLevel(29);
    fireIdle();
    // The idle notice has already written the save, so the count starts after it; quitting must
    // add nothing.
    const int writesBefore = writes();
    press("popupMc.quit");
    EXPECT_EQ(lifecycle.quits, 1);
    EXPECT_EQ(writes(), writesBefore);
}

// Calls startanim and stopanim directly. Visibility and playing are checked apart because they are
// set on different objects: the whole animation is shown or hidden, while the spinner inside it is
// played or stopped.
TEST_F(PausePopup, TheBusyAnimationComesOnInTheLanguageAndGoesOff) {
    start();
    toLanguageScreen();
    chooseLanguage(8);
    mc().startanim();
    EXPECT_TRUE(robot.get("shell.LoaderAnim").visible());
    EXPECT_EQ(robot.label("shell.LoaderAnim.txt"), "japanese");
    EXPECT_TRUE(clip("LoaderAnim.Mc").isPlaying());
    mc().stopanim();
    EXPECT_FALSE(robot.get("shell.LoaderAnim").visible());
    EXPECT_FALSE(clip("LoaderAnim.Mc").isPlaying());
}

}  // namespace
}  // namespace shell::testing
