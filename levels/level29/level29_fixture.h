// Level 29 for tests: its package from assets/level29, hosted as the shell hosts it, driven by
// the robot in virtual time, with short ways through its rooms.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/robot/robot.h"
#include "engine/services/browser.h"
#include "levels/level29/level29_board.h"
#include "levels/level29/level29_package.h"
#include "levels/level29/level29_state.h"
#include "tests/level_runtime/recording_shell.h"

namespace levels::level29::testing {

class Level29 : public ::testing::Test {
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
        package = level29Builder(QE_LEVEL29_ASSETS)(services);
        root = std::dynamic_pointer_cast<level_runtime::LevelRoot>(
            robot.show(*package.library, package.rootClass, "root"));
        ASSERT_TRUE(root);
        root->getAccess(shell, engine::Value::object(), "english");
    }
    // start -> play -> inst -> back, and the 500 ms before "game", into the saved screen.
    void newGame() {
        shell.slots.set("Game29", engine::Value::object());
        visit();
        tap("playbtn");
        tap("backbtn");
        robot.advance(600);
    }
    // A visit that continues the saved game.
    void resume() {
        visit();
        tap("continuebtn");
        robot.advance(300);
    }

    GameMc_29& board() const { return static_cast<GameMc_29&>(*root->gameMc()); }
    Data_29& data() const { return static_cast<Data_29&>(root->state()); }
    engine::Value save() const { return board().sharedobj.data; }
    std::string screen() const { return std::string(board().currentLabel()); }
    static std::string path(std::string_view name) { return "root.gameMc." + std::string(name); }
    static std::string slotPath(int k) {
        return "root.gameMc.mcContent.mcContainer.i" + std::to_string(k);
    }
    bool has(std::string_view name) const { return robot.find(path(name)) != nullptr; }
    void tap(std::string_view name) { robot.tap(path(name)); }
    // A tap on a pickup and its whole flight into the strip.
    void take(std::string_view name) {
        tap(name);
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
    void drop(int kind, std::string_view onto) {
        const int k = slotOf(kind);
        ASSERT_NE(k, 0) << "item " << kind << " is not in the strip";
        robot.drag(slotPath(k), path(onto));
    }
    // Clicks each dial of a lock on the screen until it shows its target.
    void enter(std::string_view lock, const std::vector<int>& code) {
        for (std::size_t i = 0; i < code.size(); ++i)
            for (int c = 1; c < code[i]; ++c) tap(std::string(lock) + ".n" + std::to_string(i + 1));
    }

    engine::Robot robot;
    level_runtime::testing::RecordingSound sound;
    level_runtime::testing::RecordingShell shell;
    engine::FakeBrowser browser;
    std::shared_ptr<level_runtime::LevelServices> services;
    level_runtime::LevelPackage package;
    std::shared_ptr<level_runtime::LevelRoot> root;
};

}  // namespace levels::level29::testing
