// LevelShell: the shell as a level sees it (its root's `parentContainer`, its board's `Mc_root`).
// The members a level calls or reads; the application's shell implements them, tests record them.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/value.h"

namespace level_runtime {

class LevelShell {
public:
    virtual ~LevelShell() = default;

    // Acknowledges getAccess; the shell only writes "response fun" to the debug output.
    virtual void responseFun() = 0;
    // The shell's field "Game" + level number: that slot's LevelSave, an empty object when
    // nothing was stored there. Never null.
    virtual engine::Value levelSlot(std::string_view gameName) = 0;
    // Makes the record the shell's slot for the level and writes the progress file.
    virtual void storeData1(engine::Value levelSave) = 0;
    // Leaves the level for the level grid.
    virtual void MainMenu() = 0;
    // Flips the sound-effects switch and writes the progress file.
    virtual void mutefun() = 0;
    // True while sound effects are on.
    virtual bool effectsoundoff() const = 0;
    virtual std::int64_t totalCoins() const = 0;
    virtual void updateCoins() = 0;
    // Asks for the rating prompt.
    virtual void checkRFun() = 0;
    // Level completion, reported under the level's own number.
    virtual void shared_object(int levelNumber) = 0;
    // Opens the store's rating page.
    virtual void rFun() = 0;
    virtual void walkthroughFun(int levelNumber) = 0;
    // Opens the in-level language panel; the shell calls getAccess again when it closes.
    virtual void main_langfun() = 0;
    // The puzzle-skip panel; onDone receives true once the skip is paid, false when closed.
    virtual void deductSkipPuzzleCoins(engine::Value a, engine::Value b,
                                       std::function<void(bool)> onDone) = 0;
};

}  // namespace level_runtime
