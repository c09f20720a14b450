// The test level's own widgets: a target that rests by its flag and the exit door. Its pickups
// and pause overlay are the runtime's own families and controls.
#pragma once

#include <string>

#include "engine/display/clip.h"

namespace level_runtime::testing {

// A drop target on frame 1 until its flag holds, then on frame 2.
class FlagTarget : public engine::Clip {
public:
    explicit FlagTarget(std::string flag);

private:
    std::string flag_;
};

// Shown once puzzlesolved1 holds; a click ends the level.
class TestExitDoor : public engine::Clip {
public:
    TestExitDoor();
    void refresh();

private:
    void leave();
};

}  // namespace level_runtime::testing
