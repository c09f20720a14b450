// The saved-game popup `sharedPopup` on "start": hidden until play finds a saved game, then
// new game (`playfn1`) or continue. Register it under the level's popup class name.
#pragma once

#include "engine/display/clip.h"

namespace level_runtime {

class SavedGamePopup : public engine::Clip {
public:
    SavedGamePopup();

private:
    void firstFrame();
};

}  // namespace level_runtime
