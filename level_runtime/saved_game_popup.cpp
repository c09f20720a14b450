#include "level_runtime/saved_game_popup.h"

#include "level_runtime/level_board.h"

namespace level_runtime {

SavedGamePopup::SavedGamePopup() {
    addFrameScript(1, [this] { firstFrame(); });
}

void SavedGamePopup::firstFrame() {
    stop();
    setVisible(false);
    if (auto* newGame = childAs<engine::Container>("btnPlay"))
        newGame->addEventListener(engine::events::kClick, "playfn1", [this](engine::Event&) {
            if (LevelBoard* board = LevelBoard::of(*this)) board->playfn1();
        });
    if (auto* resume = childAs<engine::Container>("btnContinue"))
        resume->addEventListener(engine::events::kClick, "continuefun", [this](engine::Event&) {
            if (LevelBoard* board = LevelBoard::of(*this)) board->continuefun();
        });
}

}  // namespace level_runtime
