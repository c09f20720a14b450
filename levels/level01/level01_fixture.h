// Level 1 for tests: its package from assets/level01, hosted as the shell hosts it, driven by
// the robot in virtual time, with short ways to any screen and to a state along the chain.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level01/level01_content.h"
#include "levels/level01/level01_package.h"
#include "levels/level01/level01_state.h"
#include "tests/level_runtime/compiled_level_fixture.h"

namespace levels::level01::testing {

class Level01 : public level_runtime::testing::CompiledLevelTest {
public:
    // A fresh visit: the package built anew; the shell's slot keeps the record between visits.
    void visit() {
        shell.ssst = kLevelNumber;
        host(level01Builder(QE_LEVEL01_ASSETS));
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

    Data_1& data() const { return static_cast<Data_1&>(root->state()); }
    template <typename T = engine::Clip>
    T& get(std::string_view name) const {
        return dynamic_cast<T&>(robot.get(path(name)));
    }
    // The kinds in the strip, slot by slot.
    std::vector<int> strip() const {
        std::vector<int> kinds;
        for (int k = 1; k <= level_runtime::kInventorySlots; ++k)
            if (board().placed[static_cast<std::size_t>(k)])
                kinds.push_back(board().slot(k)->currentFrame());
        return kinds;
    }
    void set(const std::string& flag) { board().setFlag(flag); }
};

}  // namespace levels::level01::testing
