// HostedLevel: a hosted level as the shell sees it, the level contract's side that the shell
// calls: pause and resume it, take its save, set its popup's language, read its number, and
// the board as a display layer for the shell's overlay. The shell needs nothing of the board.
#pragma once

#include <string_view>

#include "engine/core/value.h"
#include "engine/display/container.h"

namespace level_runtime {

class HostedLevel {
public:
    virtual ~HostedLevel() = default;
    // The number the package carries (its WalkThrough_url_no).
    virtual int number() const = 0;
    // Idle, background or an advert screen: the board's clock stops counting (`pausevar`).
    virtual void pause() = 0;
    // The board's `soundreset()`: the clock resumes unless the level's own pause overlay shows.
    virtual void resume() = 0;
    // The board's LevelSave (`sharedobj.data`), the record the shell stores.
    virtual engine::Value levelSave() = 0;
    // The saved-game popup's caption and buttons follow the language the shell passes.
    virtual void setPopupLanguage(std::string_view language) = 0;
    // The board as a layer: the shell lays its more-games overlay on it and hides it under the
    // in-level language panel (null when there is none).
    virtual engine::Container* boardLayer() = 0;
    // Every board has a screen "start"; play again leads there.
    virtual bool showsStart() const = 0;
};

}  // namespace level_runtime
