/*
 * Turns linear progress into eased progress with one formula per curve, after pinning values
 * outside 0 to 1 to the ends.
 */
#include "engine/time/easing.h"

#include <cmath>

namespace engine {

double applyEase(Ease ease, double t) {
    if (t <= 0) return 0;
    // ExpoOut needs this: its formula gives 1 - 2^-10, about 0.999, at t = 1 and would stop just
    // short.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return 1 - (1 - t) * (1 - t);
        case Ease::QuadInOut:
            return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::CubicIn:
            return t * t * t;
        case Ease::CubicOut:
            return 1 - std::pow(1 - t, 3);
        case Ease::CubicInOut:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::ExpoOut:
            return 1 - std::pow(2, -10 * t);
    }
    return t;
}

}  // namespace engine
