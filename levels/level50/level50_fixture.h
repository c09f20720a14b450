// One fixture for level 50's tests: its package built from the shipped library, hosted by the
// recording shell in virtual time, and short ways through its screens and strip.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level50/data_54.h"
#include "levels/level50/level50_package.h"
#include "tests/level_runtime/compiled_level_fixture.h"

namespace levels::level50 {

class Level50Test : public level_runtime::testing::CompiledLevelTest {
public:
    Level50Test() { shell.ssst = 50; }

    // A fresh visit: the package built anew, handed the shell's record of Game50.
    void load() {
        host(level50Builder(QE_ASSETS_DIR), language, [](level_runtime::LevelServices& s) {
            s.links.moreGamesPage = "https://store.example/search?q=maker";
        });
    }
    void newGame() {
        load();
        tap("playbtn");
        tap("backbtn");
        robot.advance(40);
    }
    void continueGame() {
        load();
        tap("continuebtn");
        robot.advance(40);
    }

    Data_54& state() const { return static_cast<Data_54&>(root->state()); }
    engine::Clip& clip(std::string_view name) { return robot.clip(path(name)); }
    int frame(std::string_view name) { return robot.frame(path(name)); }
    // The kinds in the strip in order, a hidden one marked with a minus.
    std::vector<int> strip() const {
        std::vector<int> out;
        for (int k = 1; board().placed[static_cast<std::size_t>(k)]; ++k) {
            const auto* s = board().slot(k);
            out.push_back(s->visible() ? s->currentFrame() : -s->currentFrame());
        }
        return out;
    }
    void tapTimes(std::string_view name, int times) {
        for (int i = 0; i < times; ++i) tap(name);
    }
    // Dials n1.. of the clip at name moved from frame 1 onto their targets.
    void setDials(std::string_view name, const std::vector<int>& targets) {
        for (std::size_t i = 0; i < targets.size(); ++i)
            tapTimes(std::string(name) + ".n" + std::to_string(i + 1), targets[i] - 1);
    }

    std::string language = "english";  // handed to the level on each load
};

}  // namespace levels::level50
