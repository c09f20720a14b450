// InventorySlot: one of the strip's 66 slot clips ("i" + slot number). Frame K shows item kind
// K; the tag `strName` ("i" + kind) is what drop rules and the examine table match on.
#pragma once

#include <string>

#include "engine/display/clip.h"

namespace level_runtime {

class InventorySlot : public engine::Clip {
public:
    InventorySlot() {
        addFrameScript(1, [this] { stop(); });
    }
    std::string strName;
};

}  // namespace level_runtime
