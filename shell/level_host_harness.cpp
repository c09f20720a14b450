/*
 * Drives the real shell through loading and playing the test level. The constructor fills in the
 * hosting and puts the curl requests in place, startHosting hands both to a started shell, and
 * openLevel walks the screens to a level's button. After untilHosted has succeeded, the accessors
 * reach the hosted root, its board, its state and its shell side; before that they have nothing to
 * point to.
 */
#include "shell/level_host_harness.h"

#include "levels/testlevel/test_level_package.h"
#include "shell/grids.h"

namespace shell::testing {

std::string testPackageBytes(int number) {
    return "TESTLEVEL " + std::to_string(number);
}

namespace {

// Stands in for the package format: only the test level's own file reads as a package.
bool decodeTestPackage(const std::string& bytes,
                       std::shared_ptr<level_runtime::LevelServices> services,
                       level_runtime::LevelPackage& out, std::string& error) {
    const std::string prefix = "TESTLEVEL ";
    // A search limited to position 0 is a prefix test: the marker further along in the bytes does
    // not count.
    if (bytes.rfind(prefix, 0) != 0) {
        error = "damaged package";
        return false;
    }
    // The rest of the text becomes the package's own number, so "TESTLEVEL 5" gives a test level
    // carrying 5.
    out = levels::makeTestLevelPackage(std::stoi(bytes.substr(prefix.size())), services);
    return true;
}

}  // namespace

LevelHostHarness::LevelHostHarness() {
    hosting.packaged[1] = levels::testLevelBuilder(1);
    hosting.decode = decodeTestPackage;
    web = &curl;
}

LevelHostHarness::~LevelHostHarness() {
    // The shell's loader still holds the web requests, which go before the base's members.
    if (shellMc) robot.stage().removeChild(shellMc.get());
    shellMc.reset();
}

void LevelHostHarness::startHosting() {
    start();
    hosting.shellLibrary = library;
    // The hosting is passed by value, so changing the member afterwards does not reach the running
    // shell.
    mc().setLevelHosting(hosting);
}

void LevelHostHarness::serveCloud(engine::testing::LoopbackServer& server) {
    settings.cloudHost = server.url("/");
}

void LevelHostHarness::openLevel(int n) {
    const GridDef* grid = nullptr;
    for (const GridDef& g : kGrids)
        if (n >= g.firstLevel && n <= g.lastLevel) grid = &g;
    ASSERT_TRUE(grid);
    const char* button = grid == &kGridSeries1 ? "b1" : grid == &kGridSeries29 ? "b2" : "b3";
    // Already on the right grid, no tap is needed. From the title the way leads over the series
    // screen, and from another grid back through its menu button.
    if (mc().currentLabel() != grid->label) {
        if (mc().currentFrame() == 1) toSeriesScreen();
        if (mc().currentLabel() != "levelselect") tap("mainMenu.MainMeneumc");
        tap(button);
    }
    // Integer division puts the first kPerPage levels of a grid on page 1: offset 0 gives 1,
    // offset kPerPage gives 2.
    const int page = (n - grid->firstLevel) / GridDef::kPerPage + 1;
    while (robot.frame("shell.TotalLevel") < page) tap("nextBtn");
    while (robot.frame("shell.TotalLevel") > page) tap("prevBtn");
    tap("TotalLevel.L" + std::to_string(n));
    ASSERT_EQ(mc().currentLabel(), "gamepage");
}

bool LevelHostHarness::untilHosted() {
    return runUntil([this] { return mc().levelHosted(); });
}

level_runtime::LevelRoot* LevelHostHarness::root() const {
    // MainRefMc is weak, so the raw pointer owns nothing: it is null without a root and must not
    // be kept past the visit.
    return shellMc->MainRefMc.lock().get();
}

level_runtime::LevelBoard& LevelHostHarness::board() const {
    return *root()->gameMc();
}

level_runtime::testing::TestData& LevelHostHarness::state() const {
    // The cast is unchecked and holds because the packages hosted here are test levels.
    return static_cast<level_runtime::testing::TestData&>(root()->state());
}

ShellSide& LevelHostHarness::side() const {
    return *dynamic_cast<ShellSide*>(root()->parentContainer);
}

// Counts over the whole audio log, so a test compares the number before and after a step.
int LevelHostHarness::stopsOfSound() const {
    int n = 0;
    for (const engine::AudioCall& call : audio.calls())
        n += call.kind == engine::AudioCall::Kind::StopAll ? 1 : 0;
    return n;
}

void LevelHostHarness::newGame() {
    tap(level("playbtn"));
    tap(level("backbtn"));
    robot.advance(40);
}

}  // namespace shell::testing
