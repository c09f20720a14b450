// Closing the window, or a quit signal, is leaving the app: the background notice writes what a
// hosted level has reached before the process ends. The pause popup's quit writes nothing. Each
// case is a game process of its own with a window (offscreen), a hosted level and the real loop.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "app/game.h"
#include "app/game_loop.h"
#include "app/lifecycle.h"
#include "engine/core/json.h"
#include "engine/render/window.h"
#include "engine/robot/robot.h"
#include "engine/robot/robot_script.h"
#include "engine/storage/object_file.h"
#include "engine/storage/test_folder.h"
#include "level_runtime/hosted_level.h"
#include "shell/shell_mc.h"

namespace app {
namespace {

// The game's hosts point at a closed port of this machine; no adverts come over the level.
std::string testSettings() {
    engine::ObjectFile shipped(QE_ASSETS_DIR, "settings.json");
    engine::Value settings = shipped.read().value;
    settings.set("timeHost", "http://127.0.0.1:9/");
    settings.set("cloudHost", "http://127.0.0.1:9/");
    settings.set("deviceServices", "unsupported");
    return engine::toJson(settings);
}

constexpr const char* kToLevelOne = R"(tap ShellMc.Titlecontinue34
tap ShellMc.Titlecontinue
tap ShellMc.b1
tap ShellMc.TotalLevel.L1
wait 6000
)";

struct Leaving {
    const char* what;
    std::function<void(Lifecycle&)> leave;
    bool written;
};

// Runs in the child: hosts level 1, marks its save record, leaves as the case says, runs the loop.
int playAndLeave(const engine::testing::TempFolder& folder, const Leaving& leaving) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Robot robot;
    Lifecycle lifecycle(robot.scheduler().queue());
    GameOptions options;
    options.assets = QE_ASSETS_DIR;
    options.dataDir = folder.file("data");
    options.settingsFile = folder.file("settings.json");
    options.silent = true;
    std::string error;
    const auto stage = std::static_pointer_cast<engine::Stage>(robot.stage().shared_from_this());
    auto game = Game::start(options, stage, robot.scheduler(), lifecycle, error);
    if (!game) return 10;
    std::ostringstream out;
    if (!engine::RobotScript(robot).run(kToLevelOne, out).ok) return 11;
    auto* level = dynamic_cast<level_runtime::HostedLevel*>(robot.find("ShellMc.MC.level"));
    if (!level) return 12;
    // What the level reached after the last write: only a write at leaving carries it.
    level->levelSave().set("reachedBeforeLeaving", true);
    auto window = engine::Window::open({}, game->renderSettings(), error);
    if (!window) return 13;
    leaving.leave(lifecycle);
    runGameLoop({*window, robot.stage(), robot.scheduler(), robot.input(), lifecycle});
    return 0;
}

TEST(WindowClose, LeavingByTheWindowOrASignalWritesTheHostedLevelAndQuitDoesNot) {
    const Leaving cases[] = {
        {"a quit signal (SIGTERM)", [](Lifecycle&) { ::raise(SIGTERM); }, true},
        {"the window's close button",
         [](Lifecycle&) {
             SDL_Event e{};
             e.type = SDL_WINDOWEVENT;
             e.window.event = SDL_WINDOWEVENT_CLOSE;
             SDL_PushEvent(&e);
         },
         true},
        {"the pause popup's quit", [](Lifecycle& lifecycle) { lifecycle.exit(); }, false},
    };
    for (const Leaving& leaving : cases) {
        SCOPED_TRACE(leaving.what);
        engine::testing::TempFolder folder;
        folder.put("settings.json", testSettings());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) ::_exit(playAndLeave(folder, leaving));
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        ASSERT_EQ(WEXITSTATUS(status), 0);
        const engine::Value record =
            engine::ObjectFile(folder.file("data"), shell::kProgressFileName).read().value;
        ASSERT_TRUE(record.isObject());
        EXPECT_EQ(record.get("Game1").boolAt("reachedBeforeLeaving"), leaving.written);
    }
}

}  // namespace
}  // namespace app
