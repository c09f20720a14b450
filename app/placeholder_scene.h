// A stand-in first screen until the shell exists: a title in a few scripts and a button that
// answers taps, built in code so the program needs no assets.
#pragma once

#include "app/lifecycle.h"
#include "engine/display/stage.h"

namespace app {

void buildPlaceholderScene(engine::Stage& stage, Lifecycle& lifecycle);

}  // namespace app
