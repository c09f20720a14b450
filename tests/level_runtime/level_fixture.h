// One fixture for every test of the test level: a robot, the recording shell and sound, the
// package loaded and handed to the shell as the shell does, and short ways through the level.
#pragma once

#include <gtest/gtest.h>

#include "engine/display/text_field.h"
#include "engine/robot/robot.h"
#include "engine/services/browser.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_root.h"
#include "levels/testlevel/test_level.h"
#include "tests/level_runtime/recording_shell.h"

namespace level_runtime::testing {

class LevelTest : public ::testing::Test {
public:
    // Loads the package anew (a fresh visit) and runs getAccess.
    void load(BoardSettings settings = testBoardSettings(),
              LevelContent content = testLevelContent(), BoardFactory makeBoard = {}) {
        if (root) robot.stage().removeChild(root.get());
        root.reset();
        services = recordingServices(robot.scheduler(), sound, browser);
        services->links = links;
        library = makeTestLevelLibrary(services, std::move(settings), std::move(content),
                                       std::move(makeBoard), extras);
        // Every frame script of the level's classes names a frame or label its symbol has.
        EXPECT_EQ(library->scriptFaults(), std::vector<std::string>{});
        root = std::dynamic_pointer_cast<LevelRoot>(robot.show(*library, "Game7_t", "root"));
        ASSERT_TRUE(root);
        root->getAccess(shell, engine::Value::object(), language);
    }

    LevelBoard& board() const { return *root->gameMc(); }
    TestData& state() const { return static_cast<TestData&>(root->state()); }
    engine::Value save() const { return board().sharedobj.data; }
    std::string screen() const { return std::string(board().currentLabel()); }
    std::string text(std::string_view name) const {
        auto* t = board().childAs<engine::TextField>(name);
        return t ? t->text() : "<none>";
    }
    static std::string slotPath(int k) {
        return "root.gameMc.mcContent.mcContainer.i" + std::to_string(k);
    }
    InventorySlot& slot(int k) const { return *board().slot(k); }
    void tap(std::string_view name) { robot.tap("root.gameMc." + std::string(name)); }

    // "start" → play → "inst" → "game" → the first room.
    void newGame() {
        tap("playbtn");
        tap("backbtn");
        robot.advance(40);
    }
    // A pickup on the screen shown, through its whole flight and pop-in.
    void pickUp(std::string_view name) {
        tap(name);
        robot.advance(800);
    }
    // The shell's slot for the level holds nothing again, as after a finished game.
    void freshSlot() { shell.slots.set("Game7", engine::Value::object()); }
    // Leaves and comes back as the shell does: the slot keeps the record.
    void revisit() { load(); }

    engine::Robot robot;
    RecordingSound sound;
    RecordingShell shell;
    engine::FakeBrowser browser;
    LinkPages links;
    std::string language = "english";  // what the shell hands over at each load
    TestLevelExtras extras;            // a test's further screens, kept for every later load
    std::shared_ptr<LevelServices> services;
    std::shared_ptr<engine::Library> library;
    std::shared_ptr<LevelRoot> root;
};

}  // namespace level_runtime::testing
