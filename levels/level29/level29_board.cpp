#include "levels/level29/level29_board.h"

namespace levels::level29 {

void GameMc_29::mouseOver(level_runtime::InventorySlot& slot) {
    // Still called after removel, when the slot may be all that is left of play.
    auto* label = childAs<engine::Clip>("text_mc");
    if (!label) return;
    label->setVisible(true);
    label->gotoAndStop(state().langvar);
    if (auto* name = label->childAs<engine::Clip>("e")) name->gotoAndStop(slot.currentFrame());
}

void GameMc_29::mouseOut(level_runtime::InventorySlot&) {
    if (auto* label = childAs<engine::DisplayObject>("text_mc")) label->setVisible(false);
}

void GameMc_29::gameFrame() {
    LevelBoard::gameFrame();
    if (auto* label = childAs<engine::DisplayObject>("text_mc")) label->setVisible(false);
}

}  // namespace levels::level29
