// Easing curves for tweens: progress t in [0, 1] to eased progress.
#pragma once

namespace engine {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut, ExpoOut };

double applyEase(Ease ease, double t);

}  // namespace engine
