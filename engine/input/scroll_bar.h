// ScrollBar: a clip with a "track" and a "thumb" child; dragging the thumb along the track
// reports the position as a ratio from 0 (top) to 1 (bottom). Register it in a package's
// behaviour registry under the class name of its symbol.
#pragma once

#include <functional>
#include <string>

#include "engine/display/clip.h"

namespace engine {

class ScrollBar : public Clip {
public:
    using OnScroll = std::function<void(double ratio)>;

    ScrollBar();

    void setOnScroll(OnScroll fn) { onScroll_ = std::move(fn); }
    double ratio() const { return ratio_; }
    // Puts the thumb at a ratio without calling back.
    void setRatio(double ratio);
    bool dragging() const { return dragging_; }

private:
    void wire();
    void beginThumbDrag();
    void endThumbDrag();
    void follow();
    double range() const;

    OnScroll onScroll_;
    double ratio_ = 0;
    bool dragging_ = false;
    std::string stageHandler_;
};

}  // namespace engine
