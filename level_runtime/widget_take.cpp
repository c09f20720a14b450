/*
 * Carries a pickup from offer to inventory. The offer step reads the item's flag and either hides
 * the clip or arms it for a click, and that click runs the take step against the level's board.
 * Neither does anything when no root or board is found for the clip. The handler name ties the two
 * together: the take step removes the listener by the name it was registered under.
 */
#include "level_runtime/widget_take.h"

#include "level_runtime/level_board.h"
#include "level_runtime/level_root.h"

namespace level_runtime {

void takeStep(engine::Container& clip, const PickupSetup& item, std::string_view handler) {
    LevelBoard* board = LevelBoard::of(clip);
    if (!board) return;
    const WidgetHabits& habits = board->settings().widgets;
    if (habits.pickupFlagAtClick && item.flagAtClick) board->state().setFlag(item.flag, true);
    for (const int kind : item.removesFirst) board->visiblefalse(kind);
    if (!item.silent && !habits.itemSound.empty()) board->playsound(habits.itemSound);
    board->clickFunction(item.kind, item.flag);
    clip.setVisible(false);
    clip.removeEventListener(engine::events::kClick, handler);
}

void offerStep(engine::Container& child, const PickupSetup& item, std::string handler,
               std::function<void()> afterTake) {
    LevelRoot* root = LevelRoot::of(child);
    if (!root) return;
    if (root->state().flag(item.flag)) {
        child.setVisible(false);
        return;
    }
    child.setVisible(true);
    if (item.handCursor) child.setButtonMode(true);
    // The listener keeps its own copies of the item and the name, since the click comes long after
    // this call's arguments are gone.
    child.addEventListener(engine::events::kClick, handler,
                           [item, handler, afterTake = std::move(afterTake)](engine::Event& e) {
                               auto* clicked =
                                   e.currentTarget ? e.currentTarget->asContainer() : nullptr;
                               if (!clicked) return;
                               takeStep(*clicked, item, handler);
                               if (afterTake) afterTake();
                           });
}

std::string childHandlerName(const engine::DisplayObject& inLevel, int index) {
    const LevelBoard* board = LevelBoard::of(inLevel);
    const WidgetHabits habits = board ? board->settings().widgets : WidgetHabits{};
    // Index 0 keeps the bare name even where children are numbered; index 2 gets the same name
    // with 2 appended.
    if (habits.numberedChildHandlers && index > 0)
        return habits.childHandler + std::to_string(index);
    return habits.childHandler;
}

}  // namespace level_runtime
