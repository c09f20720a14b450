// The cost of one tick on a busy stage: 500 clips, 100 running tweens, 50 playing timelines.
#include <benchmark/benchmark.h>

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

}  // namespace
