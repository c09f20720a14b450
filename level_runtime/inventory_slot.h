// InventorySlot: one of the strip's 66 slot clips ("i" + slot number). Frame K shows item kind
// K; the tag `strName` ("i" + kind) is what drop rules and the examine table match on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/display/clip.h"

namespace level_runtime {

// The strip shows this much of its container's height (from the top of mcContent); a scroll
// eases the container to its new offset over this long.
inline constexpr double kStripWindow = 410;
inline constexpr std::int64_t kStripScrollMs = 500;

class InventorySlot : public engine::Clip {
public:
    InventorySlot() {
        addFrameScript(1, [this] { stop(); });
    }
    std::string strName;
};

}  // namespace level_runtime
