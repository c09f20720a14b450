// Runs a robot script against the game with a time server on the loopback: the server answers
// GetDate1.php with a fixed time, and the script's `settle` waits until the answers are in.
//   time_server_script SETTINGS DATA_DIR SCRIPT SERVER_TIME
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "app/game.h"
#include "app/lifecycle.h"
#include "engine/net/testing/loopback_server.h"
#include "engine/render/snapshot.h"
#include "engine/testing/robot.h"
#include "engine/testing/robot_script.h"
#include "shell/robot_actions.h"

namespace {

int fail(const std::string& message) {
    std::cerr << "time_server_script: " << message << "\n";
    return 1;
}

std::string readAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The settings with the time host pointed at the loopback server.
bool writeSettings(const std::string& from, const std::string& to, const std::string& host) {
    std::string text = readAll(from);
    const std::string key = "\"timeHost\": \"";
    const std::size_t start = text.find(key);
    if (start == std::string::npos) return false;
    const std::size_t valueStart = start + key.size();
    const std::size_t valueEnd = text.find('"', valueStart);
    if (valueEnd == std::string::npos) return false;
    text.replace(valueStart, valueEnd - valueStart, host);
    std::ofstream out(to, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return fail("usage: SETTINGS DATA_DIR SCRIPT SERVER_TIME");
    const std::string dataDir = argv[2];
    engine::testing::LoopbackServer server;
    server.script("/games/GetDate1.php", engine::testing::reply(argv[4]));
    const std::string settingsFile = dataDir + "/settings.json";
    if (!writeSettings(argv[1], settingsFile, server.url("/")))
        return fail("cannot write " + settingsFile);

    engine::Robot robot;
    app::Lifecycle lifecycle(robot.scheduler().queue());
    const auto stage = std::static_pointer_cast<engine::Stage>(robot.stage().shared_from_this());
    std::string error;
    app::GameOptions options;
    options.dataDir = dataDir + "/data";
    options.settingsFile = settingsFile;
    options.silent = true;
    auto game = app::Game::start(options, stage, robot.scheduler(), lifecycle, error);
    if (!game) return fail(error);
    robot.setSnapshotter(engine::makeSnapshotter(game->renderSettings()));

    engine::RobotScript script(robot);
    shell::definePrintFile(script, game->progressFilePath());
    // Real answers take real time: tick until no request is open, at most ten seconds.
    script.define("settle", [&](const std::vector<std::string>&, std::ostream&) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (game->webRequests().activeCount() > 0 &&
               std::chrono::steady_clock::now() < deadline) {
            robot.ticks(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        robot.ticks(2);  // the answer waits in the queue for the next tick
    });
    script.define("requests", [&](const std::vector<std::string>&, std::ostream& out) {
        out << "time requests: " << server.requestCount("/games/GetDate1.php") << "\n";
    });
    const auto result = script.run(readAll(argv[3]), std::cout);
    if (!result.ok) return fail(result.error);
    return 0;
}
