// Headless drawing: the stage drawn with SDL's software renderer into a PNG file, the same
// pixels as a window on the software path. Needs no window and no video driver.
#pragma once

#include <functional>
#include <string>

#include "engine/display/stage.h"
#include "engine/render/render_settings.h"

namespace engine {

struct SnapshotSize {
    int width = static_cast<int>(Stage::kWidth);
    int height = static_cast<int>(Stage::kHeight);
};

// False with the reason in error when the picture cannot be drawn or written.
bool writeSnapshot(Stage& stage, const std::string& file, const RenderSettings& settings,
                   std::string& error, SnapshotSize size = {});

// The robot's snapshot action (Robot::setSnapshotter) drawing with these settings.
std::function<bool(Stage&, const std::string&, std::string&)> makeSnapshotter(
    RenderSettings settings, SnapshotSize size = {});

}  // namespace engine
