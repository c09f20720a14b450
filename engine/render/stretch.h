// The stage of 800 x 480 design units stretched to fill the window exactly (no aspect kept),
// and the way back from window pixels to stage coordinates for the pointer.
#pragma once

#include "engine/core/geometry.h"
#include "engine/display/stage.h"

namespace engine {

struct StageStretch {
    double windowWidth = Stage::kWidth;
    double windowHeight = Stage::kHeight;

    double scaleX() const { return windowWidth / Stage::kWidth; }
    double scaleY() const { return windowHeight / Stage::kHeight; }
    // Stage coordinates to window pixels.
    Matrix toWindow() const { return {scaleX(), 0, 0, scaleY(), 0, 0}; }
    Point toStage(Point window) const {
        if (windowWidth <= 0 || windowHeight <= 0) return {};
        return {window.x / scaleX(), window.y / scaleY()};
    }
    // A touch reports where it is as a fraction (0..1) of the window.
    static Point fractionToStage(double fx, double fy) {
        return {fx * Stage::kWidth, fy * Stage::kHeight};
    }
};

}  // namespace engine
