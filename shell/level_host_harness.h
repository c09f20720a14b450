// Test harness for loading and hosting levels: the real shell with the runtime's test level
// compiled in as level 1, real web requests for cloud packages (a test points the cloud host at
// a loopback server), and short ways to a level and through it.
#pragma once

#include <functional>
#include <string>

#include "engine/net/curl_web_requests.h"
#include "engine/net/testing/loopback_server.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_contract.h"
#include "levels/testlevel/test_level.h"
#include "shell/package_loader.h"
#include "shell/shell_harness.h"
#include "shell/shell_side.h"

namespace shell::testing {

// A package file as the tests serve it: "TESTLEVEL <n>" is the test level carrying n.
std::string testPackageBytes(int number);

class LevelHostHarness : public ShellHarness {
public:
    LevelHostHarness();
    ~LevelHostHarness() override;

    // Starts the shell and gives it the hosting (packaged levels, decoder, library).
    void startHosting();
    // From the title to the grid of level n, on its page, and the press on its button.
    void openLevel(int n);
    // Ticks until a level stands in MC.
    bool untilHosted();
    // The cloud host is a loopback server (started here unless a test starts its own).
    void serveCloud(engine::testing::LoopbackServer& server);
    static std::string cloudPath(int n) {
        return "/rezezudararez/assets/Game" + std::to_string(n) + ".qpk";
    }

    level_runtime::LevelRoot* root() const;
    level_runtime::LevelBoard& board() const;
    level_runtime::testing::TestData& state() const;
    ShellSide& side() const;
    static std::string level(std::string_view inBoard) {
        return "MC.level.gameMc." + std::string(inBoard);
    }
    bool shown(std::string_view pathInShell) { return robot.get(path(pathInShell)).visible(); }
    int stopsOfSound() const;

    // "start" → play → "inst" → "game" → the first room.
    void newGame();

    LevelHosting hosting;  // a test may change it before startHosting()
    engine::CurlWebRequests curl{robot.scheduler().queue()};
};

}  // namespace shell::testing
