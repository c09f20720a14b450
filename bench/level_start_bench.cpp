// The time from the grid's tap on level 1 to its start screen, without the timed bar: the
// package built for the visit (the library read once, as the application does), the root made
// and placed, getAccess, and the board on "start". And the one reading of the library file.
#include <benchmark/benchmark.h>

#include "engine/library/loader.h"
#include "engine/robot/robot.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_contract.h"
#include "levels/level01/level01_package.h"
#include "tests/level_runtime/recording_shell.h"

namespace {

void BM_Level01TapToStartScreen(benchmark::State& state) {
    engine::Robot robot;
    level_runtime::testing::RecordingShell shell;
    shell.ssst = 1;
    level_runtime::testing::RecordingSound sound;
    const level_runtime::PackageBuilder builder = levels::level01::level01Builder(QE_ASSETS);
    for (auto _ : state) {
        auto services = std::make_shared<level_runtime::LevelServices>();
        services->scheduler = &robot.scheduler();
        services->sound = &sound;
        level_runtime::LevelPackage package = builder(services);
        auto root = std::dynamic_pointer_cast<level_runtime::LevelRoot>(
            robot.show(*package.library, package.rootClass, "root"));
        root->getAccess(shell, engine::Value::object(), "english");
        if (root->gameMc()->currentLabel() != "start") state.SkipWithError("not on start");
        robot.stage().removeChild(root.get());
    }
}
BENCHMARK(BM_Level01TapToStartScreen)->Unit(benchmark::kMillisecond);

void BM_Level01ReadLibrary(benchmark::State& state) {
    for (auto _ : state) {
        engine::LibraryLoad load =
            engine::loadLibraryFile(std::filesystem::path(QE_ASSETS) / "level01" / "library.json");
        if (!load.data) state.SkipWithError(load.error.c_str());
        benchmark::DoNotOptimize(load);
    }
}
BENCHMARK(BM_Level01ReadLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
