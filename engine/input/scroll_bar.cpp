/*
 * Turns the dragging of a thumb into a ratio and reports its changes. A press on the thumb starts
 * a drag run by the stage and adds listeners there; mouse moves then read the thumb's position
 * back into the ratio, and a release, the pointer leaving or the bar's removal ends the drag. The
 * stage moves the thumb before mouse move is sent, so the handler only has to read it.
 */
#include "engine/input/scroll_bar.h"

#include <algorithm>
#include <cstdio>

#include "engine/display/stage.h"

namespace engine {

ScrollBar::ScrollBar() {
    char id[40];
    // Listeners are removed by name, so the name includes this object's address; with a shared
    // name, one bar ending its drag could remove another bar's listeners from the stage.
    std::snprintf(id, sizeof id, "scrollBar@%p", static_cast<void*>(this));
    stageHandler_ = id;
    // No symbol is bound yet during construction, so the thumb is looked up later, from the script
    // of frame 1.
    addFrameScript(1, [this] { wire(); });
}

void ScrollBar::wire() {
    stop();
    if (auto* thumb = childAs<Container>("thumb"))
        thumb->addEventListener(events::kMouseDown, "scrollBar.press",
                                [this](Event&) { beginThumbDrag(); });
    addEventListener(events::kRemovedFromStage, "scrollBar.left", [this](Event& e) {
        if (e.target == this) endThumbDrag();
    });
}

double ScrollBar::range() const {
    const DisplayObject* track = child("track");
    const DisplayObject* thumb = child("thumb");
    if (!track || !thumb) return 0;
    const double trackHeight = track->localBounds().height * track->scaleY();
    const double thumbHeight = thumb->localBounds().height * thumb->scaleY();
    // A thumb taller than its track gives 0, not a negative height for the drag rectangle.
    return std::max(0.0, trackHeight - thumbHeight);
}

void ScrollBar::setRatio(double ratio) {
    ratio_ = std::clamp(ratio, 0.0, 1.0);
    DisplayObject* track = child("track");
    DisplayObject* thumb = child("thumb");
    if (track && thumb) thumb->setY(track->y() + range() * ratio_);
}

void ScrollBar::beginThumbDrag() {
    auto* thumb = childAs<Container>("thumb");
    DisplayObject* track = child("track");
    Stage* s = stage();
    if (!thumb || !track || !s) return;
    dragging_ = true;
    // Width 0 keeps x fixed, so the thumb moves only between the track's top and the end of the
    // range.
    thumb->startDrag(false, Rect{thumb->x(), track->y(), 0, range()});
    // The release and moves may happen anywhere on the stage, not only over the thumb.
    auto self = std::weak_ptr<DisplayObject>(shared_from_this());
    // The stage may outlive the bar, so its handlers hold a weak pointer and do nothing once the
    // bar is gone.
    const auto guarded = [self](void (ScrollBar::*fn)()) {
        return [self, fn](Event&) {
            if (auto bar = self.lock()) (static_cast<ScrollBar*>(bar.get())->*fn)();
        };
    };
    s->addEventListener(events::kMouseMove, stageHandler_, guarded(&ScrollBar::follow));
    s->addEventListener(events::kMouseUp, stageHandler_, guarded(&ScrollBar::endThumbDrag));
    s->addEventListener(events::kMouseLeave, stageHandler_, guarded(&ScrollBar::endThumbDrag));
}

void ScrollBar::follow() {
    DisplayObject* track = child("track");
    DisplayObject* thumb = child("thumb");
    if (!dragging_ || !track || !thumb) return;
    const double r = range();
    // A range of 0 leaves nothing to divide by, so the ratio is 0.
    const double next = r > 0 ? std::clamp((thumb->y() - track->y()) / r, 0.0, 1.0) : 0.0;
    if (next == ratio_) return;
    ratio_ = next;
    if (onScroll_) onScroll_(ratio_);
}

void ScrollBar::endThumbDrag() {
    if (!dragging_) return;
    // Takes in the last position, and must run while the dragging flag is still set because follow
    // returns at once without it.
    follow();
    dragging_ = false;
    if (auto* thumb = childAs<Container>("thumb")) thumb->stopDrag();
    if (Stage* s = stage()) {
        s->removeEventListener(events::kMouseMove, stageHandler_);
        s->removeEventListener(events::kMouseUp, stageHandler_);
        s->removeEventListener(events::kMouseLeave, stageHandler_);
    }
}

}  // namespace engine
