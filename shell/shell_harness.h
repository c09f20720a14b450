// Test harness: the real shell library and ShellMc on a robot's stage in virtual time, with fake
// services, a recording sound back end, a lifecycle the test fires, and a progress file in a
// fresh folder whose completed writes are counted.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/recording_audio.h"
#include "engine/core/json.h"
#include "engine/net/fake_web_requests.h"
#include "engine/robot/robot.h"
#include "engine/services/browser.h"
#include "engine/services/clock.h"
#include "engine/services/fake_services.h"
#include "engine/services/random_source.h"
#include "engine/storage/faulty_file_system.h"
#include "engine/storage/file_system.h"
#include "engine/storage/test_folder.h"
#include "shell/shell_library.h"
#include "shell/shell_mc.h"

namespace shell::testing {

// Counts the renames that put a finished temporary file in place: one per completed write.
class CountingFileSystem : public engine::FileSystem {
public:
    explicit CountingFileSystem(engine::FileSystem& inner) : inner_(inner) {}
    int completedWrites = 0;

    int readFile(const std::string& p, std::size_t max, std::string& out) override {
        return inner_.readFile(p, max, out);
    }
    bool exists(const std::string& p) override { return inner_.exists(p); }
    int createForWrite(const std::string& p) override { return inner_.createForWrite(p); }
    long write(int h, const char* d, std::size_t n) override { return inner_.write(h, d, n); }
    int syncFile(int h) override { return inner_.syncFile(h); }
    int closeFile(int h) override { return inner_.closeFile(h); }
    int rename(const std::string& from, const std::string& to) override {
        const int result = inner_.rename(from, to);
        if (result == 0 && from.find(".tmp-") != std::string::npos) ++completedWrites;
        return result;
    }
    int remove(const std::string& p) override { return inner_.remove(p); }
    int syncFolder(const std::string& f) override { return inner_.syncFolder(f); }

private:
    engine::FileSystem& inner_;
};

// The lifecycle as the app would give it: notices are queued and run at the next tick.
struct FakeLifecycle {
    double idleThreshold = 0;
    LifecycleHooks::Notice idle, background;
    int quits = 0;

    LifecycleHooks hooks() {
        return {[this](double s) { idleThreshold = s; },
                [this](LifecycleHooks::Notice n) { idle = std::move(n); },
                [this](LifecycleHooks::Notice n) { background = std::move(n); },
                [this] { ++quits; }};
    }
};

Settings testSettings();

class ShellHarness : public ::testing::Test {
public:
    ShellHarness();
    ~ShellHarness() override;

    // Starts the application: the shell's first frame runs its start-up sequence.
    void start();
    // Ends the run (nothing is written) and starts again on the same storage folder.
    void restart();
    // Puts a progress file in place before start().
    void putFile(const std::string& json) { folder.put(kProgressFileName, json); }
    // The progress file as it is on disk (null when missing or not JSON).
    engine::Value file() const;
    int writes() const { return files.completedWrites; }

    // Polls the web requests and ticks as the game loop would until the condition holds; false
    // after a generous bound of real time, so that a broken test against a real server ends.
    // Game time moves only while an answer waits to be handed in or none is on its way, so a
    // slow loopback on a busy machine gives the same ticks as a quick one.
    bool runUntil(const std::function<bool()>& condition,
                  std::chrono::seconds bound = std::chrono::seconds(20));

    // Queues the lifecycle's notices as the window would, then runs one tick.
    void fireIdle();
    void fireBackground();

    // Screens, the way a player reaches them.
    void toLanguageScreen();
    void toSeriesScreen();
    void toGrid(std::string_view seriesButton);
    void chooseLanguage(int number);

    ShellMc& mc() { return *shellMc; }
    engine::Clip& clip(std::string_view pathInShell) { return robot.clip(path(pathInShell)); }
    static std::string path(std::string_view pathInShell) {
        return "shell." + std::string(pathInShell);
    }
    void tap(std::string_view pathInShell) { robot.tap(path(pathInShell)); }
    // A press and a release at the same point (the press may take the object away).
    void press(std::string_view pathInShell) {
        const engine::Point at = robot.centerOf(path(pathInShell));
        robot.pressAt(at);
        robot.releaseAt(at);
    }

    engine::Robot robot;
    engine::testing::TempFolder folder;
    engine::FaultyFileSystem faults{engine::realFileSystem()};  // a test may make writes fail
    CountingFileSystem files{faults};
    Settings settings = testSettings();
    engine::FakeAdverts adverts{robot.scheduler().queue()};
    engine::FakeRatingPrompt rating;
    engine::FakePushNotifications push;
    engine::FakeSocialService social{robot.scheduler().queue()};
    engine::RecordingAudio audio;
    engine::FakeClock clock{1709640000000};
    FakeLifecycle lifecycle;
    engine::FakeWebRequests fakeWeb{robot.scheduler().queue()};
    engine::WebRequests* web = &fakeWeb;  // a test may point it at real requests before start()
    engine::FakeBrowser browser;
    engine::FakeRandom random{{0.0}};
    // A test may give other device services, and another installed version, before start().
    std::optional<ShellServices> deviceServices;
    std::string appVersion = "26";

    std::optional<engine::ObjectFile> progressFile;
    std::optional<ShellContext> context;
    std::shared_ptr<engine::Library> library;
    std::shared_ptr<ShellMc> shellMc;

private:
    void stopRun();
};

}  // namespace shell::testing
