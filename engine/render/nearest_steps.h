// Internal to engine/render: which source pixel a nearest-pixel stretch takes for each target
// pixel, in the platform's own stretch rule (16.16 steps from half a step), so that a picture
// drawn stretched from its own pixels matches one stretched once and copied.
#pragma once

#include <cstdint>

namespace engine {

struct NearestSteps {
    std::uint64_t step = 0;  // source pixels per target pixel, 16.16

    static NearestSteps of(int source, int target) {
        return {target > 0 ? (static_cast<std::uint64_t>(source) << 16) /
                                 static_cast<std::uint64_t>(target)
                           : 0};
    }
    // The source pixel of target pixel i (0 at the stretched image's own edge).
    int at(int i) const {
        return static_cast<int>((step / 2 + static_cast<std::uint64_t>(i) * step) >> 16);
    }
};

}  // namespace engine
