/*
 * Hides itself on its first frame and wires its two buttons to the board, which is looked up at
 * each click, so a click with no board found does nothing.
 */
#include "level_runtime/saved_game_popup.h"

#include "level_runtime/level_board.h"

namespace level_runtime {

SavedGamePopup::SavedGamePopup() {
    addFrameScript(1, [this] { firstFrame(); });
}

void SavedGamePopup::firstFrame() {
    stop();
    setVisible(false);
    engine::onClick(childAs<engine::Container>("btnPlay"), "playfn1", [this] {
        if (LevelBoard* board = LevelBoard::of(*this)) board->playfn1();
    });
    engine::onClick(childAs<engine::Container>("btnContinue"), "continuefun", [this] {
        if (LevelBoard* board = LevelBoard::of(*this)) board->continuefun();
    });
}

}  // namespace level_runtime
