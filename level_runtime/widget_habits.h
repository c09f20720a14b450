// WidgetHabits: the ways in which one level's widgets differ from another's (sounds, when a
// PickupFlag is first set, how the final state is reached, the opening delay, handler names).
#pragma once

#include <string>

namespace level_runtime {

struct WidgetHabits {
    // The sound of taking an item and of a puzzle part's click ("" plays nothing).
    std::string itemSound;
    std::string partClickSound;
    // The take step also sets the PickupFlag in the state record at the click (unsaved until the
    // flight lands).
    bool pickupFlagAtClick = false;
    // The final state's label; "" (or a widget without that label) goes to the end frame itself.
    std::string endLabel;
    // A solved puzzle starts its opening after this delay (0: at once).
    int openingDelayMs = 0;
    // A puzzle's frame 2 switches the input lock on.
    bool puzzleLocksOnFrame2 = true;
    // Puzzle parts show the hand cursor.
    bool partsHandCursor = false;
    // A PickupItem stops and switches the input lock off when it is shown.
    bool pickupRestsWhenShown = false;
    // Handler names: a PickupItem's click, and a pickup child's (the second to sixth child get
    // "1" to "5" appended when numberedChildHandlers holds).
    std::string pickupHandler = "takeFun";
    std::string childHandler = "takeFun";
    bool numberedChildHandlers = false;
};

}  // namespace level_runtime
