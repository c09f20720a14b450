// SliderKnob: a vertical knob of twenty notches with a draggable handle `mc`. Dragged, its
// frame follows the handle's distance; released over the knob, the handle snaps to its notch.
#pragma once

#include <array>
#include <string>

#include "engine/core/geometry.h"
#include "level_runtime/level_widget.h"

namespace level_runtime {

// The zone a knob reports, by kind: "middle" on frames 10 to 12, "bottum" on 19 and 20.
enum class KnobZone { Middle, Bottum };

class SliderKnob : public LevelWidget {
public:
    static constexpr int kNotches = 20;
    static constexpr double kTravel = 220;
    // Frame number to the handle's vertical position (index 0 unused).
    static constexpr std::array<double, kNotches + 1> kSnap = {0,   40,  51,  62,  73,  84,  95,
                                                               106, 116, 127, 138, 149, 160, 171,
                                                               182, 193, 204, 215, 236, 247, 258};

    // solvedFlag: the slider puzzle's flag; screen: the only board screen where knobs move.
    SliderKnob(KnobZone zone, std::string solvedFlag, std::string screen);

    std::string pointstr;
    engine::Rect bounds;
    bool dragging = false;

    void dragSlider();
    void dropSlider();
    void checkSlider();
    // Stops listening for good: the knob neither moves nor reports a new zone.
    void died();

private:
    void shown();
    void funs();
    engine::Container* handle() const;

    KnobZone zone_;
    std::string solvedFlag_, screen_;
};

}  // namespace level_runtime
