// Level 50's board settings and content tables (screens, items, examine, hints, drop rules) and
// the board-owned steps of its screens: the sixteen-tile puzzle and the switch.
#pragma once

#include "level_runtime/board_settings.h"
#include "level_runtime/level_board.h"

namespace levels::level50 {

inline constexpr int kLevelNumber = 50;
inline constexpr int kTileCount = 16;
inline constexpr int kTileTarget = 4;  // every tile on this frame solves the puzzle
inline constexpr int kTileDoorDelayMs = 300;

level_runtime::BoardSettings boardSettings();
level_runtime::LevelContent levelContent();

// The board `GameMc_54`: the runtime's board; an item may be examined on any screen whose label
// without its last character is not "iner".
class GameMc_54 : public level_runtime::LevelBoard {
public:
    using LevelBoard::LevelBoard;

protected:
    bool examineAllowed(std::string_view label) const override;
};

// The tiles on "zoom2": a click moves the tile one frame on (clickFun), then the check
// (clickFun1) that opens the tile door once all sixteen show the target.
void clickFun(level_runtime::LevelBoard& board, engine::Clip& tile);
void clickFun1(level_runtime::LevelBoard& board);
// The switch on "zoom23" (ll).
void ll(level_runtime::LevelBoard& board);

}  // namespace levels::level50
