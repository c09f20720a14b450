// quorvel: the game in a window, or headless for tests and makers.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_loop.h"
#include "app/lifecycle.h"
#include "app/placeholder_scene.h"
#include "engine/render/snapshot.h"
#include "engine/render/window.h"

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

    engine::RenderSettings render;
    if (const auto missing = render.fonts.missing()) {
        std::fprintf(stderr, "quorvel: %s\n", missing->c_str());
        return 1;
    }
    const auto stagePtr = engine::Stage::create();  // input keeps weak handles to the stage
    engine::Stage& stage = *stagePtr;
    engine::Scheduler scheduler;
    engine::PointerInput input(stage);
    app::Lifecycle lifecycle(scheduler.queue());
    app::buildPlaceholderScene(stage, lifecycle);

    if (!options.snapshot.empty()) {
        std::string error;
        if (!engine::writeSnapshot(stage, options.snapshot, render, error)) {
            std::fprintf(stderr, "quorvel: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }

    std::string error;
    auto window = engine::Window::open({}, render, error);
    if (!window) {
        std::fprintf(stderr, "quorvel: %s\n", error.c_str());
        return 1;
    }
    app::runGameLoop({*window, stage, scheduler, input, lifecycle});
    return 0;
}
