// PickupItem: a loose item in a scene, taken with one click. It hides itself on every showing
// once its PickupFlag holds. The clickable part is the clip itself or one named child.
#pragma once

#include <string>

#include "level_runtime/level_widget.h"
#include "level_runtime/widget_take.h"

namespace level_runtime {

class PickupItem : public LevelWidget {
public:
    explicit PickupItem(PickupSetup item, std::string clickablePart = "");

    // The click: the take step on the clickable part.
    void take();
    const PickupSetup& item() const { return item_; }

private:
    void shown();
    engine::Container* clickable();

    PickupSetup item_;
    std::string part_;
};

}  // namespace level_runtime
