/*
 * Builds a complete shell for one test, steers it through its screens and tears it down again.
 * start() creates the progress file, then a context that refers to it, then the library whose
 * factories hold that context, and finally the ShellMc on the robot's stage. The navigation
 * helpers build on one another, each asserting the frame label it should have reached. The fakes,
 * the folder and the clock belong to the harness, so they carry over a restart, while the
 * lifecycle is replaced.
 */
#include "shell/shell_harness.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace shell::testing {

// The harness calls this from a member initialiser, so a settings file that cannot be read fails
// the fixture's construction, before start().
Settings testSettings() {
    const SettingsResult loaded = loadSettingsFile(QE_SETTINGS_FILE);
    if (!loaded.settings) throw std::runtime_error(loaded.error);
    Settings settings = *loaded.settings;
    // The title screen asks the cloud for the version file at every start: tests that do not
    // serve the cloud themselves get a loopback port where nothing answers.
    settings.cloudHost = "http://127.0.0.1:1/";
    return settings;
}

ShellHarness::ShellHarness() = default;

ShellHarness::~ShellHarness() {
    stopRun();
}

void ShellHarness::start() {
    progressFile.emplace(folder.path(), kProgressFileName, files, engine::ObjectFileLimits{},
                         [this] { return clock.wallMs(); });
    context.emplace(ShellContext{
        *progressFile, settings,
        deviceServices ? *deviceServices : ShellServices{adverts, rating, push, social}, audio,
        robot.scheduler(), clock, lifecycle.hooks()});
    // These must be set before the ShellMc is built below, because it works on this same context
    // by reference.
    context->web = web;
    context->appVersion = appVersion;
    context->browser = &browser;
    context->random = &random;
    ShellLibraryLoad load = loadShellLibrary(QE_SHELL_LIBRARY, *context);
    ASSERT_TRUE(load.library) << load.error;
    library = load.library;
    shellMc = std::dynamic_pointer_cast<ShellMc>(robot.show(*library, "ShellMc", "shell"));
    ASSERT_TRUE(shellMc);
}

// Undoes start() in reverse: the ShellMc refers to the context and the context refers to the
// progress file, so each user goes before what it uses.
void ShellHarness::stopRun() {
    if (shellMc) robot.stage().removeChild(shellMc.get());
    shellMc.reset();
    library.reset();
    context.reset();
    progressFile.reset();
    // Assigned in place, which drops the ended run's notices and sets the quit count back to 0.
    lifecycle = FakeLifecycle{};
}

void ShellHarness::restart() {
    stopRun();
    start();
}

// Reads the folder directly and not through progressFile, so a change that has not been written
// yet does not show.
engine::Value ShellHarness::file() const {
    std::ifstream in(folder.file(kProgressFileName), std::ios::binary);
    if (!in) return {};
    std::stringstream bytes;
    bytes << in.rdbuf();
    const engine::JsonResult parsed = engine::parseJson(bytes.str());
    return parsed.value ? *parsed.value : engine::Value();
}

bool ShellHarness::runUntil(const std::function<bool()>& condition, std::chrono::seconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < deadline) {
        web->poll();
        // With one request under way and an empty queue this round only polls and sleeps; with no
        // request active every round ticks.
        if (!robot.scheduler().queue().empty() || web->activeCount() == 0) robot.ticks(1);
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void ShellHarness::fireIdle() {
    ASSERT_TRUE(lifecycle.idle);
    robot.scheduler().queue().post(lifecycle.idle);
    robot.ticks(1);
}

void ShellHarness::fireBackground() {
    ASSERT_TRUE(lifecycle.background);
    robot.scheduler().queue().post(lifecycle.background);
    robot.ticks(1);
}

void ShellHarness::toLanguageScreen() {
    press("Titlecontinue34");
    ASSERT_EQ(mc().currentLabel(), "lang");
}

void ShellHarness::chooseLanguage(int number) {
    tap("languagePanel.l" + std::to_string(number));
}

void ShellHarness::toSeriesScreen() {
    toLanguageScreen();
    tap("Titlecontinue");
    ASSERT_EQ(mc().currentLabel(), "levelselect");
}

void ShellHarness::toGrid(std::string_view seriesButton) {
    toSeriesScreen();
    tap(seriesButton);
}

}  // namespace shell::testing
