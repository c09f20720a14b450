// The sample cloud level 2, read from the package file the build made and played by the robot
// from "start" to "cong" as a player would, in virtual time; and each visit starting afresh.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/display/text_field.h"
#include "engine/render/picture_files.h"
#include "engine/render/snapshot.h"
#include "engine/robot/robot.h"
#include "engine/services/browser.h"
#include "level_package/level2_fixture.h"
#include "tests/level_runtime/recording_shell.h"

namespace level_package::testing {
namespace {

using level_runtime::testing::RecordingShell;
using level_runtime::testing::RecordingSound;

class Level2 : public ::testing::Test {
public:
    ~Level2() override {
        std::error_code ec;
        for (const auto& f : folders) std::filesystem::remove_all(f, ec);
    }
    // One visit: the package read anew into its own folder, its root hosted as the shell does.
    void visit() {
        if (root) robot.stage().removeChild(root.get());
        root.reset();
        folders.push_back(freshFolder("visit" + std::to_string(folders.size() + 1)));
        const PackageRead read = readLevelPackage(builtPackage(), folders.back());
        ASSERT_TRUE(read.package) << read.error;
        services = std::make_shared<level_runtime::LevelServices>();
        services->scheduler = &robot.scheduler();
        services->sound = &sound;
        services->browser = &browser;
        package = read.package->build(services);
        root = std::dynamic_pointer_cast<level_runtime::LevelRoot>(
            robot.show(*package.library, package.rootClass, "root"));
        ASSERT_TRUE(root);
        root->getAccess(shell, engine::Value::object(), "english");
    }
    // With QE_LEVEL2_SNAPSHOTS=<folder>, the play-through draws each step into that folder.
    void snapshot(int step) {
        const char* dir = std::getenv("QE_LEVEL2_SNAPSHOTS");
        if (!dir) return;
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("SDL_RENDER_DRIVER", "software", 0);
        pictures.addLibrary(package.library->data());
        engine::RenderSettings render;
        render.pictures = pictures.resolver();
        robot.setSnapshotter(engine::makeSnapshotter(render));
        robot.snapshot(std::string(dir) + "/step" + std::to_string(step) + ".png");
    }
    level_runtime::LevelBoard& board() const { return *root->gameMc(); }
    std::string screen() const { return std::string(board().currentLabel()); }
    void tap(std::string_view path) { robot.tap("root.gameMc." + std::string(path)); }
    static std::string slot(int k) {
        return "root.gameMc.mcContent.mcContainer.i" + std::to_string(k);
    }

    engine::Robot robot;
    RecordingSound sound;
    RecordingShell shell;
    engine::FakeBrowser browser;
    engine::PictureFiles pictures;
    std::vector<std::filesystem::path> folders;  // one per visit, removed after the test
    std::shared_ptr<level_runtime::LevelServices> services;
    level_runtime::LevelPackage package;
    std::shared_ptr<level_runtime::LevelRoot> root;
};

TEST_F(Level2, PlayedFromStartToTheEndScreen) {
    shell.ssst = 2;
    visit();
    EXPECT_EQ(root->WalkThrough_url_no, 2);
    struct Step {
        const char* action;  // "tap X", "drag <slot> X", "wait ms"
        const char* screenAfter;
    };
    const Step steps[] = {
        {"tap playbtn", "inst"},
        {"tap backbtn", "game"},
        {"wait 40", "main"},
        {"tap coin", "main"},
        {"wait 800", "main"},
        {"tap zoom1", "zoom1"},
        {"tap drawer", "zoom1"},
        {"wait 400", "zoom1"},
        {"tap drawer.mc", "zoom1"},
        {"wait 800", "zoom1"},
        {"tap downbtn", "main"},
        {"tap zoom2", "zoom2"},
        {"tap hint1", "zoom2"},
        {"tap safe.n1", "zoom2"},
        {"tap safe.n1", "zoom2"},
        {"tap safe.n1", "zoom2"},
        {"tap safe.n2", "zoom2"},
        {"tap safe.n3", "zoom2"},
        {"tap safe.n3", "zoom2"},
        {"wait 400", "zoom2"},
        {"tap safe.mc", "zoom2"},
        {"wait 800", "zoom2"},
        {"tap downbtn", "main"},
        {"wait 20000", "main"},
        {"drag 3 exitdoor.keyhole", "main"},
        {"wait 600", "cong"},
    };
    int played = 0;
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        played = root->state().timeCount;
        const std::string a = s.action;
        const std::string arg = a.substr(a.find(' ') + 1);
        if (a.rfind("tap ", 0) == 0) {
            tap(arg);
        } else if (a.rfind("wait ", 0) == 0) {
            robot.advance(std::stoi(arg));
        } else {
            robot.drag(slot(std::stoi(arg)), "root.gameMc." + arg.substr(arg.find(' ') + 1));
        }
        ASSERT_EQ(screen(), s.screenAfter);
        snapshot(++step);
        if (a == "tap hint1") {
            EXPECT_EQ(robot.frame("root.gameMc.hint1"), 2);
        }
        if (a == "wait 400" && screen() == "zoom2") {
            // Solved: the hint is not needed any more and the key waits in the open safe.
            EXPECT_FALSE(robot.get("root.gameMc.hint1").visible());
            EXPECT_TRUE(robot.get("root.gameMc.safe.mc").visible());
        }
    }
    EXPECT_GE(played, 20);
    const auto* score = board().childAs<engine::TextField>("score");
    ASSERT_TRUE(score);
    EXPECT_EQ(score->text(), std::to_string(1000 + (1000000 + played / 2) / played));
    EXPECT_EQ(shell.count("shared_object 2"), 1);
    EXPECT_EQ(shell.slot(2).size(), 0u);  // the finished level's record is empty
    EXPECT_EQ(sound.count("itemcollect_2"), 3);
    EXPECT_EQ(sound.count("click_2"), 6);
    EXPECT_EQ(sound.count("unlock_2"), 1);
    EXPECT_EQ(sound.count("drawer_2"), 1);
}

TEST_F(Level2, AnyOtherItemOnTheDoorChangesNothingAndGoesHome) {
    visit();
    tap("playbtn");
    tap("backbtn");
    robot.advance(40);
    tap("coin");
    robot.advance(800);
    // The coin is no key: dropped on the door it changes nothing and goes home.
    robot.drag(slot(1), "root.gameMc.exitdoor.keyhole");
    robot.advance(600);
    EXPECT_EQ(screen(), "main");
    EXPECT_EQ(robot.frame("root.gameMc.exitdoor"), 1);
    EXPECT_FALSE(root->state().flag("keyhit"));
    EXPECT_TRUE(robot.get(slot(1)).visible());
}

TEST_F(Level2, EveryVisitStartsFromAFreshStateAndResumesFromTheSave) {
    shell.ssst = 2;
    visit();
    tap("playbtn");
    tap("backbtn");
    robot.advance(40);
    tap("zoom1");
    tap("drawer");
    robot.advance(400);
    EXPECT_TRUE(root->state().flag("draweropen"));
    const level_runtime::LevelState* first = &root->state();
    root->state().hintnum = 5;  // never saved
    visit();  // left and come back: a new package, a new state record, filled from the save
    EXPECT_NE(&root->state(), first);
    EXPECT_EQ(root->state().hintnum, 0);
    tap("playbtn");  // the saved game is offered
    ASSERT_TRUE(robot.get("root.gameMc.sharedPopup").visible());
    tap("sharedPopup.btnContinue");
    robot.advance(40);
    EXPECT_EQ(screen(), "zoom1");
    EXPECT_TRUE(root->state().flag("draweropen"));
    EXPECT_EQ(robot.frame("root.gameMc.drawer"), 6);  // open at once, its gem still offered
    EXPECT_TRUE(robot.get("root.gameMc.drawer.mc").visible());
}

}  // namespace
}  // namespace level_package::testing
