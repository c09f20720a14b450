/*
 * Stands in for the application shell and logs what the level asks of it, so a test can check the
 * calls and their order. Each shell method here appends one line to calls, and count compares
 * whole lines, so a logged argument is part of what is matched. levelSlot and storeData1 work on
 * the same slots, which lets a record outlive one load of the level.
 */
#include "tests/level_runtime/recording_shell.h"

#include <algorithm>

#include "level_runtime/level_numbers.h"

namespace level_runtime::testing {

RecordingShell::RecordingShell() {
    for (int n = 1; n <= kHighestLevelNumber; ++n)
        slots.set("Game" + std::to_string(n), engine::Value::object());
}

int RecordingShell::count(std::string_view call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void RecordingShell::responseFun() {
    calls.push_back("responseFun");
}

engine::Value RecordingShell::levelSlot(std::string_view gameName) {
    // The log line is the game name itself, so count("Game7") tells how often that slot was asked
    // for.
    calls.push_back(std::string(gameName));
    engine::Value v = slots.get(gameName);
    if (!v.isObject()) {
        v = engine::Value::object();
        slots.set(gameName, v);
    }
    return v;
}

void RecordingShell::storeData1(engine::Value levelSave) {
    calls.push_back("storeData1");
    slots.set("Game" + std::to_string(ssst), std::move(levelSave));
}

void RecordingShell::MainMenu() {
    calls.push_back("MainMenu");
    // Calling an empty std::function would throw, so a test may leave the hook unset.
    if (onMainMenu) onMainMenu();
}

void RecordingShell::mutefun() {
    calls.push_back("mutefun");
    effects = !effects;
}

void RecordingShell::updateCoins() {
    calls.push_back("updateCoins");
}

void RecordingShell::checkRFun() {
    calls.push_back("checkRFun");
}

void RecordingShell::shared_object(int levelNumber) {
    calls.push_back("shared_object " + std::to_string(levelNumber));
}

void RecordingShell::rFun() {
    calls.push_back("rFun");
}

void RecordingShell::walkthroughFun(int levelNumber) {
    calls.push_back("walkthroughFun " + std::to_string(levelNumber));
}

void RecordingShell::main_langfun() {
    calls.push_back("main_langfun");
}

void RecordingShell::deductSkipPuzzleCoins(engine::Value, engine::Value,
                                           std::function<void(bool)> onDone) {
    calls.push_back("deductSkipPuzzleCoins");
    // Not called here: the test can run it with true or false to play out the answer. A second
    // request replaces the first callback.
    lastSkipCallback = std::move(onDone);
}

int RecordingSound::count(std::string_view name) const {
    return static_cast<int>(std::count(played.begin(), played.end(), name));
}

std::shared_ptr<LevelServices> recordingServices(engine::Scheduler& scheduler,
                                                 RecordingSound& sound, engine::Browser& browser) {
    auto services = std::make_shared<LevelServices>();
    // These are plain pointers, so the scheduler, sound and browser must outlive the services.
    services->scheduler = &scheduler;
    services->sound = &sound;
    services->browser = &browser;
    return services;
}

}  // namespace level_runtime::testing
