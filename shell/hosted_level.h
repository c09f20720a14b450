// The hosted level as the pause popup sees it: pause the board, hand over its save record,
// resume it. The level-hosting code adapts a level root to this; tests host a fake.
#pragma once

#include "engine/core/value.h"

namespace shell {

class HostedLevel {
public:
    virtual ~HostedLevel() = default;
    // The board's `pausevar` = true: its clock stops counting.
    virtual void pause() = 0;
    // The board's `sharedobj.data`: its LevelSave.
    virtual engine::Value levelSave() = 0;
    // The board's `soundreset()`: the clock resumes unless the level's own pause overlay shows.
    virtual void soundreset() = 0;
};

}  // namespace shell
