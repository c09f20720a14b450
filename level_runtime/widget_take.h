// The take step (an item clip's click hands its item to the inventory) and the offer step (a
// widget's end frame offers its pickup children), shared by every widget family of every level.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/container.h"

namespace level_runtime {

// One item that a clip hands to the inventory.
struct PickupSetup {
    PickupSetup(int itemKind, std::string pickupFlag)
        : kind(itemKind), flag(std::move(pickupFlag)) {}

    int kind;
    std::string flag;               // the PickupFlag, set and saved when the flight lands
    bool silent = false;            // taken without the item sound
    bool handCursor = true;         // the offer shows the hand cursor
    bool flagAtClick = true;        // follows the level's habit of setting the flag at the click
    std::vector<int> removesFirst;  // kinds taken out of the inventory before the flight

    PickupSetup& quietly() {
        silent = true;
        return *this;
    }
    PickupSetup& withoutCursor() {
        handCursor = false;
        return *this;
    }
    PickupSetup& flagOnlyAtLanding() {
        flagAtClick = false;
        return *this;
    }
    PickupSetup& removing(std::vector<int> kinds) {
        removesFirst = std::move(kinds);
        return *this;
    }
};

// A pickup child of a widget and what the widget does once it has been taken.
struct Offer {
    Offer(std::string childName, PickupSetup what, std::function<void()> then = {})
        : child(std::move(childName)), item(std::move(what)), afterTake(std::move(then)) {}
    std::string child;
    PickupSetup item;
    std::function<void()> afterTake;
};

// The clip's item goes to the inventory: the flag at the click (by the level's habit), the
// removals, the item sound, the pickup flight; then the clip is hidden and stops listening.
void takeStep(engine::Container& clip, const PickupSetup& item, std::string_view handler);

// Hidden when its PickupFlag holds; otherwise shown, with the hand cursor where the item has it,
// and listening under handler for the click that runs the take step and then afterTake.
void offerStep(engine::Container& child, const PickupSetup& item, std::string handler,
               std::function<void()> afterTake = {});

// The handler name of the index-th pickup child (0 for `mc`) by the level's habits.
std::string childHandlerName(const engine::DisplayObject& inLevel, int index);

}  // namespace level_runtime
