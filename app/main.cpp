// quorvel: the game in a window, or headless for tests and makers (--script, --snapshot).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game.h"
#include "app/game_loop.h"
#include "app/lifecycle.h"
#include "engine/render/snapshot.h"
#include "engine/render/window.h"
#include "engine/robot/robot.h"
#include "engine/robot/robot_script.h"
#include "level_runtime/robot_actions.h"
#include "shell/robot_actions.h"

namespace {

// A script of exactly 1048576 bytes still passes; one byte more is refused.
constexpr std::size_t kMaxScriptBytes = 1024 * 1024;

int fail(const std::string& message) {
    std::fprintf(stderr, "quorvel: %s\n", message.c_str());
    return 1;
}

// Translates the command line for Game::start. An empty data folder is left unset, which selects
// the default storage folder; an empty settings path is passed on as it is and means the assets'
// settings.json.
app::GameOptions gameOptions(const app::CommandLine& options, const std::filesystem::path& assets,
                             bool headless) {
    app::GameOptions game;
    game.assets = assets;
    if (!options.dataDir.empty()) game.dataDir = options.dataDir;
    game.settingsFile = options.settings;
    game.silent = headless;
    game.answersBeforeTimeMoves = headless;  // the robot's clock is virtual
    return game;
}

// Headless: the robot drives the game in virtual time; a script's output goes to stdout.
int runHeadless(const app::CommandLine& options, const std::filesystem::path& assets) {
    // Declared before the game so that it outlives it: the game's destructor still cancels its
    // timer on the robot's scheduler.
    engine::Robot robot;
    app::Lifecycle lifecycle(robot.scheduler().queue());
    const auto stage = std::static_pointer_cast<engine::Stage>(robot.stage().shared_from_this());
    std::string error;
    auto game = app::Game::start(gameOptions(options, assets, true), stage, robot.scheduler(),
                                 lifecycle, error);
    if (!game) return fail(error);
    // Installed before the script runs, so that snapshots from then on find the pictures of the
    // game's libraries.
    robot.setSnapshotter(engine::makeSnapshotter(game->renderSettings()));
    if (!options.script.empty()) {
        std::ifstream in(options.script, std::ios::binary);
        if (!in) return fail("cannot read the script " + options.script);
        std::ostringstream text;
        text << in.rdbuf();
        if (text.str().size() > kMaxScriptBytes) return fail(options.script + " is too large");
        engine::RobotScript script(robot);
        shell::definePrintFile(script, game->progressFilePath());
        level_runtime::defineLevelActions(script, robot);
        const auto result = script.run(text.str(), std::cout);
        if (!result.ok) return fail(options.script + ": " + result.error);
    }
    // Comes after the script, so the picture shows the state its last action left. A failed script
    // has already returned, and no picture is written here.
    if (!options.snapshot.empty()) {
        try {
            robot.snapshot(options.snapshot);
        } catch (const engine::RobotError& e) {
            return fail(e.what());
        }
    }
    return 0;
}

// Plays in a window on the real clock. Locals are destroyed in reverse order, so the window goes
// first, then the game, then the scheduler and stage it uses. Closing the window and an exit asked
// for by the game both return 0.
int runWindow(const app::CommandLine& options, const std::filesystem::path& assets) {
    const auto stage = engine::Stage::create();
    engine::Scheduler scheduler;
    engine::PointerInput input(*stage);
    app::Lifecycle lifecycle(scheduler.queue());
    std::string error;
    auto game =
        app::Game::start(gameOptions(options, assets, false), stage, scheduler, lifecycle, error);
    if (!game) return fail(error);
    engine::WindowOptions windowOptions;
    windowOptions.title = "Quorvel Escape";
    auto window = engine::Window::open(windowOptions, game->renderSettings(), error);
    if (!window) return fail(error);
    // The sound device opens once the first frame is up: it may take a while to answer.
    app::runGameLoop({*window, *stage, scheduler, input, lifecycle, [&] { game->openSound(); }});
    return 0;
}

}  // namespace

// Exit codes are 2 for a line that was not understood, 1 for a failure after that and 0 otherwise.
// Help is answered before fonts and game files are looked for, so it works without them.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::CommandLineParse parsed = app::parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "quorvel: %s\n%s", parsed.error.c_str(),
                     app::usage("quorvel").c_str());
        return 2;
    }
    const app::CommandLine& options = parsed.options;
    if (options.help) {
        std::printf("%s", app::usage("quorvel").c_str());
        return 0;
    }
    if (const auto missing = engine::RenderSettings{}.fonts.missing()) return fail(*missing);
    const engine::ProgramFilesResult assets = app::findGameFiles(engine::programFile(argv[0]));
    if (!assets.error.empty()) return fail(assets.error);
    // --script or --snapshot alone is enough: --snapshot a.png opens no window. The parser refuses
    // a bare --headless, so a headless run has a script, a snapshot or both.
    const bool headless = options.headless || !options.script.empty() || !options.snapshot.empty();
    return headless ? runHeadless(options, assets.folder) : runWindow(options, assets.folder);
}
