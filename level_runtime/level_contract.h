// The level contract, both sides: what a package reaches of the shell (LevelShell) and what the
// shell uses of a package (its root, board, save holder, pause and popup captions). Every package
// and the shell include this header and nothing else of each other.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "engine/library/library.h"
#include "level_runtime/level_board.h"
#include "level_runtime/level_root.h"
#include "level_runtime/level_services.h"
#include "level_runtime/level_shell.h"

namespace level_runtime {

// Level numbers a package may carry or report: the shell keeps a record for each of them.
inline constexpr int kLowestLevelNumber = 0;
inline constexpr int kHighestLevelNumber = 108;
inline constexpr bool isLevelNumber(int n) {
    return n >= kLowestLevelNumber && n <= kHighestLevelNumber;
}

// "Game" + N: the shell's save slot of level N and the name of package N.
inline std::string gameSlotName(int levelNumber) {
    return "Game" + std::to_string(levelNumber);
}

// A loaded package: its clip library and the class of its root. Package "Game" + N makes a
// LevelRoot whose WalkThrough_url_no is N.
struct LevelPackage {
    std::shared_ptr<engine::Library> library;
    std::string rootClass;
};

// Builds a package for one visit: every visit gets fresh services and a fresh library, so the
// level's state record starts from its defaults. The builder sets services->library.
using PackageBuilder = std::function<LevelPackage(std::shared_ptr<LevelServices> services)>;

// ---- What the shell uses of a hosted package (all through the root's board).

// The board's LevelSave, the record the shell stores on idle, background, adverts and MainMenu.
inline engine::Value levelSaveOf(const LevelBoard& board) {
    return board.sharedobj.data;
}
// Idle, background or an advert screen: the board's clock stops counting.
inline void pauseBoard(LevelBoard& board) {
    board.pausevar = true;
}
// The saved-game popup's caption and buttons follow the language the shell passes.
inline void setPopupLanguage(LevelBoard& board, std::string_view language) {
    for (const char* part : {"sharedPopup.lang1", "sharedPopup.btnContinue", "sharedPopup.btnPlay"})
        if (engine::Clip* caption = board.findAs<engine::Clip>(part))
            caption->gotoAndStop(language);
}
// Every board has a screen "start"; play again leads there.
inline bool boardShowsStart(const LevelBoard& board) {
    return board.currentLabel() == "start";
}

}  // namespace level_runtime
