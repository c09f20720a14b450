// The cost of one tick on a busy stage: 500 clips, 100 running tweens, 50 playing timelines.
// And the cost per child of building, jumping and ticking one clip with thousands of timeline
// children (1,000 and 4,000: the time per child should hardly differ).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/robot/robot.h"
#include "engine/testing/fixture.h"

namespace {

using engine::testing::FixtureLibrary;
using engine::testing::SymbolBuilder;

std::shared_ptr<engine::Library> busyLibrary() {
    // A 10-frame animation whose child moves between keyframes, and a still clip with a picture.
    return FixtureLibrary()
        .add(SymbolBuilder("Anim", 10)
                 .child("part", "Still", 1, 10)
                 .key(10, 40, 20, 0.5)
                 .rect("r", 5, 5, 1, 5))
        .add(SymbolBuilder("Still", 1).rect("r", 20, 20))
        .build();
}

void BM_TickBusyStage(benchmark::State& state) {
    auto library = busyLibrary();
    engine::Robot robot;
    auto& stage = robot.stage();
    std::vector<std::shared_ptr<engine::Clip>> clips;
    for (int i = 0; i < 50; ++i) {  // 50 playing timelines, each with one child clip: 100 clips
        auto anim = library->create("Anim");
        anim->setPosition(i * 15 % 800, i * 7 % 480);
        stage.addChild(anim);
        clips.push_back(anim);
    }
    for (int i = 0; i < 400; ++i) {  // the rest are still clips: 500 clips in all
        auto still = library->create("Still");
        still->setPosition(i * 3 % 800, i * 11 % 480);
        stage.addChild(still);
        clips.push_back(still);
    }
    for (int i = 0; i < 100; ++i)  // tweens long enough to run through the whole benchmark
        robot.scheduler().tween(clips[50 + i], 3'600'000, {.x = 700, .y = 400, .alpha = 0.2});
    for (auto _ : state) robot.scheduler().tick(stage);
    state.counters["tweens"] = static_cast<double>(robot.scheduler().tweens().count());
}
BENCHMARK(BM_TickBusyStage)->Unit(benchmark::kMicrosecond);

// "Crowd": n children over all 10 frames, moving between keyframes. "Screens": two frames of
// n children each, so a jump replaces all of them.
std::shared_ptr<engine::Library> crowdLibrary(int n) {
    SymbolBuilder crowd("Crowd", 10);
    SymbolBuilder screens("Screens", 2);
    for (int i = 0; i < n; ++i) {
        const std::string name = "c" + std::to_string(i);
        crowd.child(name, "Still", 1, 10, i % 800, i % 480).key(10, i % 700, i % 400, 0.5);
        screens.child(name + "a", "Still", 1, 1, i % 800, 0)
            .child(name + "b", "Still", 2, 2, 0, i % 480);
    }
    return FixtureLibrary()
        .add(crowd)
        .add(screens)
        .add(SymbolBuilder("Still", 1).rect("r", 20, 20))
        .build();
}

void perChild(benchmark::State& state) {
    state.counters["per_child"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BuildManyChildren(benchmark::State& state) {
    auto library = crowdLibrary(static_cast<int>(state.range(0)));
    engine::Robot robot;
    for (auto _ : state) {
        auto crowd = library->create("Crowd");
        robot.stage().addChild(crowd);
        robot.stage().removeChild(crowd.get());
    }
    perChild(state);
}
BENCHMARK(BM_BuildManyChildren)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_JumpManyChildren(benchmark::State& state) {
    auto library = crowdLibrary(static_cast<int>(state.range(0)));
    engine::Robot robot;
    auto& screens = *robot.show(*library, "Screens", "screens");
    screens.stop();
    for (auto _ : state) screens.gotoAndStop(screens.currentFrame() == 1 ? 2 : 1);
    perChild(state);
}
BENCHMARK(BM_JumpManyChildren)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_TickManyChildren(benchmark::State& state) {
    auto library = crowdLibrary(static_cast<int>(state.range(0)));
    engine::Robot robot;
    robot.show(*library, "Crowd", "crowd");
    for (auto _ : state) robot.scheduler().tick(robot.stage());
    perChild(state);
}
BENCHMARK(BM_TickManyChildren)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
