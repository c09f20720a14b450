// The test level "Game7": three rooms or views and more (two rooms, two close-ups, an inner
// view), five items, two drop rules, an examine row, a clean-up row, two hints and an exit door.
// Its library is built in code; a test may add screens with widgets of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/library/library.h"
#include "engine/testing/fixture.h"
#include "level_runtime/board_settings.h"
#include "level_runtime/level_services.h"
#include "level_runtime/level_state.h"

namespace level_runtime {
class LevelBoard;
}

namespace level_runtime::testing {

inline constexpr int kTestLevelNumber = 7;

enum TestItem { kKey = 1, kPaper = 2, kGem = 3, kSeed = 4, kCoin = 5 };

// The level's state record.
struct TestData : LevelState {
    bool keytaken = false;
    bool papertaken = false;
    bool gemtaken = false;
    bool seedtaken = false;
    bool cointaken = false;
    bool keyhit = false;
    bool seedhit = false;
    bool boxseen = false;
    TestData();
};

// The board's settings and tables as the level ships them.
BoardSettings testBoardSettings();
LevelContent testLevelContent();

// Further screens a test adds to the level: each one's row and what stands on it, the symbols
// and behaviours of those things, and the state record to use instead of TestData.
struct Placed {
    std::string name, symbol;
    double x = 0, y = 0;
};
struct ExtraScreen {
    ScreenRow row;
    std::vector<Placed> children;
};
struct TestLevelExtras {
    std::vector<ExtraScreen> screens;
    std::vector<Placed> onStart;  // further things on the "start" screen
    std::function<void(engine::testing::FixtureLibrary&, std::shared_ptr<const LevelServices>)>
        addSymbols;
    std::function<std::unique_ptr<TestData>()> makeState;
};

// The package's library: root "Game7_t", board "GameMc_t" and the rest. The board is built
// with the given settings and tables, so a test can stand in for a level that differs.
using BoardFactory =
    std::function<std::shared_ptr<LevelBoard>(const BoardSettings&, const LevelContent&)>;
std::shared_ptr<engine::Library> makeTestLevelLibrary(std::shared_ptr<LevelServices> services,
                                                      BoardSettings settings = testBoardSettings(),
                                                      LevelContent content = testLevelContent(),
                                                      BoardFactory makeBoard = {},
                                                      const TestLevelExtras& extras = {});

// A caption symbol with one frame labelled with each language name, in their order.
engine::testing::SymbolBuilder languageCaptionSymbol(const std::string& className);

// Registers the test level's widgets in a registry.
void addTestWidgets(engine::BehaviourRegistry& registry);

}  // namespace level_runtime::testing
