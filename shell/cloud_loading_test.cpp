// Levels from cloud storage against a loopback server: the percentage bar following the bytes,
// an answer without a length, going offline and coming back, damaged and missing packages, and
// the way back to the grid page a cloud level was chosen on.
#include <chrono>
#include <memory>

#include "engine/testing/fixture.h"
#include "shell/level_host_harness.h"

namespace shell::testing {
namespace {

using engine::testing::LoopbackServer;
using engine::testing::reply;

// One progress notice together with the bar's frame and visibility right after it was handled.
struct Notice {
    std::uint64_t loaded, total;
    int frame;
    bool barShown;
};

// Hosts cloud levels with the loader's callbacks wrapped, so that a test can check every notice
// and error while the shell still handles them as usual.
class CloudLoading : public LevelHostHarness {
protected:
    // Opens level n and records the bar after each progress notice and each error message.
    void openRecording(int n) {
        openLevel(n);
        ASSERT_TRUE(mc().loader);
        // The shell's own handler is kept and called from the wrapper; replacing it outright would
        // leave the bar still.
        auto progress = mc().loader->onProgress;
        ASSERT_TRUE(progress) << "a cloud level's notices go to progressListener";
        mc().loader->onProgress = [this, progress](std::uint64_t loaded, std::uint64_t total) {
            // The shell's handler runs first, so the frame and visibility recorded below already
            // reflect this notice.
            progress(loaded, total);
            notices.push_back({loaded, total, robot.frame("shell.LoaderBar"), shown("LoaderBar")});
        };
        auto error = mc().loader->onError;
        mc().loader->onError = [this, error](const std::string& message) {
            errors.push_back(message);
            error(message);
        };
    }
    // Waits for the retry button. A second wait relies on the retry tap having hidden that button,
    // as the offline test checks; otherwise the earlier error would end it at once.
    bool untilError() {
        return runUntil([this] { return shown("refresBtn"); });
    }
    // The state a failed load must leave: message and retry button up, loading text gone, no level
    // hosted, and the shell still on the game page, where a retry can start.
    void expectErrorShown() {
        EXPECT_TRUE(shown("txtInfo1"));
        EXPECT_TRUE(shown("refresBtn"));
        EXPECT_FALSE(shown("loadTxt"));
        EXPECT_FALSE(mc().levelHosted());
        EXPECT_EQ(mc().currentLabel(), "gamepage");
    }

    std::vector<Notice> notices;
    std::vector<std::string> errors;
};

// A slow line: the package takes longer than 30 s, which a limit on the whole download would
// cut off at every retry; with only stalls limited it arrives and the level is hosted.
TEST_F(CloudLoading, ADownloadSlowerThanThirtySecondsEndsHosted) {
    LoopbackServer server;
    const std::string bytes = testPackageBytes(2);
    // This gives 3100 ms a byte, so the package has to be longer than about ten bytes to pass 30 s
    // and no longer than about 29 to fit the 90 s wait below.
    constexpr int kEveryMs = 31000 / 10;  // one byte at a time, so over 31 s in all
    server.script(cloudPath(2), reply(bytes).trickled(1, kEveryMs));
    serveCloud(server);
    startHosting();
    openRecording(2);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(runUntil([this] { return mc().levelHosted(); }, std::chrono::seconds(90)));
    // Proves that the line really was slow; a quick download would pass the other checks without
    // testing the stall limit.
    EXPECT_GT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_GT(notices.size(), 2u) << "the bar followed the bytes as they came";
    EXPECT_EQ(root()->WalkThrough_url_no, 2);
}

TEST_F(CloudLoading, TheBarFollowsTheBytesAndHidesItselfAt100) {
    LoopbackServer server;
    // A large file, so that it may arrive in several steps.
    server.script(cloudPath(2), reply(testPackageBytes(2) + std::string(4 << 20, ' ')));
    serveCloud(server);
    startHosting();
    openRecording(2);
    EXPECT_EQ(mc().strUrl, settings.cloudHost + "rezezudararez/assets/Game2.qpk");
    EXPECT_TRUE(shown("LoaderBar"));
    EXPECT_FALSE(shown("LoaderBar1"));
    ASSERT_TRUE(untilHosted());
    ASSERT_FALSE(notices.empty());
    int last = 0;
    for (const Notice& n : notices) {
        SCOPED_TRACE(std::to_string(n.loaded) + " of " + std::to_string(n.total));
        // An assert rather than an expectation, because total is the divisor below.
        ASSERT_GT(n.total, 0u);
        const int percent = static_cast<int>(n.loaded * 100 / n.total);
        // The percentage is cut down to a whole number and held to frames 1 to 100: 0 bytes give
        // frame 1, 2 of 3 give 66, and only loaded equal to total gives 100.
        EXPECT_EQ(n.frame, std::clamp(percent, 1, 100));
        // Equal frames are allowed, since several notices may fall within one percent.
        EXPECT_GE(n.frame, last);
        EXPECT_EQ(n.barShown, n.frame != 100);
        last = n.frame;
    }
    EXPECT_EQ(notices.back().frame, 100);
    EXPECT_FALSE(shown("LoaderBar"));
    EXPECT_EQ(root()->WalkThrough_url_no, 2);
    EXPECT_EQ(board().currentLabel(), "start");
}

TEST_F(CloudLoading, WithoutATotalTheFirstNoticeWithBytesSendsTheBarTo100) {
    LoopbackServer server;
    // A chunked answer announces no length, so the notices report a total of 0 and there is no
    // percentage to work out.
    server.script(cloudPath(2), reply(testPackageBytes(2)).chunked());
    serveCloud(server);
    startHosting();
    openRecording(2);
    ASSERT_TRUE(untilHosted());
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.front().total, 0u);
    EXPECT_EQ(notices.front().frame, 100);
    EXPECT_FALSE(shown("LoaderBar"));
}

TEST_F(CloudLoading, OfflineTheErrorAndRetryShowAndARetryOnceTheServerIsBackHostsTheLevel) {
    // Held by pointer so that the server can be destroyed midway and a new one started on the same
    // port.
    auto server = std::make_unique<LoopbackServer>();
    const int port = server->port();
    serveCloud(*server);
    // Held meanwhile, or another test's server could be given the port and answer instead.
    const engine::testing::RefusingPort held(port);
    ASSERT_EQ(held.port(), port);
    server.reset();  // the server stops: nothing answers on its port
    startHosting();
    openRecording(2);
    ASSERT_TRUE(untilError());
    expectErrorShown();
    tap("refresBtn");
    EXPECT_TRUE(shown("loadTxt"));
    EXPECT_FALSE(shown("refresBtn"));
    ASSERT_TRUE(untilError()) << "still offline";
    expectErrorShown();
    // One message for each failed attempt, which also shows that the retry reports through the
    // callbacks wrapped by openRecording.
    EXPECT_EQ(errors.size(), 2u);
    server = std::make_unique<LoopbackServer>(port);
    // The answer is scripted before the tap, so the retry finds it ready.
    server->script(cloudPath(2), reply(testPackageBytes(2)));
    tap("refresBtn");
    ASSERT_TRUE(untilHosted());
    EXPECT_EQ(root()->WalkThrough_url_no, 2);
    EXPECT_FALSE(shown("txtInfo1"));
    EXPECT_FALSE(shown("refresBtn"));
}

TEST_F(CloudLoading, DamagedMissingAndUnreadablePackagesAreLoadErrorsAndTheShellRunsOn) {
    LoopbackServer server;
    serveCloud(server);
    struct Case {
        const char* what;
        engine::testing::ScriptedAnswer answer;
        const char* message;
    };
    // The first two answers arrive whole and fail as packages; the last two fail as downloads, the
    // 404 despite its body and the cut one despite starting with good package bytes.
    const Case cases[] = {
        {"damaged", reply("PK\x03\x04 not a level at all"), "is not a level package"},
        {"empty", reply(""), "is not a level package"},
        {"missing", reply("not found").withStatus(404), "cannot download"},
        {"cut short", reply(testPackageBytes(2) + std::string(1 << 16, ' ')).dropped(),
         "cannot download"},
    };
    startHosting();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.script(cloudPath(2), c.answer);
        // Only the first case opens the level. Later ones start from the error the previous case
        // left on the game page and retry, with the old messages cleared so that the last one
        // belongs to this case.
        if (mc().currentLabel() == "gamepage") {
            errors.clear();
            tap("refresBtn");
        } else {
            openRecording(2);
        }
        ASSERT_TRUE(untilError());
        expectErrorShown();
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.back().find(c.message), std::string::npos) << errors.back();
        // Lets the shell run on after the error, to show that nothing later moves it off the game
        // page.
        robot.advance(1000);
        EXPECT_EQ(mc().currentLabel(), "gamepage");
    }
    // After four failures in a row, the same shell must still host a good package on a plain
    // retry.
    server.script(cloudPath(2), reply(testPackageBytes(2)));
    tap("refresBtn");
    ASSERT_TRUE(untilHosted());
}

TEST_F(CloudLoading, APackageThisVersionCannotReadIsAClearLoadError) {
    LoopbackServer server;
    server.script(cloudPath(2), reply(testPackageBytes(2)));
    serveCloud(server);
    // The package itself is good; having no decoder is what makes it unreadable here.
    hosting.decode = nullptr;
    startHosting();
    openRecording(2);
    ASSERT_TRUE(untilError());
    expectErrorShown();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("is not a level package this version can read"), std::string::npos);
}

TEST_F(CloudLoading, APackageWhoseRootIsNoLevelRootIsALoadError) {
    LoopbackServer server;
    server.script(cloudPath(2), reply(testPackageBytes(2)));
    serveCloud(server);
    // This decoder reports success but hands back a root symbol with no level root behaviour, so
    // the failure has to come from the check on the root and not from decoding.
    hosting.decode = [](const std::string&, std::shared_ptr<level_runtime::LevelServices>,
                        level_runtime::LevelPackage& out, std::string&) {
        engine::testing::FixtureLibrary lib;
        lib.add(engine::testing::SymbolBuilder("Game2_root"));
        out = {lib.build(), "Game2_root"};
        return true;
    };
    startHosting();
    openRecording(2);
    ASSERT_TRUE(untilError());
    expectErrorShown();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no level root \"Game2_root\""), std::string::npos) << errors[0];
}

TEST_F(CloudLoading, MainMenuReturnsToTheGridPageTheLevelWasChosenOn) {
    LoopbackServer server;
    // Level 10 sits on the second grid page; a level from the first page could not tell a
    // remembered page from a reset one.
    server.script(cloudPath(10), reply(testPackageBytes(10)));
    serveCloud(server);
    startHosting();
    openLevel(10);
    ASSERT_TRUE(untilHosted());
    side().MainMenu();
    EXPECT_EQ(mc().currentLabel(), "g2");
    EXPECT_EQ(robot.frame("shell.TotalLevel"), 2);
    EXPECT_TRUE(shown("prevBtn"));
}

}  // namespace
}  // namespace shell::testing
