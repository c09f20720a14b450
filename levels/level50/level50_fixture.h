// One fixture for level 50's tests: its package built from the shipped library, hosted by the
// recording shell in virtual time, and short ways through its screens and strip.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/robot/robot.h"
#include "engine/services/browser.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_contract.h"
#include "levels/level50/data_54.h"
#include "levels/level50/level50_package.h"
#include "tests/level_runtime/recording_shell.h"

namespace levels::level50 {

class Level50Test : public ::testing::Test {
public:
    Level50Test() { shell.ssst = 50; }

    // A fresh visit: the package built anew, handed the shell's record of Game50.
    void load() {
        if (root) robot.stage().removeChild(root.get());
        root.reset();
        services = std::make_shared<level_runtime::LevelServices>();
        services->scheduler = &robot.scheduler();
        services->sound = &sound;
        services->browser = &browser;
        services->links.moreGamesPage = "https://store.example/search?q=maker";
        package = level50Builder(QE_ASSETS_DIR)(services);
        root = std::dynamic_pointer_cast<level_runtime::LevelRoot>(
            robot.show(*package.library, package.rootClass, "root"));
        ASSERT_TRUE(root);
        root->getAccess(shell, engine::Value::object(), language);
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

    level_runtime::LevelBoard& board() const { return *root->gameMc(); }
    Data_54& state() const { return static_cast<Data_54&>(root->state()); }
    engine::Value save() const { return board().sharedobj.data; }
    std::string screen() const { return std::string(board().currentLabel()); }
    static std::string at(std::string_view path) { return "root.gameMc." + std::string(path); }
    void tap(std::string_view path) { robot.tap(at(path)); }
    engine::Clip& clip(std::string_view path) { return robot.clip(at(path)); }
    int frame(std::string_view path) { return robot.frame(at(path)); }
    // The board shows the screen as a jump from code would.
    void go(std::string_view label) { board().gotoAndStop(label); }
    // The item flies into the strip as from a pickup, and lands.
    void give(int kind, const std::string& flag) {
        board().clickFunction(kind, flag);
        robot.advance(800);
    }
    int slotOf(int kind) const {
        for (int k = 1; k <= level_runtime::kInventorySlots; ++k)
            if (board().placed[static_cast<std::size_t>(k)] &&
                board().slot(k)->currentFrame() == kind)
                return k;
        return 0;
    }
    void drag(int kind, std::string_view target) {
        const int k = slotOf(kind);
        ASSERT_NE(k, 0) << "no item of kind " << kind;
        robot.drag("root.gameMc.mcContent.mcContainer.i" + std::to_string(k), at(target));
    }
    // The kinds in the strip in order, a hidden one marked with a minus.
    std::vector<int> strip() const {
        std::vector<int> out;
        for (int k = 1; board().placed[static_cast<std::size_t>(k)]; ++k) {
            const auto* s = board().slot(k);
            out.push_back(s->visible() ? s->currentFrame() : -s->currentFrame());
        }
        return out;
    }
    void tapTimes(std::string_view path, int times) {
        for (int i = 0; i < times; ++i) tap(path);
    }
    // Dials n1.. of the clip at path moved from frame 1 onto their targets.
    void setDials(std::string_view path, const std::vector<int>& targets) {
        for (std::size_t i = 0; i < targets.size(); ++i)
            tapTimes(std::string(path) + ".n" + std::to_string(i + 1), targets[i] - 1);
    }

    std::string language = "english";  // handed to the level on each load
    engine::Robot robot;
    level_runtime::testing::RecordingSound sound;
    level_runtime::testing::RecordingShell shell;
    engine::FakeBrowser browser;
    std::shared_ptr<level_runtime::LevelServices> services;
    level_runtime::LevelPackage package;
    std::shared_ptr<level_runtime::LevelRoot> root;
};

}  // namespace levels::level50
