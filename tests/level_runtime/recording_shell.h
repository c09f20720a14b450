// RecordingShell: a stand-in for the application shell on the level's side of the contract. It
// keeps the 108 save slots, a coin total and the effects switch, and records every call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level_runtime/level_services.h"
#include "level_runtime/level_shell.h"

namespace level_runtime::testing {

class RecordingShell : public LevelShell {
public:
    RecordingShell();

    // The grid number the level was opened under; storeData1 stores there.
    int ssst = 7;
    bool effects = true;
    std::int64_t coins = 120;
    engine::Value slots = engine::Value::object();  // "Game1" .. "Game108"
    std::vector<std::string> calls;
    std::function<void(bool)> lastSkipCallback;
    std::function<void()> onMainMenu;

    engine::Value slot(int n) const { return slots.get("Game" + std::to_string(n)); }
    int count(std::string_view call) const;

    void responseFun() override;
    engine::Value levelSlot(std::string_view gameName) override;
    void storeData1(engine::Value levelSave) override;
    void MainMenu() override;
    void mutefun() override;
    bool effectsoundoff() const override { return effects; }
    std::int64_t totalCoins() const override { return coins; }
    void updateCoins() override;
    void checkRFun() override;
    void shared_object(int levelNumber) override;
    void rFun() override;
    void walkthroughFun(int levelNumber) override;
    void main_langfun() override;
    void deductSkipPuzzleCoins(engine::Value a, engine::Value b,
                               std::function<void(bool)> onDone) override;
};

// Plays nothing; keeps the sounds asked for and counts the stops.
class RecordingSound : public SoundPlayer {
public:
    std::vector<std::string> played;
    std::vector<double> volumes;
    int stops = 0;

    void play(std::string_view soundName, double volume) override {
        played.emplace_back(soundName);
        volumes.push_back(volume);
    }
    void stopAll() override { ++stops; }
    int count(std::string_view name) const;
};

// Fresh services for one visit, on the test's clock, recording sound and stand-in browser.
std::shared_ptr<LevelServices> recordingServices(engine::Scheduler& scheduler,
                                                 RecordingSound& sound, engine::Browser& browser);

}  // namespace level_runtime::testing
