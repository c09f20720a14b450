/*
 * Runs on frame 1: a flag that already holds hides the clickable part, otherwise the part gets a
 * click handler that leads to the shared take step.
 */
#include "level_runtime/pickup_item.h"

namespace level_runtime {

PickupItem::PickupItem(PickupSetup item, std::string clickablePart)
    : item_(std::move(item)), part_(std::move(clickablePart)) {
    addStep(1, [this] { shown(); });
}

engine::Container* PickupItem::clickable() {
    return part_.empty() ? this : childAs<engine::Container>(part_);
}

void PickupItem::shown() {
    if (habits().pickupRestsWhenShown) {
        stop();
        unlockInput();
    }
    engine::Container* part = clickable();
    if (!part) return;
    if (flag(item_.flag)) {
        part->setVisible(false);
        return;
    }
    if (item_.handCursor) part->setButtonMode(true);
    // take() hands takeStep this same handler name, so the two must stay equal.
    part->onClick(habits().pickupHandler, [this] { take(); });
}

void PickupItem::take() {
    if (engine::Container* part = clickable()) takeStep(*part, item_, habits().pickupHandler);
}

}  // namespace level_runtime
