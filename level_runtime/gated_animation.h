// GatedAnimation: an animation without pickups that rests at its start or its end by its flags,
// with its kinds: DoorClip (a room door), ExitDoor (ends the level) and StateDisplay (never
// played).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "level_runtime/level_widget.h"

namespace level_runtime {

// What frame 1 does when the end flags all hold.
enum class WhenFlagsHold {
    RestAtEnd,       // jump to the final state and rest there
    PlayFromStart,   // play the animation from frame 2
    WaitForRefresh,  // nothing: the room's script calls fun()
};

struct GatedSetup {
    std::vector<std::string> endFlags;
    int endFrame = 2;
    std::optional<std::string> endLabel;  // unset: the level's habit
    WhenFlagsHold whenFlagsHold = WhenFlagsHold::RestAtEnd;
    bool unlocksWhenShown = true;
    // Placement markers on frame 1: child name, UseFlag (alpha 1 when it holds, else 0).
    std::vector<std::pair<std::string, std::string>> markers;
    std::vector<int> lockFrames = {2};
    std::vector<int> unlockFrames;  // frames before the end that switch the lock off
    int hint = 0;
    int hintFrame = 2;
    bool endUnlocks = true;
    std::string followOnFlag;  // set and saved on the end frame
    // Thrown by its own click (level switches): the part-click sound, ownFlag set and saved.
    bool opensOnClick = false;
    std::string ownFlag;
    std::string clickHandler = "ll";
};

class GatedAnimation : public LevelWidget {
public:
    explicit GatedAnimation(GatedSetup setup);

    // Its own click, or a caller that starts it: sound, flag set and saved, stop listening,
    // play from frame 2.
    void trigger();
    const GatedSetup& setup() const { return setup_; }

protected:
    virtual void shown();
    virtual void ended();

private:
    GatedSetup setup_;
};

// A room door: the room's frame script calls fun(). Key used and door open: rests open; key
// used only: plays its opening, whose end frame sets and saves the open flag; else stays shut.
class DoorClip : public GatedAnimation {
public:
    DoorClip(std::string keyFlag, std::string openFlag, int endFrame, int soundFrame,
             std::string sound);
    void fun();

private:
    void shown() override;
    std::string keyFlag_, openFlag_;
};

// The exit: its end frame stops, unlocks, ends play (removel) and shows the end screen "cong".
// fun() starts it when its flags hold (for a level whose room script calls it).
class ExitDoor : public GatedAnimation {
public:
    explicit ExitDoor(GatedSetup setup);
    void fun();

private:
    void ended() override;
};

// Takes its frame, visibility or children's alpha from the flags on showing and on fun().
class StateDisplay : public LevelWidget {
public:
    using Show = std::function<void(StateDisplay&)>;
    explicit StateDisplay(Show show, bool stops = true);
    void fun();

private:
    Show show_;
};

}  // namespace level_runtime
