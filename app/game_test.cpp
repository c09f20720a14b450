// The game in virtual time against a loopback server that takes its time: the answer comes in
// on the same tick however long the server takes, so a headless run prints the same on a busy
// machine as on an idle one.
#include "app/game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/net/testing/loopback_server.h"
#include "engine/robot/robot.h"
#include "engine/storage/test_folder.h"

namespace app {
namespace {

using engine::testing::reply;

// The assets' settings with both hosts pointed at the server.
std::string settingsServedBy(const engine::testing::LoopbackServer& server) {
    std::ifstream in(std::string(QE_ASSETS_DIR) + "/settings.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::regex_replace(text.str(), std::regex("\"(timeHost|cloudHost)\": \"[^\"]*\""),
                              "\"$1\": \"" + server.url("/") + "\"");
}

TEST(GameInVirtualTime, TheVersionAnswerIsShownOnTheSameTickHoweverSlowTheServer) {
    for (const int delayMs : {0, 600}) {
        SCOPED_TRACE("the server answers after " + std::to_string(delayMs) + " ms");
        engine::testing::LoopbackServer server;
        server.script("/verxml/QuorleEscape.xml",
                      reply("<Game><New id=\"999\"/></Game>").withDelay(delayMs));
        const engine::testing::TempFolder folder;
        folder.put("settings.json", settingsServedBy(server));
        engine::Robot robot;
        Lifecycle lifecycle(robot.scheduler().queue());
        GameOptions options;
        options.assets = QE_ASSETS_DIR;
        options.dataDir = folder.file("data");
        options.settingsFile = folder.file("settings.json");
        options.silent = true;
        options.browserLauncher = "true";
        options.answersBeforeTimeMoves = true;
        std::string error;
        const auto stage =
            std::static_pointer_cast<engine::Stage>(robot.stage().shared_from_this());
        auto game = Game::start(options, stage, robot.scheduler(), lifecycle, error);
        ASSERT_TRUE(game) << error;
        // Frame 1 asks; the next tick waits for the answer, the one after hands it in.
        robot.ticks(3);
        EXPECT_EQ(game->webRequests().activeCount(), 0u);
        EXPECT_TRUE(robot.get("ShellMc.updateNotice").visible());
        robot.stage().removeChild(&game->shellClip());
    }
}

}  // namespace
}  // namespace app
