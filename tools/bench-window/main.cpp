// bench-window: what the game's window costs at start and at rest.
//   bench-window start [RUNS]     ms from start to the window's first frame: without sound, with
//                                 sound opened after the first frame (as the game does), and
//                                 with sound opened before the window (as it did); each run in a
//                                 process of its own, so that SDL starts afresh
//   bench-window still [SECONDS [PATH...]]  the screen that taps on PATH... lead to (the
//                                 series screen when none are given) left alone for SECONDS
//                                 (default 10): CPU time of the process, what the loop did
// Needs a display (DISPLAY, or SDL_VIDEODRIVER=offscreen). Leave SDL_AUDIODRIVER unset to open
// sound through the machine's own back ends.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/game_loop.h"
#include "app/lifecycle.h"
#include "engine/render/window.h"
#include "engine/robot/robot.h"
#include "engine/robot/robot_script.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A data folder of its own for each run, so that no run finds another's progress file.
std::string freshDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qe-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

struct Running {
    engine::Robot robot;
    app::Lifecycle lifecycle{robot.scheduler().queue()};
    std::unique_ptr<app::Game> game;
    std::unique_ptr<engine::Window> window;
    std::string dataFolder = freshDataFolder();

    ~Running() {
        window.reset();
        game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }

    bool startGame(bool silent) {
        app::GameOptions options;
        options.assets = QE_ASSETS_DIR;
        options.dataDir = dataFolder;
        options.silent = silent;
        std::string error;
        const auto stage =
            std::static_pointer_cast<engine::Stage>(robot.stage().shared_from_this());
        game = app::Game::start(options, stage, robot.scheduler(), lifecycle, error);
        if (!game) std::fprintf(stderr, "bench-window: %s\n", error.c_str());
        return game != nullptr;
    }
    bool openWindow() {
        std::string error;
        window = engine::Window::open({}, game->renderSettings(), error);
        if (!window) std::fprintf(stderr, "bench-window: %s\n", error.c_str());
        return window != nullptr;
    }
    app::LoopParts loop(std::function<void()> afterFirstFrame, app::LoopCounts* counts) {
        return {*window,       robot.stage(), robot.scheduler(),
                robot.input(), lifecycle,     std::move(afterFirstFrame),
                counts};
    }
};

enum class Sound { None, AfterFirstFrame, BeforeWindow };

// One start in this process: ms to the first frame, and ms the sound took to open after it.
std::pair<double, double> oneStart(Sound sound) {
    const Clock::time_point start = Clock::now();
    Running run;
    if (!run.startGame(sound == Sound::None)) std::exit(1);
    if (sound == Sound::BeforeWindow) run.game->openSound();
    if (!run.openWindow()) std::exit(1);
    double firstFrame = 0, soundOpen = 0;
    app::runGameLoop(run.loop(
        [&] {
            firstFrame = msSince(start);
            const Clock::time_point opening = Clock::now();
            run.game->openSound();
            soundOpen = msSince(opening);
            run.lifecycle.exit();
        },
        nullptr));
    return {firstFrame, soundOpen};
}

std::pair<double, double> startInChild(Sound sound) {
    int ends[2];
    if (::pipe(ends) != 0) std::exit(1);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const auto result = oneStart(sound);
        if (::write(ends[1], &result, sizeof result) != sizeof result) ::_exit(1);
        ::_exit(0);
    }
    ::close(ends[1]);
    std::pair<double, double> result{-1, -1};
    if (::read(ends[0], &result, sizeof result) != sizeof result) result = {-1, -1};
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s min %7.1f  median %7.1f  max %7.1f ms\n", what, ms.front(),
                ms[ms.size() / 2], ms.back());
}

int benchStart(int runs) {
    struct Row {
        const char* name;
        Sound sound;
    } rows[] = {{"without sound", Sound::None},
                {"sound opened after the first frame", Sound::AfterFirstFrame},
                {"sound opened before the window", Sound::BeforeWindow}};
    std::printf("first frame after start, %d runs each (video %s, audio %s)\n", runs,
                std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "default",
                std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "default");
    for (const Row& row : rows) {
        std::vector<double> frames, opens;
        for (int i = 0; i < runs; ++i) {
            const auto [frame, open] = startInChild(row.sound);
            if (frame < 0) return 1;
            frames.push_back(frame);
            opens.push_back(open);
        }
        report((std::string("first frame, ") + row.name).c_str(), frames);
        if (row.sound == Sound::AfterFirstFrame) report("  then opening sound took", opens);
    }
    return 0;
}

int benchStill(int seconds, std::vector<std::string> taps) {
    Running run;
    if (!run.startGame(false) || !run.openWindow()) return 1;
    if (taps.empty()) taps = {"ShellMc.Titlecontinue34", "ShellMc.Titlecontinue"};
    std::string script;
    for (const std::string& path : taps) script += "tap " + path + "\nwait 1000\n";
    std::ostringstream out;
    if (const auto result = engine::RobotScript(run.robot).run(script, out); !result.ok) {
        std::fprintf(stderr, "bench-window: %s\n", result.error.c_str());
        return 1;
    }
    app::LoopCounts counts;
    double cpuStart = 0;
    Clock::time_point start;
    app::runGameLoop(run.loop(
        [&] {
            run.game->openSound();
            // Measured from here: the first frame and the sound device are behind us.
            counts = {};
            cpuStart = cpuSeconds();
            start = Clock::now();
            run.robot.scheduler().after(seconds * 1000, [&] { run.lifecycle.exit(); });
        },
        &counts));
    const double wall = msSince(start) / 1000;
    const double cpu = cpuSeconds() - cpuStart;
    std::printf(
        "still screen after %zu taps for %.1f s: cpu %.3f s (%.2f%% of a core); loop passes %llu "
        "(%.0f/s), waits %llu, ticks %llu, frames drawn %llu\n",
        taps.size(), wall, cpu, 100 * cpu / wall, static_cast<unsigned long long>(counts.passes),
        counts.passes / wall, static_cast<unsigned long long>(counts.waits),
        static_cast<unsigned long long>(counts.ticks),
        static_cast<unsigned long long>(counts.draws));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const int amount = argc > 2 ? std::atoi(argv[2]) : 0;
    if (mode == "start") return benchStart(amount > 0 ? amount : 15);
    if (mode == "still")
        return benchStill(amount > 0 ? amount : 10,
                          std::vector<std::string>(argv + std::min(argc, 3), argv + argc));
    std::fprintf(stderr, "usage: bench-window start [RUNS] | still [SECONDS [PATH...]]\n");
    return 2;
}
