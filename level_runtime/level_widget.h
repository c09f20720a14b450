// LevelWidget: what every widget family stands on: its board and state record, flags set and
// saved, the input lock it holds, hint refreshes, sounds, frame steps and delays tied to its stay.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/clip.h"
#include "level_runtime/widget_habits.h"

namespace level_runtime {

class LevelBoard;
class LevelState;

class LevelWidget : public engine::Clip {
public:
    LevelWidget();

    // The board and state record of the level the widget stands in (null outside one).
    LevelBoard* board() const;
    LevelState* state() const;
    // The level's habits (the defaults outside a level).
    const WidgetHabits& habits() const;

    bool flag(std::string_view name) const;
    // Every flag of the list holds; an empty list never holds.
    bool allHold(const std::vector<std::string>& names) const;
    // The flag becomes true in the state record and in the LevelSave at once.
    void setAndSave(std::string_view name);

    // The board's input lock; a widget that leaves the stage while it holds the lock lets go.
    void lockInput();
    void unlockInput();
    void refreshHint(int number);
    void playSound(std::string_view name);

    // Appends a step to a frame's script. Steps run in the order added; once the widget has
    // left the stage (its step moved the board away) the rest of that frame's steps are skipped.
    void addStep(int frame, std::function<void()> step);
    void addSound(int frame, std::string name);
    void addLock(int frame);
    void addUnlock(int frame);
    // Runs fn after ms, only if the widget still stands on the stage then.
    void after(std::int64_t ms, std::function<void()> fn);

    // The final state: the label (unset: the level's habit) when the clip has it, else the frame.
    void goToEnd(int endFrame, const std::optional<std::string>& label);

private:
    void runSteps(int frame);
    void left();

    std::map<int, std::vector<std::function<void()>>> steps_;
    bool holdsLock_ = false;
};

}  // namespace level_runtime
