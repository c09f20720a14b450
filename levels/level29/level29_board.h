// GameMc_29: level 29's board. It differs from the runtime's board only where its own hover
// label `text_mc` stands in for the item-name table; the rest is settings and tables.
#pragma once

#include <string>

#include "level_runtime/level_board.h"

namespace levels::level29 {

class GameMc_29 : public level_runtime::LevelBoard {
public:
    using LevelBoard::LevelBoard;

    // Never assigned: a control named "closeBtn1" leads nowhere in this level.
    std::string prevsFrame;

    // Pointer over a slot: `text_mc` at frame langvar, its `e` at the slot's item kind.
    void mouseOver(level_runtime::InventorySlot& slot) override;
    void mouseOut(level_runtime::InventorySlot& slot) override;

protected:
    // "game" hides the hover label.
    void gameFrame() override;
};

}  // namespace levels::level29
