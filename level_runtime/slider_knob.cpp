/*
 * Turns the height of a dragged handle into a frame number and a reported zone. Shortly after
 * frame 1 the knob starts listening, if its puzzle is unsolved and its screen is showing. From
 * then on press and release just start and end the drag, while the check on every frame moves the
 * knob, snaps the handle and sets pointstr.
 */
#include "level_runtime/slider_knob.h"

#include <algorithm>
#include <cmath>

#include "engine/display/stage.h"
#include "level_runtime/level_board.h"

namespace level_runtime {

namespace {
constexpr std::int64_t kSetUpDelayMs = 30;
constexpr double kNotchStep = 11;

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
long roundHalfUp(double v) {
    return static_cast<long>(std::floor(v + 0.5));
}
}  // namespace

SliderKnob::SliderKnob(KnobZone zone, std::string solvedFlag, std::string screen)
    : zone_(zone), solvedFlag_(std::move(solvedFlag)), screen_(std::move(screen)) {
    addStep(1, [this] { shown(); });
}

engine::Container* SliderKnob::handle() const {
    return childAs<engine::Container>("mc");
}

void SliderKnob::shown() {
    stop();
    pointstr.clear();
    dragging = false;
    // Zero width keeps the drag vertical. The top of this box is also the origin from which
    // checkSlider measures, so it must be taken while the handle is at rest.
    if (engine::Container* mc = handle()) bounds = {mc->x(), mc->y(), 0, kTravel};
    after(kSetUpDelayMs, [this] { funs(); });
}

void SliderKnob::funs() {
    // Flag and screen are read once per showing; a knob turned away here stays without listeners
    // until it is shown again.
    if (flag(solvedFlag_)) return;
    LevelBoard* b = board();
    if (!b || b->currentLabel() != screen_) return;
    if (engine::Container* mc = handle())
        mc->addEventListener(engine::events::kMouseDown, "dragSlider",
                             [this](engine::Event&) { dragSlider(); });
    addEventListener(engine::events::kMouseUp, "dropSlider",
                     [this](engine::Event&) { dropSlider(); });
    addEventListener(engine::events::kEnterFrame, "checkSlider",
                     [this](engine::Event&) { checkSlider(); });
    addEventListener(engine::events::kRemovedFromStage, "died", [this](engine::Event&) { died(); });
}

void SliderKnob::dragSlider() {
    engine::Container* mc = handle();
    if (!mc) return;
    mc->startDrag(false, bounds);
    dragging = true;
}

void SliderKnob::dropSlider() {
    engine::Container* mc = handle();
    // Only this knob's own drag ends here; one pointer drags one handle at a time.
    if (mc && stage() && stage()->dragTarget() == mc) mc->stopDrag();
    dragging = false;
}

void SliderKnob::checkSlider() {
    engine::Container* mc = handle();
    if (!mc) return;
    const long d = roundHalfUp(mc->y() - bounds.y);
    if (dragging && d != 0) {
        // A handle 100 below its origin gives 100 / 11 = 9.09, notch 9 and so frame 10. The full
        // travel of 220 gives notch 20, which is held to frame 20.
        const long notch = roundHalfUp(static_cast<double>(d) / kNotchStep);
        gotoAndStop(notch > kNotches - 1 ? kNotches : static_cast<int>(notch) + 1);
    } else if (!dragging) {
        // The clamp keeps the index within the snap table's used entries, 1 to 20; frame 10 puts
        // the handle at 138.
        const int notch = std::clamp(currentFrame(), 1, kNotches);
        mc->setY(kSnap[static_cast<std::size_t>(notch)]);
    }
    // Read again after the move above, so the zone matches the frame now showing.
    const int f = currentFrame();
    const bool inZone = zone_ == KnobZone::Middle ? (f >= 10 && f <= 12) : (f >= 19);
    pointstr = inZone ? (zone_ == KnobZone::Middle ? "middle" : "bottum") : "";
}

void SliderKnob::died() {
    if (engine::Container* mc = handle()) {
        mc->removeEventListener(engine::events::kMouseDown, "dragSlider");
        // Ends a drag still in progress, but leaves another knob's drag alone.
        if (stage() && stage()->dragTarget() == mc) mc->stopDrag();
    }
    removeEventListener(engine::events::kMouseUp, "dropSlider");
    removeEventListener(engine::events::kEnterFrame, "checkSlider");
    removeEventListener(engine::events::kRemovedFromStage, "died");
    dragging = false;
}

}  // namespace level_runtime
