// Runs a robot script against the game with its servers on the loopback: the time service answers
// GetDate1.php with a fixed time and, when a folder is given, the cloud storage serves the level
// packages in it. The script's `settle` waits until the answers are in.
//   served_script SETTINGS DATA_DIR SCRIPT SERVER_TIME [CLOUD_PACKAGES_FOLDER]
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/game.h"
#include "app/lifecycle.h"
#include "engine/net/testing/loopback_server.h"
#include "engine/render/snapshot.h"
#include "engine/robot/robot.h"
#include "engine/robot/robot_script.h"
#include "level_runtime/robot_actions.h"
#include "shell/robot_actions.h"

namespace {

int fail(const std::string& message) {
    std::cerr << "served_script: " << message << "\n";
    return 1;
}

std::string readAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Points one host of the settings at the loopback server.
bool pointAt(std::string& settings, const std::string& key, const std::string& host) {
    const std::string field = "\"" + key + "\": \"";
    const std::size_t start = settings.find(field);
    if (start == std::string::npos) return false;
    const std::size_t valueStart = start + field.size();
    const std::size_t valueEnd = settings.find('"', valueStart);
    if (valueEnd == std::string::npos) return false;
    settings.replace(valueStart, valueEnd - valueStart, host);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6)
        return fail("usage: SETTINGS DATA_DIR SCRIPT SERVER_TIME [CLOUD_PACKAGES_FOLDER]");
    const std::string dataDir = argv[2];
    engine::testing::LoopbackServer server;
    server.script("/games/GetDate1.php", engine::testing::reply(argv[4]));
    std::string settings = readAll(argv[1]);
    bool pointed = pointAt(settings, "timeHost", server.url("/"));
    if (argc == 6) server.serveFolder("/rezezudararez/assets/", argv[5]);
    // Without packages to serve the cloud still answers here: tests reach no other machine.
    pointed = pointed && pointAt(settings, "cloudHost", server.url("/"));
    const std::string settingsFile = dataDir + "/settings.json";
    std::ofstream(settingsFile, std::ios::binary) << settings;
    if (!pointed || !std::ifstream(settingsFile)) return fail("cannot write " + settingsFile);

    engine::Robot robot;
    app::Lifecycle lifecycle(robot.scheduler().queue());
    const auto stage = std::static_pointer_cast<engine::Stage>(robot.stage().shared_from_this());
    std::string error;
    app::GameOptions options;
    options.assets = QE_ASSETS_DIR;
    options.dataDir = dataDir + "/data";
    options.settingsFile = settingsFile;
    options.silent = true;
    options.browserLauncher = "true";  // pages "open" without leaving the test
    options.answersBeforeTimeMoves = true;
    auto game = app::Game::start(options, stage, robot.scheduler(), lifecycle, error);
    if (!game) return fail(error);
    robot.setSnapshotter(engine::makeSnapshotter(game->renderSettings()));

    engine::RobotScript script(robot);
    shell::definePrintFile(script, game->progressFilePath());
    level_runtime::defineLevelActions(script, robot);
    // Real answers take real time: the transfers are waited for, without game time passing,
    // until none is open, then two ticks hand the answers in. Game time moves by the same ticks
    // however long the loopback takes, so what a script prints stays the same.
    script.define("settle", [&](const std::vector<std::string>&, std::ostream&) {
        do {
            if (!game->waitForAnswers())
                throw engine::RobotError("settle: a request is still open after a long wait");
            robot.ticks(2);  // the answer waits in the queue for the next tick
        } while (game->webRequests().activeCount() > 0);
    });
    script.define("requests", [&](const std::vector<std::string>&, std::ostream& out) {
        out << "time requests: " << server.requestCount("/games/GetDate1.php") << "\n";
    });
    const auto result = script.run(readAll(argv[3]), std::cout);
    if (!result.ok) return fail(result.error);
    return 0;
}
