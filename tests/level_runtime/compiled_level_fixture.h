// What the tests of a compiled level share: its package hosted as the shell hosts it, by the
// recording shell and the robot in virtual time, with short ways to its screens and its strip.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/robot/robot.h"
#include "engine/services/browser.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_contract.h"
#include "level_runtime/level_root.h"
#include "tests/level_runtime/recording_shell.h"

namespace level_runtime::testing {

class CompiledLevelTest : public ::testing::Test {
public:
    // A fresh visit: the package built anew (prepare adjusts the services first), handed the
    // shell's record; the shell's slot keeps the record between visits.
    void host(const PackageBuilder& build, const std::string& language = "english",
              const std::function<void(LevelServices&)>& prepare = {}) {
        if (root) robot.stage().removeChild(root.get());
        root.reset();
        services = recordingServices(robot.scheduler(), sound, browser);
        if (prepare) prepare(*services);
        package = build(services);
        root = std::dynamic_pointer_cast<LevelRoot>(
            robot.show(*package.library, package.rootClass, "root"));
        ASSERT_TRUE(root);
        root->getAccess(shell, engine::Value::object(), language);
    }

    LevelBoard& board() const { return *root->gameMc(); }
    engine::Value save() const { return board().sharedobj.data; }
    std::string screen() const { return std::string(board().currentLabel()); }
    static std::string path(std::string_view name) { return "root.gameMc." + std::string(name); }
    static std::string slotPath(int k) {
        return "root.gameMc.mcContent.mcContainer.i" + std::to_string(k);
    }
    bool has(std::string_view name) const { return robot.find(path(name)) != nullptr; }
    void tap(std::string_view name) { robot.tap(path(name)); }
    // Straight to a screen, as a jump of the board (its entry script runs).
    void show(std::string_view label) { board().gotoAndStop(label); }
    // A tap on a pickup and its whole flight into the strip.
    void take(std::string_view name) {
        tap(name);
        robot.advance(800);
    }
    // An item put straight into the strip, as a finished pickup leaves it.
    void give(int kind, const std::string& flag) {
        board().clickFunction(kind, flag);
        robot.advance(800);
    }
    // The slot that shows item kind (0 when none does).
    int slotOf(int kind) const {
        for (int k = 1; k <= kInventorySlots; ++k)
            if (board().placed[static_cast<std::size_t>(k)] &&
                board().slot(k)->currentFrame() == kind)
                return k;
        return 0;
    }
    // The item of kind dragged from its slot onto the part.
    void drop(int kind, std::string_view onto) {
        const int k = slotOf(kind);
        ASSERT_NE(k, 0) << "item " << kind << " is not in the strip";
        robot.drag(slotPath(k), path(onto));
    }

    engine::Robot robot;
    RecordingSound sound;
    RecordingShell shell;
    engine::FakeBrowser browser;
    std::shared_ptr<LevelServices> services;
    LevelPackage package;
    std::shared_ptr<LevelRoot> root;
};

}  // namespace level_runtime::testing
