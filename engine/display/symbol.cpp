/*
 * Answers frame queries on a symbol's definition: a placement's pose between keyframes, label
 * lookups and stop frames. Returned label views point into the definition and last no longer than
 * it does.
 */
#include "engine/display/symbol.h"

#include <algorithm>

namespace engine {

KeyState Placement::stateAt(int frame) const {
    if (keys.empty()) return KeyState{frame};
    if (frame <= keys.front().frame) return keys.front();
    if (frame >= keys.back().frame) return keys.back();
    // Both ends are handled above, so next has a key before it and b.frame > a.frame keeps the
    // division from zero. Keys at frame 1 (x = 0) and 11 (x = 50) give frame 5 t = 0.4 and x = 20.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](int f, const KeyState& k) { return f < k.frame; });
    const KeyState& b = *next;
    const KeyState& a = *(next - 1);
    const double t = static_cast<double>(frame - a.frame) / (b.frame - a.frame);
    const auto mix = [t](double from, double to) { return from + (to - from) * t; };
    return {frame,
            mix(a.x, b.x),
            mix(a.y, b.y),
            mix(a.scaleX, b.scaleX),
            mix(a.scaleY, b.scaleY),
            mix(a.rotation, b.rotation),
            mix(a.alpha, b.alpha)};
}

int SymbolDef::frameOf(std::string_view label) const {
    for (const auto& l : labels)
        if (l.name == label) return l.frame;
    return 0;
}

std::string_view SymbolDef::labelOn(int frame) const {
    for (const auto& l : labels)
        if (l.frame == frame) return l.name;
    return {};
}

std::string_view SymbolDef::labelAtOrBefore(int frame) const {
    std::string_view found;
    for (const auto& l : labels) {
        // Relies on labels being sorted by frame.
        if (l.frame > frame) break;
        found = l.name;
    }
    return found;
}

bool SymbolDef::stopsOn(int frame) const {
    return std::find(stops.begin(), stops.end(), frame) != stops.end();
}

}  // namespace engine
