// Opens the machine's sound device for WAV and OGG effects through SDL_mixer. Without a device
// the game runs silent: the caller gets a SilentAudio and the debug output says so once.
#pragma once

#include <memory>

#include "engine/audio/audio.h"

namespace engine {

// One open at a time per process (the mixer is process-wide); close it by destroying it.
// Honours SDL_AUDIODRIVER (headless runs set "dummy").
std::unique_ptr<Audio> openAudio();

}  // namespace engine
