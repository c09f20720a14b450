// What a level package is handed by its host besides the shell: the clock and timers, its sounds
// and its own clip library (for clips made by code, such as the pickup flight's picture).
#pragma once

#include <string_view>

#include "engine/library/library.h"
#include "engine/time/scheduler.h"

namespace level_runtime {

// Plays the package's sounds by name; the host connects it to the real sound output.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(std::string_view soundName, double volume) = 0;
    virtual void stopAll() = 0;
};

struct LevelServices {
    engine::Scheduler* scheduler = nullptr;
    SoundPlayer* sound = nullptr;
    const engine::Library* library = nullptr;  // set once the package's library is built
};

}  // namespace level_runtime
