// The test level's minimal widgets: a pickup taken by one click, a target that rests by its flag,
// the exit door, and the pause overlay with its resume button.
#pragma once

#include <string>

#include "engine/display/clip.h"

namespace level_runtime::testing {

class TestPickup : public engine::Clip {
public:
    TestPickup(int kind, std::string flag);

private:
    void shown();
    void take();
    int kind_;
    std::string flag_;
};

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

// The pause overlay: frame 1 not shown, frame 2 shown with its resume button `MC`.
class TestPauseOverlay : public engine::Clip {
public:
    TestPauseOverlay();

private:
    void resetpause();
};

}  // namespace level_runtime::testing
