// Level 29 for tests: its package from assets/level29, hosted as the shell hosts it, driven by
// the robot in virtual time, with short ways through its rooms.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level29/level29_board.h"
#include "levels/level29/level29_package.h"
#include "levels/level29/level29_state.h"
#include "tests/level_runtime/compiled_level_fixture.h"

namespace levels::level29::testing {

class Level29 : public level_runtime::testing::CompiledLevelTest {
public:
    // A fresh visit: the package built anew; the shell's slot keeps the record between visits.
    void visit() {
        shell.ssst = kLevelNumber;
        host(level29Builder(QE_LEVEL29_ASSETS));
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

    GameMc_29& board() const { return static_cast<GameMc_29&>(CompiledLevelTest::board()); }
    Data_29& data() const { return static_cast<Data_29&>(root->state()); }
    // Clicks each dial of a lock on the screen until it shows its target.
    void enter(std::string_view lock, const std::vector<int>& code) {
        for (std::size_t i = 0; i < code.size(); ++i)
            for (int c = 1; c < code[i]; ++c) tap(std::string(lock) + ".n" + std::to_string(i + 1));
    }
};

}  // namespace levels::level29::testing
