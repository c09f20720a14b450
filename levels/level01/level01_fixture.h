// Level 1 for tests: its package from assets/level01, hosted as the shell hosts it, driven by
// the robot in virtual time, with short ways to any screen and to a state along the chain.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/robot/robot.h"
#include "engine/services/browser.h"
#include "level_runtime/level_board.h"
#include "levels/level01/level01_content.h"
#include "levels/level01/level01_package.h"
#include "levels/level01/level01_state.h"
#include "tests/level_runtime/recording_shell.h"

namespace levels::level01::testing {

class Level01 : public ::testing::Test {
public:
    // A fresh visit: the package built anew; the shell's slot keeps the record between visits.
    void visit() {
        shell.ssst = kLevelNumber;
        if (root) robot.stage().removeChild(root.get());
        root.reset();
        services = std::make_shared<level_runtime::LevelServices>();
        services->scheduler = &robot.scheduler();
        services->sound = &sound;
        services->browser = &browser;
        package = level01Builder(QE_LEVEL01_ASSETS)(services);
        root = std::dynamic_pointer_cast<level_runtime::LevelRoot>(
            robot.show(*package.library, package.rootClass, "root"));
        ASSERT_TRUE(root);
        root->getAccess(shell, engine::Value::object(), "english");
    }
    // start -> play -> inst -> back, into the Ground Floor.
    void newGame() {
        shell.slots.set("Game1", engine::Value::object());
        visit();
        tap("playbtn");
        tap("backbtn");
        robot.advance(100);
    }
    // A visit that continues the saved game.
    void resume() {
        visit();
        tap("continuebtn");
        robot.advance(100);
    }

    level_runtime::LevelBoard& board() const { return *root->gameMc(); }
    Data_1& data() const { return static_cast<Data_1&>(root->state()); }
    engine::Value save() const { return board().sharedobj.data; }
    std::string screen() const { return std::string(board().currentLabel()); }
    static std::string path(std::string_view name) { return "root.gameMc." + std::string(name); }
    static std::string slotPath(int k) {
        return "root.gameMc.mcContent.mcContainer.i" + std::to_string(k);
    }
    template <typename T = engine::Clip>
    T& get(std::string_view name) const {
        return dynamic_cast<T&>(robot.get(path(name)));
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
        for (int k = 1; k <= level_runtime::kInventorySlots; ++k)
            if (board().placed[static_cast<std::size_t>(k)] &&
                board().slot(k)->currentFrame() == kind)
                return k;
        return 0;
    }
    // The kinds in the strip, slot by slot.
    std::vector<int> strip() const {
        std::vector<int> kinds;
        for (int k = 1; k <= level_runtime::kInventorySlots; ++k)
            if (board().placed[static_cast<std::size_t>(k)])
                kinds.push_back(board().slot(k)->currentFrame());
        return kinds;
    }
    void drop(int kind, std::string_view onto) {
        const int k = slotOf(kind);
        ASSERT_NE(k, 0) << "item " << kind << " is not in the strip";
        robot.drag(slotPath(k), path(onto));
    }
    void set(const std::string& flag) { board().setFlag(flag); }

    engine::Robot robot;
    level_runtime::testing::RecordingSound sound;
    level_runtime::testing::RecordingShell shell;
    engine::FakeBrowser browser;
    std::shared_ptr<level_runtime::LevelServices> services;
    level_runtime::LevelPackage package;
    std::shared_ptr<level_runtime::LevelRoot> root;
};

}  // namespace levels::level01::testing
